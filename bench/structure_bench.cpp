// Sorting and row deletion on a full class: 600 students, five viewpoints of
// sixteen items in all three terms, every view shown. Measured: the whole
// command (grid read-back, undo record, reordering or freeing, redisplay).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "editing/rows.h"
#include "editing/sort.h"
#include "editing/undo_replay.h"
#include "sheet/app.h"
#include "sheet/init.h"
#include "sheet/sync.h"
#include "support/fake_host.h"

namespace {

using krv::App;

struct FullClass {
  krv::test::FakeHost host;
  std::unique_ptr<App> app = std::make_unique<App>(host);
  int itemCol = 0;

  FullClass() {
    App& a = *app;
    auto& s = a.s;
    auto& m = a.frmMain;
    m.Grid1.SetRows(krv::kGridRows);
    krv::InitData(a, 0);
    s.Head.MKantenNum = 5;
    for (auto& term : s.Disp.KantenNum) term.fill(16);
    for (auto* item : m.ViewItems()) item->Checked = true;
    for (int p = 1; p <= krv::kMaxStudents; ++p) {
      s.RowIdx[p] = static_cast<int16_t>(krv::TakeFreeSlot(s));
      auto& rec = s.Student[s.RowIdx[p]];
      rec.Kumi = static_cast<int16_t>(1 + p / 40);
      rec.Seibetu = static_cast<int16_t>(p % 2);
      rec.Bangou = static_cast<int16_t>(p % 40 + 1);
      rec.Simei = "生徒" + std::to_string(p);
      rec.Memo = "メモ" + std::to_string(p);
      for (auto& term : rec.Score)
        for (auto& vp : term)
          for (int i = 1; i <= krv::kItems; ++i) vp[i] = static_cast<float>((p * 7 + i) % 101);
    }
    s.RowIdx[0] = krv::kMaxStudents;
    krv::SetItem(a);
    krv::Calc(a);
    krv::DispData(a, 0);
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

}  // namespace
