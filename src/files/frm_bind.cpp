#include "files/frm_bind.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "files/binder_entry.h"
#include "files/binder_file.h"
#include "files/binder_write.h"
#include "files/file_menu.h"
#include "files/messages.h"
#include "files/open_files.h"
#include "files/paths.h"
#include "files/safe_write.h"
#include "sheet/app.h"
#include "sheet/dialog_position.h"
#include "sheet/message.h"
#include "ui/text.h"

namespace krv {

namespace {

constexpr const char* kNoBinderName = "バインダファイル名を設定してください。";

bool Ask(App& app, const std::string& text) {
  return app.host.MsgBox(text, ui::Buttons::YesNo, ui::Icon::None, "KRV") == ui::Answer::Yes;
}

void Place(ui::Control& c, int32_t left, int32_t top, int32_t width, int32_t height) {
  c.Left = left;
  c.Top = top;
  c.Width = width;
  c.Height = height;
}

// The buttons share one column, so only the top differs. The column starts at 4260, clear of the
// name box and the list, which end at 60 + 4095 = 4155.
void Button(ui::CommandButton& b, const char* caption, const char* tip, int32_t top) {
  b.Caption = caption;
  b.ToolTipText = tip;
  Place(b, 4260, top, 1155, 315);
}

// What the binder file is before it is opened: a readable file, a missing or
// empty one (offered for creation), or one that cannot be read (err).
enum class Found { Readable, Missing, Unreadable };
// An empty regular file counts as Missing once it has proved readable. The caller uses err only
// for Unreadable.
Found Probe(const std::string& path, int& err) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    err = errno;
    // ENOTDIR means that a folder part of the path is not a folder, so the binder cannot exist
    // there either.
    return errno == ENOENT || errno == ENOTDIR ? Found::Missing : Found::Unreadable;
  }
  if (!S_ISREG(st.st_mode)) {
    err = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    return Found::Unreadable;
  }
  // A trial open, because stat succeeds even on a file whose permissions forbid reading.
  // O_NONBLOCK keeps the call from waiting should the path have become a pipe since the stat.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    err = errno;
    return Found::Unreadable;
  }
  ::close(fd);
  return st.st_size > 0 ? Found::Readable : Found::Missing;
}

}  // namespace

FrmBind::FrmBind(App& app) : ui::Form("frmBind"), app_(app) {
  Caption = "バインダ";
  Width = 5475;  // the client area
  Height = 2865;
  Label1.Caption = "バインダファイル";
  txtBinderFileName.AccessibleName = Label1.Caption;
  Place(Label1, 60, 60, 1335, 195);
  Place(txtBinderFileName, 60, 300, 4095, 315);
  Button(cmdBinderOpen, "参照", "バインダを開いたり、作成します", 300);
  Label2.Caption = "データファイル";
  lstBinder.AccessibleName = Label2.Caption;
  Place(Label2, 60, 720, 1455, 195);
  Place(lstBinder, 60, 960, 4095, 1860);
  Button(cmdOpen, "開く", "指定したデータファイルを開きます", 1020);
  Button(cmdNew, "作成", "同じ名簿でデータファイルを作ります", 1380);
  Button(cmdSet, "登録", "既存のデータファイルをバインダに登録します", 1740);
  Button(cmdRemove, "解放", "バインダからデータファイルを除きます", 2100);
  Button(cmdCancel, "閉じる", "この処理を中止します", 2460);

  cmdBinderOpen.Click = [this] { cmdBinderOpen_Click(); };
  txtBinderFileName.LostFocus = [this] { txtBinderFileName_LostFocus(); };
  cmdOpen.Click = [this] { cmdOpen_Click(); };
  cmdNew.Click = [this] { cmdNew_Click(); };
  cmdSet.Click = [this] { cmdSet_Click(); };
  cmdRemove.Click = [this] { cmdRemove_Click(); };
  cmdCancel.Click = [this] { cmdCancel_Click(); };
}

std::vector<ui::Control*> FrmBind::TabOrder() {
  return {&cmdOpen, &cmdNew, &cmdRemove, &cmdSet, &txtBinderFileName, &cmdBinderOpen, &lstBinder, &cmdCancel};
}

void FrmBind::Form_Load() {
  Sheet& s = app_.s;
  LoadDialogPosition(app_.host, *this, "BindLeft", "BindTop");
  // Each use starts without an action: closing by the frame does nothing.
  s.BindAction = 0;
  ChosenFile.clear();
  dialogFileName_.clear();
  lstBinder.ClearList();
  txtBinderFileName.Text = std::string();
  // A sheet that belongs to a binder opens it at once; otherwise the file dialog comes up during
  // loading. BindPath has to be set before BinderOpen, which takes the name from there and not
  // from the text box.
  if (!s.Head.BindName.empty() && s.Head.BindFlag > 0) {
    txtBinderFileName.Text = s.Head.BindName;
    s.BindPath = s.Head.BindName;
    BinderOpen();
  } else {
    cmdBinderOpen_Click();
  }
}

