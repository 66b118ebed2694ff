#include "files/writer.h"

#include <cerrno>
#include <vector>

#include "files/binder.h"
#include "files/data_file_format.h"
#include "files/messages.h"
#include "files/open_files.h"
#include "files/password.h"
#include "files/recent_files.h"
#include "files/recovery.h"
#include "files/recovery_steps.h"
#include "files/safe_write.h"
#include "sheet/app.h"
#include "sheet/message.h"
#include "ui/regular_file.h"
#include "ui/temp_files.h"
#include "ui/text.h"

namespace krv {

namespace {

int16_t Mark(const ui::MenuItem& item) { return item.Checked.get() ? -1 : 0; }

// The header, view and row-height fields that the save takes from the main
// window; they stay in memory.
void RefreshFromWindow(App& app) {
  Sheet& s = app.s;
  auto& m = app.frmMain;
  s.Head.DataVer = std::string(kDataVer);
  s.Head.StudentNum = s.RowIdx[0];
  if (!m.cmbBinder.Visible.get()) s.Head.BindFlag = 0;
  auto& vc = s.Disp.ViewCheck;
  vc[0][1] = Mark(m.mnuRowFix);
  vc[0][2] = Mark(m.mnuColFix);
  vc[0][3] = Mark(m.mnuViewToolBar1);
  vc[0][4] = Mark(m.mnuViewToolBar2);
  vc[0][5] = Mark(m.mnuAutoFix);
  for (int t = 1; t <= kTerms; ++t) {
    vc[t][0] = Mark(m.TermItem(t - 1));
    auto items = m.TermSubItems(t - 1);
    for (int code = 1; code <= 7; ++code) vc[t][code] = Mark(*items[code - 1]);
  }
  s.Disp.HeaderRowHeight = {static_cast<float>(m.Grid1.RowHeight(0)), static_cast<float>(m.Grid1.RowHeight(1))};
  // The sheet font is written as it stands: the whole-sheet font command
  // changes it and leaves the grid's own font alone, so taking the grid's
  // font here would undo that command at every save.
}

// A protected sheet's password in the stored form; an earlier form (or none,
// the empty earlier text) is hashed now. False when the hash failed.
bool PasswordStored(Sheet& s) {
  if (s.Head.Protect == 0 || s.Password.form == PasswordRec::kStored) return true;
  std::string text = ui::FromCp932(s.Password.earlier);
  std::optional<PasswordRec> hashed = HashPassword(text);
  WipeText(text);
  if (!hashed) return false;
  WipePassword(s.Password);
  s.Password = std::move(*hashed);
  return true;
}

// A save that would not write into the file the sheet was read from: a file
// that may not be written, or a name (or a link) that now leads to another
// file, one put in its place or anywhere else. Nothing is written or closed.
bool Refused(App& app) {
  const OpenFiles& files = Files(app);
  const std::string& name = app.s.DataFileName;
  const std::string target = files.dataLink ? ui::LinkTarget(files.dataPath) : files.dataPath;
  if (files.dataReadOnly)
    Tell(app, "データファイルに書き込めないため、保存できません。\nFileName : " + name);
  else if (!ui::NameRefersTo(target, files.dataFd))
    Tell(app, FileReplacedText(SavedFile::Data, name));
  else
    return false;
  return true;
}

// The file's image; without the binder link for a sheet that is leaving
// its binder, whose own header keeps the link until the file is written.
std::string ImageOf(Sheet& s, const std::vector<float>& rowHeights, bool withoutBinder) {
  if (!withoutBinder) return BuildDataFileImage(s, rowHeights);
  const int16_t flag = s.Head.BindFlag;
  std::string name = std::move(s.Head.BindName);
  s.Head.BindFlag = 0;
  s.Head.BindName.clear();
  std::string image = BuildDataFileImage(s, rowHeights);
  s.Head.BindFlag = flag;
  s.Head.BindName = std::move(name);
  return image;
}

int SaveFailed(App& app, int err) {
  CloseDataFile(app);
  Tell(app, SaveFailedText(app, SavedFile::Data, err, app.s.DataFileName));
  app.frmMain.SetStatus("");
  return 0;
}

}  // namespace

int SaveData(App& app) {
  Sheet& s = app.s;
  auto& m = app.frmMain;
  OpenFiles& files = Files(app);
  if (s.DataFileName.empty() || s.DataFileNo == 0 || files.dataFd < 0) {
    Tell(app, "ファイル名が指定されていないか、\nファイルが開かれていません。");
    return 0;
  }
  if (Refused(app)) return 0;
  m.SetStatus("ファイル保存中");
  const bool leaving = LeavesBinderWhenSaved(app);
  RefreshFromWindow(app);
  if (!PasswordStored(s)) return SaveFailed(app, ENOMEM);

  std::vector<float> rowHeights(static_cast<std::size_t>(std::max<int>(s.RowIdx[0], 0)));
  for (std::size_t i = 0; i < rowHeights.size(); ++i)
    rowHeights[i] = static_cast<float>(m.Grid1.RowHeight(static_cast<int>(i) + 2));
  const std::string image = ImageOf(s, rowHeights, leaving);
  const std::string path = files.dataPath;
  if (int err = SettleEarlierCopy(app, SavedFile::Data, path, files.dataFd, s.DataFileName))
    return SaveFailed(app, err);
  if (int err =
          ReplaceFileContents(path, files.dataLink, files.dataFd, image, files.failHook, RecoveryGuard(app, path)))
    return SaveFailed(app, err);
  // A copy from an earlier save that did not end belongs to content now replaced.
  RemoveRecoveryCopy(app.host, path);
  if (leaving) LeaveBinder(app);

  s.Modified = 0;
  if (s.BindAddPending == 1) {
    SaveBinder(app);
    s.BindAddPending = 0;  // used once, whatever the binder said
    DispBinder(app);
  }
  if (!s.DataPath.empty() && s.DataPath[0] == '/') PromoteFileMRU(app, s.DataPath);
  m.SetStatus("");
  return 1;
}

}  // namespace krv
