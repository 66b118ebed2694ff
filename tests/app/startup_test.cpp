/*
 * Runs the start and end of the program against a scripted host that holds the stored settings,
 * the clock and the messages. Loading the main window reads placement and recent files from those
 * settings, lays out an empty sheet and then calls the start-up file hook; unloading runs the
 * prompt, closes the files and unloads other windows before it writes the settings back. Main
 * wraps the load in the splash and its pause, and shows the window last. Because the settings live
 * in the host, a second App on the same host stands for the next start of the program.
 */
#include "app/startup.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/splash.h"
#include "sheet/app.h"
#include "sheet/config.h"
#include "support/sheet_fixture.h"

namespace krv {
namespace {

class StartupTest : public test::SheetTest {
 protected:
  std::string Stored(const std::string& section, const std::string& key) {
    return host.GetSetting("KRV", section, key, "<none>");
  }
  void Store(const std::string& section, const std::string& key, const std::string& value) {
    host.SaveSetting("KRV", section, key, value);
  }
};

TEST_F(StartupTest, FirstRunGivesTheDefaultPlacementAndNoRecentFiles) {
  MainForm_Load(*app, {});
  EXPECT_EQ(m.WindowState.get(), ui::Form::kNormal);
  EXPECT_EQ(m.Left.get(), 1000);
  EXPECT_EQ(m.Top.get(), 1000);
  EXPECT_EQ(m.Width.get(), 6500);
  EXPECT_EQ(m.Height.get(), 6500);
  for (int i = 0; i < 6; ++i) {
    EXPECT_FALSE(m.mnuFileMRU[i].Visible) << i;
    EXPECT_TRUE(s.FileMRU[i].empty()) << i;
  }
  EXPECT_FALSE(m.mnuFileBar5.Visible);
  EXPECT_FALSE(m.mnuFileMRUClr.Visible);
  EXPECT_FALSE(m.mnuFileBar6.Visible);
}

TEST_F(StartupTest, LoadLeavesAnEmptySheetWithNoTermShown) {
  host.printerOrientation = 2;
  MainForm_Load(*app, {});
  EXPECT_EQ(m.Caption.get(), config::ApplicationTitle);
  EXPECT_EQ(s.BindVerNow, "KRVBIND100");
  EXPECT_EQ(app->HelpFile, "/opt/krv/krv-help.html");
  // 600 student rows under two heading rows make 602, so the last row, 601, is numbered 600.
  EXPECT_EQ(m.Grid1.Rows(), 602);
  EXPECT_EQ(m.Grid1.TextMatrix(2, 0), "1");
  EXPECT_EQ(m.Grid1.TextMatrix(601, 0), "600");
  EXPECT_EQ(s.ColCount, 8);  // roster columns and the three grades
  EXPECT_EQ(m.Grid1.Row(), 2);
  // The cursor starts on the first cell that is neither in a heading row nor in a fixed column.
  EXPECT_EQ(m.Grid1.Col(), m.Grid1.FixedCols());
  EXPECT_EQ(s.PrtOrientation, 2);
  EXPECT_TRUE(m.mnuAutoFix.Checked);
  EXPECT_FALSE(m.mnuRowFix.Checked);
  EXPECT_FALSE(m.mnuColFix.Checked);
  EXPECT_FALSE(m.mnuView15.Visible || m.mnuView25.Visible || m.mnuView35.Visible);
  for (auto* item : m.ViewItems()) EXPECT_FALSE(item->Checked) << item->Name;
  EXPECT_FALSE(m.Toolbar2.Button("View1i")->Visible);
  EXPECT_TRUE(m.Toolbar2.Button("View1")->Visible);
  EXPECT_FALSE(m.mnuEditUndo.Enabled);
  EXPECT_TRUE(s.UndoBuf[0].empty());
  EXPECT_EQ(s.Modified, 0);
  EXPECT_EQ(m.mnuHP.Caption.get(), config::HomePageCaption);
  EXPECT_TRUE(m.IsLoaded());
}

// Each stored value is judged by itself. Blanks around a number are accepted, so " 420 " gives
// 420, and a negative position is kept, while "12abc" and an empty string are not numbers and give
// 6500.
TEST_F(StartupTest, StoredPlacementIsAppliedAndBadValuesGiveTheDefaults) {
  Store("Settings", "MainWindowState", "2");
  Store("Settings", "MainLeft", "-300");
  Store("Settings", "MainTop", " 420 ");
  Store("Settings", "MainWidth", "12abc");
  Store("Settings", "MainHeight", "");
  MainForm_Load(*app, {});
  EXPECT_EQ(m.WindowState.get(), ui::Form::kMaximized);
  EXPECT_EQ(m.Left.get(), -300);
  EXPECT_EQ(m.Top.get(), 420);
  EXPECT_EQ(m.Width.get(), 6500);
  EXPECT_EQ(m.Height.get(), 6500);

  // The state must be a whole number from 0 to 2: 3 and -1 are out of range, 1.5 is not whole, and
  // 1e400 is beyond a double, yet must not break the load.
  for (const char* bad : {"3", "-1", "1.5", "max", "1e400"}) {
    auto fresh = std::make_unique<App>(host);
    Store("Settings", "MainWindowState", bad);
    MainForm_Load(*fresh, {});
    EXPECT_EQ(fresh->frmMain.WindowState.get(), ui::Form::kNormal) << bad;
  }
}

// The smallest size accepted is 4500 by 3600, and width and height are checked apart: 4499 by 3600
// becomes 6500 by 3600, and 4500 by 3599 becomes 4500 by 6500.
TEST_F(StartupTest, AStoredSizeTooSmallToUseGivesTheFirstStartSize) {
  struct Case {
    const char* width;
    const char* height;
    int32_t expectedWidth;
    int32_t expectedHeight;
  };
  for (const Case& c : {Case{"15", "15", 6500, 6500}, Case{"-200", "-1", 6500, 6500}, Case{"4499", "3600", 6500, 3600},
                        Case{"4500", "3599", 4500, 6500}}) {
    auto fresh = std::make_unique<App>(host);
    Store("Settings", "MainWidth", c.width);
    Store("Settings", "MainHeight", c.height);
    MainForm_Load(*fresh, {});
    EXPECT_EQ(fresh->frmMain.Width.get(), c.expectedWidth) << c.width;
    EXPECT_EQ(fresh->frmMain.Height.get(), c.expectedHeight) << c.height;
  }
}

// Entries keep their slot: slot 1 is empty and stays hidden while slot 2 is shown, so a gap does
// not shift the menu.
TEST_F(StartupTest, RecentFilesBecomeMenuEntries) {
  Store("Files", "FileMRU0", "/home/t/1組.KRV");
  Store("Files", "FileMRU2", "/home/t/2組.KRV");
  MainForm_Load(*app, {});
  EXPECT_EQ(s.FileMRU[0], "/home/t/1組.KRV");
  EXPECT_EQ(m.mnuFileMRU[0].Caption.get(), "/home/t/1組.KRV");
  EXPECT_TRUE(m.mnuFileMRU[0].Visible);
  EXPECT_FALSE(m.mnuFileMRU[1].Visible);
  EXPECT_TRUE(m.mnuFileMRU[2].Visible);
  EXPECT_TRUE(m.mnuFileBar5.Visible && m.mnuFileMRUClr.Visible && m.mnuFileBar6.Visible);
}

// Slot 0 alone decides on the separators and the clear item, so a list with a gap at the front
// shows its entry without them.
TEST_F(StartupTest, SeparatorsFollowTheFirstEntryOnly) {
  Store("Files", "FileMRU1", "/home/t/b.KRV");
  MainForm_Load(*app, {});
  EXPECT_TRUE(m.mnuFileMRU[1].Visible);
  EXPECT_FALSE(m.mnuFileBar5.Visible || m.mnuFileMRUClr.Visible || m.mnuFileBar6.Visible);
}

TEST_F(StartupTest, StartupFileHookRunsLastWithTheArguments) {
  std::vector<std::string> seen;
  DataFileHooks files;
  // The hook may fill the sheet, so it must find the layout finished. The checks run inside it
  // because after the load they could no longer tell the order.
  files.openStartupFile = [&](App& a, const std::vector<std::string>& args) {
    seen = args;
    EXPECT_EQ(a.s.ColCount, 8);  // the sheet is laid out by then
    EXPECT_FALSE(a.frmMain.Toolbar2.Button("View1i")->Visible);
  };
  MainForm_Load(*app, {"/home/t/1組.krv"}, files);
  EXPECT_EQ(seen, (std::vector<std::string>{"/home/t/1組.krv"}));
}

// --- shut-down

TEST_F(StartupTest, ClosingInTheNormalStateStoresThePlacement) {
  MainForm_Load(*app, {});
  m.Left = 1234;
  m.Top = -15;
  m.Width = 9000;
  m.Height = 7005;
  MainForm_Unload(*app);
  EXPECT_EQ(Stored("Settings", "MainWindowState"), "0");
  EXPECT_EQ(Stored("Settings", "MainLeft"), "1234");
  EXPECT_EQ(Stored("Settings", "MainTop"), "-15");
  EXPECT_EQ(Stored("Settings", "MainWidth"), "9000");
  EXPECT_EQ(Stored("Settings", "MainHeight"), "7005");
  EXPECT_FALSE(m.IsLoaded());
}

TEST_F(StartupTest, ClosingMaximisedKeepsTheStoredNormalPlacement) {
  Store("Settings", "MainLeft", "2000");
  Store("Settings", "MainTop", "1500");
  Store("Settings", "MainWidth", "8000");
  Store("Settings", "MainHeight", "6000");
  MainForm_Load(*app, {});
  m.WindowState = ui::Form::kMaximized;
  // Full-screen values; writing them to the settings would lose the place the window returns to
  // when it is no longer maximised.
  m.Left = 0;
  m.Top = 0;
  m.Width = 28800;
  m.Height = 16200;
  MainForm_Unload(*app);
  EXPECT_EQ(Stored("Settings", "MainWindowState"), "2");
  EXPECT_EQ(Stored("Settings", "MainLeft"), "2000");
  EXPECT_EQ(Stored("Settings", "MainTop"), "1500");
  EXPECT_EQ(Stored("Settings", "MainWidth"), "8000");
  EXPECT_EQ(Stored("Settings", "MainHeight"), "6000");

  // The next start comes up maximised over the same normal placement.
  auto next = std::make_unique<App>(host);
  MainForm_Load(*next, {});
  EXPECT_EQ(next->frmMain.WindowState.get(), ui::Form::kMaximized);
  EXPECT_EQ(next->frmMain.Left.get(), 2000);
  EXPECT_EQ(next->frmMain.Width.get(), 8000);
}

TEST_F(StartupTest, ClosingMinimisedStoresOnlyTheState) {
  MainForm_Load(*app, {});
  m.WindowState = ui::Form::kMinimized;
  MainForm_Unload(*app);
  EXPECT_EQ(Stored("Settings", "MainWindowState"), "1");
  EXPECT_EQ(Stored("Settings", "MainLeft"), "<none>");
}

// The first of several equal names stays, later ones are taken out, and what lies behind them
// moves up one place. Empty slots are no repeats: A, blank, A, blank, B, B first loses the second
// A, then the second B, and ends as A, blank, blank, B. Names compare with case, so a and A both
// stay.
TEST_F(StartupTest, RecentFilesLoseTheirRepeats) {
  using List = std::vector<std::string>;
  const struct {
    List before, after;
  } cases[] = {
      {{"A", "A", "A", "B", "", ""}, {"A", "B", "", "", "", ""}},
      {{"A", "B", "A", "C", "", ""}, {"A", "B", "C", "", "", ""}},
      {{"A", "", "A", "", "B", "B"}, {"A", "", "", "B", "", ""}},
      {{"a", "A", "B", "A", "b", "B"}, {"a", "A", "B", "b", "", ""}},
      {{"", "", "", "", "", ""}, {"", "", "", "", "", ""}},
  };
  for (const auto& c : cases) {
    Arr<std::string, kMruSize> mru;
    for (int i = 0; i < 6; ++i) mru[i] = c.before[i];
    RemoveRepeatedFileMRU(mru);
    EXPECT_EQ(List(mru.begin(), mru.begin() + 6), c.after) << ::testing::PrintToString(c.before);
  }
}

TEST_F(StartupTest, ClosingWritesTheCleanedRecentFiles) {
  Store("Files", "FileMRU0", "/d/A.KRV");
  Store("Files", "FileMRU1", "/d/B.KRV");
  MainForm_Load(*app, {});
  // A repeat in slot 2 and a new name in slot 3: once the repeat is removed, C moves up to slot 2,
  // and the slots after it are written as empty strings, which overwrite older entries.
  s.FileMRU[2] = "/d/A.KRV";
  s.FileMRU[3] = "/d/C.KRV";
  MainForm_Unload(*app);
  EXPECT_EQ(Stored("Files", "FileMRU0"), "/d/A.KRV");
  EXPECT_EQ(Stored("Files", "FileMRU1"), "/d/B.KRV");
  EXPECT_EQ(Stored("Files", "FileMRU2"), "/d/C.KRV");
  for (const char* key : {"FileMRU3", "FileMRU4", "FileMRU5"}) EXPECT_EQ(Stored("Files", key), "") << key;
}

// A modeless window still open at shut-down.
class OpenWindow : public ui::Form {
 public:
  explicit OpenWindow(App& app) : ui::Form("frmOpen"), app_(app) {}
  void Form_Unload(bool&) override {
    // Its own unload work runs before the main window's settings are written.
    app_.host.SaveSetting("KRV", "Settings", "OpenLeft", "77");
    seenState = app_.host.GetSetting("KRV", "Settings", "MainWindowState", "<none>");
  }
  std::string seenState;

