// The real settings store: an INI file in the user's config folder, and
// something other than a regular file under its name is left alone without
// waiting on it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <filesystem>

#include "qt/qt_host.h"

namespace krv::qt {
namespace {

class SettingsStoreTest : public ::testing::Test {
 protected:
  std::filesystem::path dir;
  QByteArray savedConfig;

  void SetUp() override {
    char templ[] = "/tmp/krv-settings-XXXXXX";
    ASSERT_NE(::mkdtemp(templ), nullptr);
    dir = templ;
    savedConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QByteArray(templ));
    ::alarm(30);  // a blocked read ends the test instead of hanging it
  }
  void TearDown() override {
    ::alarm(0);
    qputenv("XDG_CONFIG_HOME", savedConfig);
    std::filesystem::remove_all(dir);
  }
};

TEST_F(SettingsStoreTest, ValuesLiveInTheProgramsIniFile) {
  QtHost host;
  host.SaveSetting("KRV", "Files", "FileMRU0", "/home/t/a.KRV");
  EXPECT_EQ(host.GetSetting("KRV", "Files", "FileMRU0", ""), "/home/t/a.KRV");
  // The file is written back once the event loop runs.
  QCoreApplication::processEvents();
  EXPECT_TRUE(std::filesystem::is_regular_file(dir / "KRV" / "KRV.ini"));
}

TEST_F(SettingsStoreTest, AFifoInPlaceOfTheFileIsNeitherReadNorWritten) {
  std::filesystem::create_directories(dir / "KRV");
  const std::string fifo = (dir / "KRV" / "KRV.ini").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  QtHost host;
  EXPECT_EQ(host.GetSetting("KRV", "Settings", "MainLeft", "1000"), "1000");
  host.SaveSetting("KRV", "Settings", "MainLeft", "2000");
  struct stat st {};
  ASSERT_EQ(::lstat(fifo.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

}  // namespace
}  // namespace krv::qt
