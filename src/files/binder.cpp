#include "files/binder.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

#include "files/binder_entry.h"
#include "files/binder_file.h"
#include "files/binder_write.h"
#include "files/messages.h"
#include "files/open_files.h"
#include "files/paths.h"
#include "sheet/app.h"
#include "sheet/message.h"
#include "ui/temp_files.h"
#include "ui/text.h"

namespace krv {

namespace {

// Gives up on the binder: a message, the file closed, the list hidden.
int Refuse(App& app, const char* text) {
  Tell(app, text);
  CloseBinderFile(app);
  app.frmMain.cmbBinder.Visible = false;
  return 0;
}

// Reads the open binder from its first byte; false when the file cannot be
// read or its entries are cut short.
bool ReadOpenBinder(App& app, BinderContents& out, bool withEntries) {
  FdSource src(Files(app).bindFd);
  if (!src.ok()) return false;
  ByteReader r(src);
  if (!ReadBinderHead(r, out)) return false;
  return !withEntries || ReadBinderEntries(r, out);
}

}  // namespace

int BinderOpen(App& app) {
  Sheet& s = app.s;
  CloseBinderFile(app);
  s.BindPath = s.DataDir + s.Head.BindName;
  if (!IsBareFileName(s.Head.BindName)) return Refuse(app, "バインダが見つかりません。");

  BinderContents head;
  {
    int fd = -1;
    OpenRegularFile(s.BindPath, O_RDONLY, fd);
    FdSource src(fd);
    ByteReader r(src);
    const bool read = src.ok() && ReadBinderHead(r, head);
    if (fd >= 0) ::close(fd);
    if (!read) return Refuse(app, "バインダが見つかりません。");
  }
  ui::RemoveStaleSaveTemps(ui::LinkTarget(s.BindPath));
  // A binder that can be read but not written cannot take a new entry.
  if (OpenBinderFile(app, s.BindPath, false) != 0) return Refuse(app, kBinderReadError);
  RecoverOpenBinder(app);
  if (!ReadOpenBinder(app, head, false)) return Refuse(app, "バインダが見つかりません。");
  if (head.BindVer != s.BindVerNow) return Refuse(app, "バインダのバージョンが異なります。");
  if (head.BindCount == 0) return Refuse(app, "データファイルが登録されていません。");
  return 1;
}

int LoadBinder(App& app) {
  auto& list = app.frmMain.cmbBinder;
  list.ClearList();
  FdSource src(Files(app).bindFd);
  ByteReader r(src);
  BinderContents contents;
  if (!src.ok() || !ReadBinderHead(r, contents)) {
    Tell(app, kBinderReadError);
    return 0;
  }
  if (contents.BindCount == 0) return 0;
  const bool complete = ReadBinderEntries(r, contents);
  for (const auto& name : contents.entries) list.AddItem(name);
  if (!complete) {
    Tell(app, kBinderReadError);
    return 0;
  }
  list.AddItem(kBinderAddNew);
  return 1;
}

int SaveBinder(App& app) {
  Sheet& s = app.s;
  if (s.BindFileNo == 0 && BinderOpen(app) == 0) return 0;
  // The list as the binder holds it now, not as a list control last showed it.
  BinderContents contents;
  if (!ReadOpenBinder(app, contents, true)) {
    Tell(app, kBinderReadError);
    return 0;
  }
  const std::string name = NameOf(s.DataFileName);
  if (std::find(contents.entries.begin(), contents.entries.end(), name) != contents.entries.end()) return 0;
  contents.entries.push_back(name);

  if (!WriteOpenBinder(app, BuildBinderImage(contents.entries))) return 0;
  s.BindAddPending = 0;
  return 1;
}

bool LeavesBinderWhenSaved(App& app) {
  const Sheet& s = app.s;
  if ((s.BindAddPending != 1 && s.Head.BindFlag < 1) || s.BindFileNo == 0) return false;
  return !SameFolder(FolderOf(s.DataPath), FolderOf(Files(app).bindPath));
}

void LeaveBinder(App& app) {
  Sheet& s = app.s;
  CloseBinderFile(app);
  s.BindAddPending = 0;
  s.Head.BindFlag = 0;
  s.Head.BindName.clear();
  app.frmMain.cmbBinder.ClearList();
  app.frmMain.cmbBinder.Visible = false;
}

void DispBinder(App& app) {
  Sheet& s = app.s;
  auto& m = app.frmMain;
  m.SetStatus(kPleaseWait);
  if (s.Head.BindFlag < 1) {
    m.cmbBinder.Visible = false;
  } else {
    m.cmbBinder.Visible = true;
    // An open binder that is not the one the header names is closed.
    if (s.BindFileNo != 0 && Files(app).bindPath != s.DataDir + s.Head.BindName) CloseBinderFile(app);
    bool shown = true;
    if (s.BindFileNo == 0) {
      if (BinderOpen(app) == 0) {
        shown = false;
      } else if (LoadBinder(app) == 0) {
        m.cmbBinder.Visible = false;
        shown = false;
      }
    } else {
      LoadBinder(app);
    }
    if (shown) m.cmbBinder.Text = s.DataFileName;
  }
  m.SetStatus("");
}

}  // namespace krv
