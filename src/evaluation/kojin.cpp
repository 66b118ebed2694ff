// 個人内評価: each student's place in the class per viewpoint (rank or
// deviation value), then the marks of the student's strongest and weakest
// viewpoint.
#include <algorithm>
#include <cmath>
#include <vector>

#include "editing/sort.h"
#include "editing/undo_replay.h"
#include "evaluation/runs.h"
#include "evaluation/settings.h"
#include "evaluation/stages.h"
#include "sheet/app.h"
#include "sheet/hourglass.h"
#include "sheet/sync.h"
#include "sheet/undo.h"
#include "ui/text.h"

namespace krv {

namespace {

using namespace evalrun;

// x(i, v): the weighted sum over the year, or the term's own subtotal.
float KojinX(const Sheet& s, const StudentRec& rec, int t, int v, bool overYear) {
  if (!overYear) return Subtotal(rec, t, v);
  float x = 0;
  for (int u = 0; u < kTerms; ++u) AddWeighted(x, Subtotal(rec, u, v), s.Disp.ColWeight[ColSubtotal(u, v)]);
  return x;
}

// The values of viewpoint v in display order (0 for a row without a record).
std::vector<float> Values(Sheet& s, int t, int v) {
  const bool overYear = KojinOverYear(s);
  const int n = s.RosterCount();
  std::vector<float> x(n, 0.0f);
  for (int p = 1; p <= n; ++p)
    if (const StudentRec* rec = RecordAt(s, p)) x[p - 1] = KojinX(s, *rec, t, v, overYear);
  return x;
}

void SetValue(Sheet& s, int p, int t, int v, float value) {
  if (StudentRec* rec = RecordAt(s, p)) rec->KojinValue[t][v] = value;
}

void MoveToColumn(App& app, int d) {
  if (const int c = GridColumnOf(app.s, d); c >= 0) app.frmMain.Grid1.SetCol(c);
}

// 順位: competition ranks (1, 2, 2, 4), best value first; 0 for everyone
// when the class shows no spread. Each viewpoint sorts from the order the
// previous one left.
void Ranks(App& app, int t, int v) {
  Sheet& s = app.s;
  const int n = s.RosterCount();
  const std::vector<float> x = Values(s, t, v);
  for (int p = 1; p <= n; ++p) s.SortKey[p] = x[p - 1];
  SortSingle(s, 0);
  MoveToColumn(app, ColKojinValue(t, v));
  bool spread = false;
  for (int k = 2; k <= n && !spread; ++k) spread = !(s.SortKey[k] == s.SortKey[1]);
  int r = 1;
  for (int k = 1; k <= n; ++k) {
    if (k > 1 && s.SortKey[k] < s.SortKey[r]) r = k;
    SetValue(s, k, t, v, spread ? static_cast<float>(r) : 0.0f);
  }
}

// 偏差値: Int((x - mean) / sd × 10 + 50 + 0.5); 0 for everyone when the
// values are all equal, or so close that the variance is not positive.
void Deviations(App& app, int t, int v) {
  Sheet& s = app.s;
  const int n = s.RosterCount();
  const std::vector<float> x = Values(s, t, v);
  bool spread = false;
  for (int i = 1; i < n && !spread; ++i) spread = !(x[i] == x[0]);
  double mean = 0, sd = 0;
  if (spread) {
    double s1 = 0, s2 = 0;
    for (float xi : x) {
      s1 += xi;
      s2 += static_cast<double>(xi) * xi;
    }
    mean = s1 / n;
    const double variance = (s2 - s1 * s1 / n) / (n - 1);
    sd = std::sqrt(variance);
    spread = variance > 0 && std::isfinite(sd) && sd > 0;
  }
  MoveToColumn(app, ColKojinValue(t, v));
  for (int p = 1; p <= n; ++p) {
    double value = 0;
    if (spread) {
      value = std::floor((x[p - 1] - mean) / sd * 10 + 50 + 0.5);
      if (!std::isfinite(value)) value = 0;
    }
    SetValue(s, p, t, v, static_cast<float>(value));
  }
}

// The marks of one student: hi is the first viewpoint with the largest
// positive value, lo the first with the smallest; with the rank method a
// larger value is a worse place.
void Marks(Sheet& s, StudentRec& rec, int t, int viewpoints, bool rankMethod) {
  const auto& value = rec.KojinValue[t];
  int hi = 0;
  float best = 0;
  for (int v = 0; v < viewpoints; ++v)
    if (value[v] > 0 && value[v] > best) hi = v, best = value[v];
  int lo = hi;
  float least = value[hi];
  for (int v = 0; v < viewpoints; ++v)
    if (value[v] > 0 && value[v] < least) lo = v, least = value[v];
  const HyoukaSet& h = s.Hyouka;
  for (int v = 0; v < viewpoints; ++v) rec.KojinText[t][v].clear();
  if (hi == lo) return;
  const std::string strong = ui::Trim(h.KojinKigou[kKigouSugureru]);
  const std::string weak = ui::Trim(h.KojinKigou[kKigouDoryoku]);
  rec.KojinText[t][hi] = rankMethod ? weak : strong;
  rec.KojinText[t][lo] = rankMethod ? strong : weak;
}

}  // namespace

void HyoukaKojin(App& app) {
  Sheet& s = app.s;
  const int t = ChosenTerm(s);
  if (t < 0) return;
  const int viewpoints = s.ViewpointCount();
  Hourglass hourglass(app);
  const SavedOrder order(s);
  ShowResultViews(app, t, kSubViewKojin);
  if (AnyLocked(s, {ColKojinValue(t, 0), ColKojinText(t, 0)}, viewpoints))
    return Refuse(app, hourglass, kViewpointGradeLocked);

  SetUndo(app, UndoKanten, static_cast<int16_t>(t), kUndoKojinMarks, 0, 0,
          ResultPayload(s, viewpoints,
                        [t](const StudentRec& rec, int v) -> const std::string& { return rec.KojinText[t][v]; }));
  Calc(app);

  const int method = s.Hyouka.KojinHouhou;
  if (method == kKojinJuni || method == kKojinHensachi) {
    ui::Grid& g = app.frmMain.Grid1;
    const bool redraw = g.Redraw();
    g.SetRedraw(false);
    for (int v = 0; v < viewpoints; ++v) (method == kKojinJuni ? Ranks : Deviations)(app, t, v);
    const int n = s.RosterCount();
    for (int p = 1; p <= n; ++p)
      if (StudentRec* rec = RecordAt(s, p)) Marks(s, *rec, t, viewpoints, method == kKojinJuni);
    if (method == kKojinHensachi && viewpoints > 0) MoveToColumn(app, ColKojinText(t, viewpoints - 1));
    g.SetRedraw(redraw);
  }

  order.Restore(s);
  DispData(app, DispMode::AllColumns);
}

}  // namespace krv
