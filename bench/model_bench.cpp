// The sheet's state on a full class: resetting it and writing every cell text.
#include <benchmark/benchmark.h>

#include <memory>

#include "sheet/app.h"
#include "sheet/init.h"
#include "support/fake_host.h"
#include "ui/text.h"

namespace {

using krv::App;

void fillFullSheet(App& app) {
  auto& s = app.s;
  s.Head.MKantenNum = 5;
  for (int slot = 1; slot <= krv::kMaxStudents; ++slot) {
    auto& rec = s.Student[slot];
    rec.InUse = 1;
    // Slots 1 to 39 get Kumi 1 with Bangou 2 to 40, and slot 40 starts Kumi 2 at Bangou 1, so no
    // two students share the pair.
    rec.Kumi = static_cast<int16_t>(1 + slot / 40);
    rec.Bangou = static_cast<int16_t>(slot % 40 + 1);
    rec.Simei = "生徒" + std::to_string(slot);
    for (auto& term : rec.Score)
      for (auto& vp : term)
        for (int i = 1; i <= krv::kItems; ++i) vp[i] = static_cast<float>((slot * 7 + i) % 100);
    s.RowIdx[slot] = static_cast<int16_t>(slot);
  }
  // Element 0 holds the number of students; the elements after it map each row to its slot.
  s.RowIdx[0] = krv::kMaxStudents;
}

void BM_InitData(benchmark::State& state) {
  krv::test::FakeHost host;
  auto app = std::make_unique<App>(host);
  for (auto _ : state) {
    // The refill stays outside the timing, so each measured reset starts from a full sheet.
    state.PauseTiming();
    fillFullSheet(*app);
    state.ResumeTiming();
    krv::InitData(*app, 1);
  }
}
BENCHMARK(BM_InitData)->Unit(benchmark::kMillisecond);

void BM_WriteEveryGridText(benchmark::State& state) {
  ui::Grid grid;
  grid.SetRows(krv::kGridRows);
  grid.SetCols(330);
  std::vector<std::string> texts;
  // Formatted before the loop, so only the grid writes are timed.
  for (int i = 0; i < 100; ++i) texts.push_back(ui::GeneralText(static_cast<float>(i) + 0.5f));
  int round = 0;
  for (auto _ : state) {
    // Shifts every cell to the next text: cell (2, 1) takes texts[4] in round 1 and texts[5] in
    // round 2.
    ++round;
    for (int r = 2; r < krv::kGridRows; ++r)
      for (int c = 1; c < 330; ++c) grid.SetTextMatrix(r, c, texts[(r + c + round) % 100]);
  }
}
BENCHMARK(BM_WriteEveryGridText)->Unit(benchmark::kMillisecond);

}  // namespace
