/*
 * Chooses the insertion by the selection's shape; rows are tested first, so a selection passing
 * both tests inserts rows.
 */
#include "editing/insert.h"

#include "editing/item_columns.h"
#include "editing/rows.h"
#include "sheet/app.h"
#include "sheet/message.h"

namespace krv {

void mnuInsert_Click(App& app) {
  const ui::Grid& g = app.frmMain.Grid1;
  if (WholeRowsSelected(g)) return RowInsert(app);
  if (WholeColumnsSelected(g)) return ColInsert(app);
  Tell(app, "挿入位置が不適当です。\n行または列を選択してください。");
}

}  // namespace krv
