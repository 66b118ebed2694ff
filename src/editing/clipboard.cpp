#include "editing/clipboard.h"

#include "editing/block.h"
#include "editing/item_columns.h"
#include "editing/rows.h"
#include "sheet/app.h"
#include "sheet/sync.h"
#include "sheet/undo.h"

namespace krv {

namespace {

// Empties the block's cells; the text they showed is returned.
std::string TakeBlockText(ui::Grid& g, const Block& b) {
  std::string text = CellBlockText(g, b);
  for (int r = b.r1; r <= b.r2; ++r)
    for (int c = b.c1; c <= b.c2; ++c) g.SetTextMatrix(r, c, std::string());
  return text;
}

void PushCellsUndo(App& app, const Block& b, const std::string& oldText) {
  SetUndo(app, UndoCells, static_cast<int16_t>(b.r1), static_cast<int16_t>(b.r2), static_cast<int16_t>(b.c1),
          static_cast<int16_t>(b.c2), oldText);
  app.s.Modified = 1;
}

// Clears a block that is neither whole rows nor whole columns. Student rows
// are read back one by one (a row without a record gets one), the header
// rows into the weights and names; the totals are recomputed once, so that a
// locked total is reported once and not for every row.
void ClearBlock(App& app, const Block& b) {
  ui::Grid& g = app.frmMain.Grid1;
  if (BlockLocked(app, b.c1, b.c2)) return;
  Grid2KRV(app, ReadMode::RosterColumns);
  g.SetRedraw(false);
  const std::string undoText = UndoBlockText(app, b);
  TakeBlockText(g, b);
  for (int r = b.r1; r <= b.r2; ++r)
    if (r >= 2) Grid1L2KRV(app, r);
  if (b.r1 <= 1) GridT2KRV(app);
  Calc(app);
  DispData(app, DispMode::AfterRoster);
  PushCellsUndo(app, b, undoText);
}

}  // namespace

void mnuEditCopy_Click(App& app) {
  const ui::Grid& g = app.frmMain.Grid1;
  if (!SelectionInScrollingArea(g)) return;
  // Read back first, so that the rows show their values as formatted.
  Grid2KRV(app, ReadMode::RosterColumns);
  app.host.SetClipboardText(CellBlockText(g, SelectedBlock(g)));
}

void mnuEditCut_Click(App& app) {
  ui::Grid& g = app.frmMain.Grid1;
  if (!SelectionInScrollingArea(g)) return;
  const Block b = SelectedBlock(g);
  if (BlockLocked(app, b.c1, b.c2)) return;
  Grid2KRV(app, ReadMode::RosterColumns);
  const std::string undoText = UndoBlockText(app, b);
  const std::string text = TakeBlockText(g, b);
  GridT2KRV(app);
  Grid2KRV(app, ReadMode::AllColumns);
  Calc(app);
  DispData(app, DispMode::AfterRoster);
  app.host.SetClipboardText(text);
  PushCellsUndo(app, b, undoText);
}

void mnuEditDel_Click(App& app) {
  const ui::Grid& g = app.frmMain.Grid1;
  if (!SelectionInScrollingArea(g)) return;
  if (WholeRowsSelected(g)) return RowDelete(app);
  if (WholeColumnsSelected(g)) return ColDelete(app);
  ClearBlock(app, SelectedBlock(g));
}

}  // namespace krv
