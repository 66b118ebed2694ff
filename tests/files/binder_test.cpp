// Binders: the file format, the binder list, and appending a new data file.
#include <gtest/gtest.h>

#include <cerrno>

#include "data_file_fixture.h"
#include "files/binder.h"
#include "files/binder_file.h"
#include "files/byte_io.h"

namespace krv::test {
namespace {

TEST(BinderFile, NewBinderIsFourteenBytesAndEntriesFollowInOrder) {
  // Two length bytes, ten of version text and a two-byte entry count make 14. The explicit length
  // is needed because the string would otherwise end at its first zero byte.
  EXPECT_EQ(BuildBinderImage({}), std::string("\x0A\x00KRVBIND100\x00\x00", 14));
  const std::string image = BuildBinderImage({"a.KRV", "組.KRV"});
  // From byte 12 on come the count 2 and then, for each entry, two zero bytes, a length and the
  // name. The length counts bytes in the file's encoding, so 組.KRV has 6, its first character
  // taking two. The literal is split before a.KRV because \x00a would be read as a single escape.
  EXPECT_EQ(image.substr(12), std::string("\x02\x00\x00\x00\x05\x00"
                                          "a.KRV\x00\x00\x06\x00\x91g.KRV",
                                          21));
  MemorySource src(image);
  ByteReader r(src);
  BinderContents c;
  ASSERT_TRUE(ReadBinderHead(r, c));
  ASSERT_TRUE(ReadBinderEntries(r, c));
  EXPECT_EQ(c.entries, (std::vector<std::string>{"a.KRV", "組.KRV"}));
}

// A backslash counts as a folder separator too, while dots inside a name, as in a..b.KRV, do no
// harm.
TEST(BinderFile, NamesWithAFolderPartAreNotBareNames) {
  for (const char* name : {"a.KRV", "成績 2024.krv", "a..b.KRV"}) EXPECT_TRUE(IsBareFileName(name)) << name;
  for (const char* name : {"", ".", "..", "../a.KRV", "/etc/passwd", "sub/a.KRV", "..\\a.KRV", "C:\\a.KRV"})
    EXPECT_FALSE(IsBareFileName(name)) << name;
  // The length 3 keeps the zero byte in the name; without it the string would be just "a".
  EXPECT_FALSE(IsBareFileName(std::string("a\0b", 3)));
}

class BinderTest : public DataFileTest {
 protected:
  void SetUp() override {
    DataFileTest::SetUp();
    s.Head.BindFlag = 1;
    s.Head.BindName = "class.BND";
    s.DataFileName = "b.KRV";
  }
  std::vector<std::string> ListItems() const { return m.cmbBinder.List(); }
};

TEST_F(BinderTest, ListShowsTheEntriesAndAddNew) {
  // The 40 bytes after the last entry have to be ignored: the entry count says where reading ends.
  WriteFile(Path("class.BND"), BuildBinderImage({"a.KRV", "b.KRV", "c.KRV"}) + std::string(40, 'x'));
  DispBinder(*app);
  EXPECT_TRUE(m.cmbBinder.Visible);
  EXPECT_EQ(ListItems(), (std::vector<std::string>{"a.KRV", "b.KRV", "c.KRV", "<追加作成>"}));
  EXPECT_EQ(m.cmbBinder.Text.get(), "b.KRV");
  EXPECT_EQ(s.BindFileNo, 1);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(BinderTest, BinderThatCannotBeUsedIsReportedAndTheListHidden) {
  struct Case {
    const char* name;
    std::string bytes;
    const char* message;
  } cases[] = {
      {"missing.BND", "", "バインダが見つかりません。"},
      {"../class.BND", "", "バインダが見つかりません。"},
      {"empty.BND", BuildBinderImage({}), "データファイルが登録されていません。"},
      {"old.BND", std::string("\x0A\x00KRVbind100\x01\x00\x00\x00\x01\x00x", 19), "バインダのバージョンが異なります。"},
      {"cut.BND", BuildBinderImage({"a.KRV", "b.KRV"}).substr(0, 24), "バインダ読み込み中にエラーが発生しました。"},
  };
  // With class.BND present, ../class.BND would be found if its folder part were merely dropped.
  WriteFile(Path("class.BND"), BuildBinderImage({"a.KRV"}));
  // The cut binder ends one byte into its second entry (14 + 9 + 1 = 24), so its head and first
  // entry can still be read.
  for (const auto& c : cases) {
    host.messages.clear();
    s.Head.BindName = c.name;
    if (!c.bytes.empty()) WriteFile(Path(c.name), c.bytes);
    // Shown again in each round, since the round before has hidden it and the check would pass by
    // itself.
    m.cmbBinder.Visible = true;
    DispBinder(*app);
    EXPECT_FALSE(m.cmbBinder.Visible) << c.name;
    EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{c.message}) << c.name;
  }
  EXPECT_EQ(s.BindFileNo, 1) << "the cut binder stays open, as a failed fill leaves it";
}

TEST_F(BinderTest, AFileNamingAnotherBinderGetsThatOne) {
  WriteFile(Path("one.BND"), BuildBinderImage({"a.KRV"}));
  WriteFile(Path("two.BND"), BuildBinderImage({"x.KRV", "y.KRV"}));
  s.Head.BindName = "one.BND";
  DispBinder(*app);
  ASSERT_EQ(ListItems().size(), 2u);
  // The first binder is still open here, so DispBinder has to replace both the open file and the
  // list.
  s.Head.BindName = "two.BND";
  DispBinder(*app);
  EXPECT_EQ(ListItems(), (std::vector<std::string>{"x.KRV", "y.KRV", "<追加作成>"}));
  EXPECT_EQ(Files(*app).bindPath, Path("two.BND"));
}

TEST_F(BinderTest, FirstSaveAppendsTheNewFileToTheBinderAsItIsNow) {
  const std::string binder = Path("class.BND");
  WriteFile(binder, BuildBinderImage({"a.KRV"}));
  DispBinder(*app);
  // Meanwhile the binder gained an entry and the list control is stale.
  WriteFile(binder, BuildBinderImage({"a.KRV", "other.KRV"}));
  m.cmbBinder.ClearList();
  m.cmbBinder.AddItem("stale.KRV");
  // With this set, the save also appends to the binder. other.KRV must survive and stale.KRV must
  // stay out, so the entries have to come from the file and not from the control.
  s.BindAddPending = 1;
  ASSERT_EQ(SaveAs(Path("new.KRV")), 1);
  EXPECT_EQ(ReadFile(binder), BuildBinderImage({"a.KRV", "other.KRV", "new.KRV"}));
  EXPECT_EQ(s.BindAddPending, 0);
  EXPECT_EQ(ListItems(), (std::vector<std::string>{"a.KRV", "other.KRV", "new.KRV", "<追加作成>"}));
  EXPECT_EQ(m.cmbBinder.Text.get(), "new.KRV");
}

TEST_F(BinderTest, AppendingAListedNameWritesNothing) {
  const std::string binder = Path("class.BND");
  const std::string image = BuildBinderImage({"a.KRV", "b.KRV"});
  WriteFile(binder, image);
  DispBinder(*app);
  s.BindAddPending = 1;
  // SaveBinder returns 0 for a listed name and, in the next test, for a failed write as well, so
  // the file's bytes are compared too.
  EXPECT_EQ(SaveBinder(*app), 0);
  EXPECT_EQ(ReadFile(binder), image);
  // The data file's full path counts by its bare name.
  s.DataFileName = Path("a.KRV");
  EXPECT_EQ(SaveBinder(*app), 0);
  EXPECT_EQ(ReadFile(binder), image);
}

TEST_F(BinderTest, FailedBinderWriteKeepsTheBinderAndSaysSo) {
  const std::string binder = Path("class.BND");
  const std::string image = BuildBinderImage({"a.KRV"});
  WriteFile(binder, image);
  DispBinder(*app);
  s.DataFileName = "n.KRV";
  // Only the write step fails, with EIO, whose value 5 ends the message on Linux.
  Files(*app).failHook = [](WriteStep at) { return at == WriteStep::Write ? EIO : 0; };
  EXPECT_EQ(SaveBinder(*app), 0);
  EXPECT_EQ(ReadFile(binder), image);
  EXPECT_EQ(LastMessage(), "バインダを保存できませんでした。 5");
}

}  // namespace
}  // namespace krv::test
