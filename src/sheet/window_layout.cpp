// The main window's layout: input line and grid below the shown toolbars,
// the bar toggles of the View menu, row heights fitted to the cell fonts and
// the row numbers.
#include <algorithm>
#include <cfloat>
#include <string>

#include "sheet/app.h"
#include "sheet/config.h"
#include "sheet/message.h"
#include "sheet/sync.h"
#include "ui/text.h"

namespace krv {

void Form_Resize(App& app) {
  FrmMain& m = app.frmMain;
  ui::Grid& grid = m.Grid1;
  const int32_t width = m.ScaleWidth, height = m.ScaleHeight;
  // A length that would come out zero or negative is left as it is, so a
  // minimised window keeps its layout.
  grid.SetLeft(0);
  if (width - grid.Left() > 0) grid.SetWidth(width - grid.Left());

  const bool bar1 = m.mnuViewToolBar1.Checked, bar2 = m.mnuViewToolBar2.Checked;
  const int32_t bars = (bar1 ? m.ToolBar1.Height.get() : 0) + (bar2 ? m.Toolbar2.Height.get() : 0);
  if (!bar1 && !bar2) {
    m.txtInput.Top = 0;
  } else if (bars <= height) {
    m.txtInput.Top = bars;
  }
  // The binder list stands on the input line, to its right, above the grid
  // whichever bars are shown.
  m.cmbBinder.Top = m.txtInput.Top.get();
  if (bars + m.txtInput.Height <= height) grid.SetTop(bars + m.txtInput.Height);

  const int32_t below = m.mnuViewStatusBar.Checked ? m.StatusBar1.Height.get() : 0;
  if (height - grid.Top() - below > 0) grid.SetHeight(height - grid.Top() - below);
}

namespace {

// Shows or hides a bar with its View menu item's tick, then lays out again.
void ToggleBar(App& app, ui::MenuItem& item, ui::Control& bar) {
  const bool show = !item.Checked;
  bar.Visible = show;
  item.Checked = show;
  Form_Resize(app);
  app.s.Modified = 1;
}

}  // namespace

void mnuViewToolBar1_Click(App& app) { ToggleBar(app, app.frmMain.mnuViewToolBar1, app.frmMain.ToolBar1); }
void mnuViewToolBar2_Click(App& app) { ToggleBar(app, app.frmMain.mnuViewToolBar2, app.frmMain.Toolbar2); }
void mnuViewStatusBar_Click(App& app) { ToggleBar(app, app.frmMain.mnuViewStatusBar, app.frmMain.StatusBar1); }

void SetRowHeight(App& app) {
  Sheet& s = app.s;
  ui::Grid& grid = app.frmMain.Grid1;
  grid.SetRedraw(false);
  const int lastRow = std::min<int>(s.RosterCount() + 1, grid.Rows() - 1);
  const int cols = std::min<int>(s.ColCount, grid.Cols());
  for (int r = 0; r <= lastRow; ++r) {
    // Rows only grow: 24.5 twips per point of the row's largest cell font.
    double h = grid.RowHeight(r);
    for (int c = 0; c < cols; ++c) h = std::max(h, grid.CellFont(r, c).size * 24.5);
    if (const auto twips = ui::ToInt32(h)) grid.SetRowHeight(r, *twips);
    const float stored = static_cast<float>(std::min(h, static_cast<double>(FLT_MAX)));
    if (r < 2) {
      s.Disp.HeaderRowHeight[r] = stored;
    } else {
      const int slot = s.RowIdx[r - 1];
      if (slot >= 1 && slot <= kMaxStudents) s.Student[slot].RowHeight = stored;
    }
  }
  grid.SetRedraw(true);
}

void SetRowNum(App& app) {
  ui::Grid& grid = app.frmMain.Grid1;
  grid.SetRedraw(false);
  app.frmMain.SetStatus(kPleaseWait);
  for (int i = 1; i <= grid.Rows() - 2; ++i) grid.SetTextMatrix(i + 1, 0, std::to_string(i));
  grid.SetRedraw(true);
}

void SetMainCaption(App& app, bool withName) {
  std::string caption = config::ApplicationTitle;
  if (withName) caption += " - " + app.s.DataFileName;
  app.frmMain.Caption = caption;
}

}  // namespace krv
