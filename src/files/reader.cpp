#include "files/reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

#include "files/data_file_format.h"
#include "files/frm_login.h"
#include "files/import_hook.h"
#include "files/load_view.h"
#include "files/messages.h"
#include "files/open_files.h"
#include "files/password.h"
#include "files/paths.h"
#include "files/recent_files.h"
#include "files/recovery.h"
#include "files/recovery_steps.h"
#include "sheet/app.h"
#include "sheet/hourglass.h"
#include "sheet/init.h"
#include "sheet/message.h"
#include "sheet/sync.h"
#include "sheet/undo.h"
#include "sheet/view_menu.h"
#include "ui/regular_file.h"
#include "ui/temp_files.h"
#include "ui/text.h"

namespace krv {

namespace {

// The failure exit: the message naming the step (not after a refused
// version or a password given up), then the empty sheet.
int LoadFailed(App& app, int step, bool withMessage) {
  CloseDataFile(app);
  const HourglassPause pause(app);
  if (withMessage) Tell(app, LoadFailedText(step, app.s.DataFileName));
  ResetAfterFailedLoad(app);
  return 0;
}

// Step 1: the file to read, from the open dialog or as the caller named it.
// False when the dialog was cancelled.
bool ChooseFile(App& app, int mode) {
  Sheet& s = app.s;
  if (mode == 0) {
    ui::FileDialogSpec request;
    request.title = "ファイルを開く";
    request.filters = {{"Data File", "*.KRV *.krv *.DAT *.dat"}, {"All Files", "*"}};
    request.defaultExt = "KRV";
    // Where the last file was chosen, or the command line's file lies.
    request.initialDir = app.host.CurrentDir();
    const std::optional<std::string> chosen = app.host.OpenFileDialog(request);
    app.frmMain.Refresh();
    if (!chosen) return false;
    s.DataPath = *chosen;
    s.DataDir = FolderOf(s.DataPath);
    s.DataFileName = s.DataPath.substr(s.DataDir.size());
    if (!s.DataDir.empty()) app.host.SetCurrentDir(s.DataDir);
    return true;
  }
  s.DataPath = s.DataFileName.find('/') != std::string::npos ? s.DataFileName : s.DataDir + s.DataFileName;
  if (!s.DataPath.empty()) s.DataPath = AbsolutePath(app.host, s.DataPath);
  return true;
}

// Steps 4 and 5 up to the reopening: the file exists as a regular file with
// at least one byte. Returns kStepOk or the failing step.
int TestRead(const std::string& path) {
  int fd = -1;
  if (OpenRegularFile(path, O_RDONLY, fd) != 0) return kStepOpen;
  struct stat st {};
  const bool sized = ::fstat(fd, &st) == 0;
  ::close(fd);
  return sized && st.st_size > 0 ? kStepOk : kStepHead;
}

// Step 9: the password of a protected file; false when it was not accepted.
bool Login(App& app) {
  app.s.LoginMode = 0;
  app.s.LoginOK = 0;
  {
    const HourglassPause pause(app);
    app.host.ShowModal(app.Dialog<FrmLogin>(), &app.frmMain);
    app.frmMain.Refresh();
  }
  return app.s.LoginOK != 0;
}

// Steps 20 to 24: the file's students into slots 1..n in file order, every
// other slot freed, the grid's rows and row heights.
void TakeStudents(App& app, Sheet& fresh) {
  Sheet& s = app.s;
  auto& grid = app.frmMain.Grid1;
  const int n = s.Head.StudentNum;
  s.RowIdx.fill(0);
  s.RowIdx[0] = static_cast<int16_t>(n);
  grid.SetRedraw(false);
  grid.SetRows(kGridRows);
  for (int i = 1; i <= n; ++i) {
    s.RowIdx[i] = static_cast<int16_t>(i);
    s.Student[i] = std::move(fresh.Student[i]);
    s.Student[i].InUse = 1;
    grid.SetRowHeight(i + 1, ui::ToInt32(s.Student[i].RowHeight).value_or(-1));
  }
  for (int slot = n + 1; slot <= kMaxStudents; ++slot)
    if (s.Student[slot].InUse != 0) KRVClear(s, slot);
  if (s.Head.ViewNumFix != 0) {
    s.Head.ViewNum = static_cast<int16_t>(n + 2);
    grid.SetRows(n + 4);
  } else {
    grid.SetRows(kGridRows);
  }
  grid.SetRedraw(true);
}

// How reading a sheet went: kStepOk, or the failing step and whether the
// failure exit still owes its message.
constexpr int kEarlierFormat = -2;  // the file is of the earlier version
struct Outcome {
  int step = kStepOk;
  bool withMessage = true;
};

// Steps 5 to 24 from `src`, the data file or the image of its recovery copy:
// the version, the front blocks, the password, the body, and the sheet made
// of them. A recovery copy is only ever of the current version; anything
// else in one is a copy that does not read.
Outcome ReadSheet(App& app, ByteSource& src, bool copy) {
  Sheet& s = app.s;
  auto& m = app.frmMain;
  ByteReader r(src);

  DataFileFront front;
  ReadDataVer(r, front.head.DataVer);
  if (front.head.DataVer != kDataVer) {
    if (copy) return {kStepHead, true};
    if (front.head.DataVer == kDataVerEarlier) return {kEarlierFormat, false};
    Tell(app, kBadDataVersion);
    return {kStepHead, false};
  }
  const int frontStep = ReadFrontAfterVersion(r, front);
  // What blocks 2 and 3 held as far as they were read.
  if (frontStep == kStepOk || frontStep == kStepPassword) s.UserName = front.userName;
  if (frontStep == kStepOk) {
    WipePassword(s.Password);
    s.Password = std::move(front.password);
  }
  if (frontStep != kStepOk) return {frontStep, true};

  if (front.head.Protect != 0) {
    if (!Login(app)) return {kStepPassword, false};
    m.mnuProtect.Caption = kUnprotectCaption;
  } else {
    m.mnuProtect.Caption = kProtectCaption;
  }

  DataHead head = std::move(front.head);
  if (head.MKantenNum < 3 || head.MKantenNum > 5) head.MKantenNum = 4;
  // The rest goes into a fresh sheet first: a damaged file leaves nothing of
  // itself behind.
  auto fresh = std::make_unique<Sheet>();
  if (int step = ReadBody(r, head, *fresh); step != kStepOk) return {step, true};

  s.Head = std::move(head);
  s.Disp = std::move(fresh->Disp);
  s.Fonts = std::move(fresh->Fonts);
  s.Colors = std::move(fresh->Colors);
  s.Print = std::move(fresh->Print);
  s.Hyouka = std::move(fresh->Hyouka);
  if (s.BindPath.empty()) s.BindPath = s.Head.BindName;

  ShowLoadedViewpoints(app);
  ShowLoadedCheckMarks(app);
  ShowLoadedEvaluationMode(app);
  Toolbar2View(app);
  ApplyLoadedFonts(app);
  TakeStudents(app, *fresh);
  return {kStepOk, true};
}

// The sheet from the data file open as `fd`.
Outcome ReadFileSheet(App& app, int fd) {
  FdSource src(fd);
  if (!src.ok()) return {kStepHead, true};
  return ReadSheet(app, src, false);
}

// Whether the recovery copy is offered and taken; its image is read into
// `image` then (empty when it cannot be read).
bool TakesRecoveryCopy(App& app, std::string& image) {
  const std::string& path = app.s.DataPath;
  if (!OfferRecoveryCopy(app, SavedFile::Data, path, Files(app).dataFd, app.s.DataFileName)) return false;
  if (ReadRecoveryImage(app.host, path, image) != 0) image.clear();
  return true;
}

}  // namespace

void ResetAfterFailedLoad(App& app) {
  Sheet& s = app.s;
  auto& m = app.frmMain;
  CloseDataFile(app);
  if (s.BindFileNo != 0) CloseBinderFile(app);
  s.DataFileName.clear();
  InitData(app, 0);
  m.mnuProtect.Caption = kProtectCaption;  // InitData has switched the protection off
  m.Grid1.Clear();
  SetRowNum(app);
  s.RowIdx.fill(0);
  SetItem(app);
  Toolbar2View(app);
  SetMainCaption(app, false);
  m.SetStatus("");
}

int LoadData2(App& app, int mode) {
  Sheet& s = app.s;
  auto& m = app.frmMain;
  if (!ChooseFile(app, mode)) return -1;
  CloseDataFile(app);
  // A pending "add to the binder" belonged to the sheet being replaced.
  s.BindAddPending = 0;
  const Hourglass hourglass(app);
  SetMainCaption(app, true);
  m.SetStatus("ファイル読み込み中");

  if (int step = TestRead(s.DataPath); step != kStepOk) return LoadFailed(app, step, true);
  ui::RemoveStaleSaveTemps(ui::LinkTarget(s.DataPath));
  if (OpenDataFile(app, s.DataPath, false) != 0) return LoadFailed(app, kStepHead, true);

  bool recovered = false;
  if (std::string image; TakesRecoveryCopy(app, image)) {
    MemorySource src(image);
    const Outcome fromCopy = ReadSheet(app, src, true);
    if (fromCopy.step == kStepOk) {
      recovered = true;
    } else if (!fromCopy.withMessage) {
      return LoadFailed(app, fromCopy.step, false);
    } else {
      RemoveRecoveryCopy(app.host, s.DataPath);
      Tell(app, CopyUnreadableText(s.DataFileName));
    }
  }
  if (!recovered) {
    const Outcome fromFile = ReadFileSheet(app, Files(app).dataFd);
    if (fromFile.step == kEarlierFormat) {
      CloseDataFile(app);
      int16_t importMode = 1;
      return LoadData(app, importMode) == 1 ? 1 : 0;
    }
    if (fromFile.step != kStepOk) return LoadFailed(app, fromFile.step, fromFile.withMessage);
  }

  ClearUndo(s);
  m.mnuEditUndo.Enabled = false;
  // The recovered sheet is not yet in the file.
  if (recovered) s.Modified = 1;
  PromoteFileMRU(app, s.DataPath);
  Calc(app);
  m.SetStatus("");
  return 1;
}

}  // namespace krv
