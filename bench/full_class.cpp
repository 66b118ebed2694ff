/*
 * Fills an App with computed students, marks and grading settings, so that the benchmarks meet the
 * same data in every run. The sheet has to be laid out first, then the roster added, and then the
 * totals and the grid brought up to date. The FullClass constructor keeps that order and runs the
 * caller's beforeShow just ahead of the last step.
 */
#include "full_class.h"

#include <benchmark/benchmark.h>

#include <string>

#include "sheet/init.h"
#include "sheet/sync.h"

namespace krv::bench {

void ClassSizes(benchmark::internal::Benchmark* b) {
  for (int n : {50, 150, 300, 600}) b->Arg(n);
  b->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
}

float PlainMark(int p, int, int, int i) { return static_cast<float>((p * 7 + i) % 101); }

void LayOutFullClass(App& app, bool everyView) {
  auto& s = app.s;
  app.frmMain.Grid1.SetRows(kGridRows);
  InitData(app, 0);
  s.Head.MKantenNum = 5;
  for (auto& term : s.Disp.KantenNum) term.fill(kItems);
  if (everyView)
    for (auto* item : app.frmMain.ViewItems()) item->Checked = true;
}

void AddFullRoster(Sheet& s, const MarkRule& mark, const StudentRule& more, int students) {
  for (int p = 1; p <= students; ++p) {
    s.RowIdx[p] = static_cast<int16_t>(TakeFreeSlot(s));
    auto& rec = s.Student[s.RowIdx[p]];
    // Student 39 is number 40 of class 1, and student 40 is number 1 of class 2.
    rec.Kumi = static_cast<int16_t>(1 + p / 40);
    rec.Seibetu = static_cast<int16_t>(p % 2);
    rec.Bangou = static_cast<int16_t>(p % 40 + 1);
    rec.Simei = "生徒" + std::to_string(p);
    for (int t = 0; t < kTerms; ++t)
      for (int v = 0; v < kViewpoints; ++v)
        for (int i = 1; i <= kItems; ++i) rec.Score[t][v][i] = mark(p, t, v, i);
    if (more) more(p, rec);
  }
  s.RowIdx[0] = static_cast<int16_t>(students);
}

void ShowFullClass(App& app) {
  SetItem(app);
  Calc(app);
  DispData(app, DispMode::AllColumns);
}

FullClass::FullClass(const ClassOptions& options) {
  LayOutFullClass(*app);
  AddFullRoster(app->s, options.mark, options.student, options.students);
  if (options.beforeShow) options.beforeShow(*app);
  ShowFullClass(*app);
}

void SetEvaluation(App& a) {
  auto& s = a.s;
  auto& h = s.Hyouka;
  h.HtDankai = 5;
  h.KtDankai = 3;
  for (int st = 1; st <= 5; ++st) {
    h.HtKigou[st] = std::to_string(6 - st);
    h.KtKigou[st] = std::string(1, static_cast<char>('A' + st - 1));
    h.HtValue[0][st] = static_cast<float>(1200 * (5 - st));
    // Shares of 10, 20, 40, 20 and 10, which add up to 100.
    h.HtValue[1][st] = st == 3 ? 40.0f : st == 1 || st == 5 ? 10.0f : 20.0f;
    h.HtValue[2][st] = 120;
    for (int t = 0; t < 3; ++t) {
      for (int v = 0; v < 5; ++v) h.KtValue[t][st][v] = static_cast<float>(800 * (3 - st));
      // The second group of entries starts at index 6. For the three stages in use it holds 25, 50
      // and 25, again 100 together.
      h.KtValue[t][st + 5][0] = st == 2 ? 50.0f : 25.0f;
      h.KtValue[t][st + 5][1] = 200;
    }
  }
  h.KojinKigou = {"△", "○"};
  s.GHyouka() = 1;
  h.HyoukaGakki = 2;
}

// The term is ignored. Student 1, viewpoint 0, item 1 gets 37 + 0 + 7 = 44.
float SpreadMark(int p, int, int v, int i) { return static_cast<float>((p * 37 + v * 11 + i * 7) % 101); }

}  // namespace krv::bench
