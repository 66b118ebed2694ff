// The block commands on a full class: 600 students, five viewpoints of
// sixteen items in all three terms, every view shown. Measured: a paste of a
// block over every student row and every column from the class on, a clear
// of every student row over every column but the class (the class column
// too would make it whole rows, a row deletion), and a copy of that block.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "editing/clipboard.h"
#include "editing/paste.h"
#include "sheet/app.h"
#include "sheet/init.h"
#include "sheet/sync.h"
#include "support/fake_host.h"

namespace {

using krv::App;

struct FullClass {
  krv::test::FakeHost host;
  std::unique_ptr<App> app = std::make_unique<App>(host);
  std::string blocks[2];  // two different pastes, so that every cell changes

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
      for (auto& term : rec.Score)
        for (auto& vp : term)
          for (int i = 1; i <= krv::kItems; ++i) vp[i] = static_cast<float>((p * 7 + i) % 101);
    }
    s.RowIdx[0] = krv::kMaxStudents;
    krv::SetItem(a);
    krv::Calc(a);
    krv::DispData(a, 0);
    for (int k = 0; k < 2; ++k) {
      std::string& t = blocks[k];
      for (int p = 1; p <= krv::kMaxStudents; ++p) {
        t += std::to_string(1 + p / 40) + '\t' + std::to_string(p % 2) + '\t' + std::to_string(p % 40 + 1) +
             "\t生徒" + std::to_string(p);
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
