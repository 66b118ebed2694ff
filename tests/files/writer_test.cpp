// Saving: the round trip, the fields taken from the window, and a save that
// fails never touching the file it would replace.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "data_file_fixture.h"
#include "files/binder.h"

namespace krv::test {
namespace {

class WriterTest : public DataFileTest {
 protected:
  // Three students with marks, results and memos, shown in a sorted order.
  void FillSheet() {
    s.Head.Title = "２年３組 数学";
    s.UserName = "山田";
    const int a = AddStudent(1, 1, 1, " 青木 太郎 ");
    const int b = AddStudent(1, 2, 2, "伊藤 花子");
    const int c = AddStudent(2, 1, 1, "上田 ｼﾞﾛｳ");
    s.Student[a].Score[0][0][1] = 8.5f;
    s.Student[a].Score[2][3][4] = 10;
    s.Student[b].Score[1][2][3] = 0;
    s.Student[b].Memo = "  要連絡  ";
    s.Student[c].Hyoutei[0] = "５ ";
    s.Student[c].KantenText[1][2] = "Ａ";
    s.Student[c].KojinValue[0][1] = 2.5f;
    s.Disp.ColName[ColItem(0, 0, 1)] = "小テスト";
    s.Disp.ColWeight[ColItem(0, 0, 1)] = 0.5f;
    s.Colors.ColBackColor[9] = 0x00FFEEDD;
    s.Print.PrintCopies = 3;
    s.Hyouka.HtKigou[1] = "５";
    s.RowIdx[1] = static_cast<int16_t>(c);  // sorted: c, a, b
    s.RowIdx[2] = static_cast<int16_t>(a);
    s.RowIdx[3] = static_cast<int16_t>(b);
    m.mnuView2.Checked = true;
    m.mnuView2g.Checked = true;
    m.mnuColFix.Checked = true;
    m.Grid1.SetRowHeight(3, 420);
    s.Modified = 1;
  }

  // A fresh sheet, as after closing the file.
  void ForgetSheet() {
    CloseDataFile(*app);
    InitData(*app, 0);
    s.RowIdx.fill(0);
    for (auto* item : m.ViewItems()) item->Checked = false;
    m.mnuColFix.Checked = false;
    m.Grid1.SetRowHeight(3, -1);
  }

  bool NoStrayFiles() const {
    int count = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir)) count += e.path().filename().string()[0] == '.';
    return count == 0;
  }
};

TEST_F(WriterTest, SaveThenLoadGivesTheSameSheetAndTheSameBytes) {
  FillSheet();
  Calc(*app);  // the totals as the sheet keeps them; a load recomputes them
  const std::string path = Path("class.KRV");
  ASSERT_EQ(SaveAs(path), 1);
  EXPECT_EQ(s.Modified, 0);
  const std::string first = ReadFile(path);
  // In memory the texts keep their blanks.
  EXPECT_EQ(s.Student[1].Simei, " 青木 太郎 ");

  ForgetSheet();
  ASSERT_EQ(Load(path), 1);
  EXPECT_EQ(s.Head.Title, "２年３組 数学");
  EXPECT_EQ(s.UserName, "山田");
  ASSERT_EQ(s.RowIdx[0], 3);
  // The display order became the slot order; names and results trimmed.
  EXPECT_EQ(s.Student[1].Simei, "上田 ｼﾞﾛｳ");
  EXPECT_EQ(s.Student[1].Hyoutei[0], "５");
  EXPECT_EQ(s.Student[1].KantenText[1][2], "Ａ");
  EXPECT_EQ(s.Student[1].KojinValue[0][1], 2.5f);
  EXPECT_EQ(s.Student[2].Simei, "青木 太郎");
  EXPECT_EQ(s.Student[2].Score[0][0][1], 8.5f);
  EXPECT_EQ(s.Student[2].Score[2][3][4], 10.0f);
  EXPECT_TRUE(IsNoScore(s.Student[2].Score[0][0][2]));
  EXPECT_EQ(s.Student[3].Score[1][2][3], 0.0f);
  EXPECT_EQ(s.Student[3].Memo, "  要連絡");
  EXPECT_EQ(m.Grid1.RowHeight(3), 420);
  EXPECT_EQ(s.Disp.ColName[ColItem(0, 0, 1)], "小テスト");
  EXPECT_EQ(s.Disp.ColWeight[ColItem(0, 0, 1)], 0.5f);
  EXPECT_EQ(s.Colors.ColBackColor[9], 0x00FFEEDDu);
  EXPECT_EQ(s.Print.PrintCopies, 3);
  EXPECT_EQ(s.Hyouka.HtKigou[1], "５");
  EXPECT_TRUE(m.mnuView2.Checked);
  EXPECT_TRUE(m.mnuView2g.Checked);
  EXPECT_TRUE(m.mnuColFix.Checked);
  EXPECT_FALSE(m.mnuView1.Checked);

  ASSERT_EQ(SaveData(*app), 1);
  EXPECT_EQ(FirstDifference(ReadFile(path), first), "same");
}

