#include "full_class.h"

#include <string>

#include "sheet/init.h"
#include "sheet/sync.h"

namespace krv::bench {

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

void AddFullRoster(Sheet& s, const MarkRule& mark, const StudentRule& more) {
  for (int p = 1; p <= kMaxStudents; ++p) {
    s.RowIdx[p] = static_cast<int16_t>(TakeFreeSlot(s));
    auto& rec = s.Student[s.RowIdx[p]];
    rec.Kumi = static_cast<int16_t>(1 + p / 40);
    rec.Seibetu = static_cast<int16_t>(p % 2);
    rec.Bangou = static_cast<int16_t>(p % 40 + 1);
    rec.Simei = "生徒" + std::to_string(p);
    for (int t = 0; t < kTerms; ++t)
      for (int v = 0; v < kViewpoints; ++v)
        for (int i = 1; i <= kItems; ++i) rec.Score[t][v][i] = mark(p, t, v, i);
    if (more) more(p, rec);
  }
  s.RowIdx[0] = kMaxStudents;
}

void ShowFullClass(App& app) {
  SetItem(app);
  Calc(app);
  DispData(app, 0);
}

FullClass::FullClass(const ClassOptions& options) {
  LayOutFullClass(*app);
  AddFullRoster(app->s, options.mark, options.student);
  if (options.beforeShow) options.beforeShow(*app);
  ShowFullClass(*app);
}

}  // namespace krv::bench
