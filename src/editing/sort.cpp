#include "editing/sort.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "sheet/app.h"
#include "sheet/hourglass.h"
#include "sheet/sync.h"
#include "sheet/undo.h"
#include "ui/text.h"

namespace krv {

namespace {

// The display order RowIdx(1..n) as the sort's undo record holds it.
std::string OrderPayload(const Sheet& s) {
  const int n = s.RosterCount();
  std::string out;
  out.reserve(static_cast<size_t>(n) * 5);
  for (int p = 1; p <= n; ++p) {
    out += ui::IntText(s.RowIdx[p]);
    out += p < n ? "\t" : "\r\n";
  }
  return out;
}

// Reads the grid back and records the order to return to. Every row has a
// record from here on, so the recorded order names each student by the
// slot it keeps, and undoing the sort puts every row back.
void BeginSort(App& app, int16_t direction) {
  Grid2KRV(app, ReadMode::RosterColumns);
  SetUndo(app, UndoSort, direction, 0, 0, 0, OrderPayload(app.s));
}

void EndSort(App& app) {
  DispData(app, DispMode::AllColumns);
  app.s.Modified = 1;
}

}  // namespace

namespace {

// Bubble sort: neighbours are exchanged only when strictly out of order,
// which keeps equal keys in their order. Kept for keys that include a NaN,
// which compare neither less nor greater and so fall outside a sort's rules.
void BubbleSort(Sheet& s, int n, bool descending) {
  auto& key = s.SortKey;
  auto& idx = s.RowIdx;
  for (int pass = 1; pass < n; ++pass) {
    bool swapped = false;
    for (int j = 1; j <= n - pass; ++j) {
      const bool out = descending ? key[j] < key[j + 1] : key[j] > key[j + 1];
      if (!out) continue;
      std::swap(key[j], key[j + 1]);
      std::swap(idx[j], idx[j + 1]);
      swapped = true;
    }
    if (!swapped) break;
  }
}

}  // namespace

void SortSingle(Sheet& s, int16_t mode) {
  const int n = s.RosterCount();
  auto& key = s.SortKey;
  auto& idx = s.RowIdx;
  const bool descending = mode == 0;
  if (std::any_of(&key[1], &key[1] + n, [](float k) { return std::isnan(k); })) {
    BubbleSort(s, n, descending);
    return;
  }
  // A stable sort keeps equal keys in their order, as exchanging only
  // neighbours strictly out of order does, in n log n steps.
  std::vector<std::pair<float, int16_t>> rows(static_cast<size_t>(n));
  for (int j = 1; j <= n; ++j) rows[j - 1] = {key[j], idx[j]};
  std::stable_sort(rows.begin(), rows.end(), [descending](const auto& a, const auto& b) {
    return descending ? a.first > b.first : a.first < b.first;
  });
  for (int j = 1; j <= n; ++j) std::tie(key[j], idx[j]) = rows[j - 1];
}

void mnuSort_Click(App& app, int16_t Index) {
  const Hourglass hourglass(app);
  BeginSort(app, static_cast<int16_t>(Index + 1));
  Sheet& s = app.s;
  const ui::Grid& g = app.frmMain.Grid1;
  const int c = g.Col();
  const int n = s.RosterCount();
  for (int j = 1; j <= n; ++j)
    s.SortKey[j] = j + 1 < g.Rows() ? static_cast<float>(ui::Val(g.TextMatrix(j + 1, c))) : 0.0f;
  SortSingle(s, Index);
  EndSort(app);
}

void mnuSort0_Click(App& app) { mnuSort_Click(app, 0); }
void mnuSort1_Click(App& app) { mnuSort_Click(app, 1); }

void mnuSortM_Click(App& app) {
  const Hourglass hourglass(app);
  BeginSort(app, 0);
  Sheet& s = app.s;
  const int n = s.RosterCount();
  // Stable passes, the minor key first: number, then sex, then class.
  for (int16_t StudentRec::*field : {&StudentRec::Bangou, &StudentRec::Seibetu, &StudentRec::Kumi}) {
    for (int j = 1; j <= n; ++j) {
      const int slot = s.RowIdx[j];
      s.SortKey[j] = slot >= 1 && slot <= kMaxStudents ? s.Student[slot].*field : 0.0f;
    }
    SortSingle(s, 1);
  }
  EndSort(app);
}

}  // namespace krv