TEST_F(WriterTest, TotalOfTermsOneAndTwoSharesTheCellOfTheLastItem) {
  const int slot = AddStudent(1, 1, 1, "a");
  s.Student[slot].Total12 = 55;
  s.Student[slot].Score[1][4][16] = 7;
  const std::string path = Path("t12.KRV");
  ASSERT_EQ(SaveAs(path), 1);
  // The cell (1, 4, 16) is value number 1 + 3 * 4 + 15 * 16 of the scores.
  const std::string bytes = ReadFile(path);
  const std::size_t student = bytes.size() - (kEmptyStudent + 1);
  float cell;
  std::memcpy(&cell, bytes.data() + student + 2 + 4 + 6 + 3 + 4 * 253, 4);
  EXPECT_EQ(cell, 55.0f);
  ForgetSheet();
  ASSERT_EQ(Load(path), 1);
  EXPECT_EQ(s.Student[1].Total12, 55.0f);
  EXPECT_TRUE(IsNoScore(s.Student[1].Score[1][4][16]));

  // With the item in use the cell holds the mark.
  s.Head.MKantenNum = 5;
  s.Disp.KantenNum[1][4] = 16;
  s.Student[1].Score[1][4][16] = 7;
  ASSERT_EQ(SaveData(*app), 1);
  ForgetSheet();
  ASSERT_EQ(Load(path), 1);
  EXPECT_EQ(s.Student[1].Score[1][4][16], 7.0f);
}

TEST_F(WriterTest, FailingSaveLeavesTheOldFileByteIdentical) {
  FillSheet();
  const std::string path = Path("keep.KRV");
  ASSERT_EQ(SaveAs(path), 1);
  const std::string before = ReadFile(path);
  for (WriteStep step : {WriteStep::Write, WriteStep::Sync, WriteStep::Rename}) {
    host.messages.clear();
    ASSERT_EQ(OpenDataFile(*app, path, false), 0);
    s.Modified = 1;
    AddStudent(3, 1, 1, "追加");
    Files(*app).failHook = [step](WriteStep at) { return at == step ? ENOSPC : 0; };
    EXPECT_EQ(SaveData(*app), 0);
    EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{"データファイルを保存できませんでした。 28"});
    EXPECT_EQ(FirstDifference(ReadFile(path), before), "same");
    EXPECT_TRUE(NoStrayFiles());
    EXPECT_EQ(s.DataFileNo, 0);
    EXPECT_EQ(s.Modified, 1);
    EXPECT_EQ(s.DataFileName, "keep.KRV");
    Files(*app).failHook = nullptr;
  }
  // Save now has no file; Save As is the way on.
  host.messages.clear();
  EXPECT_EQ(SaveData(*app), 0);
  EXPECT_EQ(host.MessageTexts(),
            std::vector<std::string>{"ファイル名が指定されていないか、\nファイルが開かれていません。"});
}

