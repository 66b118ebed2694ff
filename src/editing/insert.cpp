#include "editing/insert.h"

#include "editing/cell_editor.h"
#include "editing/item_columns.h"
#include "editing/rows.h"
#include "sheet/app.h"

namespace krv {

void mnuInsert_Click(App& app) {
  // The open entry belongs to the cell it was started in; rows or columns
  // moving under it would send it to another one.
  if (const CellEditor* editor = Editor(app); editor && editor->IsEditing()) return;
  const ui::Grid& g = app.frmMain.Grid1;
  if (WholeRowsSelected(g)) return RowInsert(app);
  if (WholeColumnsSelected(g)) return ColInsert(app);
  app.host.MsgBox("挿入位置が不適当です。\n行または列を選択してください。", ui::Buttons::OK, ui::Icon::None, "KRV");
}

}  // namespace krv
