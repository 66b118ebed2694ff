#include "files/file_menu.h"

#include "files/messages.h"
#include "files/new_sheet.h"

#include "files/binder.h"
#include "files/load_view.h"
#include "files/open_files.h"
#include "files/paths.h"
#include "files/reader.h"
#include "files/writer.h"
#include "settings/frm_settei.h"
#include "sheet/app.h"
#include "sheet/init.h"
#include "sheet/message.h"
#include "sheet/sync.h"
#include "sheet/view_menu.h"
#include "ui/text.h"

namespace krv {

namespace {

constexpr int kMruEntries = 6;

// The save prompt of New, Open, the recent-file entries and Exit. False when the
// command must stop: Cancel, or Yes and the sheet could not be saved (a
// failed save or a cancelled save dialog), so that work the teacher chose to
// keep is never thrown away.
bool SavePrompt(App& app) {
  if (app.s.Modified == 0) return true;
  switch (app.host.MsgBox(kAskSave, ui::Buttons::YesNoCancel, ui::Icon::None, "KRV")) {
    case ui::Answer::Cancel: return false;
    case ui::Answer::Yes: return FileSave(app) == 1;
    default: return true;
  }
}

bool EndsWith(const std::string& text, const char* tail) {
  const std::string t(tail);
  return text.size() >= t.size() && text.compare(text.size() - t.size(), t.size(), t) == 0;
}

// A recent-file entry names a data file only by one of these four endings,
// letter case as written.
bool HasDataFileEnding(const std::string& name) {
  return EndsWith(name, ".krv") || EndsWith(name, ".KRV") || EndsWith(name, ".dat") || EndsWith(name, ".DAT");
}

// The empty sheet that New and Close leave: no student, no row, the columns
// of the current view, nothing pending for a binder.
void ShowEmptySheet(App& app) {
  Sheet& s = app.s;
  app.frmMain.Grid1.Clear();
  SetRowNum(app);
  s.RowIdx.fill(0);
  s.BindAddPending = 0;
  SetItem(app);
  Toolbar2View(app);
}

}  // namespace

void ShowOpenedSheet(App& app) {
  auto& grid = app.frmMain.Grid1;
  grid.Clear();
  SetRowNum(app);
  SetItem(app);
  ShowEvaluationItemsByMode(app);
  Toolbar2View(app);
  grid.SetCol(grid.FixedCols());
  grid.SetRow(grid.FixedRows());
  grid.SetTopRow(grid.FixedRows());
  grid.SetLeftCol(grid.FixedCols());
  DispBinder(app);
  DispData(app, DispMode::AllColumns);
}

int FileSave(App& app) {
  if (app.s.DataFileName.empty()) return FileSaveAs(app);
  GridT2KRV(app);
  Grid2KRV(app, ReadMode::RosterColumns);
  const int saved = SaveData(app);
  DispData(app, DispMode::AfterRoster);
  return saved;
}

int FileSaveAs(App& app) {
  Sheet& s = app.s;
  ui::FileDialogSpec request;
  request.title = "ファイル名を付けて保存";
  request.filters = {{"KRV Data File", "*.KRV *.krv"}, {"All Files", "*"}};
  request.initialDir = s.DataDir;
  request.defaultExt = "KRV";
  request.confirmOverwrite = true;
  const std::optional<std::string> chosen = app.host.SaveFileDialog(request);
  app.frmMain.Refresh();
  if (!chosen) return 0;
  const std::string path = AbsolutePath(app.host, *chosen);
  const std::string folder = FolderOf(path);
  if (path.empty() || folder.size() == path.size()) {
    Tell(app, kBadFileName);
    return 0;
  }

  s.DataPath = path;
  s.DataFileName = path.substr(folder.size());
  // Binders and bare names are sought in the folder the file went to.
  s.DataDir = folder;
  app.host.SetCurrentDir(folder);
  int saved = 0;
  if (const int err = OpenDataFile(app, path, true); err != 0) {
    // Reported as a failed save: the sheet stays named, with no file open.
    Tell(app, DataSaveFailedText(err));
  } else {
    GridT2KRV(app);
    Grid2KRV(app, ReadMode::RosterColumns);
    saved = SaveData(app);
    DispData(app, DispMode::AfterRoster);
  }
  SetMainCaption(app, true);
  app.frmMain.Refresh();
  return saved;
}

void mnuFileSave_Click(App& app) { FileSave(app); }

void mnuFileSaveAs_Click(App& app) { FileSaveAs(app); }

void mnuFileNew_Click(App& app) {
  Sheet& s = app.s;
  auto& m = app.frmMain;
  if (!SavePrompt(app)) return;
  // The new sheet belongs to no file, also when the old one's had been lost.
  CloseDataFile(app);
  s.DataFileName.clear();
  if (s.BindFileNo != 0) {
    CloseBinderFile(app);
    s.BindPath.clear();
  }
  m.cmbBinder.ClearList();
  m.cmbBinder.Visible = false;

  if (!AskNewSheetSettings(app)) return;
  ResetForNewSheet(app, 0);
  ShowEmptySheet(app);
  SetMainCaption(app, true);
  DispData(app, DispMode::AllColumns);
}

void mnuFileOpen_Click(App& app) {
  // The file chosen next replaces the sheet, so unsaved work is offered for
  // saving first, as everywhere else a sheet is given up.
  if (!SavePrompt(app)) return;
  if (LoadData2(app, 0) == -1) return;
  ShowOpenedSheet(app);
}

void mnuFileClose_Click(App& app) {
  Sheet& s = app.s;
  auto& m = app.frmMain;
  if (s.DataFileName.empty() || s.DataFileNo == 0) {
    Tell(app, "ファイルは開かれていません。");
    return;
  }
  if (s.Modified != 0 &&
      app.host.MsgBox("ファイルを保存しますか", ui::Buttons::YesNo, ui::Icon::None, "KRV") == ui::Answer::Yes &&
      FileSave(app) == 0)
    return;

  CloseDataFile(app);
  s.Modified = 0;
  SetMainCaption(app, false);
  s.DataFileName.clear();
  if (s.BindFileNo != 0) CloseBinderFile(app);
  s.BindPath.clear();

  InitData(app, 0);
  ShowEmptySheet(app);
  DispBinder(app);
  DispData(app, DispMode::AllColumns);
  m.mnuProtect.Caption = kProtectCaption;
}

void mnuFileExit_Click(App& app) {
  Sheet& s = app.s;
  if (!SavePrompt(app)) return;
  s.Modified = 0;
  CloseDataFile(app);
  CloseBinderFile(app);
  app.frmMain.Unload();
}

void mnuFileMRU_Click(App& app, int index) {
  Sheet& s = app.s;
  if (index < 0 || index >= kMruEntries) return;
  if (!SavePrompt(app)) return;
  if (s.DataFileNo != 0) {
    CloseDataFile(app);
    s.DataFileName.clear();
  }
  s.DataFileName = ui::TextOfMenuCaption(app.frmMain.mnuFileMRU[index].Caption.get());
  s.DataPath = s.DataFileName;
  if (!HasDataFileEnding(s.DataFileName)) return;

  const std::string folder = FolderOf(s.DataFileName);
  if (!folder.empty()) {
    app.host.SetCurrentDir(folder);
    s.DataDir = folder;
  }
  if (LoadData2(app, 1) == -1) return;
  ShowOpenedSheet(app);
}

}  // namespace krv