TEST_F(WriterTest, ShorterSaveReplacesTheFileWhole) {
  for (int i = 0; i < 5; ++i) AddStudent(1, 1, i + 1, "x");
  const std::string path = Path("short.KRV");
  ASSERT_EQ(::chmod(dir.c_str(), 0755), 0);
  ASSERT_EQ(SaveAs(path), 1);
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  s.RowIdx[0] = 2;
  ASSERT_EQ(SaveData(*app), 1);
  const std::string shorter = ReadFile(path);
  EXPECT_EQ(FirstDifference(shorter, BuildDataFileImage(s, std::vector<float>{240, 240})), "same");
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u) << "the new file keeps the old one's permissions";
  // The sheet's handle is the new file: a further save goes on working.
  ASSERT_EQ(SaveData(*app), 1);
  EXPECT_TRUE(NoStrayFiles());
}

TEST_F(WriterTest, FolderThatRefusesANewFileIsWrittenInPlace) {
  for (int i = 0; i < 4; ++i) AddStudent(1, 1, i + 1, "x");
  const std::string path = Path("inplace.KRV");
  ASSERT_EQ(SaveAs(path), 1);
  const std::string longer = ReadFile(path);
  Files(*app).failHook = [](WriteStep at) { return at == WriteStep::CreateTemp ? EACCES : 0; };
  s.RowIdx[0] = 1;
  ASSERT_EQ(SaveData(*app), 1);
  const std::string after = ReadFile(path);
  ASSERT_LT(after.size(), longer.size()) << "the file is cut to its new length";
  Files(*app).failHook = nullptr;
  ForgetSheet();
  ASSERT_EQ(Load(path), 1);
  EXPECT_EQ(s.RowIdx[0], 1);
}

TEST_F(WriterTest, SaveThroughASymlinkReplacesItsTarget) {
  const std::string target = Path("real.KRV");
  const std::string link = Path("link.KRV");
  ASSERT_EQ(SaveAs(target), 1);
  ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
  AddStudent(1, 1, 1, "x");
  ASSERT_EQ(SaveAs(link), 1);
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(FirstDifference(ReadFile(target), BuildDataFileImage(s, std::vector<float>{240})), "same");
}

TEST_F(WriterTest, WindowFieldsBinderFlagAndRecentFiles) {
  s.Head.BindFlag = 1;
  s.Head.BindName = "class.BND";
  m.cmbBinder.Visible = false;
  m.Grid1.SetRowHeight(0, 500);
  // The sheet font is saved as it stands, not replaced by the grid's own
  // font (which the whole-sheet font command leaves alone).
  ui::Font font;
  font.name = "Noto Sans CJK JP";
  font.size = 9;
  m.Grid1.SetGridFont(font);
  s.Fonts.DefFontName = "IPAGothic";
  s.Fonts.DefFontSize = 12;
  s.Fonts.DefFontBold = -1;
  const std::string path = Path("flags.KRV");
  ASSERT_EQ(SaveAs(path), 1);
  EXPECT_EQ(s.Head.BindFlag, 0);
  EXPECT_EQ(s.Head.BindName, "class.BND");
  EXPECT_EQ(s.Disp.HeaderRowHeight[0], 500.0f);
  EXPECT_EQ(s.FileMRU[0], path);
  ASSERT_EQ(Load(path), 1);
  EXPECT_EQ(s.Fonts.DefFontName, "IPAGothic");
  EXPECT_EQ(s.Fonts.DefFontSize, 12.0f);
  EXPECT_EQ(s.Fonts.DefFontBold, -1);
  EXPECT_EQ(m.Grid1.GridFont().name, "IPAGothic");  // the reader shows it as the grid's font

  // A path that is not absolute is saved but not listed.
  s.FileMRU[0].clear();
  s.DataPath = "flags.KRV";
  ASSERT_EQ(SaveData(*app), 1);
  EXPECT_EQ(s.FileMRU[0], "");
}

}  // namespace
}  // namespace krv::test
