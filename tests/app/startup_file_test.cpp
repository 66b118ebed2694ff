// The data file named on the command line, and the save question when the
// main window closes.
#include <gtest/gtest.h>

#include <cerrno>

#include "app/startup.h"
#include "files/file_menu_fixture.h"
#include "files/startup_file.h"

namespace krv::test {
namespace {

using ui::Answer;

class StartupFileTest : public FileMenuTest {
 protected:
  // The window code reaches the data file code through these three functions: one opens the file
  // at the start, one asks before closing, one closes the file. Passing the real ones lets these
  // tests cover the whole path.
  DataFileHooks hooks{OpenStartupFile, ClosingPrompt, CloseOpenFiles};
};

// A name is accepted when .krv or .KRV follows at least one character, even with more text behind
// it, so a.KRV.bak passes while .krv alone and the mixed case .Krv do not. Several arguments are
// joined with a space, a relative name goes under the current folder, and quotes come off only as
// a pair.
TEST_F(StartupFileTest, CommandLineNames) {
  host.currentDir = "/home/t/成績";
  struct Case {
    std::vector<std::string> args;
    std::string path;
  } cases[] = {
      {{"\"/home/t/1組.krv\""}, "/home/t/1組.krv"},
      {{"/home/t/1組.KRV"}, "/home/t/1組.KRV"},  // as a launcher passes it
      {{"1組.krv"}, "/home/t/成績/1組.krv"},
      {{"\"sub/a.KRV\""}, "/home/t/成績/sub/a.KRV"},
      {{"/home/t/my", "class.krv"}, "/home/t/my class.krv"},
      {{"\"/home/t/a.krv"}, "/home/t/成績/\"/home/t/a.krv"},  // one quote is part of the name
      {{"/home/t/a.KRV.bak"}, "/home/t/a.KRV.bak"},
      {{"/home/t/a.Krv"}, ""},
      {{".krv"}, ""},
      {{"\".krv\""}, ""},
      {{"\"\""}, ""},
      {{"ab"}, ""},
      {{}, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StartupFilePath(*app, c.args), c.path) << (c.args.empty() ? "<none>" : c.args[0]);
  }
}

TEST_F(StartupFileTest, TheFileOnTheCommandLineIsOpenedWithOrWithoutQuotes) {
  const std::string path = OtherFile("1組.KRV", {"青木", "伊藤"});
  for (const std::string& arg : {"\"" + path + "\"", path}) {
    // A new App for each form of the name, and a current folder set back to the root, so the
    // second pass cannot succeed on what the first left behind.
    auto fresh = std::make_unique<App>(host);
    host.messages.clear();
    host.currentDir = "/";
    MainForm_Load(*fresh, {arg}, hooks);
    EXPECT_TRUE(host.messages.empty()) << arg;
    EXPECT_EQ(fresh->s.DataFileName, path);
    EXPECT_EQ(fresh->s.DataDir, dir.string() + "/");
    EXPECT_EQ(host.currentDir, dir.string() + "/");
    EXPECT_EQ(fresh->s.DataFileNo, 1);
    EXPECT_EQ(fresh->frmMain.Caption.get(), kTitle + " - " + path);
    // Two heading rows come first, so row 3 is the second student.
    EXPECT_EQ(fresh->frmMain.Grid1.TextMatrix(3, 4), "伊藤");
    EXPECT_EQ(fresh->s.FileMRU[0], path);
  }
}

TEST_F(StartupFileTest, AMissingFileIsReportedAndTheStartGoesOnEmpty) {
  host.clockStepMs = 500;  // the splash's pause passes
  auto fresh = std::make_unique<App>(host);
  const std::string gone = Path("gone.krv");
  Main(*fresh, {gone}, hooks, {});
  EXPECT_EQ(host.MessageTexts(),
            std::vector<std::string>{"データファイルを正常に読み込めません。 0\nFileName : " + gone});
  // A failed open has to leave the sheet as if no file had been named: no name, file number 0, no
  // student positions and the bare title.
  EXPECT_EQ(fresh->s.DataFileName, "");
  EXPECT_EQ(fresh->s.DataFileNo, 0);
  EXPECT_EQ(fresh->s.RowIdx[0], 0);
  EXPECT_EQ(fresh->frmMain.Caption.get(), kTitle);
  EXPECT_EQ(fresh->s.DataDir, dir.string() + "/") << "the folder named stays the data folder";
}

TEST_F(StartupFileTest, NoFileNamedLeavesTheProgramFolder) {
  host.clockStepMs = 500;
  auto fresh = std::make_unique<App>(host);
  Main(*fresh, {}, hooks, {});
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(fresh->s.DataDir, host.programDir);
}

// --- the closing prompt

TEST_F(StartupFileTest, ClosingAnUnmodifiedSheetAsksNothing) {
  MainForm_Load(*app, {}, hooks);
  EXPECT_TRUE(MainForm_Unload(*app, hooks));
  EXPECT_TRUE(host.messages.empty());
  EXPECT_FALSE(m.IsLoaded());
}

TEST_F(StartupFileTest, ClosingWithYesSavesAndNoDoesNot) {
  MainForm_Load(*app, {}, hooks);
  s.DataDir = dir.string() + "/";
  const std::string path = SavedSheet("mine.KRV", {"青木"});
  const std::string before = ReadFile(path);
  // The new name goes into the grid alone and Modified is set by hand. Reading it back from the
  // file at the end shows that saving takes the grid's text into the record.
  m.Grid1.SetTextMatrix(2, 4, "青山");
  s.Modified = 1;
  host.answers = {Answer::No};
  // The prompt is called directly here, so answering No leaves the window loaded for the Yes half.
  EXPECT_TRUE(ClosingPrompt(*app));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "ファイルを保存しますか。");
  EXPECT_EQ(host.messages[0].buttons, ui::Buttons::YesNo);
  EXPECT_EQ(ReadFile(path), before);

