#include "app/commands.h"

#include <functional>
#include <map>
#include <set>
#include <string>

#include "app/help.h"
#include "editing/block_menu.h"
#include "editing/clipboard.h"
#include "editing/editing.h"
#include "editing/paste.h"
#include "editing/sort.h"
#include "editing/structure_menu.h"
#include "editing/undo_replay.h"
#include "evaluation/command.h"
#include "files/binder_entry.h"
#include "files/binder_switch.h"
#include "files/file_menu.h"
#include "files/frm_bind.h"
#include "files/protect.h"
#include "files/recent_files.h"
#include "printing/printing_commands.h"
#include "settings/col_def_set.h"
#include "settings/format_menu.h"
#include "settings/settei_command.h"
#include "settings/toolbar1.h"
#include "sheet/app.h"
#include "sheet/open_entry.h"
#include "sheet/sync.h"
#include "sheet/view_menu.h"

namespace krv {

namespace {

// The main toolbar's buttons that run a command, by key.
void bindToolBar1(App& app) {
  static const std::map<std::string, void (*)(App&)> commands = {
      {"New", mnuFileNew_Click},     {"Open", mnuFileOpen_Click},       {"Save", mnuFileSave_Click},
      {"Undo", mnuEditUndo_Click},   {"Cut", mnuEditCut_Click},         {"Copy", mnuEditCopy_Click},
      {"Paste", mnuEditPaste_Click}, {"Delete", mnuEditDel_Click},      {"SortO", mnuSort0_Click},
      {"SortT", mnuSort1_Click},     {"SortMB", mnuSortM_Click},        {"Bold", ToolBar1_Bold},
      {"Italic", ToolBar1_Italic},   {"Underline", ToolBar1_Underline}, {"Paint", ToolBar1_Paint},
      {"Left", ToolBar1_Left},       {"Center", ToolBar1_Center},       {"Right", ToolBar1_Right},
      {"SDec", ToolBar1_SDec},       {"SInc", ToolBar1_SInc},           {"Lock", ToolBar1_Lock},
      {"Hyouka", mnuHyouka_Click},   {"Print", mnuFilePrint_Click},     {"Preview", mnuFilePrintPreview_Click},
  };
  auto& bar = app.frmMain.ToolBar1;
  bar.ButtonClick = [&app](ui::ToolButton& b) {
    auto it = commands.find(b.Key);
    if (it != commands.end()) it->second(app);
  };
  for (ui::ToolButton* b : bar.Buttons)
    if (b->style != ui::ToolButton::kSeparator && !commands.count(b->Key)) b->Enabled = false;
}

// A command with nothing behind it yet is shown greyed rather than doing
// nothing when chosen.
void disableUnbound(MenuItem& menu) {
  for (MenuItem* item : menu.items) {
    if (!item->items.empty())
      disableUnbound(*item);
    else if (!item->Separator && !item->Click)
      item->Enabled = false;
  }
}

// The commands that neither read nor change the sheet: an entry being
// typed stays open while they run.
const std::set<std::string> kLeaveEntryOpen = {
    "mnuHelpContents", "mnuHelpSearch", "mnuHP", "mnuUsersHP", "mnuHelpAbout", "mnuFileMRUClr",
};

// An open entry is part of the sheet for a command: it is committed as Enter
// commits it before the command runs, and a refused entry (a message has
// said why) stays open and stops the command; `refused` then puts back what
// the control showed.
template <class... Args>
void commitEntryFirst(App& app, std::function<void(Args...)>& command, void (*refused)(App&) = nullptr) {
  if (!command) return;
  command = [&app, refused, run = std::move(command)](Args... args) {
    if (OpenEntryCommitted(app)) return run(args...);
    if (refused) refused(app);
  };
}

void commitEntryFirst(App& app, MenuItem& menu) {
  for (MenuItem* item : menu.items) {
    if (!item->items.empty())
      commitEntryFirst(app, *item);
    else if (!kLeaveEntryOpen.count(item->Name))
      commitEntryFirst(app, item->Click);
  }
}

// Every command of the menus (the grid's context menu is the Edit menu),
// the toolbars and the binder list.
void commitEntryBeforeEveryCommand(App& app) {
  FrmMain& m = app.frmMain;
  for (MenuItem* menu : m.MenuBar) commitEntryFirst(app, *menu);
  commitEntryFirst(app, m.ToolBar1.ButtonClick);
  commitEntryFirst(app, m.Toolbar2.ButtonClick);
  commitEntryFirst(app, m.cmbBinder.Click, ShowBinderListText);
}

}  // namespace

void BindMainCommands(App& app) {
  FrmMain& m = app.frmMain;
  BindViewCommands(app);
  BindHelpCommands(app);
  InstallEditing(app);
  bindToolBar1(app);
  m.mnuFileNew.Click = [&app] { mnuFileNew_Click(app); };
  m.mnuFileOpen.Click = [&app] { mnuFileOpen_Click(app); };
  m.mnuFileClose.Click = [&app] { mnuFileClose_Click(app); };
  m.mnuFileSave.Click = [&app] { mnuFileSave_Click(app); };
  m.mnuFileSaveAs.Click = [&app] { mnuFileSaveAs_Click(app); };
  m.mnuFileExit.Click = [&app] { mnuFileExit_Click(app); };
  for (int i = 0; i < static_cast<int>(m.mnuFileMRU.size()); ++i)
    m.mnuFileMRU[i].Click = [&app, i] { mnuFileMRU_Click(app, i); };
  m.mnuFileMRUClr.Click = [&app] { mnuFileMRUClr_Click(app); };
  m.mnuProtect.Click = [&app] { mnuProtect_Click(app); };
  m.mnuBinder.Click = [&app] { mnuBinder_Click(app); };
  m.cmbBinder.Click = [&app] { cmbBinder_Click(app); };
  m.mnuSettei.Click = [&app] { mnuSettei_Click(app); };
  m.mnuColDefSet.Click = [&app] { mnuColDefSet_Click(app); };
  m.mnuViewToolBar1.Click = [&app] { mnuViewToolBar1_Click(app); };
  m.mnuViewToolBar2.Click = [&app] { mnuViewToolBar2_Click(app); };
  m.mnuViewStatusBar.Click = [&app] { mnuViewStatusBar_Click(app); };
  BindBlockCommands(app);
  BindStructureCommands(app);
  BindFormattingCommands(app);
  BindEvaluationCommands(app);
  BindPrintingCommands(app);
  for (MenuItem* menu : m.MenuBar) disableUnbound(*menu);
  commitEntryBeforeEveryCommand(app);
}

}  // namespace krv
