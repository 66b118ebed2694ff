// File > Exit: the save question, the save, and the shut-down that follows.
#include <gtest/gtest.h>

#include <cerrno>

#include "app/startup.h"
#include "files/file_menu_fixture.h"
#include "files/startup_file.h"

namespace krv::test {
namespace {

using ui::Answer;

const std::string kSaveQuestion = "ファイルを保存しますか。";

class ExitTest : public FileMenuTest {
 protected:
  DataFileHooks hooks{OpenStartupFile, ClosingPrompt, CloseOpenFiles};
  int unloads = 0;

  void SetUp() override {
    FileMenuTest::SetUp();
    MainForm_Load(*app, {}, hooks);
    // Set after MainForm_Load, so the test's own directory is in force whatever the load put
    // there.
    s.DataDir = dir.string() + "/";
    // The real window runs the shut-down when it closes.
    m.onClose = [this] {
      ++unloads;
      MainForm_Unload(*app, hooks);
    };
  }
};

TEST_F(ExitTest, ExitAsksOnceSavesAndUnloads) {
  const std::string path = SavedSheet("mine.KRV", {"青木"});
  // Grid row 2, column 4 holds the name of student 1. The edit is made in the grid alone, and the
  // reload at the end looks for it in Student[1].Simei.
  m.Grid1.SetTextMatrix(2, 4, "青山");
  s.Modified = 1;
  host.answers = {Answer::Yes};

  mnuFileExit_Click(*app);

  EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{kSaveQuestion});
  EXPECT_EQ(host.messages[0].buttons, ui::Buttons::YesNoCancel);
  EXPECT_EQ(unloads, 1);
  EXPECT_FALSE(m.IsLoaded());
  EXPECT_EQ(s.DataFileNo, 0);
  EXPECT_EQ(host.settings["KRV/Files/FileMRU0"], path);
  // The name checked next comes from the file read back, so it shows that the save reached the
  // disk before the window closed.
  ASSERT_EQ(Load(path), 1);
  EXPECT_EQ(s.Student[1].Simei, "青山");
}

// Both answers run on one window, and Cancel has to come first because No closes it. After Cancel
// the sheet is still open and modified, so the second exit asks again.
TEST_F(ExitTest, ExitNoLeavesWithoutSavingAndCancelStays) {
  const std::string path = SavedSheet("mine.KRV", {"青木"});
  const std::string before = ReadFile(path);
  m.Grid1.SetTextMatrix(2, 4, "青山");
  s.Modified = 1;

  host.answers = {Answer::Cancel};
  mnuFileExit_Click(*app);
  EXPECT_EQ(unloads, 0);
  EXPECT_TRUE(m.IsLoaded());
  EXPECT_EQ(s.DataFileNo, 1);

  host.messages.clear();
  host.answers = {Answer::No};
  mnuFileExit_Click(*app);
  EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{kSaveQuestion});
  EXPECT_EQ(unloads, 1);
  EXPECT_EQ(ReadFile(path), before);
}

TEST_F(ExitTest, ExitStaysWhenTheChosenSaveFails) {
  SavedSheet("mine.KRV", {"青木"});
  s.Modified = 1;
  // Each write step that asks the hook fails with ENOSPC, the 28 at the end of the expected
  // message. A failed save then acts like Cancel: nothing is unloaded and Modified stays 1.
  Files(*app).failHook = [](WriteStep) { return ENOSPC; };
  host.answers = {Answer::Yes};
  mnuFileExit_Click(*app);
  Files(*app).failHook = nullptr;
  EXPECT_EQ(host.MessageTexts(),
            (std::vector<std::string>{kSaveQuestion, "データファイルを保存できませんでした。 28"}));
  EXPECT_EQ(unloads, 0);
  EXPECT_TRUE(m.IsLoaded());
  EXPECT_EQ(s.Modified, 1);
}

}  // namespace
}  // namespace krv::test
