#include "app/commands.h"

#include "app/help.h"
#include "editing/editing.h"
#include "editing/undo_replay.h"
#include "settings/col_def_set.h"
#include "settings/settei_command.h"
#include "sheet/app.h"
#include "sheet/sync.h"
#include "sheet/view.h"

namespace krv {

void BindMainCommands(App& app) {
  FrmMain& m = app.frmMain;
  BindViewCommands(app);
  BindHelpCommands(app);
  InstallEditing(app);
  m.ToolBar1.ButtonClick = [&app](ui::ToolButton& b) {
    if (b.Key == "Undo") mnuEditUndo_Click(app);
  };
  m.mnuSettei.Click = [&app] { mnuSettei_Click(app); };
  m.mnuColDefSet.Click = [&app] { mnuColDefSet_Click(app); };
  m.mnuViewToolBar1.Click = [&app] { mnuViewToolBar1_Click(app); };
  m.mnuViewToolBar2.Click = [&app] { mnuViewToolBar2_Click(app); };
  m.mnuViewStatusBar.Click = [&app] { mnuViewStatusBar_Click(app); };
}

}  // namespace krv