void FrmBind::Form_Unload(bool& /*cancel*/) { SaveDialogPosition(app_.host, *this, "BindLeft", "BindTop"); }

std::optional<std::string> FrmBind::AskFile(const char* title, bool binder) {
  ui::FileDialogSpec request;
  request.title = title;
  if (binder) {
    request.filters = {{kBinderFilterName, "*.BND *.bnd"}, {"All Files", "*"}};
    request.defaultExt = "BND";
  } else {
    request.filters = {{"Data File", "*.KRV *.krv *.DAT *.dat"}, {"All Files", "*"}};
    request.defaultExt = "KRV";
  }
  request.initialDir = app_.host.CurrentDir();
  request.fileName = dialogFileName_;
  request.owner = this;
  // A binder may be named that does not exist yet: it is then offered for
  // creation, so its dialog takes new names too.
  std::optional<std::string> chosen = binder ? app_.host.SaveFileDialog(request) : app_.host.OpenFileDialog(request);
  Refresh();
  if (!chosen) return std::nullopt;
  dialogFileName_ = *chosen;
  const std::string path = AbsolutePath(app_.host, *chosen);
  if (FolderOf(path).size() == path.size()) {  // no file named
    Tell(app_, kBadFileName);
    return std::nullopt;
  }
  return path;
}

void FrmBind::cmdBinderOpen_Click() {
  Sheet& s = app_.s;
  // Closed before the dialog appears, so cancelling it leaves no binder open and an empty list.
  CloseBinderFile(app_);
  lstBinder.ClearList();
  const std::optional<std::string> path = AskFile(kOpenBinderTitle, true);
  if (!path) return;
  const std::string folder = FolderOf(*path);
  std::string name = path->substr(folder.size());
  // A name typed without the ending gets it here: "class1" becomes "class1.BND".
  if (!HasBinderEnding(name)) name += ".BND";
  // DataDir and BindPath must both be set before BinderOpen, which joins them into the full path.
  s.DataDir = folder;
  app_.host.SetCurrentDir(folder);
  s.BindPath = name;
  txtBinderFileName.Text = name;
  BinderOpen();
}

// Reopens the binder and refills the list even when the name has not changed.
void FrmBind::txtBinderFileName_LostFocus() {
  std::string name = ui::Trim(txtBinderFileName.Text.get());
  if (!HasBinderEnding(name)) {
    name += ".BND";
    txtBinderFileName.Text = name;
  }
  app_.s.BindPath = name;
  BinderOpen();
}

int FrmBind::BinderOpen() {
  Sheet& s = app_.s;
  if (s.BindPath.empty()) {
    Tell(app_, kNoBinderName);
    return 0;
  }
  CloseBinderFile(app_);
  lstBinder.ClearList();
  if (!IsBareFileName(s.BindPath)) {
    Tell(app_, "バインダファイル名はフォルダを含めずに指定してください。");
    return 0;
  }
  SettleDataDir(app_);
  const std::string path = s.DataDir + s.BindPath;

  int err = 0;
  const Found found = Probe(path, err);
  if (found != Found::Readable) {
    if (!Ask(app_, "バインダが見つかりません。\n新規バインダですか？")) return 0;
    if (found == Found::Unreadable) {  // a file that is there is not replaced unread
      Tell(app_, BinderSaveFailedText(err));
      return 0;
    }
    return CreateBinder(path) ? 1 : 0;
  }

  if (OpenBinderFile(app_, path, false) != 0) {
    Tell(app_, kBinderReadError);
    return 0;
  }
  RecoverOpenBinder(app_);
  FdSource src(Files(app_).bindFd);
  ByteReader r(src);
  BinderContents head;
  if (!src.ok() || !ReadBinderHead(r, head) || head.BindVer != s.BindVerNow) {
    if (!Ask(app_, "バインダのバージョンが異なります。\nバインダを作成し直しますか？") || !WriteBinder({})) {
      CloseBinderFile(app_);
      return 0;
    }
  }
  FillList();
  return 1;
}

bool FrmBind::CreateBinder(const std::string& path) {
  OpenFiles& f = Files(app_);
  int fd = -1;
  // Fills fd with the descriptor of the new file. It is handed to the shared state only on
  // success, and from then on CloseBinderFile is what ends its use.
  if (const int err = ReplaceFileContents(path, false, fd, BuildBinderImage({}), f.failHook)) {
    Tell(app_, BinderSaveFailedText(err));
    return false;
  }
  f.bindFd = fd;
  f.bindPath = path;
  app_.s.BindFileNo = 1;
  return true;
}

bool FrmBind::WriteBinder(const std::vector<std::string>& names) {
  return WriteOpenBinder(app_, BuildBinderImage(names));
}

