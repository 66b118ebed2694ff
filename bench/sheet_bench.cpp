// Keeping grid and records in step on a full class: 600 students, five
// viewpoints of sixteen items in all three terms, every view shown.
//
// Argument 0: whole marks under the general format. Argument 1: marks with
// decimals, every column under a fixed-decimals format (the costlier texts).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "full_class.h"
#include "sheet/app.h"
#include "sheet/sync.h"
#include "support/fake_host.h"

namespace {

using krv::App;

struct FullSheet {
  krv::test::FakeHost host;
  std::unique_ptr<App> app = std::make_unique<App>(host);

  explicit FullSheet(bool decimals, int students = krv::kMaxStudents) {
    App& a = *app;
    auto& s = a.s;
    auto& grid = a.frmMain.Grid1;
    krv::bench::LayOutFullClass(a);
    a.frmMain.mnuAutoFix.Checked = true;
    krv::SetRowNum(a);
    s.GOption() = 1.0f;
    if (decimals) s.Disp.ColNumFmt.fill(20);
    krv::bench::AddFullRoster(
        s,
        [decimals](int p, int t, int v, int i) {
          const int mark = (p * 7 + t * 13 + v * 5 + i) % 101;
          return decimals ? static_cast<float>(mark) + 0.25f * static_cast<float>(i % 4) : static_cast<float>(mark);
        },
        [](int, krv::StudentRec& rec) { rec.Memo = "メモ"; }, students);
    krv::SetItem(a);
    grid.Select(2, 5, 2, 5);
    krv::Calc(a);
    krv::DispData(a, krv::DispMode::AllColumns);
  }
};

void BM_Calc(benchmark::State& state) {
  FullSheet sheet(state.range(0) != 0);
  for (auto _ : state) krv::Calc(*sheet.app);
}
BENCHMARK(BM_Calc)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void DispDataEveryTextChanged(benchmark::State& state, FullSheet& sheet) {
  auto& grid = sheet.app->frmMain.Grid1;
  for (auto _ : state) {
    // Every cell changes its text, as after loading another file.
    state.PauseTiming();
    for (int r = 2; r < krv::kGridRows; ++r)
      for (int c = 1; c < grid.Cols(); ++c) grid.SetTextMatrix(r, c, std::string());
    state.ResumeTiming();
    krv::DispData(*sheet.app, krv::DispMode::AllColumns);
  }
}

void BM_DispData0(benchmark::State& state) {
  FullSheet sheet(state.range(0) != 0);
  DispDataEveryTextChanged(state, sheet);
}
BENCHMARK(BM_DispData0)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_DispData0Unchanged(benchmark::State& state) {
  FullSheet sheet(state.range(0) != 0);
  for (auto _ : state) krv::DispData(*sheet.app, krv::DispMode::AllColumns);
}
BENCHMARK(BM_DispData0Unchanged)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The table's rows (argument: the students), marks with decimals.
void BM_Table_DispDataChanged(benchmark::State& state) {
  FullSheet sheet(true, static_cast<int>(state.range(0)));
  DispDataEveryTextChanged(state, sheet);
  state.SetLabel("DispData(AllColumns), every text changed | a part of the commands above");
}
BENCHMARK(BM_Table_DispDataChanged)->Apply(krv::bench::ClassSizes);

void BM_Table_DispDataUnchanged(benchmark::State& state) {
  FullSheet sheet(true, static_cast<int>(state.range(0)));
  for (auto _ : state) krv::DispData(*sheet.app, krv::DispMode::AllColumns);
  state.SetLabel("DispData(AllColumns), no text changed | a part of the commands above");
}
BENCHMARK(BM_Table_DispDataUnchanged)->Apply(krv::bench::ClassSizes);

void BM_Grid2KRV1(benchmark::State& state) {
  FullSheet sheet(state.range(0) != 0);
  for (auto _ : state) krv::Grid2KRV(*sheet.app, krv::ReadMode::RosterColumns);
}
BENCHMARK(BM_Grid2KRV1)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Grid2KRV0(benchmark::State& state) {
  FullSheet sheet(state.range(0) != 0);
  for (auto _ : state) krv::Grid2KRV(*sheet.app, krv::ReadMode::AllColumns);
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
