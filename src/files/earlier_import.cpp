#include "files/earlier_import.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "files/byte_io.h"
#include "files/data_file_format.h"
#include "files/earlier_convert.h"
#include "files/frm_login.h"
#include "files/load_view.h"
#include "files/messages.h"
#include "files/open_files.h"
#include "files/password.h"
#include "files/reader.h"
#include "files/recent_files.h"
#include "sheet/app.h"
#include "sheet/hourglass.h"
#include "sheet/init.h"
#include "sheet/message.h"
#include "sheet/sync.h"
#include "sheet/undo.h"
#include "sheet/view_menu.h"
#include "ui/text.h"

namespace krv {

namespace {

constexpr int kNoMessage = -1;  // a failure whose message was shown already, or that needs none

// The file opened for reading only, closed when it goes out of scope.
class ReadOnlyFile {
 public:
  explicit ReadOnlyFile(const std::string& path) { OpenRegularFile(path, O_RDONLY, fd_); }
  ~ReadOnlyFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_ = -1;
};

// The password dialog in check mode against the file's user name and
// password. The sheet holds them only while the dialog is open, so a check
// given up leaves the sheet's own in place.
bool AskPassword(App& app, Sheet& imported) {
  Sheet& s = app.s;
  std::swap(s.UserName, imported.UserName);
  std::swap(s.Password, imported.Password);
  s.LoginMode = 0;
  s.LoginOK = 0;
  {
    const HourglassPause pause(app);
    app.host.ShowModal(app.Dialog<FrmLogin>(), &app.frmMain);
    app.frmMain.Refresh();
  }
  std::swap(s.UserName, imported.UserName);
  std::swap(s.Password, imported.Password);
  imported.LoginMode = 0;
  imported.LoginOK = s.LoginOK;
  return s.LoginOK != 0;
}

// The viewpoint names on the data toolbar's tooltips (viewpoints 1..4) and the
// View menu's captions (all five), for every term.
void ShowViewpointNames(App& app) {
  FrmMain& m = app.frmMain;
  for (int v = 0; v < kViewpoints; ++v) {
    const std::string name = ui::Trim(app.s.Head.Kanten[v]);
    if (v < 4)
      for (int t = 0; t < kTerms; ++t)
        if (auto* b = m.Toolbar2.ButtonAt(8 * t + v + 2)) b->ToolTipText = name + kViewpointDataTip;
    m.SetViewpointCaptions(v, name);
  }
}

// The fourth and fifth viewpoints' items and buttons by the viewpoint count.
void ShowViewpointCount(App& app) {
  const int n = app.s.Head.MKantenNum;
  if (n < 3 || n > 5) return;
  FrmMain& m = app.frmMain;
  for (int t = 0; t < kTerms; ++t) {
    const auto items = m.TermSubItems(t);
    items[3]->Visible = n >= 4;
    items[4]->Visible = n == 5;
    if (auto* b = m.Toolbar2.ButtonAt(8 * t + 5)) b->Visible = n >= 4;
    if (auto* b = m.Toolbar2.ButtonAt(8 * t + 6)) b->Visible = n == 5;
  }
}

// The View menu's ticks from ViewCheck in the earlier file's cell layout, then
// the toolbars as their items say.
void ApplyEarlierViewChecks(App& app) {
  FrmMain& m = app.frmMain;
  const auto& vc = app.s.Disp.ViewCheck;
  m.mnuView3b.Checked = vc[0][0] != 0;
  m.mnuRowFix.Checked = vc[0][1] != 0;
  m.mnuColFix.Checked = vc[0][2] != 0;
  m.mnuViewToolBar1.Checked = vc[0][3] != 0;
  m.mnuViewToolBar2.Checked = vc[0][4] != 0;
  m.mnuAutoFix.Checked = vc[0][5] != 0;
  for (int n = 1; n <= kTerms; ++n) {
    m.TermItem(n - 1).Checked = vc[n][0] != 0;
    const auto items = m.TermSubItems(n - 1);
    for (int v = 0; v < 4; ++v) items[v]->Checked = vc[n][v + 1] != 0;
    items[5]->Checked = vc[n][5] != 0;  // the intra-individual item
  }
  m.ToolBar1.Visible = m.mnuViewToolBar1.Checked.get();
  m.Toolbar2.Visible = m.mnuViewToolBar2.Checked.get();
  Form_Resize(app);
}

int32_t Twips(float height) { return ui::ToInt32(height).value_or(-1); }

// The grid's rows: one per student with the student's height.
void ApplyStudentRows(App& app) {
  ui::Grid& g = app.frmMain.Grid1;
  const Sheet& s = app.s;
  g.SetRedraw(false);
  g.SetRows(kGridRows);
  for (int i = 1; i <= s.RowIdx[0]; ++i) g.SetRowHeight(i + 1, Twips(s.Student[s.RowIdx[i]].RowHeight));
  if (s.Head.ViewNumFix != 0) g.SetRows(s.Head.ViewNum + 2);
  g.SetRedraw(true);
}

void ShowImportedSheet(App& app) {
  FrmMain& m = app.frmMain;
  m.mnuProtect.Caption = app.s.Head.Protect != 0 ? kUnprotectCaption : kProtectCaption;
  ShowViewpointNames(app);
  ShowViewpointCount(app);
  ApplyEarlierViewChecks(app);
  ShowLoadedEvaluationMode(app);
  ApplyLoadedFonts(app);
  ApplyStudentRows(app);
}

// The failure path: the message with the load step (unless kNoMessage), no
// file open, an empty sheet, the menus' ticks and the grid's looks from it.
int16_t Fail(App& app, int step) {
  CloseDataFile(app);
  const HourglassPause pause(app);
  if (step != kNoMessage) Tell(app, EarlierLoadFailedText(step, app.s.DataFileName));
  ResetAfterFailedLoad(app);
  ApplyEarlierViewChecks(app);
  ApplyLoadedFonts(app);
  return 0;
}

// Reads the file into a sheet of its own; null after a failure, whose path
// has then run.
std::unique_ptr<Sheet> ReadInto(App& app, const std::string& path, int16_t& failed) {
  ReadOnlyFile file(path);
  if (file.fd() < 0) {
    failed = Fail(app, kStepOpen);
    return nullptr;
  }
  FdSource source(file.fd());
  if (!source.ok() || source.Size() == 0) {  // not a plain file, or an empty one
    failed = Fail(app, source.ok() ? kStepHead : kStepOpen);
    return nullptr;
  }
  ByteReader reader(source);
  auto fresh = std::make_unique<Sheet>(app.s);
  const EarlierReadResult result =
      ReadEarlierFile(reader, *fresh, [&app](Sheet& imported) { return AskPassword(app, imported); });
  if (result.kind == EarlierReadResult::kOk) return fresh;
  WipePassword(fresh->Password);
  if (result.kind == EarlierReadResult::kBadVersion) Tell(app, kBadEarlierVersion);
  failed = Fail(app, result.kind == EarlierReadResult::kFailed ? result.step : kNoMessage);
  return nullptr;
}

}  // namespace

int16_t LoadData(App& app) {
  FrmMain& m = app.frmMain;
  CloseDataFile(app);
  if (app.s.BindFileNo > 0) CloseBinderFile(app);
  const Hourglass hourglass(app);
  SetMainCaption(app, true);
  m.SetStatus("Ver.1.xのデータファイルを読み込み中");

  const std::string path = app.s.DataPath.empty() ? app.s.DataFileName : app.s.DataPath;
  int16_t failed = 0;
  std::unique_ptr<Sheet> fresh = ReadInto(app, path, failed);
  if (!fresh) return failed;
  // Kept open for reading and writing as the sheet's data file; opening it
  // does not change it.
  if (OpenDataFile(app, path, false) != 0) {
    WipePassword(fresh->Password);
    return Fail(app, kStepHead);
  }
  fresh->DataFileNo = app.s.DataFileNo;
  WipePassword(app.s.Password);
  app.s = std::move(*fresh);
  fresh.reset();

  ShowImportedSheet(app);
  ClearUndo(app.s);
  m.mnuEditUndo.Enabled = false;
  PromoteFileMRU(app, app.s.DataPath);
  Calc(app);
  m.SetStatus("");
  return 1;
}

}  // namespace krv
