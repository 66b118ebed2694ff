// Edit/ｺﾋﾟｰ, Edit/切り取り and Edit/削除 on the selected block of the sheet
// grid. Copy and cut put the block's shown texts on the clipboard; cut and
// clear empty the cells, update the records and totals and push one undo
// record of the old texts. Clear hands a whole-row selection to row deletion
// and a whole-column selection to item-column deletion.
#pragma once

namespace krv {

struct App;

// Each does nothing while a cell edit is open, or when the selection touches
// a frozen row or column.
void mnuEditCopy_Click(App& app);
void mnuEditCut_Click(App& app);
void mnuEditDel_Click(App& app);

}  // namespace krv
