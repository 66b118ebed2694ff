// Totals: viewpoint subtotals, term totals, the total of terms one and two
// and the grand total, computed into the student records.
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "sheet/app.h"
#include "sheet/sync.h"

namespace krv {

namespace {

constexpr const char* kLockedMessage = "ロックがかかっているため合計欄の更新をしません。";
constexpr const char* kLockedTitle = "KRV : 再計算";

// The weights, locks and view ticks one recomputation reads, taken once.
struct TotalsPlan {
  int viewpoints = 0;
  Arr2<int, kTerms, kViewpoints> items{};
  Arr3<double, kTerms, kViewpoints, kItems + 1> itemWeight{};
  Arr2<double, kTerms, kViewpoints> subWeight{};
  Arr2<bool, kTerms, kViewpoints> subLocked{};
  Arr<bool, kTerms> termLocked{};
  Arr<bool, kTerms> shown{};
  Arr<double, kTerms> termWeight{};
  bool total12 = false;
  bool total12Locked = false;
  bool grandLocked = false;
};

TotalsPlan MakePlan(App& app) {
  const Sheet& s = app.s;
  const auto& d = s.Disp;
  const auto locked = [&](int id) { return d.ColLocked[id] != 0; };
  TotalsPlan p;
  p.viewpoints = s.ViewpointCount();
  for (int t = 0; t < kTerms; ++t) {
    for (int v = 0; v < kViewpoints; ++v) {
      p.items[t][v] = std::clamp<int>(d.KantenNum[t][v], 0, kItems);
      for (int i = 1; i <= kItems; ++i) p.itemWeight[t][v][i] = d.ColWeight[ColItem(t, v, i)];
      p.subWeight[t][v] = d.ColWeight[ColSubtotal(t, v)];
      p.subLocked[t][v] = locked(ColSubtotal(t, v));
    }
    p.termLocked[t] = locked(ColTermTotal(t));
    p.shown[t] = app.frmMain.TermItem(t).Checked;
    p.termWeight[t] = d.ColWeight[ColTermTotal(t)];
  }
  p.total12 = s.GOption() == 1.0f;
  p.total12Locked = locked(ColTotal12);
  p.grandLocked = locked(ColGrandTotal);
  return p;
}

// Adds `term` to a 32-bit sum, rounding once; false (sum unchanged) when the
// result is beyond the float range.
bool AddRounded(float& sum, double term) {
  const double r = static_cast<double>(sum) + term;
  if (!(std::fabs(r) <= static_cast<double>(FLT_MAX))) return false;
  sum = static_cast<float>(r);
  return true;
}

// Stores a total computed in double precision; false when it does not fit.
bool StoreRounded(float& field, double value) {
  if (!(std::fabs(value) <= static_cast<double>(FLT_MAX))) return false;
  field = static_cast<float>(value);
  return true;
}

// Recomputes one student. Returns true when a locked total of a shown term
// kept a total from being written (the caller warns). A total that would not
// fit a 32-bit float keeps its previous value, and so do the totals built on
// it.
bool CalcStudent(const TotalsPlan& p, StudentRec& rec) {
  bool blocked = false;
  bool overflow = false;
  for (int t = 0; t < kTerms; ++t) {
    float termSum = 0;
    bool termOverflow = false;
    for (int v = 0; v < p.viewpoints; ++v) {
      const auto& marks = rec.Score[t][v];
      const auto& weights = p.itemWeight[t][v];
      float sum = 0;
      bool fits = true;
      for (int i = 1; i <= p.items[t][v]; ++i) {
        if (!IsNoScore(marks[i])) fits &= AddRounded(sum, static_cast<double>(marks[i]) * weights[i]);
      }
      if (p.subLocked[t][v]) {
        if (p.shown[t]) blocked = true;
      } else if (!fits) {
        termOverflow = true;
      } else {
        rec.Score[t][v][0] = sum;
        termOverflow |= !AddRounded(termSum, static_cast<double>(sum) * p.subWeight[t][v]);
      }
    }
    if (p.termLocked[t] || blocked) {
      if (p.shown[t]) blocked = true;
    } else if (termOverflow) {
      overflow = true;
    } else {
      rec.Total[t] = termSum;
    }
  }
  const double t0 = p.termWeight[0] * rec.Total[0];
  const double t1 = p.termWeight[1] * rec.Total[1];
  if (p.total12) {
    if (p.total12Locked || blocked) {
      if (p.shown[1]) blocked = true;
    } else if (!overflow) {
      StoreRounded(rec.Total12, t0 + t1);
    }
  }
  if (p.grandLocked || blocked) {
    if (p.shown[2]) blocked = true;
  } else if (!overflow) {
    StoreRounded(rec.Total[3], t0 + t1 + p.termWeight[2] * rec.Total[2]);
  }
  return blocked;
}

void WarnLocked(App& app) { app.host.MsgBox(kLockedMessage, ui::Buttons::OK, ui::Icon::None, kLockedTitle); }

}  // namespace

void Calc(App& app) {
  Sheet& s = app.s;
  app.frmMain.SetStatus("再計算中");
  const TotalsPlan plan = MakePlan(app);
  const int n = s.RosterCount();
  bool blocked = false;
  for (int p = 1; p <= n; ++p) {
    const int slot = s.RowIdx[p];
    if (slot < 1 || slot > kMaxStudents) continue;
    blocked |= CalcStudent(plan, s.Student[slot]);
  }
  if (blocked) WarnLocked(app);
  app.frmMain.SetStatus("");
}

void Calc1L(App& app, int row) {
  if (row < 2 || row > kGridRows - 1) return;
  Sheet& s = app.s;
  const int slot = s.RowIdx[row - 1];
  if (slot < 1 || slot > kMaxStudents) return;
  if (CalcStudent(MakePlan(app), s.Student[slot])) WarnLocked(app);
}

}  // namespace krv