void FrmBind::FillList() {
  FdSource src(Files(app_).bindFd);
  ByteReader r(src);
  BinderContents contents;
  // Entries read before an error stay in contents and are still listed; the message follows.
  const bool complete = src.ok() && ReadBinderHead(r, contents) && ReadBinderEntries(r, contents);
  for (const auto& name : contents.entries) lstBinder.AddItem(name);
  if (lstBinder.ListCount() > 0) lstBinder.ListIndex = 0;
  if (!complete) Tell(app_, kBinderReadError);
}

int FrmBind::BinderSave() {
  // The callers open the binder before they change the list, so the list
  // written is the one read from this binder.
  if (app_.s.BindFileNo == 0) return 0;
  return WriteBinder(lstBinder.List()) ? 1 : 0;
}

// The result is stored before Unload because the caller reads it once the dialog has closed.
// Form_Unload saves only the position and leaves both values alone.
void FrmBind::Choose(int action, const std::string& file) {
  ChosenFile = file;
  app_.s.BindAction = static_cast<int16_t>(action);
  Unload();
}

void FrmBind::cmdOpen_Click() {
  const int index = lstBinder.ListIndex;
  if (index < 0 || index >= lstBinder.ListCount()) {
    Tell(app_, kChooseDataFile);
    return;
  }
  const std::string name = lstBinder.List()[static_cast<std::size_t>(index)];
  if (!ui::Trim(name).empty()) Choose(1, name);
}

void FrmBind::lstBinder_DblClick() { cmdOpen_Click(); }

void FrmBind::cmdNew_Click() {
  if (ui::Trim(txtBinderFileName.Text.get()).empty()) {
    Tell(app_, kNoBinderName);
    return;
  }
  const int index = lstBinder.ListIndex;
  if (index < 0 || index >= lstBinder.ListCount()) {
    // With an empty list there is nothing to select, so the command ends without a message.
    if (lstBinder.ListCount() > 0)
      app_.host.MsgBox(
          "同じ名簿で作成したいデータファイルを、\n"
          "データファイルリストから選択してから\n"
          "作成ボタンを押す必要があります。",
          ui::Buttons::OKCancel, ui::Icon::None, "KRV");
    return;
  }
  Choose(2, lstBinder.List()[static_cast<std::size_t>(index)]);
}

void FrmBind::cmdSet_Click() {
  if (ui::Trim(txtBinderFileName.Text.get()).empty()) {
    Tell(app_, kNoBinderName);
    return;
  }
  // The binder has to be open before a file is asked for, since the file's folder is compared with
  // the binder's.
  if (app_.s.BindFileNo == 0 && BinderOpen() != 1) return;
  const std::optional<std::string> path = AskFile("データファイルの登録", false);
  if (!path) return;
  const std::string folder = FolderOf(*path);
  const std::string name = NameOf(*path);
  if (!SameFolder(folder, BinderFolder(app_))) {
    Tell(app_, "バインダと同じフォルダにあるデータファイルだけを登録できます。");
    return;
  }
  const auto& items = lstBinder.List();
  // An exact comparison in which letter case counts: "A.KRV" and "a.krv" are two entries.
  if (std::find(items.begin(), items.end(), name) != items.end()) {
    Tell(app_, "すでに登録されています。");
    return;
  }
  if (!DataFileReadable(app_, *path, name)) return;
  lstBinder.AddItem(name);
  if (BinderSave() != 1) {
    // Takes back the entry just added at the end: with three entries before, it is index 3 of a
    // count of 4.
    lstBinder.RemoveItem(lstBinder.ListCount() - 1);
    return;
  }
  Choose(3, name);
}

void FrmBind::cmdRemove_Click() {
  const int index = lstBinder.ListIndex;
  if (index < 0 || index >= lstBinder.ListCount()) {
    Tell(app_, kChooseDataFile);
    return;
  }
  // A copy of the whole list, from which a failed save restores the entries, their order and the
  // selection.
  const std::vector<std::string> before = lstBinder.List();
  const std::string name = before[static_cast<std::size_t>(index)];
  lstBinder.RemoveItem(index);
  if (ui::Trim(name).empty()) return;  // a blank entry leaves the list only
  if (BinderSave() != 1) {
    lstBinder.ClearList();
    for (const auto& item : before) lstBinder.AddItem(item);
    lstBinder.ListIndex = index;
    return;
  }
  // Removal hands over with the binder closed, whereas open, new and register leave it open. The
  // data file itself is not touched here.
  CloseBinderFile(app_);
  Choose(4, name);
}

void FrmBind::cmdCancel_Click() {
  if (app_.s.BindFileNo != 0) {
    CloseBinderFile(app_);
    app_.s.BindPath.clear();
  }
  Choose(5, std::string());
}

}  // namespace krv
