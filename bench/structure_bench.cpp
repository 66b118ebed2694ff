// Sorting and row deletion on a full class: 600 students, five viewpoints of
// sixteen items in all three terms, every view shown. Measured: the whole
// command (grid read-back, undo record, reordering or freeing, redisplay).
#include <benchmark/benchmark.h>

#include <string>

#include "editing/rows.h"
#include "editing/sort.h"
#include "editing/undo_replay.h"
#include "full_class.h"
#include "sheet/app.h"

namespace {

using krv::App;

struct FullClass : krv::bench::FullClass {
  int itemCol = 0;

  explicit FullClass(int students = krv::kMaxStudents)
      : krv::bench::FullClass({.student = [](int p, krv::StudentRec& rec) { rec.Memo = "メモ" + std::to_string(p); },
                               .students = students}) {
    const auto& s = app->s;
    for (int c = 0; c < s.ColCount; ++c)
      if (s.ColMap[c] == krv::ColItem(1, 2, 9)) itemCol = c;
  }
};

void BM_SortFullClass(benchmark::State& state) {
  FullClass sheet;
  App& a = *sheet.app;
  a.frmMain.Grid1.Select(300, sheet.itemCol, 300, sheet.itemCol);
  int16_t direction = 0;
  for (auto _ : state) {
    krv::mnuSort_Click(a, direction);
    direction = static_cast<int16_t>(1 - direction);
  }
}
BENCHMARK(BM_SortFullClass)->Unit(benchmark::kMillisecond);

void BM_RosterOrderFullClass(benchmark::State& state) {
  FullClass sheet;
  App& a = *sheet.app;
  for (auto _ : state) {
    state.PauseTiming();
    krv::mnuSort_Click(a, 0);  // out of roster order again
    state.ResumeTiming();
    krv::mnuSortM_Click(a);
  }
}
BENCHMARK(BM_RosterOrderFullClass)->Unit(benchmark::kMillisecond);

void BM_Delete50RowsOfFullClass(benchmark::State& state) {
  FullClass sheet;
  App& a = *sheet.app;
  auto& g = a.frmMain.Grid1;
  for (auto _ : state) {
    g.Select(100, g.FixedCols(), 149, g.Cols() - 1);
    krv::RowDelete(a);
    state.PauseTiming();
    if (a.s.RowIdx[0] != krv::kMaxStudents - 50) {
      state.SkipWithError("the rows were not deleted");
      break;
    }
    krv::Undo(a);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Delete50RowsOfFullClass)->Unit(benchmark::kMillisecond);

// The table's row (argument: the students): the sort routine alone, on the
// keys in the order that costs exchanging neighbours the most.
void BM_Table_SortRoutine(benchmark::State& state) {
  FullClass sheet(static_cast<int>(state.range(0)));
  krv::Sheet& s = sheet.app->s;
  for (auto _ : state) {
    state.PauseTiming();
    for (int j = 1; j <= s.RowIdx[0]; ++j) s.SortKey[j] = static_cast<float>(s.RowIdx[0] - j);
    state.ResumeTiming();
    krv::SortSingle(s, 1);
  }
  state.SetLabel("sort routine, worst case | a part of the sort command");
}
BENCHMARK(BM_Table_SortRoutine)->Apply(krv::bench::ClassSizes);

}  // namespace