  host.answers = {Answer::Yes};
  EXPECT_TRUE(MainForm_Unload(*app, hooks));
  EXPECT_EQ(s.DataFileNo, 0);
  EXPECT_FALSE(m.IsLoaded());
  ASSERT_EQ(Load(path), 1);
  EXPECT_EQ(s.Student[1].Simei, "青山");
}

TEST_F(StartupFileTest, AFailedOrCancelledSaveKeepsTheWindowOpen) {
  MainForm_Load(*app, {}, hooks);
  s.DataDir = dir.string() + "/";
  SavedSheet("mine.KRV", {"青木"});
  s.Modified = 1;
  // Emptied so that a single key written by the refused close would show up below.
  host.settings.clear();

  // The save fails: nothing of the shut-down runs.
  Files(*app).failHook = [](WriteStep) { return ENOSPC; };
  host.answers = {Answer::Yes};
  EXPECT_FALSE(MainForm_Unload(*app, hooks));
  Files(*app).failHook = nullptr;
  EXPECT_EQ(host.MessageTexts(),
            (std::vector<std::string>{"ファイルを保存しますか。", "データファイルを保存できませんでした。 28"}));
  EXPECT_TRUE(m.IsLoaded());
  EXPECT_EQ(s.Modified, 1);
  EXPECT_TRUE(host.settings.empty()) << "no placement or recent files written";

  // The sheet has no file now; Yes shows the save dialog, and cancelling it
  // keeps the window too.
  CloseDataFile(*app);
  // Without a name the save has no target, which is what brings up the dialog.
  s.DataFileName.clear();
  host.messages.clear();
  host.answers = {Answer::Yes};
  host.fileAnswers = {std::nullopt};
  EXPECT_FALSE(MainForm_Unload(*app, hooks));
  EXPECT_EQ(host.fileDialogs.size(), 1u);
  EXPECT_TRUE(m.IsLoaded());

  // Saved through the dialog, the window closes.
  host.answers = {Answer::Yes};
  host.fileAnswers = {Path("kept.KRV")};
  EXPECT_TRUE(MainForm_Unload(*app, hooks));
  EXPECT_FALSE(m.IsLoaded());
  // The file saved from the prompt is already the first recent file when the settings are written,
  // so the prompt has to run before them.
  EXPECT_EQ(host.settings["KRV/Files/FileMRU0"], Path("kept.KRV"));
}

}  // namespace
}  // namespace krv::test
