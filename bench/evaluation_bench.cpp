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

struct FullClass : krv::bench::FullClass {
  explicit FullClass(int students = krv::kMaxStudents)
      : krv::bench::FullClass(
            {.mark = krv::bench::SpreadMark, .beforeShow = krv::bench::SetEvaluation, .students = students}) {}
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

// The table's rows (argument: the students), the first method of each run.
template <void (*Run)(App&)>
void TableRun(benchmark::State& state, const char* label) {
  FullClass sheet(static_cast<int>(state.range(0)));
  for (auto _ : state) Run(*sheet.app);
  state.SetLabel(std::string(label) + " | a part of the evaluation dialog's OK");
}
void BM_Table_Hyoutei(benchmark::State& state) { TableRun<krv::HyoukaHyoutei>(state, "評定 run"); }
void BM_Table_Kanten(benchmark::State& state) { TableRun<krv::HyoukaKanten>(state, "観点別評定 run"); }
void BM_Table_Kojin(benchmark::State& state) { TableRun<krv::HyoukaKojin>(state, "個人内評価 run"); }
BENCHMARK(BM_Table_Hyoutei)->Apply(krv::bench::ClassSizes);
BENCHMARK(BM_Table_Kanten)->Apply(krv::bench::ClassSizes);
BENCHMARK(BM_Table_Kojin)->Apply(krv::bench::ClassSizes);

}  // namespace
