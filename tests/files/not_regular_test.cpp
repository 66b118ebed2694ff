// Paths that are not regular files: a FIFO, a folder or a device named as a
// data file or a binder is refused with the reader's message at once, never
// waited on.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "file_menu_fixture.h"
#include "files/binder.h"

namespace krv::test {
namespace {

// Each test makes a path that exists but cannot be read as an ordinary file, gives it to one of
// the ways to open or save, and compares the complete list of messages. Since opening a FIFO for
// reading normally waits for a writer, a 30-second alarm runs from SetUp until TearDown cancels
// it. Fifo and ReadMessage supply the path and the expected text.
class NotRegularTest : public FileMenuTest {
 protected:
  void SetUp() override {
    FileMenuTest::SetUp();
    ::alarm(30);  // a blocked open ends the test instead of hanging it
  }
  void TearDown() override {
    ::alarm(0);
    FileMenuTest::TearDown();
  }

  std::string Fifo(const std::string& name) {
    const std::string path = Path(name);
    EXPECT_EQ(::mkfifo(path.c_str(), 0644), 0);
    return path;
  }

  static std::string ReadMessage(const std::string& name) {
    return "データファイルを正常に読み込めません。 0\nFileName : " + name;
  }
};

TEST_F(NotRegularTest, DataFileByNameDialogOrRecentEntryFailsAtStep0) {
  const std::string fifo = Fifo("x.KRV");
  const std::string folder = Path("folder.KRV");
  ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
  // The FIFO would block on opening, the folder can be opened but not read as data, and /dev/zero
  // would deliver bytes without end.
  for (const std::string& path : {fifo, folder, std::string("/dev/zero")}) {
    host.messages.clear();
    EXPECT_EQ(Load(path), 0) << path;
    EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{ReadMessage(path)});
    EXPECT_EQ(s.DataFileNo, 0);
  }

  host.messages.clear();
  host.fileAnswers.push_back(fifo);
  EXPECT_EQ(LoadData2(*app, 0), 0);
  // The dialog is given the full path, yet this message carries the bare name; Load above and the
  // recent entry below report the full path.
  EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{ReadMessage("x.KRV")});

  host.messages.clear();
  s.FileMRU[0] = fifo;
  m.mnuFileMRU[0].Caption = fifo;
  m.mnuFileMRU[0].Visible = true;
  mnuFileMRU_Click(*app, 0);
  EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{ReadMessage(fifo)});
  EXPECT_EQ(s.DataFileNo, 0);
}

TEST_F(NotRegularTest, BinderThatIsAFifoIsNotFound) {
  Fifo("class.BND");
  s.Head.BindFlag = 1;
  s.Head.BindName = "class.BND";
  s.DataFileName = "a.KRV";
  DispBinder(*app);
  EXPECT_FALSE(m.cmbBinder.Visible);
  EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{"バインダが見つかりません。"});
  EXPECT_EQ(s.BindFileNo, 0);
}

TEST_F(NotRegularTest, SaveAsOntoAFifoFailsAndLeavesIt) {
  const std::string fifo = Fifo("out.KRV");
  AddStudent(1, 1, 1, "青木");
  EXPECT_EQ(SaveAs(fifo), -1) << "the data file is not opened";
  host.fileAnswers.push_back(fifo);
  mnuFileSaveAs_Click(*app);
  EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{"データファイルを保存できませんでした。 22"});
  struct stat st {};
  // The refused save must not have replaced the FIFO with a regular file, so the type is read from
  // the path itself.
  ASSERT_EQ(::lstat(fifo.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

}  // namespace
}  // namespace krv::test
