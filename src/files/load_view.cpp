/*
 * Carries the display state of a loaded sheet over to the main window. Names, check marks and
 * visibility go to the menus and toolbars, row heights and the font to the grid. The sheet's head,
 * display and font blocks must be filled in before these functions run, as they read nothing from
 * the file themselves.
 */
#include "files/load_view.h"

#include "files/data_file_format.h"
#include "sheet/app.h"
#include "sheet/init.h"
#include "sheet/sync.h"
#include "ui/text.h"

namespace krv {

void ShowLoadedViewpoints(App& app) {
  Sheet& s = app.s;
  auto& m = app.frmMain;
  const int count = s.Head.MKantenNum;
  for (int v = 0; v < kViewpoints; ++v) m.SetViewpointCaptions(v, ui::Trim(s.Head.Kanten[v]));
  for (int t = 0; t < kTerms; ++t) {
    auto items = m.TermSubItems(t);
    // Toolbar buttons run in steps of eight per term: t = 1, v = 2 is button 8 * 1 + 2 + 2 = 12.
    for (int v = 0; v < kViewpoints; ++v)
      if (auto* b = m.Toolbar2.ButtonAt(8 * t + v + 2)) b->ToolTipText = ui::Trim(s.Head.Kanten[v]) + kViewpointDataTip;
    items[3]->Visible = count >= 4;
    items[4]->Visible = count == 5;
    if (auto* b = m.Toolbar2.ButtonAt(8 * t + 5)) b->Visible = count >= 4;
    if (auto* b = m.Toolbar2.ButtonAt(8 * t + 6)) b->Visible = count == 5;
  }
}

void ShowLoadedCheckMarks(App& app) {
  const auto& vc = app.s.Disp.ViewCheck;
  auto& m = app.frmMain;
  m.mnuRowFix.Checked = vc[0][1] != 0;
  m.mnuColFix.Checked = vc[0][2] != 0;
  m.mnuViewToolBar1.Checked = vc[0][3] != 0;
  m.mnuViewToolBar2.Checked = vc[0][4] != 0;
  m.mnuAutoFix.Checked = vc[0][5] != 0;
  // Row 0 of ViewCheck holds the window-wide marks, so terms start at row 1 while TermItem counts
  // from 0.
  for (int t = 1; t <= kTerms; ++t) {
    m.TermItem(t - 1).Checked = vc[t][0] != 0;
    auto items = m.TermSubItems(t - 1);
    for (int code = 1; code <= 7; ++code) items[code - 1]->Checked = vc[t][code] != 0;
  }
  m.ToolBar1.Visible = m.mnuViewToolBar1.Checked.get();
  m.Toolbar2.Visible = m.mnuViewToolBar2.Checked.get();
  Form_Resize(app);
}

void ShowLoadedEvaluationMode(App& app) { ApplyEvaluationMode(app); }

void ApplyLoadedFonts(App& app) {
  auto& f = app.s.Fonts;
  auto& grid = app.frmMain.Grid1;
  // A height text that does not parse as a number becomes -1.
  for (int row = 0; row < 2; ++row) grid.SetRowHeight(row, ui::ToInt32(app.s.Disp.HeaderRowHeight[row]).value_or(-1));
  ui::Font font;
  font.name = f.DefFontName;
  font.size = f.DefFontSize;
  font.bold = f.DefFontBold != 0;
  font.italic = f.DefFontItalic != 0;
  font.underline = f.DefFontUnderline != 0;
  grid.SetGridFont(font);
  DefaultColumnFonts(f);
}

}  // namespace krv
