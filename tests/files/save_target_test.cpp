// A save writes only into the file that was opened: a name that another user
// has pointed elsewhere, or a file that may not be written, is refused with a
// message naming the file, and nothing is written or closed; Save As works.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "file_menu_fixture.h"

namespace krv::test {
namespace {

namespace fs = std::filesystem;

const std::string kReplaced =
    "データファイルが開いたときのファイルではなくなっているため、保存できません。\nFileName : ";
const std::string kReadOnly = "データファイルに書き込めないため、保存できません。\nFileName : ";

class SaveTargetTest : public FileMenuTest {
 protected:
  // Runs `body` as a user that file modes bind: as it stands, or, for the
  // administrator, in a child process that has become "nobody".
  void AsOrdinaryUser(const std::function<void()>& body) {
    if (::geteuid() != 0) {
      body();
      return;
    }
    ASSERT_EQ(::chmod(dir.c_str(), 0777), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
      body();
      ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the ordinary user's part failed";
  }
};

TEST_F(SaveTargetTest, ANameNowReferringToAnotherFileIsRefusedAndBothStayUntouched) {
  struct Case {
    const char* what;
    std::function<void(const std::string& path, const std::string& victim)> swap;
  };
  const Case cases[] = {
      {"a link to another file",
       [](auto& path, auto& victim) {
         fs::remove(path);
         fs::create_symlink(victim, path);
       }},
      {"another file renamed over it",
       [](auto& path, auto&) {
         WriteFile(path + ".x", "another user's file");
         fs::rename(path + ".x", path);
       }},
      {"no file at all", [](auto& path, auto&) { fs::remove(path); }},
  };
  const std::string victim = Path("victim.txt");
  for (const Case& c : cases) {
    WriteFile(victim, "the teacher's other file");
    const std::string path = SavedSheet("c.KRV", {"生徒"});
    c.swap(path, victim);
    const auto before = fs::symlink_status(path).type();
    const std::string there = ReadFile(path);
    AddStudent(1, 1, 2, "追加");
    s.Modified = 1;
    host.messages.clear();
    EXPECT_EQ(SaveData(*app), 0) << c.what;
    EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{kReplaced + "c.KRV"}) << c.what;
    EXPECT_EQ(ReadFile(victim), "the teacher's other file") << c.what;
    EXPECT_EQ(fs::symlink_status(path).type(), before) << c.what;
    EXPECT_EQ(ReadFile(path), there) << c.what;
    EXPECT_EQ(s.Modified, 1);
    EXPECT_EQ(s.DataFileNo, 1) << "nothing is closed";

    // Save As writes the sheet to a newly chosen file.
    host.messages.clear();
    fs::remove(Path("d.KRV"));
    EXPECT_EQ(SaveAs(Path("d.KRV")), 1) << c.what;
    EXPECT_TRUE(host.messages.empty());
    CloseDataFile(*app);
    fs::remove(path);
    s.RowIdx[0] = 0;
  }
}

TEST_F(SaveTargetTest, AFileOpenedThroughALinkIsSavedThroughIt) {
  const std::string target = OtherFile("real.KRV", {"生徒"});
  const std::string link = Path("link.KRV");
  fs::create_symlink(target, link);
  ASSERT_EQ(Load(link), 1);
  AddStudent(1, 1, 2, "追加");
  ASSERT_EQ(SaveData(*app), 1);
  EXPECT_TRUE(fs::is_symlink(link));
  ASSERT_EQ(Load(target), 1);
  EXPECT_EQ(s.RowIdx[0], 2);
}

TEST_F(SaveTargetTest, ALinkNowLeadingToAnotherFileIsRefusedAndSaveAsWorks) {
  const std::string other = OtherFile("other.KRV", {"別の組"});
  const std::string target = OtherFile("real.KRV", {"生徒"});
  const std::string link = Path("c.KRV");
  fs::create_symlink(target, link);
  ASSERT_EQ(Load(link), 1);
  AddStudent(1, 1, 2, "追加");
  s.Modified = 1;
  const std::string before = ReadFile(other), real = ReadFile(target);
  for (const std::string& to : {other, Path("nowhere.KRV")}) {
    fs::remove(link);
    fs::create_symlink(to, link);
    host.messages.clear();
    EXPECT_EQ(SaveData(*app), 0) << to;
    EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{kReplaced + link}) << to;
    EXPECT_EQ(ReadFile(other), before);
    EXPECT_EQ(ReadFile(target), real);
    EXPECT_FALSE(fs::exists(Path("nowhere.KRV")));
    EXPECT_EQ(s.DataFileNo, 1) << "nothing is closed";
  }
  // The link led back to the file that was read: the save goes there.
  fs::remove(link);
  fs::create_symlink(target, link);
  ASSERT_EQ(SaveData(*app), 1);
  EXPECT_EQ(ReadFile(other), before);
  EXPECT_EQ(SaveAs(Path("d.KRV")), 1);
}

TEST_F(SaveTargetTest, AReadOnlyFileOpensAndSaveOntoItIsRefused) {
  const std::string path = OtherFile("r.KRV", {"生徒一", "生徒二"});
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  const std::string before = ReadFile(path);
  AsOrdinaryUser([&] {
    ASSERT_EQ(Load(path), 1);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(s.RowIdx[0], 2);
    EXPECT_EQ(s.DataFileNo, 1);
    AddStudent(1, 1, 3, "追加");
    s.Modified = 1;
    for (int tries = 0; tries < 2; ++tries) {
      host.messages.clear();
      EXPECT_EQ(SaveData(*app), 0);
      EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{kReadOnly + path});
    }
    EXPECT_EQ(ReadFile(path), before);
    EXPECT_EQ(s.Modified, 1);
    // Save As onto a new name works; onto another read-only file it does not.
    EXPECT_EQ(SaveAs(Path("copy.KRV")), 1);
    host.messages.clear();
    EXPECT_EQ(SaveAs(path), 0);
    EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{kReadOnly + "r.KRV"});
  });
  EXPECT_EQ(ReadFile(path), before);
}

}  // namespace
}  // namespace krv::test
