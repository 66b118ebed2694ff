/*
 * Runs the settings dialog and, unless it was cancelled, carries the accepted settings through to
 * the main window. The backup has to be taken before the dialog opens, because cancelling restores
 * from it. Names, visibility and the row count are brought up to date first, and the totals are
 * calculated before the data is displayed.
 */
#include "settings/settei_command.h"

#include <string>

#include "settings/frm_settei.h"
#include "sheet/app.h"
#include "sheet/init.h"
#include "sheet/sync.h"
#include "sheet/view_menu.h"
#include "ui/text.h"

namespace krv {

namespace {

void viewpointNames(App& app) {
  Sheet& s = app.s;
  auto& m = app.frmMain;
  // Each term's buttons start 8 further on: t = 1, v = 2 looks up button 12. A position without a
  // button is passed over.
  for (int t = 0; t < kTerms; ++t)
    for (int v = 0; v < kViewpoints; ++v)
      if (auto* b = m.Toolbar2.ButtonAt(8 * t + v + 2)) b->ToolTipText = ui::Trim(s.Head.Kanten[v]) + kViewpointDataTip;
  for (int v = 0; v < kViewpoints; ++v) m.SetViewpointCaptions(v, ui::Trim(s.Head.Kanten[v]));
  for (int t = 0; t < kTerms; ++t)
    for (int v = 0; v < kViewpoints; ++v) {
      const std::string name = ui::Trim(s.Head.Kanten[v]);
      s.Disp.ColName[ColSubtotal(t, v)] = name + "計";
      // Four blocks of five columns carry the bare name; the last, k = 3 and v = 4, lies at 93 +
      // 15 + 4 = 112 from the term's offset.
      for (int k = 0; k < 4; ++k) s.Disp.ColName[TermOffset(t) + 93 + 5 * k + v] = name;
    }
}

// The items and buttons of viewpoints 4 and 5 by the viewpoint count; their ticks stay.
void viewpointItems(App& app) {
  const int count = app.s.Head.MKantenNum;
  // Any other count leaves the visibility as it was.
  if (count < 3 || count > 5) return;
  auto& m = app.frmMain;
  const char* digits = "123";
  for (int t = 0; t < kTerms; ++t) {
    const auto items = m.TermSubItems(t);
    items[3]->Visible = count >= 4;
    items[4]->Visible = count >= 5;
  }
  for (int t = 0; t < kTerms; ++t) {
    const std::string view = std::string("View") + digits[t];
    // The fourth viewpoint's key ends in "t", not "4": the first term has "View1t" and "View15".
    if (auto* b = m.Toolbar2.Button(view + "t")) b->Visible = count >= 4;
    if (auto* b = m.Toolbar2.Button(view + "5")) b->Visible = count >= 5;
  }
}

void rowCount(App& app) {
  Sheet& s = app.s;
  if (s.Head.ViewNumFix != 0) {
    // With RowIdx[0] at 40, ViewNum becomes 42 and the grid gets 44 rows.
    s.Head.ViewNum = static_cast<int16_t>(s.RowIdx[0] + 2);
    app.frmMain.Grid1.SetRows(s.RowIdx[0] + 4);
  } else {
    app.frmMain.Grid1.SetRows(kGridRows);
  }
  // Rows added back at the end need their numbers too.
  SetRowNum(app);
}

}  // namespace

void mnuSettei_Click(App& app) {
  BackupSettei(app);
  ShowSettei(app);
  app.frmMain.Refresh();
  if (app.s.SetteiCancel == 1) {
    RestoreSettei(app);
    return;
  }
  viewpointNames(app);
  viewpointItems(app);
  rowCount(app);
  SetItem(app);
  ApplyEvaluationMode(app);
  Toolbar2View(app);
  Calc(app);
  DispData(app, DispMode::AllColumns);
  app.s.Modified = 1;
}

}  // namespace krv