 private:
  App& app_;
};

class FailingWindow : public ui::Form {
 public:
  explicit FailingWindow(App&) : ui::Form("frmFailing") {}
  void Form_Unload(bool&) override { throw std::runtime_error("unload failed"); }
};

TEST_F(StartupTest, ShutDownRunsThePromptClosesFilesAndUnloadsOtherWindows) {
  std::vector<std::string> order;
  DataFileHooks files;
  files.closingPrompt = [&](App&) {
    order.push_back("prompt");
    // True lets the shut-down go on; false would end it before the settings are written.
    return true;
  };
  files.closeFiles = [&](App&) { order.push_back("close"); };
  MainForm_Load(*app, {}, files);
  auto& open = app->Dialog<OpenWindow>();
  host.ShowModeless(open, &m);
  auto& failing = app->Dialog<FailingWindow>();
  host.ShowModeless(failing, &m);
  app->Dialog<FrmSplash>();  // made but not loaded: left alone

  MainForm_Unload(*app, files);
  EXPECT_EQ(order, (std::vector<std::string>{"prompt", "close"}));
  EXPECT_FALSE(open.IsLoaded());
  EXPECT_EQ(open.seenState, "<none>");
  EXPECT_EQ(Stored("Settings", "OpenLeft"), "77");
  // A window whose unload fails does not stop the shut-down.
  EXPECT_EQ(Stored("Settings", "MainWindowState"), "0");
  EXPECT_EQ(Stored("Files", "FileMRU0"), "");
}

// --- the whole start-up

TEST_F(StartupTest, MainShowsTheSplashLoadsHiddenPausesAndShows) {
  host.clockStepMs = 250;
  std::vector<std::string> order;
  int64_t unloadStartedAt = -1;
  DataFileHooks files;
  files.openStartupFile = [&](App&, const std::vector<std::string>&) {
    order.push_back("load");
    // The pause has to count from the end of the load. If it ran from the moment the splash
    // appeared, these five seconds would count towards it and the lower bound checked in show
    // would fail.
    host.clockMs += 5000;  // a slow start-up file
    unloadStartedAt = host.clockMs;
  };
  MainWindowHooks window;
  window.create = [&] { order.push_back("create"); };
  window.show = [&] {
    order.push_back("show");
    EXPECT_FALSE(app->Dialog<FrmSplash>().IsLoaded());
    EXPECT_GT(host.clockMs - unloadStartedAt, FrmSplash::kPauseMs);
    EXPECT_LT(host.clockMs - unloadStartedAt, FrmSplash::kPauseMs + 1000);
  };
  Main(*app, {}, files, window);
  EXPECT_EQ(order, (std::vector<std::string>{"create", "load", "show"}));
  ASSERT_FALSE(host.shownForms.empty());
  EXPECT_EQ(host.shownForms[0], "frmSplash");
  EXPECT_EQ(s.DataDir, "/opt/krv");
  EXPECT_EQ(s.BindVerNow, "KRVBIND100");
  EXPECT_TRUE(m.IsLoaded());
}

TEST_F(StartupTest, MainKeepsTheFolderOfTheStartupFile) {
  host.clockStepMs = 1000;
  DataFileHooks files;
  // The folder set by the hook has to survive Main, which otherwise leaves the program folder in
  // DataDir.
  files.openStartupFile = [](App& a, const std::vector<std::string>&) { a.s.DataDir = "/home/t/"; };
  Main(*app, {"/home/t/a.krv"}, files, {});
  EXPECT_EQ(s.DataDir, "/home/t/");
}

TEST_F(StartupTest, SplashPauseCountsOnTheMonotonicClock) {
  host.clockMs = 86'399'000;  // a clock near a day's end keeps counting on
  host.clockStepMs = 300;
  FrmSplash splash(*app);
  host.ShowModeless(splash, nullptr);
  const int64_t start = host.clockMs;
  splash.Unload();
  EXPECT_GT(host.clockMs - start, FrmSplash::kPauseMs);
  // The upper bound allows the pause to overshoot by two clock steps, 600 ms here, since the clock
  // moves in jumps.
  EXPECT_LE(host.clockMs - start, FrmSplash::kPauseMs + 2 * 300);
}

// The pause sleeps through the host: on a clock that moves only when slept
// on, it still ends, having slept all the time it waited.
TEST_F(StartupTest, SplashPauseSleepsThroughTheHost) {
  // A pause that polled the clock without sleeping would spin for ever here.
  host.clockStepMs = 0;
  FrmSplash splash(*app);
  host.ShowModeless(splash, nullptr);
  const int64_t start = host.clockMs;
  splash.Unload();
  EXPECT_GT(host.clockMs - start, FrmSplash::kPauseMs);
  EXPECT_EQ(host.sleptMs, host.clockMs - start);
}

TEST_F(StartupTest, SplashShowsTheTitleVersionAndRights) {
  FrmSplash splash(*app);
  // Form_Load is called by itself, so the labels can be read without showing the splash or waiting
  // out its pause.
  splash.Form_Load();
  EXPECT_EQ(splash.lblCompanyProduct.Caption.get(), config::ApplicationTitle);
  EXPECT_EQ(splash.lblProductName.Caption.get(), "KRV");
  EXPECT_EQ(splash.lblPlatform.Caption.get(), "for Windows95/98 SE/Me/2000/XP");
  EXPECT_EQ(splash.lblVersion.Caption.get(), "Version 2.1.2");
  EXPECT_EQ(splash.lblCopyright.Caption.get(), config::RightsText);
  EXPECT_EQ(splash.lblLicenseTo.Caption.get(), "");
  EXPECT_EQ(splash.lblCompany.Caption.get(), "");
  EXPECT_EQ(splash.lblWarning.Caption.get(), "");
}

}  // namespace
}  // namespace krv
