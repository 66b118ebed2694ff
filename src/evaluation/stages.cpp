/*
 * Cuts a sorted class into stages and gives the runs their common steps around that. StageWalk
 * sees only keys, not the sheet, so a grading run sorts first and then matches place k to a record
 * through RecordAt. Because the sort changes the row order, the run takes a SavedOrder beforehand
 * and restores it once its results are written.
 */
#include "evaluation/stages.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "sheet/app.h"
#include "sheet/hourglass.h"
#include "sheet/message.h"
#include "sheet/view_menu.h"

namespace krv {

namespace {

// Int(N × P / 100 + 0.5) in double precision; kept as a double so that any
// stored percentage (negative, huge, not a number) only moves the cut.
double PercentCount(int n, float percent) {
  // Halves round up: 30 students at 15 percent give 4.5, so 5.
  return std::floor(static_cast<double>(n) * static_cast<double>(percent) / 100.0 + 0.5);
}

// Rounded to the nearest whole number, halves to the even one.
double RoundEven(double x) { return std::nearbyint(x); }

}  // namespace

std::vector<int> StageWalk(std::span<const float> sortedKeys, int stages, int method, std::span<const float> param) {
  const int n = static_cast<int>(sortedKeys.size());
  const int d = std::min(stages, static_cast<int>(param.size()) - 1);
  std::vector<int> out(n, 1);
  int s = 1;
  switch (method) {
    case 0:
      // Keys fall from place to place, so s never has to step back. A key equal to the bound stays
      // in the stage, and the last stage takes everything lower.
      for (int k = 1; k <= n; ++k) {
        while (s < d && sortedKeys[k - 1] < param[s]) ++s;
        out[k - 1] = s;
      }
      return out;
    case 1: {
      if (d < 1) return out;
      double cut = PercentCount(n, param[1]);
      // Each share is rounded by itself and then added: 25 students at 10 and 20 percent give 3 +
      // 5, so places 1 to 3 are stage 1 and 4 to 8 stage 2.
      for (int k = 1; k <= n; ++k) {
        while (cut < k && s < d) cut += PercentCount(n, param[++s]);
        out[k - 1] = s;
      }
      return out;
    }
    case 2: {
      if (d < 1) return out;
      double cut = RoundEven(param[1]);
      for (int k = 1; k <= n; ++k) {
        while (cut < k && s < d) {
          ++s;
          // Here the running total is rounded, not each count: 2.5 and 2.5 give 2, then 4.5 and so
          // 4.
          cut = RoundEven(cut + static_cast<double>(param[s]));
        }
        out[k - 1] = s;
      }
      return out;
    }
    default: return {};
  }
}

namespace evalrun {

StudentRec* RecordAt(Sheet& s, int p) {
  const int slot = s.RowIdx[p];
  return slot >= 1 && slot <= kMaxStudents ? &s.Student[slot] : nullptr;
}

SavedOrder::SavedOrder(const Sheet& s) : order_(s.RowIdx.begin(), s.RowIdx.begin() + s.RosterCount() + 1) {}

void SavedOrder::Restore(Sheet& s) const { std::copy(order_.begin(), order_.end(), s.RowIdx.begin()); }

void ShowResultViews(App& app, int t, int subViewCode) {
  FrmMain& m = app.frmMain;
  if (!m.TermItem(t).Checked) {
    if (t == 0) mnuView1_Click(app);
    if (t == 1) mnuView2_Click(app);
    if (t == 2) mnuView3_Click(app);
  }
  if (subViewCode < 1 || subViewCode > 7) return;
  if (!m.TermSubItems(t)[subViewCode - 1]->Checked) mnuViewSub_Click(app, t + 1, subViewCode);
}

bool AnyLocked(const Sheet& s, std::initializer_list<int> first, int count) {
  for (int d0 : first)
    for (int v = 0; v < count; ++v)
      if (s.Disp.ColLocked[d0 + v] != 0) return true;
  return false;
}

int GridColumnOf(const Sheet& s, int d) {
  // A stored count outside the table's size must not carry the loop past ColMap.
  const int cols = std::clamp<int>(s.ColCount, 0, kColumnIds);
  for (int c = 0; c < cols; ++c)
    if (s.ColMap[c] == d) return c;
  return -1;
}

void Refuse(App& app, Hourglass& hourglass, const char* message) {
  hourglass.Release();
  Tell(app, message);
}

void AddWeighted(float& sum, float subtotal, float weight) {
  const double r = static_cast<double>(sum) + static_cast<double>(subtotal) * static_cast<double>(weight);
  // The test is made in double, before narrowing; a NaN fails it too and leaves the sum as it was.
  if (std::fabs(r) <= static_cast<double>(FLT_MAX)) sum = static_cast<float>(r);
}

}  // namespace evalrun
}  // namespace krv
