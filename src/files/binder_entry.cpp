/*
 * Tries out a data file on throwaway records while the current sheet stays untouched, and rebuilds
 * the main window once another sheet is in place. A check runs from BinderEntryReadable to
 * DataFileReadable, which reads the version and then either the earlier layout or the current
 * front and body. A refused file gets one message and false. The window functions work from the
 * sheet and the list as they stand, so they come after the load.
 */
#include "files/binder_entry.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

#include "files/binder.h"
#include "files/binder_file.h"
#include "files/byte_io.h"
#include "files/data_file_format.h"
#include "files/earlier_convert.h"
#include "files/load_view.h"
#include "files/messages.h"
#include "files/open_files.h"
#include "files/password.h"
#include "files/paths.h"
#include "settings/frm_settei.h"
#include "sheet/app.h"
#include "sheet/init.h"
#include "sheet/message.h"
#include "sheet/sync.h"
#include "sheet/view_menu.h"
#include "ui/text.h"

namespace krv {

namespace {

bool ReadFailed(App& app, int step, const std::string& name) {
  Tell(app, LoadFailedText(step, name));
  return false;
}

// Owns the descriptor for one check, so an early return closes it too. Copies are deleted because
// two owners would close the same number twice.
class ReadOnlyFd {
 public:
  explicit ReadOnlyFd(const std::string& path) { OpenRegularFile(path, O_RDONLY, fd_); }
  ReadOnlyFd(const ReadOnlyFd&) = delete;
  ReadOnlyFd& operator=(const ReadOnlyFd&) = delete;
  ~ReadOnlyFd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_ = -1;
};

// A file of the earlier version, read into a copy of the sheet that is then
// thrown away; the password is not asked for, only the blocks are read.
bool EarlierReadable(App& app, ByteSource& src, const std::string& name) {
  ByteReader r(src);
  auto scratch = std::make_unique<Sheet>(app.s);
  const EarlierReadResult result = ReadEarlierFile(r, *scratch, [](Sheet&) { return true; });
  // Wiped before the result is looked at, so success and failure both free the copy without the
  // password in it.
  WipePassword(scratch->Password);
  if (result.kind == EarlierReadResult::kOk) return true;
  if (result.kind == EarlierReadResult::kBadVersion) {
    Tell(app, kBadEarlierVersion);
    return false;
  }
  Tell(app, EarlierLoadFailedText(result.step, name));
  return false;
}

}  // namespace

std::string BinderFolder(App& app) {
  std::string dir = AbsolutePath(app.host, app.s.DataDir);
  if (dir.back() != '/') dir += '/';
  return dir;
}

bool HasBinderEnding(const std::string& name) {
  // The subtraction below is unsigned and would wrap for a shorter name. Exactly four characters,
  // ".bnd", pass.
  if (name.size() < 4) return false;
  std::string tail = name.substr(name.size() - 4);
  for (char& c : tail)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return tail == ".BND";
}

void SettleDataDir(App& app) { app.s.DataDir = BinderFolder(app); }

bool DataFileReadable(App& app, const std::string& path, const std::string& name) {
  const ReadOnlyFd file(path);
  if (file.get() < 0) return ReadFailed(app, kStepOpen, name);
  struct stat st {};
  if (::fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode)) return ReadFailed(app, kStepOpen, name);
  if (st.st_size == 0) return ReadFailed(app, kStepHead, name);
  FdSource src(file.get());
  if (!src.ok()) return ReadFailed(app, kStepHead, name);

  ByteReader r(src);
  DataFileFront front;
  ReadDataVer(r, front.head.DataVer);
  // The source is handed on, not r: r has already passed the version, and the earlier reader
  // starts again at offset zero.
  if (front.head.DataVer == kDataVerEarlier) return EarlierReadable(app, src, name);
  if (front.head.DataVer != kDataVer) {
    Tell(app, kBadDataVersion);
    return false;
  }
  int step = ReadFrontAfterVersion(r, front);
  WipePassword(front.password);
  if (step != kStepOk) return ReadFailed(app, step, name);
  DataHead head = std::move(front.head);
  // A count outside 3 to 5 is taken as 4, so a stored 7 becomes 4 and Item16OfTerm2InUse is then
  // false for the body.
  if (head.MKantenNum < 3 || head.MKantenNum > 5) head.MKantenNum = 4;
  auto scratch = std::make_unique<Sheet>();
  step = ReadBody(r, head, *scratch);
  if (step != kStepOk) return ReadFailed(app, step, name);
  return true;
}

bool BinderEntryReadable(App& app, const std::string& name) {
  if (!IsBareFileName(name)) return ReadFailed(app, kStepOpen, name);
  return DataFileReadable(app, BinderFolder(app) + name, name);
}

void ShowSwitchedSheet(App& app) {
  app.frmMain.Grid1.Clear();
  SetRowNum(app);
  SetItem(app);
  Toolbar2View(app);
  DispBinder(app);
  // Has to follow DispBinder, because it looks up the list's text among the items listed there.
  SelectShownItem(app);
  DispData(app, DispMode::AllColumns);
}

void ShowBinderListText(App& app) {
  const std::string& name = app.s.DataFileName;
  app.frmMain.cmbBinder.Text = name.empty() ? std::string(kBinderUnnamed) : name;
  SelectShownItem(app);
}

void SelectShownItem(App& app) {
  auto& list = app.frmMain.cmbBinder;
  const auto& items = list.List();
  // With items a, b, c and the text b the index becomes 1; of equal names the first is selected.
  const auto it = std::find(items.begin(), items.end(), list.Text.get());
  list.ListIndex = it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

}  // namespace krv
