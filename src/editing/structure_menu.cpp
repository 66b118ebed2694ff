/*
 * Sets the Click handlers of the insert and sort menu items; each keeps a reference to app, so app
 * must outlive them.
 */
#include "editing/structure_menu.h"

#include "editing/insert.h"
#include "editing/sort.h"
#include "sheet/app.h"

namespace krv {

void BindStructureCommands(App& app) {
  FrmMain& m = app.frmMain;
  m.mnuInsert.Click = [&app] { mnuInsert_Click(app); };
  m.mnuSort[0].Click = [&app] { mnuSort_Click(app, 0); };
  m.mnuSort[1].Click = [&app] { mnuSort_Click(app, 1); };
  m.mnuSortM.Click = [&app] { mnuSortM_Click(app); };
}

}  // namespace krv
