// Binders written in place are as safe as data files: a recovery copy first,
// offered back at the next open only for the binder it was made for, and a
// binder that is no longer the file opened is refused by name.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "data_file_fixture.h"
#include "files/binder.h"
#include "files/binder_file.h"
#include "files/messages.h"
#include "files/recovery.h"
#include "killed_saves.h"
#include "ui/regular_file.h"

namespace krv::test {
namespace {

class BinderRecoveryTest : public DataFileTest {
 protected:
  std::string binder;

  void SetUp() override {
    DataFileTest::SetUp();
    s.Head.BindFlag = 1;
    s.Head.BindName = "class.BND";
    binder = Path("class.BND");
    WriteFile(binder, BuildBinderImage({"a.KRV"}));
    DispBinder(*app);
    ASSERT_EQ(s.BindFileNo, 1);
  }

  // Appends `name` in place (the folder refuses new files); the child doing
  // it dies as the write into the binder begins.
  void KilledAppending(const std::string& name) {
    s.DataFileName = name;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Files(*app).failHook = [](WriteStep at) {
        if (at == WriteStep::CreateTemp) return EACCES;
        if (at == WriteStep::WriteInPlace) ::_exit(0);
        return 0;
      };
      SaveBinder(*app);
      ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    CloseBinderFile(*app);
  }
  std::string Copy() { return RecoveryCopyPath(host, binder); }
  std::vector<std::string> ListItems() const { return m.cmbBinder.List(); }
};

TEST_F(BinderRecoveryTest, ABinderSaveCutShortIsOfferedBackAtTheNextOpen) {
  const std::string old = ReadFile(binder), full = BuildBinderImage({"a.KRV", "n.KRV"});
  struct Case {
    const char* what;
    std::string file;  // what the binder holds after the kill
    bool mixed;
  };
  // The count written, the new entry not yet: read as it is, the binder
  // would list an empty name.
  std::string mix = full.substr(0, 14) + old.substr(14) + std::string(full.size() - old.size(), '\0');
  for (const Case& c : {Case{"intact", old, false}, Case{"mixed", mix, true}}) {
    for (ui::Answer answer : {ui::Answer::No, ui::Answer::Yes}) {
      SCOPED_TRACE(c.what);
      KilledAppending("n.KRV");
      ASSERT_TRUE(std::filesystem::exists(Copy()));
      WriteFile(binder, c.file);
      host.messages.clear();
      host.answers = {answer};
      DispBinder(*app);
      ASSERT_FALSE(host.messages.empty());
      EXPECT_EQ(host.messages[0].text, AskRecoveryText(SavedFile::Binder, c.mixed, "class.BND"));
      if (answer == ui::Answer::Yes) {
        EXPECT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(ReadFile(binder), full);
        EXPECT_EQ(ListItems(), (std::vector<std::string>{"a.KRV", "n.KRV", "<追加作成>"}));
        EXPECT_FALSE(std::filesystem::exists(Copy()));
      } else {
        EXPECT_EQ(ReadFile(binder), c.file);
        EXPECT_TRUE(std::filesystem::exists(Copy()));
      }
      CloseBinderFile(*app);
      WriteFile(binder, old);
      std::filesystem::remove(Copy());
    }
  }
  // The copy of a binder that was replaced since is set aside, not offered.
  KilledAppending("n.KRV");
  WriteFile(binder + ".x", BuildBinderImage({"x.KRV"}));
  std::filesystem::rename(binder + ".x", binder);
  host.messages.clear();
  DispBinder(*app);
  const std::string aside = RecoveryFolder().string() + "/class-中断した保存.BND";
  EXPECT_EQ(host.MessageTexts(),
            std::vector<std::string>{"このバインダには前回中断した保存の回復用のコピーがありますが、"
                                     "バインダはその後変更されたか、別のファイルに置き換えられています。\n"
                                     "バインダはそのまま使い、回復用のコピーは次の名前で残しました。\n" +
                                     aside + "\nFileName : class.BND"});
  EXPECT_EQ(ListItems(), (std::vector<std::string>{"x.KRV", "<追加作成>"}));
  EXPECT_EQ(ReadFile(aside).substr(0, full.size()), full);
}

TEST_F(BinderRecoveryTest, ABinderNoLongerTheFileOpenedIsRefusedByName) {
  WriteFile(binder + ".x", BuildBinderImage({"x.KRV"}));
  std::filesystem::rename(binder + ".x", binder);
  s.DataFileName = "n.KRV";
  EXPECT_EQ(SaveBinder(*app), 0);
  EXPECT_EQ(LastMessage(),
            "バインダが開いたときのファイルではなくなっているため、保存できません。\nFileName : class.BND");
  EXPECT_EQ(ReadFile(binder), BuildBinderImage({"x.KRV"}));
}

// A child appends file after file to the binder in place and is killed with
// SIGKILL at a random moment inside one of its writes. Then the binder is
// opened as the teacher would, taking the copy when it is offered: it must
// list the files appended, in order, and never an empty name.
TEST_F(BinderRecoveryTest, KillsDuringBinderSavesInPlaceLeaveNoBinderSilentlyWrong) {
  const char* asked = std::getenv("KRV_RECOVERY_KILLS");
  const int kills = asked ? std::atoi(asked) : 30;
  std::mt19937 random(std::random_device{}());
  int wrong = 0, offered = 0;
  int states[5] = {};
  for (int k = 0; k < kills; ++k) {
    KillASavingChild(*app, random, WriteStep::WriteInPlace, k % 2 ? 300 : 30, [&](int i) {
      s.DataFileName = "f" + std::to_string(i) + ".KRV";
      SaveBinder(*app);
    });

    CloseBinderFile(*app);
    host.messages.clear();
    int held = -1;
    ASSERT_EQ(ui::OpenRegularFile(binder, O_RDONLY, held), 0);
    const CopyState state = ExamineRecoveryCopy(host, binder, held);
    ::close(held);
    const bool asks = state == CopyState::Old || state == CopyState::Mixed;
    ++states[static_cast<int>(state)];
    if (asks) {
      host.answers = {ui::Answer::Yes};
      ++offered;
    }
    DispBinder(*app);
    std::vector<std::string> expected = {"a.KRV"};
    for (std::size_t i = 1; i + 1 < ListItems().size(); ++i) expected.push_back("f" + std::to_string(i) + ".KRV");
    expected.push_back("<追加作成>");
    if (ListItems() != expected || host.messages.size() != (asks ? 1u : 0u) || !host.answers.empty()) {
      ++wrong;
      ADD_FAILURE() << "state " << static_cast<int>(state) << ", " << ListItems().size() << " items, "
                    << host.messages.size() << " messages"
                    << (host.messages.empty() ? "" : ": " + host.messages[0].text);
      host.answers.clear();
    }
    // Each kill counts alone.
    CloseBinderFile(*app);
    WriteFile(binder, BuildBinderImage({"a.KRV"}));
    std::filesystem::remove(Copy());
    DispBinder(*app);
  }
  std::printf(
      "%d kills during binder saves in place: %d binders wrong, %d recovered from the copy (%d intact, %d mixed), "
      "%d whole with their copy, %d without one\n",
      kills, wrong, offered, states[static_cast<int>(CopyState::Old)], states[static_cast<int>(CopyState::Mixed)],
      states[static_cast<int>(CopyState::Same)], states[static_cast<int>(CopyState::None)]);
  EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace krv::test
