#include "editing/grid_nav.h"

#include "sheet/app.h"
#include "ui/virtual_keys.h"

namespace krv {

namespace {

// One column right, scrolling one column when the next one is out of sight.
void StepRight(App& app) {
  ui::Grid& g = app.frmMain.Grid1;
  if (g.Col() >= app.s.ColCount - 1) return;
  g.SetCol(g.Col() + 1);
  if (g.Col() + 1 < g.Cols() && !g.ColIsVisible(g.Col() + 1)) g.SetLeftCol(g.LeftCol() + 1);
}

// One column left, never into the frozen columns.
void StepLeft(App& app) {
  ui::Grid& g = app.frmMain.Grid1;
  if (g.FixedCols() >= g.Col()) return;
  g.SetCol(g.Col() - 1);
  if (!g.ColIsVisible(g.Col())) g.SetLeftCol(g.LeftCol() - 1);
}

// One row down; scrolls by two rows when the row after it is out of sight.
void StepDown(App& app) {
  ui::Grid& g = app.frmMain.Grid1;
  if (g.Row() >= g.Rows() - 1) return;
  g.SetRow(g.Row() + 1);
  if (g.Row() + 1 < g.Rows() && !g.RowIsVisible(g.Row() + 1)) g.SetTopRow(g.TopRow() + 2);
}

// One row up, never into the frozen rows.
void StepUp(App& app) {
  ui::Grid& g = app.frmMain.Grid1;
  if (g.FixedRows() >= g.Row()) return;
  g.SetRow(g.Row() - 1);
  if (!g.RowIsVisible(g.Row())) g.SetTopRow(g.TopRow() - 1);
}

// The automatic rule freezes only while 自動固定 is ticked and the permanent
// freeze of that kind is off.
bool AutoCols(App& app) { return app.frmMain.mnuAutoFix.Checked && !app.frmMain.mnuColFix.Checked; }
bool AutoRows(App& app) { return app.frmMain.mnuAutoFix.Checked && !app.frmMain.mnuRowFix.Checked; }

// Changing the frozen count must not move the cursor.
void FreezeCols(App& app, int n) {
  ui::Grid& g = app.frmMain.Grid1;
  const int col = g.Col();
  g.SetFixedCols(n);
  g.SetCol(col);
}

void FreezeRows(App& app, int n) {
  ui::Grid& g = app.frmMain.Grid1;
  const int row = g.Row();
  g.SetFixedRows(n);
  g.SetRow(row);
}

}  // namespace

void GridTabKey(App& app, int shift) {
  ui::Grid& g = app.frmMain.Grid1;
  if (shift == 0) {
    if (AutoCols(app) && g.Col() >= 4) FreezeCols(app, 5);
    StepRight(app);
    if (AutoRows(app) && g.Row() > 1) FreezeRows(app, 2);
  } else if (shift == ui::vk::kShift) {
    if (AutoCols(app) && g.Col() == 5) FreezeCols(app, 1);
    StepLeft(app);
  }
}

void GridEnterKey(App& app, int shift) {
  ui::Grid& g = app.frmMain.Grid1;
  if (shift == 0) {
    if (AutoRows(app) && g.Row() >= 1) FreezeRows(app, 2);
    StepDown(app);
    if (AutoCols(app) && g.Col() > 4) FreezeCols(app, 5);
  } else if (shift == ui::vk::kShift) {
    if (AutoRows(app) && g.Row() == 2) FreezeRows(app, 0);
    StepUp(app);
  }
}

void MoveAfterCommit(App& app, int key, int shift) {
  switch (key) {
    case ui::vk::Tab:
    case ui::vk::Right:
      if (shift == 0)
        StepRight(app);
      else if (shift == ui::vk::kShift)
        StepLeft(app);
      return;
    case ui::vk::Return:
    case ui::vk::Down:
      if (shift == 0)
        StepDown(app);
      else if (shift == ui::vk::kShift)
        StepUp(app);
      return;
    case ui::vk::Left: StepLeft(app); return;
    case ui::vk::Up: StepUp(app); return;
    default: return;
  }
}

}  // namespace krv
