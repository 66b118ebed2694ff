// Saves in a folder that refuses new files write the data file in place; the
// new image goes whole into a private recovery copy first, which the next
// open offers. Killed saves (a real kill -9 of a saving process) lose no class.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <random>

#include "data_file_fixture.h"
#include "files/paths.h"
#include "files/recovery.h"

namespace krv::test {
namespace {

const std::string kOffer =
    "このデータファイルは前回の保存が途中で中断されています。\n"
    "保存しようとした内容が回復用のコピーに残っています。\n"
    "回復用のコピーを開きますか？（「いいえ」でファイルをそのまま開きます）\n"
    "FileName : ";

class RecoveryTest : public DataFileTest {
 protected:
  std::string path;
  int students = 40;

  void SetUp() override {
    DataFileTest::SetUp();
    for (int i = 1; i <= students; ++i) AddStudent(1, 1, i, "生徒" + std::to_string(i));
    Mark(0);
    path = Path("c.KRV");
    ASSERT_EQ(SaveAs(path), 1);
    host.messages.clear();
  }

  // Every student's first mark is `generation`; odd generations carry long
  // memos, so that the file's length changes between them.
  void Mark(int generation) {
    for (int i = 1; i <= s.RowIdx[0]; ++i) {
      StudentRec& st = s.Student[s.RowIdx[i]];
      st.Score[0][0][1] = static_cast<float>(generation);
      st.Memo = generation % 2 ? std::string(60, 'm') + std::to_string(generation) : "";
    }
  }
  // The generation every student of the loaded sheet is on; -1 when the
  // roster is not whole or the students are on different ones.
  int LoadedGeneration() const {
    if (s.RowIdx[0] != students) return -1;
    const float g = s.Student[1].Score[0][0][1];
    for (int i = 1; i <= students; ++i) {
      const StudentRec& st = s.Student[i];
      const bool longMemo = static_cast<int>(g) % 2 != 0;
      if (st.Score[0][0][1] != g || st.Memo.empty() == longMemo) return -1;
    }
    return static_cast<int>(g);
  }

  // The folder refuses new files from now on; `err` fails `failing` too.
  void RefuseNewFiles(WriteStep failing = WriteStep::CreateTemp, int err = 0) {
    Files(*app).failHook = [failing, err](WriteStep at) {
      if (at == WriteStep::CreateTemp) return EACCES;
      return at == failing ? err : 0;
    };
  }

  std::string Copy() { return RecoveryCopyPath(host, path); }
  bool CopyThere() { return std::filesystem::exists(Copy()); }

  // A save in place killed right after its recovery copy was written.
  void KilledAfterTheCopy(int generation) {
    Mark(generation);
    Files(*app).failHook = [](WriteStep at) {
      if (at == WriteStep::CreateTemp) return EACCES;
      if (at == WriteStep::WriteInPlace) ::_exit(0);
      return 0;
    };
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      SaveData(*app);
      ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(CopyThere());
    Files(*app).failHook = nullptr;
    CloseDataFile(*app);
  }
};

TEST_F(RecoveryTest, TheCopyHoldsTheNewImageBeforeTheFileIsTouchedAndGoesAfterward) {
  std::string copied;
  mode_t mode = 0;
  Mark(1);
  Files(*app).failHook = [&](WriteStep at) {
    if (at == WriteStep::CreateTemp) return EACCES;
    if (at == WriteStep::WriteInPlace) {
      copied = ReadFile(Copy());
      struct stat st {};
      if (::stat(Copy().c_str(), &st) == 0) mode = st.st_mode & 0777;
    }
    return 0;
  };
  ASSERT_EQ(SaveData(*app), 1);
  EXPECT_EQ(FirstDifference(copied, ReadFile(path)), "same");
  EXPECT_EQ(mode, 0600u);
  EXPECT_FALSE(CopyThere());
  // Named after the file it belongs to.
  EXPECT_NE(Copy().find(NameOf(path)), std::string::npos);
  EXPECT_EQ(FolderOf(Copy()), RecoveryFolder().string() + "/");
}

TEST_F(RecoveryTest, AFailedWriteInPlaceKeepsTheCopyOnlyWhenTheFileMayBeDamaged) {
  Mark(1);  // longer: the space is reserved first
  RefuseNewFiles(WriteStep::Reserve, ENOSPC);
  EXPECT_EQ(SaveData(*app), 0);
  EXPECT_FALSE(CopyThere()) << "the file was not touched";

  ASSERT_EQ(OpenDataFile(*app, path, false), 0);
  RefuseNewFiles(WriteStep::Cut, EIO);
  EXPECT_EQ(SaveData(*app), 0);
  EXPECT_EQ(host.MessageTexts().back(), "データファイルを保存できませんでした。 5");
  EXPECT_TRUE(CopyThere());
}

TEST_F(RecoveryTest, NoCopyNoWriteInPlace) {
  // The state folder cannot be made: the file stays as it was.
  WriteFile(Path("state"), "a file, not a folder");
  const std::string before = ReadFile(path);
  Mark(2);
  RefuseNewFiles();
  EXPECT_EQ(SaveData(*app), 0);
  EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{"データファイルを保存できませんでした。 20"});
  EXPECT_EQ(FirstDifference(ReadFile(path), before), "same");
}

TEST_F(RecoveryTest, OpeningOffersTheCopyAndYesOpensTheRecoveredSheet) {
  KilledAfterTheCopy(3);
  host.answers = {ui::Answer::Yes};
  s.Modified = 0;
  ASSERT_EQ(Load(path), 1);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, kOffer + path);
  EXPECT_EQ(host.messages[0].buttons, ui::Buttons::YesNo);
  EXPECT_EQ(host.messages[0].title, "KRV");
  EXPECT_EQ(LoadedGeneration(), 3);
  EXPECT_EQ(s.Modified, 1) << "the recovered sheet is not in the file yet";
  EXPECT_EQ(s.DataFileNo, 1);
  // The next save writes it into the file and the copy goes.
  ASSERT_EQ(SaveData(*app), 1);
  EXPECT_FALSE(CopyThere());
  CloseDataFile(*app);
  InitData(*app, 0);
  ASSERT_EQ(Load(path), 1);
  EXPECT_EQ(LoadedGeneration(), 3);
}

