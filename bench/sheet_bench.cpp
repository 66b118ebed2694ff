// Keeping grid and records in step on a full class: 600 students, five
// viewpoints of sixteen items in all three terms, every view shown.
//
// Argument 0: whole marks under the general format. Argument 1: marks with
// decimals, every column under a fixed-decimals format (the costlier texts).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "sheet/app.h"
#include "sheet/init.h"
#include "sheet/sync.h"
#include "support/fake_host.h"

namespace {

using krv::App;

struct FullSheet {
  krv::test::FakeHost host;
  std::unique_ptr<App> app = std::make_unique<App>(host);

  explicit FullSheet(bool decimals) {
    App& a = *app;
    auto& s = a.s;
    auto& grid = a.frmMain.Grid1;
    grid.SetRows(krv::kGridRows);
    krv::InitData(a, 0);
    a.frmMain.mnuAutoFix.Checked = true;
    krv::SetRowNum(a);
    s.Head.MKantenNum = 5;
    for (auto& term : s.Disp.KantenNum) term.fill(16);
    s.GOption() = 1.0f;
    for (auto* item : a.frmMain.ViewItems()) item->Checked = true;
    if (decimals) s.Disp.ColNumFmt.fill(20);
    for (int slot = 1; slot <= krv::kMaxStudents; ++slot) {
      const int p = slot;
      s.RowIdx[p] = static_cast<int16_t>(krv::TakeFreeSlot(s));
      auto& rec = s.Student[s.RowIdx[p]];
      rec.Kumi = static_cast<int16_t>(1 + slot / 40);
      rec.Seibetu = static_cast<int16_t>(slot % 2);
      rec.Bangou = static_cast<int16_t>(slot % 40 + 1);
      rec.Simei = "生徒" + std::to_string(slot);
      rec.Memo = "メモ";
      for (int t = 0; t < krv::kTerms; ++t)
        for (int v = 0; v < krv::kViewpoints; ++v)
          for (int i = 1; i <= krv::kItems; ++i) {
            const int mark = (slot * 7 + t * 13 + v * 5 + i) % 101;
            rec.Score[t][v][i] = decimals ? static_cast<float>(mark) + 0.25f * static_cast<float>(i % 4)
                                          : static_cast<float>(mark);
          }
    }
    s.RowIdx[0] = krv::kMaxStudents;
    krv::SetItem(a);
    grid.Select(2, 5, 2, 5);
    krv::Calc(a);
    krv::DispData(a, 0);
  }
};

void BM_Calc(benchmark::State& state) {
  FullSheet sheet(state.range(0) != 0);
  for (auto _ : state) krv::Calc(*sheet.app);
}
BENCHMARK(BM_Calc)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_DispData0(benchmark::State& state) {
  FullSheet sheet(state.range(0) != 0);
  auto& grid = sheet.app->frmMain.Grid1;
  for (auto _ : state) {
    // Every cell changes its text, as after loading another file.
    state.PauseTiming();
    for (int r = 2; r < krv::kGridRows; ++r)
      for (int c = 1; c < grid.Cols(); ++c) grid.SetTextMatrix(r, c, std::string());
    state.ResumeTiming();
    krv::DispData(*sheet.app, 0);
  }
}
BENCHMARK(BM_DispData0)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_DispData0Unchanged(benchmark::State& state) {
  FullSheet sheet(state.range(0) != 0);
  for (auto _ : state) krv::DispData(*sheet.app, 0);
}
BENCHMARK(BM_DispData0Unchanged)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Grid2KRV1(benchmark::State& state) {
  FullSheet sheet(state.range(0) != 0);
  for (auto _ : state) krv::Grid2KRV(*sheet.app, 1);
}
BENCHMARK(BM_Grid2KRV1)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Grid2KRV0(benchmark::State& state) {
  FullSheet sheet(state.range(0) != 0);
  for (auto _ : state) krv::Grid2KRV(*sheet.app, 0);
}
BENCHMARK(BM_Grid2KRV0)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SetItem(benchmark::State& state) {
  FullSheet sheet(false);
  for (auto _ : state) krv::SetItem(*sheet.app);
}
BENCHMARK(BM_SetItem)->Unit(benchmark::kMillisecond);

// A view switch: the column count changes each time.
void BM_SetItemToggleTerm(benchmark::State& state) {
  FullSheet sheet(false);
  auto& term3 = sheet.app->frmMain.mnuView3;
  for (auto _ : state) {
    term3.Checked = !term3.Checked;
    krv::SetItem(*sheet.app);
  }
}
BENCHMARK(BM_SetItemToggleTerm)->Unit(benchmark::kMillisecond);

// The cell commit's own part: one mark typed into a student row.
void BM_OneCellCommit(benchmark::State& state) {
  FullSheet sheet(state.range(0) != 0);
  App& a = *sheet.app;
  const int row = 300;
  const int col = 20;
  int mark = 0;
  for (auto _ : state) {
    a.frmMain.Grid1.SetTextMatrix(row, col, std::to_string(mark++ % 100));
    krv::Grid1L2KRV(a, row);
    krv::Calc1L(a, row);
    krv::Disp1L(a, row);
  }
}
BENCHMARK(BM_OneCellCommit)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
