// The three evaluation runs on a full class: 600 students, five viewpoints
// of sixteen items in all three terms, every view shown. Each run is measured
// whole: its undo record, the sorts and stages, and the redisplay.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "evaluation/runs.h"
#include "sheet/app.h"
#include "sheet/init.h"
#include "sheet/sync.h"
#include "support/fake_host.h"

namespace {

using krv::App;

struct FullClass {
  krv::test::FakeHost host;
  std::unique_ptr<App> app = std::make_unique<App>(host);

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
      rec.Bangou = static_cast<int16_t>(p % 40 + 1);
      rec.Simei = "生徒" + std::to_string(p);
      for (auto& term : rec.Score)
        for (int v = 0; v < krv::kViewpoints; ++v)
          for (int i = 1; i <= krv::kItems; ++i) term[v][i] = static_cast<float>((p * 37 + v * 11 + i * 7) % 101);
    }
    s.RowIdx[0] = krv::kMaxStudents;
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
    krv::SetItem(a);
    krv::Calc(a);
    krv::DispData(a, 0);
  }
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