TEST_F(RecoveryTest, NoOpensTheFileAndTheCopyStaysUntilTheFileIsSaved) {
  KilledAfterTheCopy(3);
  host.answers = {ui::Answer::No};
  ASSERT_EQ(Load(path), 1);
  EXPECT_EQ(LoadedGeneration(), 0);
  EXPECT_TRUE(CopyThere());
  host.answers = {ui::Answer::No};
  ASSERT_EQ(Load(path), 1);
  ASSERT_EQ(SaveData(*app), 1);
  EXPECT_FALSE(CopyThere());
}

TEST_F(RecoveryTest, ACopyIsOfferedAlsoWhenTheFileDoesNotRead) {
  KilledAfterTheCopy(5);
  std::string damaged = ReadFile(path);
  damaged.resize(damaged.size() / 2);
  WriteFile(path, damaged);
  host.answers = {ui::Answer::Yes};
  ASSERT_EQ(Load(path), 1);
  EXPECT_EQ(LoadedGeneration(), 5);
}

TEST_F(RecoveryTest, ACopyThatDoesNotReadIsRemovedWithAMessageAndTheFileOpens) {
  KilledAfterTheCopy(3);
  std::string copy = ReadFile(Copy());
  for (const std::string& bad : {copy.substr(0, copy.size() - 100), std::string("KRV100 and more")}) {
    WriteFile(Copy(), bad);
    host.messages.clear();
    host.answers = {ui::Answer::Yes};
    ASSERT_EQ(Load(path), 1);
    EXPECT_EQ(host.MessageTexts(),
              (std::vector<std::string>{kOffer + path,
                                        "回復用のコピーを正常に読み込めないため、削除しました。\nFileName : " + path}));
    EXPECT_FALSE(CopyThere());
    EXPECT_EQ(LoadedGeneration(), 0);
  }
}

TEST_F(RecoveryTest, ACopyOfTheFilesOwnBytesGoesWithoutAQuestion) {
  KilledAfterTheCopy(3);
  WriteFile(path, ReadFile(Copy()));  // the write in place had ended
  ASSERT_EQ(Load(path), 1);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_FALSE(CopyThere());
  EXPECT_EQ(LoadedGeneration(), 3);
}

TEST_F(RecoveryTest, WithoutXdgStateHomeTheCopyIsInTheHomeFolder) {
  std::string escaped;
  for (char c : path) escaped += c == '/' ? std::string("%2F") : std::string(1, c);
  host.environment = {{"HOME", Path("home")}, {"XDG_STATE_HOME", "relative/is/no/state/folder"}};
  EXPECT_EQ(Copy(), Path("home") + "/.local/state/KRV/" + escaped);
  host.environment = {};
  EXPECT_EQ(Copy(), "");
}

// A child process saves a class of 600 in place again and again, each save
// on the next generation of marks, and is killed with SIGKILL at a random moment: a
// random time after it began one of its first writes in place, so that most
// kills land inside the write. Then the file is opened as the teacher would,
// taking the recovery copy when it is offered. Every time, the whole class
// must open, all on one generation.
TEST_F(RecoveryTest, KillsDuringSavesInPlaceLoseNoClass) {
  const char* asked = std::getenv("KRV_RECOVERY_KILLS");
  const int kills = asked ? std::atoi(asked) : 30;
  std::mt19937 random(std::random_device{}());
  int lost = 0, offered = 0;
  for (; students < kMaxStudents; ++students) AddStudent(2, 1, students, "生徒");
  Mark(0);
  ASSERT_EQ(SaveData(*app), 1);
  const std::string firstSave = ReadFile(path);
  for (int k = 0; k < kills; ++k) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(ready[0]);
      Files(*app).failHook = [&](WriteStep at) {
        if (at == WriteStep::CreateTemp) return EACCES;
        if (at == WriteStep::WriteInPlace && ::write(ready[1], "w", 1) != 1) ::_exit(2);
        return 0;
      };
      for (int generation = 1;; ++generation) {
        Mark(generation);
        SaveData(*app);
      }
    }
    ::close(ready[1]);
    char c;
    for (int writes = std::uniform_int_distribution<int>(1, 3)(random); writes > 0; --writes)
      ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ::usleep(std::uniform_int_distribution<unsigned>(0, k % 2 ? 3000 : 300)(random));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::close(ready[0]);

    host.messages.clear();
    if (CopyThere() && ReadFile(Copy()) != ReadFile(path)) {
      host.answers = {ui::Answer::Yes};
      ++offered;
    }
    if (Load(path) != 1 || LoadedGeneration() < 0) {
      // Counted, and the class put back, so that each kill counts alone.
      ++lost;
      WriteFile(path, firstSave);
      host.answers.clear();
      std::filesystem::remove(Copy());
      ASSERT_EQ(Load(path), 1);
    }
    EXPECT_TRUE(host.answers.empty());
  }
  std::printf("%d kills during saves in place: %d classes lost, %d recovered from the copy\n", kills, lost, offered);
  EXPECT_EQ(lost, 0);
}

}  // namespace
}  // namespace krv::test
