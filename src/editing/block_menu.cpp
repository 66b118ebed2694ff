/*
 * Connects six Edit menu items to the functions that carry them out.
 */
#include "editing/block_menu.h"

#include "editing/clipboard.h"
#include "editing/fills.h"
#include "editing/paste.h"
#include "sheet/app.h"

namespace krv {

void BindBlockCommands(App& app) {
  FrmMain& m = app.frmMain;
  // The handlers hold app by reference, so it must outlive the menu items that can call them.
  m.mnuEditCopy.Click = [&app] { mnuEditCopy_Click(app); };
  m.mnuEditCut.Click = [&app] { mnuEditCut_Click(app); };
  m.mnuEditPaste.Click = [&app] { mnuEditPaste_Click(app); };
  m.mnuEditDel.Click = [&app] { mnuEditDel_Click(app); };
  m.mnuFill.Click = [&app] { mnuFill_Click(app); };
  m.mnuFillAdd.Click = [&app] { mnuFillAdd_Click(app); };
}

}  // namespace krv
