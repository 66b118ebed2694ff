// Saves in a folder that refuses new files write the data file in place; the
// new image goes whole into a private recovery copy first, which the next
// open offers only for the file it was made for, in the state it was made in.
// Killed saves (a real kill -9 of a saving process) lose no class.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <random>

#include "data_file_fixture.h"
#include "files/messages.h"
#include "files/paths.h"
#include "files/recovery.h"
#include "killed_saves.h"
#include "ui/regular_file.h"

namespace krv::test {
namespace {

// The question for a file that the interrupted save left intact.
const std::string kOffer =
    "このデータファイルは前回の保存が途中で中断されています。\n"
    "データファイルは前回の内容のままです（中断した保存は何も書き込んでいません）。\n"
    "保存しようとした内容が回復用のコピーに残っています。\n"
    "回復用のコピーを開きますか？（「いいえ」で前回の内容のまま開きます）\n"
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
  // The new image the copy holds.
  std::string CopyImage() {
    std::string image;
    EXPECT_EQ(ReadRecoveryImage(host, path, image), 0);
    return image;
  }
  // The names in the state folder and in the data file's folder that a safe
  // write's temporary copies have.
  std::vector<std::string> Temps() const {
    std::vector<std::string> found;
    for (const auto& folder : {dir, RecoveryFolder()}) {
      if (!std::filesystem::exists(folder)) continue;
      for (const auto& e : std::filesystem::directory_iterator(folder))
        if (e.path().filename().string().find(".krv-save-") != std::string::npos) found.push_back(e.path());
    }
    return found;
  }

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
      copied = CopyImage();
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
  // The write got half way: the longer new image over the start of the old.
  std::string damaged = ReadFile(path);
  const std::string image = CopyImage();
  damaged.replace(0, damaged.size() / 2, image.substr(0, damaged.size() / 2));
  WriteFile(path, damaged);
  host.answers = {ui::Answer::Yes};
  ASSERT_EQ(Load(path), 1);
  EXPECT_EQ(LoadedGeneration(), 5);
}

TEST_F(RecoveryTest, ACopyThatDoesNotReadIsRemovedWithAMessageAndTheFileOpens) {
  KilledAfterTheCopy(3);
  const std::string copy = ReadFile(Copy());
  const std::size_t imageSize = CopyImage().size();
  // The new image cut short (its counts run past it into the old content),
  // or of another version; the rest of the copy is whole.
  std::string cut = copy, earlier = copy;
  for (std::size_t i = imageSize - 3000; i < imageSize; ++i) cut[i] = '\xFF';
  earlier.replace(2, 6, "KRV100");
  for (const std::string& bad : {cut, earlier}) {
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
  WriteFile(path, CopyImage());  // the write in place had ended
  ASSERT_EQ(Load(path), 1);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_FALSE(CopyThere());
  EXPECT_EQ(LoadedGeneration(), 3);
}

TEST_F(RecoveryTest, ATemporaryCopyLeftByAKilledWriteOfTheCopyGoesAtTheNextOpen) {
  // A save killed while it wrote the recovery copy itself.
  Mark(2);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Files(*app).failHook = [this](WriteStep at) {
      if (at == WriteStep::CreateTemp) return EACCES;
      if (at == WriteStep::RecoveryCopy) {
        // The copy's own temporary file, whole and unflushed, as the kill leaves it.
        std::filesystem::create_directories(RecoveryFolder());
        WriteFile(
            FolderOf(RecoveryCopyPath(host, path)) + "." + NameOf(RecoveryCopyPath(host, path)) + ".krv-save-AbC123",
            std::string(100000, 'c'));
        ::_exit(0);
      }
      return 0;
    };
    SaveData(*app);
    ::_exit(1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  Files(*app).failHook = nullptr;
  ASSERT_EQ(Temps().size(), 1u);
  CloseDataFile(*app);
  ASSERT_EQ(Load(path), 1);
  EXPECT_TRUE(Temps().empty());
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(RecoveryTest, WithoutXdgStateHomeTheCopyIsInTheHomeFolder) {
  std::string escaped;
  for (char c : path) escaped += c == '/' ? std::string("%2F") : std::string(1, c);
  host.environment = {{"HOME", Path("home")}, {"XDG_STATE_HOME", "relative/is/no/state/folder"}};
  EXPECT_EQ(Copy(), Path("home") + "/.local/state/KRV/" + escaped);
  host.environment = {};
  EXPECT_EQ(Copy(), "");
}

// What the open does with a copy, by what the file is next to it: the old
// content the copy was to replace, the copy's new image, a mix of the two,
// changed since by someone else, another file at the name, or no file.
enum class FileState { Old, New, Mix, ChangedSince, AnotherFile, Gone };
struct FileStateCase {
  const char* name;
  FileState state;
  enum { Ask, AskDamaged, None, SetAside, LoadFails } open;
  int yesGives;  // the generation opened when the teacher answers Yes
  int noGives;   // ... and No (-1: the file does not open whole)
};
void PrintTo(const FileStateCase& c, std::ostream* os) { *os << c.name; }

class FileStateTest : public RecoveryTest, public ::testing::WithParamInterface<FileStateCase> {
 protected:
  // Puts the file in the state of the case, next to the copy of generation 3.
  void Make(FileState state, const std::string& old) {
    const std::string image = CopyImage();
    switch (state) {
      case FileState::Old: break;
      case FileState::New: WriteFile(path, image); break;
      case FileState::Mix: {
        // The write got two thirds of the way before the kill.
        std::string mix = old;
        mix.resize(std::max(old.size(), image.size()));
        mix.replace(0, image.size() * 2 / 3, image.substr(0, image.size() * 2 / 3));
        WriteFile(path, mix);
        break;
      }
      case FileState::ChangedSince: {
        // A colleague, with a state folder of their own, opens the file and
        // saves newer marks into it, in place as well.
        const std::string own = host.environment["XDG_STATE_HOME"];
        host.environment["XDG_STATE_HOME"] = Path("colleague");
        ASSERT_EQ(Load(path), 1);
        Mark(7);
        RefuseNewFiles();
        ASSERT_EQ(SaveData(*app), 1);
        Files(*app).failHook = nullptr;
        CloseDataFile(*app);
        host.environment["XDG_STATE_HOME"] = own;
        break;
      }
      case FileState::AnotherFile:
        // Another file with the very bytes of the old one is put at the name.
        WriteFile(path + ".x", old);
        std::filesystem::rename(path + ".x", path);
        break;
      case FileState::Gone: std::filesystem::remove(path); break;
    }
  }
};

TEST_P(FileStateTest, TheOpenOffersTheCopyOnlyForTheFileItWasMadeFor) {
  const FileStateCase& c = GetParam();
  const std::string old = ReadFile(path);
  const std::string aside = RecoveryFolder().string() + "/c-中断した保存.KRV";
  const bool asks = c.open == FileStateCase::Ask || c.open == FileStateCase::AskDamaged;
  for (ui::Answer answer : {ui::Answer::Yes, ui::Answer::No}) {
    SCOPED_TRACE(answer == ui::Answer::Yes ? "Yes" : "No");
    KilledAfterTheCopy(3);
    Make(c.state, old);
    if (asks) host.answers = {answer};
    host.messages.clear();
    const int loaded = Load(path);

    std::vector<std::string> said;
    if (asks) said = {AskRecoveryText(SavedFile::Data, c.open == FileStateCase::AskDamaged, path)};
    if (c.open == FileStateCase::SetAside) said = {CopySetAsideText(SavedFile::Data, aside, path)};
    if (c.open == FileStateCase::LoadFails) said = {LoadFailedText(kStepOpen, path)};
    const int gives = answer == ui::Answer::Yes || !asks ? c.yesGives : c.noGives;
    // A damaged file opened as it is may not read, and says so next.
    std::vector<std::string> texts = host.MessageTexts();
    if (gives < 0 && texts.size() == 2 && texts[1].starts_with("データファイルを正常に読み込めません。"))
      texts.pop_back();
    EXPECT_EQ(texts, said);
    if (c.open == FileStateCase::LoadFails) {
      EXPECT_EQ(loaded, 0);
    } else if (gives >= 0) {
      EXPECT_EQ(loaded, 1);
      EXPECT_EQ(LoadedGeneration(), gives);
      if (asks && answer == ui::Answer::Yes) {
        EXPECT_EQ(s.Modified, 1);
      }
    } else {
      EXPECT_TRUE(loaded == 0 || LoadedGeneration() < 0) << "a damaged file opened as it is";
    }
    // Nothing of either save is lost: the copy stays while it may still be
    // wanted, or is set aside as a data file that opens.
    EXPECT_EQ(CopyThere(), asks || c.open == FileStateCase::LoadFails);
    if (c.open == FileStateCase::SetAside) {
      ASSERT_TRUE(std::filesystem::exists(aside));
      CloseDataFile(*app);
      host.messages.clear();
      ASSERT_EQ(Load(aside), 1);
      EXPECT_TRUE(host.messages.empty());
      EXPECT_EQ(LoadedGeneration(), 3);
      std::filesystem::remove(aside);
    }
    // Back to the first save, for the next answer.
    CloseDataFile(*app);
    std::filesystem::remove(Copy());
    std::filesystem::remove(path);
    WriteFile(path, old);
    ASSERT_EQ(Load(path), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    States, FileStateTest,
    ::testing::Values(FileStateCase{"Old", FileState::Old, FileStateCase::Ask, 3, 0},
                      FileStateCase{"New", FileState::New, FileStateCase::None, 3, 3},
                      FileStateCase{"Mix", FileState::Mix, FileStateCase::AskDamaged, 3, -1},
                      FileStateCase{"ChangedSince", FileState::ChangedSince, FileStateCase::SetAside, 7, 7},
                      FileStateCase{"AnotherFile", FileState::AnotherFile, FileStateCase::SetAside, 0, 0},
                      FileStateCase{"Gone", FileState::Gone, FileStateCase::LoadFails, 0, 0}),
    [](const ::testing::TestParamInfo<FileStateCase>& info) { return std::string(info.param.name); });

TEST_F(RecoveryTest, TheQuestionSaysWhenTheFileIsDamaged) {
  KilledAfterTheCopy(3);
  // The write got just past the first byte that changes.
  std::string mix = ReadFile(path);
  const std::string image = CopyImage();
  std::size_t at = 0;
  while (mix[at] == image[at]) ++at;
  mix.replace(0, at + 1, image.substr(0, at + 1));
  WriteFile(path, mix);
  host.answers = {ui::Answer::Yes};
  ASSERT_EQ(Load(path), 1);
  EXPECT_EQ(host.MessageTexts(),
            std::vector<std::string>{"このデータファイルは前回の保存が途中で中断されています。\n"
                                     "データファイルは前回の内容と保存しようとした内容が混ざって壊れています。"
                                     "そのまま使うと壊れた内容になります。\n"
                                     "保存しようとした内容が回復用のコピーに残っています。\n"
                                     "回復用のコピーを開きますか？（「いいえ」で壊れたファイルをそのまま開きます）\n"
                                     "FileName : " +
                                     path});
}

TEST_F(RecoveryTest, ACopyNotOfTheFileIsSetAsideAlsoBySaveAndNeverWrittenOver) {
  KilledAfterTheCopy(3);
  // Another class is put at the name, opened with no question and saved in
  // place: its own copy must not take the place of the one set aside.
  WriteFile(path + ".x", ReadFile(path));
  std::filesystem::rename(path + ".x", path);
  ASSERT_EQ(OpenDataFile(*app, path, false), 0);
  Mark(4);
  RefuseNewFiles();
  host.messages.clear();
  ASSERT_EQ(SaveData(*app), 1);
  const std::string aside = RecoveryFolder().string() + "/c-中断した保存.KRV";
  EXPECT_EQ(host.MessageTexts(),
            std::vector<std::string>{"このデータファイルには前回中断した保存の回復用のコピーがありますが、"
                                     "データファイルはその後変更されたか、別のファイルに置き換えられています。\n"
                                     "データファイルはそのまま使い、回復用のコピーは次の名前で残しました。\n" +
                                     aside + "\nFileName : c.KRV"});
  EXPECT_FALSE(CopyThere());
  CloseDataFile(*app);
  ASSERT_EQ(Load(aside), 1);
  EXPECT_EQ(LoadedGeneration(), 3);
}

// A state folder that is not the teacher's own (another user's, or one that
// others may write) gives no copy and takes none: an in-place save fails
// with a message naming the folder, and the file stays as it was.
TEST_F(RecoveryTest, AStateFolderThatIsNotTheTeachersOwnIsRefused) {
  KilledAfterTheCopy(3);
  const std::string folder = RecoveryFolder().string();
  std::vector<std::function<void()>> spoil = {[&] { ::chmod(folder.c_str(), 0777); },
                                              [&] { ::chmod(folder.c_str(), 0720); },
                                              [&] { ::chmod(Path("state").c_str(), 0777); }};
  if (::geteuid() == 0) spoil.push_back([&] { ASSERT_EQ(::chown(folder.c_str(), 65534, 65534), 0); });
  for (std::size_t i = 0; i < spoil.size(); ++i) {
    SCOPED_TRACE(i);
    spoil[i]();
    host.messages.clear();
    ASSERT_EQ(Load(path), 1);
    EXPECT_TRUE(host.messages.empty()) << "no copy offered";
    EXPECT_EQ(LoadedGeneration(), 0);
    const std::string before = ReadFile(path);
    Mark(5);
    RefuseNewFiles();
    EXPECT_EQ(SaveData(*app), 0);
    EXPECT_EQ(
        host.MessageTexts(),
        std::vector<std::string>{"回復用のコピーを置くフォルダが他のユーザーのものか、他のユーザーも書き込めるため、"
                                 "ファイルをそのまま書き換えて保存することはできません。\nFolder : " +
                                 folder + "/"});
    EXPECT_EQ(ReadFile(path), before);
    Files(*app).failHook = nullptr;
    ASSERT_EQ(::chmod(folder.c_str(), 0700), 0);
    ASSERT_EQ(::chmod(Path("state").c_str(), 0700), 0);
    ASSERT_EQ(::chown(folder.c_str(), ::geteuid(), ::getegid()), 0);
  }
  // Its own again, the folder's copy is offered.
  host.answers = {ui::Answer::Yes};
  ASSERT_EQ(Load(path), 1);
  EXPECT_EQ(LoadedGeneration(), 3);
}

// A child process saves a class of 600 in place again and again, each save
// on the next generation of marks, and is killed with SIGKILL at a random moment: a
// random time after it began one of its first writes in place (every third
// kill: of its recovery copies), so that most kills land inside the write. Then the file is opened as the teacher
// would, taking the recovery copy when it is offered. Every time, the whole class must open, all on one generation; the
// question must say whether the file is intact (then No opens it whole) or a mix, and no temporary copy may be left
// behind by the open.
TEST_F(RecoveryTest, KillsDuringSavesInPlaceLoseNoClass) {
  const char* asked = std::getenv("KRV_RECOVERY_KILLS");
  const int kills = asked ? std::atoi(asked) : 30;
  std::mt19937 random(std::random_device{}());
  int lost = 0, offered = 0, intact = 0, mixed = 0, mixedWhole = 0, notTheFile = 0, tempsByKills = 0, tempsLeft = 0;
  for (; students < kMaxStudents; ++students) AddStudent(2, 1, students, "生徒");
  Mark(0);
  ASSERT_EQ(SaveData(*app), 1);
  const std::string firstSave = ReadFile(path);
  for (int k = 0; k < kills; ++k) {
    KillASavingChild(*app, random, k % 3 == 2 ? WriteStep::RecoveryCopy : WriteStep::WriteInPlace, k % 2 ? 3000 : 300,
                     [&](int generation) {
                       Mark(generation);
                       SaveData(*app);
                     });

    host.messages.clear();
    tempsByKills += !Temps().empty();
    int held = -1;
    ASSERT_EQ(ui::OpenRegularFile(path, O_RDONLY, held), 0);
    const CopyState state = ExamineRecoveryCopy(host, path, held);
    ::close(held);
    notTheFile += state == CopyState::Other;
    if (state == CopyState::Old || state == CopyState::Mixed) {
      // No first: the file as it is, as the question says it is.
      (state == CopyState::Old ? intact : mixed) += 1;
      host.answers = {ui::Answer::No};
      const bool whole = Load(path) == 1 && LoadedGeneration() >= 0;
      EXPECT_EQ(host.MessageTexts().at(0), AskRecoveryText(SavedFile::Data, state == CopyState::Mixed, path));
      EXPECT_TRUE(whole || state == CopyState::Mixed) << "an intact file opens whole";
      mixedWhole += state == CopyState::Mixed && whole;
      host.messages.clear();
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
    tempsLeft += !Temps().empty();
    for (const std::string& temp : Temps()) std::filesystem::remove(temp);
  }
  std::printf(
      "%d kills during saves in place: %d classes lost, %d recovered from the copy (%d intact, %d mixed, "
      "%d of them read with No), %d copies not of the file, %d kills left a temporary copy, %d opens kept one\n",
      kills, lost, offered, intact, mixed, mixedWhole, notTheFile, tempsByKills, tempsLeft);
  EXPECT_EQ(lost, 0);
  EXPECT_EQ(notTheFile, 0);
  EXPECT_EQ(tempsLeft, 0);
}

}  // namespace
}  // namespace krv::test
