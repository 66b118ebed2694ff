// Saving where the safe replace cannot be used, and the temporary copies of
// the safe replace: a full disk never cuts the file written in place, no old
// bytes stay behind its new end, and copies left by a killed save go away.
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "data_file_fixture.h"
#include "ui/text.h"

namespace krv::test {
namespace {

class SafeWriteTest : public DataFileTest {
 protected:
  // A saved sheet of `students` students, each with a memo naming them.
  std::string Saved(const std::string& name, int students) {
    for (int i = 1; i <= students; ++i) {
      const int slot = AddStudent(1, 1, i, "生徒" + std::to_string(i));
      s.Student[slot].Memo = "連絡メモ" + std::to_string(i);
    }
    const std::string path = Path(name);
    EXPECT_EQ(SaveAs(path), 1);
    host.messages.clear();
    return path;
  }

  // The folder refuses new files from now on; `also` may fail a later step.
  void RefuseNewFiles(WriteStep failing = WriteStep::CreateTemp, int err = 0) {
    Files(*app).failHook = [failing, err](WriteStep at) {
      if (at == WriteStep::CreateTemp) return EACCES;
      return at == failing ? err : 0;
    };
  }

  std::vector<std::string> HiddenFiles() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir))
      if (e.path().filename().string()[0] == '.') names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(SafeWriteTest, InPlaceSaveOfALongerSheetOnAFullDiskLeavesTheFileUntouched) {
  const std::string path = Saved("c.KRV", 3);
  const std::string before = ReadFile(path);
  for (int i = 4; i <= 40; ++i) AddStudent(1, 1, i, "追加");
  RefuseNewFiles(WriteStep::Reserve, ENOSPC);
  EXPECT_EQ(SaveData(*app), 0);
  EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{"データファイルを保存できませんでした。 28"});
  EXPECT_EQ(FirstDifference(ReadFile(path), before), "same");
}

TEST_F(SafeWriteTest, InPlaceSaveBeyondTheFileSizeLimitFailsBeforeAnyByteChanges) {
  // The system refuses the space for real: the file may not grow past 16 KiB
  // more than it holds, and the longer sheet needs far more.
  const std::string path = Saved("c.KRV", 3);
  const std::string before = ReadFile(path);
  for (int i = 4; i <= 40; ++i) AddStudent(1, 1, i, "追加");
  RefuseNewFiles();
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  rlimit small = old;
  small.rlim_cur = before.size() + 16384;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const int saved = SaveData(*app);
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(saved, 0);
  EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{"データファイルを保存できませんでした。 27"});
  EXPECT_EQ(FirstDifference(ReadFile(path), before), "same");
  Files(*app).failHook = nullptr;
  EXPECT_EQ(Load(path), 1);
  EXPECT_EQ(s.RowIdx[0], 3);
}

TEST_F(SafeWriteTest, InPlaceSaveOfAShorterSheetKeepsNoOldBytes) {
  const std::string path = Saved("c.KRV", 60);
  RefuseNewFiles();
  s.RowIdx[0] = 2;  // 58 students deleted
  ASSERT_EQ(SaveData(*app), 1);
  const std::string after = ReadFile(path);
  EXPECT_EQ(FirstDifference(after, BuildDataFileImage(s, std::vector<float>(2, 240))), "same");
  EXPECT_EQ(after.find(ui::ToCp932("連絡メモ3")), std::string::npos);
  EXPECT_TRUE(HiddenFiles().empty());

  // And a longer sheet again, in place, is whole.
  s.RowIdx[0] = 60;
  ASSERT_EQ(SaveData(*app), 1);
  Files(*app).failHook = nullptr;
  CloseDataFile(*app);
  EXPECT_EQ(Load(path), 1);
  EXPECT_EQ(s.RowIdx[0], 60);
  EXPECT_EQ(s.Student[60].Memo, "連絡メモ60");
}

TEST_F(SafeWriteTest, CopyLeftByAKilledSaveIsRemovedAtTheNextOpen) {
  const std::string path = Saved("c.KRV", 3);
  AddStudent(1, 1, 4, "追加");
  // A copy of the program killed while its copy is written.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Files(*app).failHook = [](WriteStep at) {
      if (at == WriteStep::Sync) ::_exit(0);
      return 0;
    };
    SaveData(*app);
    ::_exit(1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  const std::vector<std::string> left = HiddenFiles();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_TRUE(left[0].starts_with(".c.KRV.krv-save-")) << left[0];

  // Another file's copy, a copy held by a running save, and a name that is
  // not one of ours stay.
  WriteFile(Path(".d.KRV.krv-save-AAAAAA"), "x");
  WriteFile(Path(".c.KRV.krv-save-BBBBBB"), "x");
  WriteFile(Path(".c.KRV.XXXXXX"), "x");
  const int held = ::open(Path(".c.KRV.krv-save-BBBBBB").c_str(), O_RDONLY);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  CloseDataFile(*app);
  ASSERT_EQ(Load(path), 1);
  EXPECT_EQ(HiddenFiles(),
            (std::vector<std::string>{".c.KRV.XXXXXX", ".c.KRV.krv-save-BBBBBB", ".d.KRV.krv-save-AAAAAA"}));

  // Once no one holds it, the next save removes it too.
  ::close(held);
  ASSERT_EQ(SaveData(*app), 1);
  EXPECT_EQ(HiddenFiles(), (std::vector<std::string>{".c.KRV.XXXXXX", ".d.KRV.krv-save-AAAAAA"}));
}

TEST_F(SafeWriteTest, AFolderThatCannotBeFlushedAfterTheRenameIsAFailedSave) {
  const std::string path = Saved("c.KRV", 3);
  AddStudent(1, 1, 4, "追加");
  s.Modified = 1;
  Files(*app).failHook = [](WriteStep at) { return at == WriteStep::SyncFolder ? EIO : 0; };
  EXPECT_EQ(SaveData(*app), 0);
  EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{"データファイルを保存できませんでした。 5"});
  EXPECT_EQ(s.Modified, 1);
  EXPECT_TRUE(HiddenFiles().empty());
}

TEST_F(SafeWriteTest, TheCopyBeingWrittenIsLockedAgainstOtherCopies) {
  const std::string path = Saved("c.KRV", 3);
  int lockAnswer = 0;
  Files(*app).failHook = [&](WriteStep at) {
    if (at != WriteStep::Sync) return 0;
    const std::vector<std::string> names = HiddenFiles();
    if (names.size() != 1) return EIO;
    const int fd = ::open(Path(names[0]).c_str(), O_RDONLY);
    lockAnswer = ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
    ::close(fd);
    return 0;
  };
  ASSERT_EQ(SaveData(*app), 1);
  EXPECT_EQ(lockAnswer, EWOULDBLOCK);
  EXPECT_TRUE(HiddenFiles().empty());
}

}  // namespace
}  // namespace krv::test
