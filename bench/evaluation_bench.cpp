// The three evaluation runs on a full class: 600 students, five viewpoints
// of sixteen items in all three terms, every view shown. Each run is measured
// whole: its undo record, the sorts and stages, and the redisplay.
#include <benchmark/benchmark.h>

#include <string>

#include "evaluation/runs.h"
#include "full_class.h"
#include "sheet/app.h"

namespace {

using krv::App;

// The evaluation settings: grades 5..1 by total, symbols A..C by viewpoint,
// the class evaluation on, term three.
void SetEvaluation(App& a) {
  auto& s = a.s;
  auto& h = s.Hyouka;
  h.HtDankai = 5;
  h.KtDankai = 3;
  for (int st = 1; st <= 5; ++st) {
    h.HtKigou[st] = std::to_string(6 - st);
    h.KtKigou[st] = std::string(1, static_cast<char>('A' + st - 1));
    h.HtValue[0][st] = static_cast<float>(1200 * (5 - st));
    h.HtValue[1][st] = st == 3 ? 40.0f : st == 1 || st == 5 ? 10.0f : 20.0f;
    h.HtValue[2][st] = 120;
    for (int t = 0; t < 3; ++t) {
      for (int v = 0; v < 5; ++v) h.KtValue[t][st][v] = static_cast<float>(800 * (3 - st));
      h.KtValue[t][st + 5][0] = st == 2 ? 50.0f : 25.0f;
      h.KtValue[t][st + 5][1] = 200;
    }
  }
  h.KojinKigou = {"△", "○"};
  s.GHyouka() = 1;
  h.HyoukaGakki = 2;
}

// Marks spread over 0..100 differently in each viewpoint, so that the stages
// and symbols differ from viewpoint to viewpoint.
float SpreadMark(int p, int, int v, int i) { return static_cast<float>((p * 37 + v * 11 + i * 7) % 101); }

struct FullClass : krv::bench::FullClass {
  FullClass() : krv::bench::FullClass({.mark = SpreadMark, .beforeShow = SetEvaluation}) {}
};

void BM_HyoukaHyoutei(benchmark::State& state) {
  FullClass sheet;
  sheet.app->s.Hyouka.HtHouhou = static_cast<int16_t>(state.range(0));
  for (auto _ : state) krv::HyoukaHyoutei(*sheet.app);
  if (sheet.app->s.Student[1].Hyoutei[2].empty()) state.SkipWithError("no grade was written");
}
BENCHMARK(BM_HyoukaHyoutei)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_HyoukaKanten(benchmark::State& state) {
  FullClass sheet;
  sheet.app->s.Hyouka.KtHouhou = static_cast<int16_t>(state.range(0));
  for (auto _ : state) krv::HyoukaKanten(*sheet.app);
  if (sheet.app->s.Student[1].KantenText[2][4].empty()) state.SkipWithError("no symbol was written");
}
BENCHMARK(BM_HyoukaKanten)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_HyoukaKojin(benchmark::State& state) {
  FullClass sheet;
  sheet.app->s.Hyouka.KojinHouhou = static_cast<int16_t>(state.range(0));
  for (auto _ : state) krv::HyoukaKojin(*sheet.app);
  if (sheet.app->s.Student[1].KojinValue[2][4] == 0) state.SkipWithError("no value was written");
}
BENCHMARK(BM_HyoukaKojin)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
