/*
 * Brings the program up behind a splash window and takes its main window down again, with
 * placement and recent files kept in the host's settings store. Main runs MainForm_Load between
 * showing and unloading the splash; the load reads the settings, lays out an empty sheet and hands
 * over to the start-up file hook last. MainForm_Unload first asks whether closing may go on, then
 * closes the files and dialogs and writes the settings back. Stored values are checked on reading,
 * and each shut-down step is isolated from failures in the others.
 */
#include "app/startup.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "app/help.h"
#include "app/splash.h"
#include "files/recent_files.h"
#include "sheet/app.h"
#include "sheet/config.h"
#include "sheet/init.h"
#include "sheet/open_entry.h"
#include "sheet/sync.h"
#include "sheet/undo.h"
#include "sheet/view_menu.h"
#include "ui/file_size_signal.h"
#include "ui/text.h"

namespace krv {

namespace {

constexpr const char* kSettings = "Settings";
constexpr const char* kFiles = "Files";
constexpr int kMruEntries = 6;

// A stored number, or nothing when the value is missing or not a number.
std::optional<double> storedNumber(App& app, const char* section, const std::string& key) {
  const std::string text = ui::Trim(app.host.GetSetting(config::SettingsName, section, key, ""));
  double value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The whole text must be one finite number: "1000" passes, "1000px" stops short of the end, and
  // "inf" parses but fails the isfinite test.
  if (text.empty() || ec != std::errc{} || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

int32_t storedTwips(App& app, const char* key, int32_t fallback) {
  const auto value = storedNumber(app, kSettings, key);
  if (!value) return fallback;
  return ui::ToInt32(*value).value_or(fallback);
}

int storedWindowState(App& app) {
  const auto value = storedNumber(app, kSettings, "MainWindowState");
  // Compared before the cast, so a stored 1.5 gives the normal state and is not cut down to 1.
  if (value && (*value == 0 || *value == 1 || *value == 2)) return static_cast<int>(*value);
  return ui::Form::kNormal;
}

// A stored size below the window's minimum (a window of a pixel, or a negative
// size from an edited store) is treated as absent, so the window stays usable.
int32_t storedSize(App& app, const char* key, int32_t minimum, int32_t fallback) {
  const int32_t value = storedTwips(app, key, fallback);
  return value < minimum ? fallback : value;
}

void save(App& app, const char* section, const std::string& key, const std::string& value) {
  app.host.SaveSetting(config::SettingsName, section, key, value);
}

std::string mruKey(int i) { return "FileMRU" + std::to_string(i); }

void readPlacement(App& app) {
  FrmMain& m = app.frmMain;
  m.WindowState = storedWindowState(app);
  m.Left = storedTwips(app, "MainLeft", 1000);
  m.Top = storedTwips(app, "MainTop", 1000);
  m.Width = storedSize(app, "MainWidth", FrmMain::kMinWidth, 6500);
  m.Height = storedSize(app, "MainHeight", FrmMain::kMinHeight, 6500);
}

void readFileMRU(App& app) {
  for (int i = 0; i < kMruEntries; ++i)
    app.s.FileMRU[i] = app.host.GetSetting(config::SettingsName, kFiles, mruKey(i), "");
  ShowFileMRU(app);
}

// Runs one shut-down step; a step that fails is skipped and the next runs.
template <class Fn>
void step(Fn&& fn) {
  // Swallowing the exception lets closing go on, but the rest of the same step is lost: if saving
  // MainTop throws, the width and height are not saved either.
  try {
    fn();
  } catch (...) {}
}

}  // namespace

void RemoveRepeatedFileMRU(Arr<std::string, kMruSize>& mru) {
  for (int i = 0; i < kMruEntries - 1; ++i) {
    if (mru[i].empty()) continue;
    int j = i + 1;
    // j stays put after a removal because the entry that moved up may be a repeat too. With A, B,
    // A, A, C and an empty entry, i = 0 removes at j = 2 twice and leaves A, B, C and three empty
    // entries.
    while (j < kMruEntries) {
      if (mru[j] != mru[i]) {
        ++j;
        continue;
      }
      for (int k = j; k < kMruEntries - 1; ++k) mru[k] = std::move(mru[k + 1]);
      // A moved-from string has no guaranteed content. Clearing it also ends the loop, since an
      // empty entry can't equal the non-empty mru[i].
      mru[kMruEntries - 1].clear();
    }
  }
}

void MainForm_Load(App& app, const std::vector<std::string>& args, const DataFileHooks& files) {
  FrmMain& m = app.frmMain;
  Sheet& s = app.s;
  m.MarkLoaded(true);
  SetMenuHelpTopics(m);
  m.mnuHP.Caption = config::HomePageCaption;

  readPlacement(app);
  readFileMRU(app);
  s.BindVerNow = "KRVBIND100";
  app.HelpFile = app.host.ProgramDir() + "/" + config::HelpFileName;
  m.Grid1.SetRows(kGridRows);
  InitData(app, 0);
  m.mnuRowFix.Checked = s.Disp.ViewCheck[0][1] != 0;
  m.mnuColFix.Checked = s.Disp.ViewCheck[0][2] != 0;
  m.mnuAutoFix.Checked = s.Disp.ViewCheck[0][5] != 0;
  ClearUndo(s);
  SetRowNum(app);
  m.Caption = config::ApplicationTitle;
  SetItem(app);
  m.Grid1.SetRow(2);
  m.Grid1.SetCol(m.Grid1.FixedCols());
  DispData(app, DispMode::AllColumns);
  // A value other than 2 from the host is stored as 1.
  s.PrtOrientation = static_cast<int16_t>(app.host.PrinterOrientation() == 2 ? 2 : 1);
  m.mnuView15.Visible = false;
  m.mnuView25.Visible = false;
  m.mnuView35.Visible = false;
  Toolbar2View(app);
  // Runs last, so the file opens onto a sheet and menus already set up. The test is needed because
  // calling an empty std::function throws.
  if (files.openStartupFile) files.openStartupFile(app, args);
}

bool MainForm_Unload(App& app, const DataFileHooks& files) {
  FrmMain& m = app.frmMain;
  // An entry still open is part of the sheet the prompt asks about.
  if (!OpenEntryCommitted(app) || (files.closingPrompt && !files.closingPrompt(app))) {
    m.MarkLoaded(true);
    return false;
  }
  if (files.closeFiles) files.closeFiles(app);

  // The other windows still loaded (the print dialog, the preview) do their
  // own unload work.
  std::vector<ui::Form*> others;
  // Collected first, so that an unload which changes app.dialogs can't disturb this walk over it.
  for (auto& entry : app.dialogs)
    if (entry.second && entry.second->IsLoaded()) others.push_back(entry.second.get());
  for (ui::Form* form : others)
    step([form] {
      // Asked again because unloading an earlier form may have unloaded this one.
      if (form->IsLoaded()) form->Unload();
    });

  const int state = m.WindowState;
  step([&] { save(app, kSettings, "MainWindowState", std::to_string(state)); });
  // A maximised or minimised window saves its state alone, which leaves the last stored normal
  // placement in force.
  if (state == ui::Form::kNormal) {
    step([&] {
      save(app, kSettings, "MainLeft", std::to_string(m.Left.get()));
      save(app, kSettings, "MainTop", std::to_string(m.Top.get()));
      save(app, kSettings, "MainWidth", std::to_string(m.Width.get()));
      save(app, kSettings, "MainHeight", std::to_string(m.Height.get()));
    });
  }
  step([&] { RemoveRepeatedFileMRU(app.s.FileMRU); });
  step([&] {
    // Empty entries are written too; otherwise a path dropped from the list would return from the
    // store at the next start.
    for (int i = 0; i < kMruEntries; ++i) save(app, kFiles, mruKey(i), app.s.FileMRU[i]);
  });
  m.MarkLoaded(false);
  return true;
}

void Main(App& app, const std::vector<std::string>& args, const DataFileHooks& files, const MainWindowHooks& window) {
  // A save beyond a file-size limit fails with its message; the sheet stays.
  ui::IgnoreFileSizeSignal();
  FrmSplash& splash = app.Dialog<FrmSplash>();
  app.host.ShowModeless(splash, nullptr);
  // Painted before the load, which runs to its end before Main goes on.
  splash.Refresh();
  app.host.DoEvents();

  if (window.create) window.create();
  MainForm_Load(app, args, files);

  // Blocks for the splash's pause, so the main window appears only after it.
  splash.Unload();
  // The start-up file hook may have set DataDir during the load; the program's folder only fills a
  // gap.
  if (app.s.DataDir.empty()) app.s.DataDir = app.host.ProgramDir();
  app.s.BindVerNow = "KRVBIND100";
  if (window.show) window.show();
}

}  // namespace krv
