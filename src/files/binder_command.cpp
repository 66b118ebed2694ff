// The File menu's binder command: the dialog's chosen action carried out on
// the sheet.
#include <string>

#include "files/binder.h"
#include "files/binder_entry.h"
#include "files/file_menu.h"
#include "files/frm_bind.h"
#include "files/messages.h"
#include "files/open_files.h"
#include "files/paths.h"
#include "files/reader.h"
#include "files/writer.h"
#include "sheet/app.h"
#include "sheet/init.h"
#include "sheet/message.h"
#include "sheet/sync.h"
#include "sheet/view_menu.h"

namespace krv {

namespace {

// The sheet's tie to a binder and a folder before the command, given back
// when it ends without an action.
struct BinderContext {
  std::string dataDir, currentDir;
  int16_t bindFlag = 0;
  std::string bindName, bindPath;
  std::string openBinder;  // the path of the binder file held open; empty = none
  std::string listText;
};

BinderContext Remember(App& app) {
  const Sheet& s = app.s;
  BinderContext c;
  c.dataDir = s.DataDir;
  c.currentDir = app.host.CurrentDir();
  c.bindFlag = s.Head.BindFlag;
  c.bindName = s.Head.BindName;
  c.bindPath = s.BindPath;
  if (s.BindFileNo != 0) c.openBinder = Files(app).bindPath;
  c.listText = app.frmMain.cmbBinder.Text;
  return c;
}

void PutBack(App& app, const BinderContext& c) {
  Sheet& s = app.s;
  auto& list = app.frmMain.cmbBinder;
  s.DataDir = c.dataDir;
  app.host.SetCurrentDir(c.currentDir);
  s.Head.BindFlag = c.bindFlag;
  s.Head.BindName = c.bindName;
  s.BindPath = c.bindPath;
  if (c.openBinder.empty()) {
    CloseBinderFile(app);
    return;
  }
  if (s.BindFileNo == 0 || Files(app).bindPath != c.openBinder) {
    if (OpenBinderFile(app, c.openBinder, false) != 0) {
      CloseBinderFile(app);
      list.Visible = false;
      return;
    }
  }
  if (list.Visible) {  // the dialog may have rewritten the binder
    LoadBinder(app);
    list.Text = c.listText;
    SelectShownItem(app);
  }
}

// The save prompt; false on Cancel.
bool OfferToSave(App& app) {
  if (app.s.Modified != 1) return true;
  switch (app.host.MsgBox(kAskSave, ui::Buttons::YesNoCancel, ui::Icon::None, "KRV")) {
    case ui::Answer::Cancel: return false;
    case ui::Answer::Yes: mnuFileSave_Click(app); return true;
    default: return true;
  }
}

// With no binder open: the binder chosen in the file dialog becomes the
// sheet's binder and its folder the data folder. False when the command stops.
bool ChooseBinder(App& app) {
  Sheet& s = app.s;
  ui::FileDialogSpec request;
  request.title = kOpenBinderTitle;
  request.filters = {{kBinderFilterName, "*.BND *.bnd"}, {"All Files", "*"}};
  request.defaultExt = "BND";
  request.initialDir = app.host.CurrentDir();
  // A new binder is made by naming it here, so the dialog takes new names.
  const std::optional<std::string> chosen = app.host.SaveFileDialog(request);
  app.frmMain.Refresh();
  if (!chosen) return false;
  const std::string path = AbsolutePath(app.host, *chosen);
  const std::string folder = FolderOf(path);
  const std::string name = path.substr(folder.size());
  if (name.empty()) {
    Tell(app, kBadFileName);
    return false;
  }
  if (!HasBinderEnding(name)) return false;
  s.DataDir = folder;
  app.host.SetCurrentDir(folder);
  s.BindPath = name;
  s.Head.BindFlag = 1;
  s.Head.BindName = name;
  return true;
}

// Loads a data file of the binder as the sheet. False when it could not be
// read: the reader has reported it.
bool LoadEntry(App& app, const std::string& name) {
  SettleDataDir(app);
  app.s.DataFileName = name;
  return LoadData2(app, 1) == 1;
}

void LinkToBinder(Sheet& s) {
  s.Head.BindFlag = 1;
  s.Head.BindName = s.BindPath;
}

// 1, "開く".
void OpenEntry(App& app, const std::string& name, const BinderContext& before) {
  if (!BinderEntryReadable(app, name)) return PutBack(app, before);
  if (!LoadEntry(app, name)) return;
  LinkToBinder(app.s);
  ShowSwitchedSheet(app);
}

// 2, "作成": a new data file of the binder with the roster of `name`.
void NewFromRoster(App& app, const std::string& name, const BinderContext& before) {
  Sheet& s = app.s;
  if (!BinderEntryReadable(app, name)) return PutBack(app, before);
  if (!LoadEntry(app, name)) return;
  if (!AskNewSheetSettings(app)) {
    // The roster's file stays the sheet, shown as it was read.
    ShowSwitchedSheet(app);
    return;
  }
  ResetForNewSheet(app, 1);
  // The new sheet belongs to no file until it is saved.
  CloseDataFile(app);
  LinkToBinder(s);
  ShowNewFileOfBinder(app);
  DispBinder(app);
  ShowBinderListText(app);
  SetMainCaption(app, true);
}

// 3, "登録": the registered file opened and saved with its binder link.
void RegisterEntry(App& app, const std::string& name) {
  if (!LoadEntry(app, name)) return;
  LinkToBinder(app.s);
  app.frmMain.cmbBinder.Visible = true;  // so that the save keeps the link
  SaveData(app);
  ShowSwitchedSheet(app);
}

// 4, "解放": the removed file opened and saved without a binder link.
void RemoveEntry(App& app, const std::string& name, const BinderContext& before) {
  if (!BinderEntryReadable(app, name)) return PutBack(app, before);
  if (!LoadEntry(app, name)) return;
  app.s.Head.BindFlag = 0;
  app.s.Head.BindName.clear();
  SaveData(app);
  ShowSwitchedSheet(app);
}

// 5, "閉じる": no data file, no binder, an empty sheet.
void CloseAll(App& app) {
  Sheet& s = app.s;
  auto& m = app.frmMain;
  CloseDataFile(app);
  s.DataFileName.clear();
  InitData(app, 0);
  m.mnuProtect.Caption = kProtectCaption;
  s.BindAddPending = 0;  // it belonged to the sheet just closed
  m.Grid1.Clear();
  SetRowNum(app);
  s.RowIdx.fill(0);
  SetItem(app);
  Toolbar2View(app);
  SetMainCaption(app, true);
  DispBinder(app);
  Calc(app);
  DispData(app, DispMode::AllColumns);
}

}  // namespace

void mnuBinder_Click(App& app) {
  Sheet& s = app.s;
  if (!OfferToSave(app)) return;
  const BinderContext before = Remember(app);
  if (s.BindFileNo < 1 && !ChooseBinder(app)) return;

  FrmBind& dialog = app.Dialog<FrmBind>();
  app.host.ShowModal(dialog, &app.frmMain);
  app.frmMain.Refresh();
  const std::string name = dialog.ChosenFile;
  switch (s.BindAction) {
    case 1: return OpenEntry(app, name, before);
    case 2: return NewFromRoster(app, name, before);
    case 3: return RegisterEntry(app, name);
    case 4: return RemoveEntry(app, name, before);
    case 5: return CloseAll(app);
    default: return PutBack(app, before);
  }
}

}  // namespace krv
