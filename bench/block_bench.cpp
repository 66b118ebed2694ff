// The block commands on a full class: 600 students, five viewpoints of
// sixteen items in all three terms, every view shown. Measured: a paste of a
// block over every student row and every column from the class on, a clear
// of every student row over every column but the class (the class column
// too would make it whole rows, a row deletion), and a copy of that block.
#include <benchmark/benchmark.h>

#include <string>

#include "editing/clipboard.h"
#include "editing/paste.h"
#include "full_class.h"
#include "sheet/app.h"

namespace {

using krv::App;

struct FullClass : krv::bench::FullClass {
  std::string blocks[2];  // two different pastes, so that every cell changes

  FullClass() {
    const auto& s = app->s;
    for (int k = 0; k < 2; ++k) {
      std::string& t = blocks[k];
      for (int p = 1; p <= krv::kMaxStudents; ++p) {
        t += std::to_string(1 + p / 40) + '\t' + std::to_string(p % 2) + '\t' + std::to_string(p % 40 + 1) + "\t生徒" +
             std::to_string(p);
        for (int c = 5; c < s.ColCount; ++c) t += '\t' + std::to_string((p + c + k) % 100);
        t += "\r\n";
      }
    }
  }
  int Cols() const { return app->frmMain.Grid1.Cols(); }
  void Paste(int k) {
    host.clipboard = blocks[k];
    app->frmMain.Grid1.Select(2, 1, 2, 1);
    krv::mnuEditPaste_Click(*app);
  }
};

void BM_PasteFullClass(benchmark::State& state) {
  FullClass sheet;
  int k = 0;
  for (auto _ : state) {
    sheet.Paste(k);
    k ^= 1;
  }
  const std::string last = std::to_string((600 + (sheet.Cols() - 1) + (k ^ 1)) % 100);
  if (sheet.app->frmMain.Grid1.TextMatrix(krv::kGridRows - 1, sheet.Cols() - 1) != last)
    state.SkipWithError("the block was not pasted");
  state.counters["columns"] = sheet.Cols() - 1;
}
BENCHMARK(BM_PasteFullClass)->Unit(benchmark::kMillisecond);

void BM_ClearFullClass(benchmark::State& state) {
  FullClass sheet;
  auto& g = sheet.app->frmMain.Grid1;
  for (auto _ : state) {
    state.PauseTiming();
    sheet.Paste(0);
    g.Select(2, 2, krv::kGridRows - 1, g.Cols() - 1);
    state.ResumeTiming();
    krv::mnuEditDel_Click(*sheet.app);
  }
  if (!g.TextMatrix(krv::kGridRows - 1, g.Cols() - 1).empty() || sheet.app->s.RowIdx[0] != krv::kMaxStudents)
    state.SkipWithError("the block was not cleared");
  state.counters["columns"] = sheet.Cols() - 2;
}
BENCHMARK(BM_ClearFullClass)->Unit(benchmark::kMillisecond);

void BM_CopyFullClass(benchmark::State& state) {
  FullClass sheet;
  auto& g = sheet.app->frmMain.Grid1;
  g.Select(2, 2, krv::kGridRows - 1, g.Cols() - 1);
  for (auto _ : state) krv::mnuEditCopy_Click(*sheet.app);
}
BENCHMARK(BM_CopyFullClass)->Unit(benchmark::kMillisecond);

}  // namespace
