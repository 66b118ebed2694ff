// A file-size limit (ulimit -f): after the program's start-up a save beyond
// it fails with the save message like a full disk; the process lives on and
// the sheet stays, modified. Run in a child process whose SIGXFSZ is at its
// default (ending the process) until the start-up runs.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "app/startup.h"
#include "files/file_menu_fixture.h"

namespace krv::test {
namespace {

class FileSizeLimitTest : public FileMenuTest {};

TEST_F(FileSizeLimitTest, ASaveBeyondTheLimitIsReportedAndTheSheetStays) {
  for (const bool inPlace : {false, true}) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      std::signal(SIGXFSZ, SIG_DFL);
      host.clockStepMs = 500;  // the splash's pause passes
      Main(*app, {}, {}, {});
      const std::string path = SavedSheet("c.KRV", {"生徒"});
      const auto small = static_cast<rlim_t>(ReadFile(path).size() + 4096);
      for (int i = 2; i <= 40; ++i) AddStudent(1, 1, i, "追加の生徒");
      s.Modified = 1;
      if (inPlace) Files(*app).failHook = [](WriteStep at) { return at == WriteStep::CreateTemp ? EACCES : 0; };
      const rlimit limit{small, small};
      if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(3);
      EXPECT_EQ(SaveData(*app), 0);
      EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{"データファイルを保存できませんでした。 27"});
      EXPECT_EQ(s.Modified, 1);
      EXPECT_EQ(s.RowIdx[0], 40);
      ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_FALSE(WIFSIGNALED(status)) << (inPlace ? "in place: " : "") << "signal " << WTERMSIG(status);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << (inPlace ? "in place" : "replaced");
  }
}

}  // namespace
}  // namespace krv::test
