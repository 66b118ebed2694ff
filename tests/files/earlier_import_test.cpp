// Importing data files of the earlier version into the sheet.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "files/data_file_fixture.h"
#include "files/earlier_convert.h"
#include "files/earlier_fixture.h"
#include "files/earlier_import.h"
#include "files/frm_login.h"
#include "files/open_files.h"
#include "files/password.h"
#include "files/writer.h"
#include "sheet/config.h"

namespace krv {
namespace {

using test::V1File;

// Writes images from V1File to disk, loads them and checks the sheet, the window, the messages and
// the open file that result. Import builds the image, keeps it in bytes and hands it to
// ImportBytes, which enters the file in the sheet and calls LoadData. A load gives 1 on success
// and 0 when it is refused, fails or is given up, and then the sheet must be empty and no file
// open. For a protected file AnswerPasswords has to come first, because the dialog is answered
// from within the load. The last tests save an imported sheet and go through the general reader.
class EarlierImport : public test::DataFileTest {
 protected:
  std::string bytes;

  int Import(V1File& f, const std::string& name = "old.dat") {
    bytes = f.Bytes();
    return ImportBytes(bytes, name);
  }
  // Takes raw bytes, so a test can pass a cut or extended image. The name and path are set anew
  // each time, since a failed load clears the name.
  int ImportBytes(const std::string& image, const std::string& name = "old.dat") {
    WriteFile(Path(name), image);
    s.DataFileName = name;
    s.DataPath = Path(name);
    return LoadData(*app);
  }
  // The login dialog answers with these texts in turn, then cancels.
  void AnswerPasswords(std::vector<std::string> typed) {
    // The texts are captured by value because the handler runs later, inside the load. The cast to
    // a reference throws if some other form is shown, which fails the test.
    host.onModal = [this, typed](ui::Form& form) {
      auto& login = dynamic_cast<FrmLogin&>(form);
      shownUser = login.txtUserName.Text;
      for (const auto& t : typed) {
        // An accepted password closes the dialog, so the remaining texts must not be typed into
        // it.
        if (!login.IsLoaded()) return;
        login.txtPassword.Text = t;
        login.cmdOK.Click();
      }
      // Without this a list of wrong passwords would leave the dialog unanswered.
      if (login.IsLoaded()) login.cmdCancel.Click();
    };
  }
  std::string shownUser;

  // The message names old.dat, so this fits only imports under the default file name. The step is
  // the number of the block being read, 0 for opening the file and 10 for the students.
  static std::string FailureText(int step) {
    return "データファイルを正常に読み込めません。\nError Code : " + ui::IntText(step) + "\nFileName(Ver.1x) : old.dat";
  }
  void ExpectEmptySheetAndNoFile() {
    EXPECT_EQ(s.DataFileNo, 0);
    EXPECT_EQ(Files(*app).dataFd, -1);
    EXPECT_TRUE(s.DataFileName.empty());
    EXPECT_EQ(s.RowIdx[0], 0);
    // The ASSERT stops at the first used slot instead of reporting hundreds. It leaves only this
    // helper; the calling test goes on.
    for (int slot = 1; slot <= kMaxStudents; ++slot) ASSERT_EQ(s.Student[slot].InUse, 0);
    EXPECT_EQ(m.Caption.get(), config::ApplicationTitle);
  }
};

TEST_F(EarlierImport, EmptySheetTakesTheFileSettingsAndKeepsWhatTheFileLacks) {
  // The earlier format has four viewpoints, 7 print options and 11 symbols. The values set here
  // lie outside those ranges or in columns it does not know, so the import must leave them alone.
  s.Head.Kanten[4] = "表現";
  s.Disp.KantenNum[1][4] = 9;
  s.Disp.ColName[ColTotal12] = "１・２計";
  s.Disp.ColWid[ColMemo] = 2000;
  s.Print.PrintOpt[8] = 1;
  s.Hyouka.HtKigou[12] = "残";
  V1File f;
  f.BindFlag = 1;
  f.BindName = "組.BND";
  f.UserName = "担任";
  // Each column gets values made from its own number, so that a column landing on a wrong id can
  // be told from its neighbours.
  for (int c = 0; c < 257; ++c) {
    f.ColName[c] = "c" + std::to_string(c);
    f.ColWid[c] = 1000 + c;
    f.ColFontName[c] = "F" + std::to_string(c);
    f.ColBackColor[c] = 0x10000u + static_cast<uint32_t>(c);
  }
  f.KantenNum[2 + 3 * 3] = 16;         // term 3, viewpoint 4
  f.HtValue[2 + 3 * 10] = 70;          // method 2, stage 10
  f.KtValue[1 + 3 * 5 + 33 * 2] = 60;  // term 2, slot 5, viewpoint 3
  f.HtKigou[10] = "Ｚ";
  // The entry (0, 0, 1) of KtValue, apart from the one set above at 1 + 15 + 66 = 82.
  f.gOption() = 1;

  ASSERT_EQ(Import(f), 1);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(ReadFile(Path("old.dat")), bytes);  // opened, not changed

  // Header, viewpoint names and counts.
  EXPECT_EQ(s.Head.Title, "旧版の成績");
  EXPECT_EQ(s.Head.MKantenNum, 4);
  EXPECT_EQ(s.Head.Kanten[0], "関心");
  EXPECT_EQ(s.Head.Kanten[3], "知識");
  EXPECT_EQ(s.Head.Kanten[4], "表現");
  EXPECT_EQ(s.Head.BindName, "組.BND");
  EXPECT_EQ(s.BindPath, "組.BND");
  EXPECT_EQ(s.UserName, "担任");
  // The file has an empty password.
  EXPECT_EQ(s.Password.form, PasswordRec::kNone);
  EXPECT_EQ(s.Disp.KantenNum[2][3], 16);
  EXPECT_EQ(s.Disp.KantenNum[0][0], 5);
  // Set before the import for the fifth viewpoint, which has no count in the file.
  EXPECT_EQ(s.Disp.KantenNum[1][4], 9);

  // Every earlier column lands on its current id; 248..256 nowhere.
  const std::pair<int, int> samples[] = {{0, 0},     {5, 5},     {6, 7},     {74, 75},   {75, 93},   {78, 96},
                                         {79, 98},   {82, 101},  {83, 113},  {84, 115},  {152, 183}, {153, 201},
                                         {157, 206}, {160, 209}, {161, 221}, {162, 222}, {231, 291}, {232, 309},
                                         {236, 314}, {240, 319}, {244, 324}, {247, 327}};
  // Many samples lie where the shift between the numberings changes: 5 stays, 6 moves by 1, 74
  // still by 1, but 75 by 18. Name, width, font and colour come from three different blocks and
  // must all follow the same map.
  for (auto [c, id] : samples) {
    EXPECT_EQ(s.Disp.ColName[id], "c" + std::to_string(c)) << c;
    EXPECT_EQ(s.Disp.ColWid[id], 1000 + c) << c;
    EXPECT_EQ(s.Fonts.ColFontName[id], "F" + std::to_string(c)) << c;
    EXPECT_EQ(s.Colors.ColBackColor[id], 0x10000u + static_cast<uint32_t>(c)) << c;
  }
  // Looks through every current id, because a column that should be dropped could turn up
  // anywhere.
  for (int id = 0; id < kColumnIds; ++id)
    for (int c = 248; c <= 256; ++c) ASSERT_NE(s.Disp.ColName[id], "c" + std::to_string(c));
  EXPECT_EQ(s.Disp.ColName[ColTotal12], "１・２計");
  // The test changed only the width of this column, so its name is the one the sheet had before.
  EXPECT_EQ(s.Disp.ColName[ColMemo], "備考");
  EXPECT_EQ(s.Disp.ColWid[ColMemo], 2000);
  EXPECT_EQ(s.Disp.ColName[ColSubtotal(0, 4)], "計");  // the fifth viewpoint's columns keep theirs

  // Fonts, colours, print and evaluation settings.
  EXPECT_EQ(s.Fonts.TitleFont.Name, "ＭＳ ゴシック");
  EXPECT_EQ(s.Fonts.TitleFont.Bold, 1);
  EXPECT_EQ(s.Fonts.DefFontSize, 11.0f);
  EXPECT_EQ(s.Colors.FixedBackColor, 0x8000000Fu);
  EXPECT_EQ(s.Print.PrintMargin[3], 18);
  EXPECT_EQ(s.Print.PrintCopies, 2);
  EXPECT_EQ(s.Print.PrintOpt[6], 1);
  EXPECT_EQ(s.Print.PrintOpt[8], 1);
  EXPECT_EQ(s.Print.PrintByKumi, 1);
  EXPECT_EQ(s.Hyouka.HyoukaGakki, 2);
  EXPECT_EQ(s.Hyouka.HtValue[2][10], 70.0f);
  EXPECT_EQ(s.Hyouka.KtValue[1][5][2], 60.0f);
  EXPECT_EQ(s.Hyouka.HtKigou[10], "Ｚ");
  EXPECT_EQ(s.Hyouka.HtKigou[12], "残");
  EXPECT_EQ(s.Hyouka.KojinKigou[0], "△");
  EXPECT_EQ(s.GOption(), 1.0f);

  // The window and the open file.
  EXPECT_EQ(s.DataFileNo, 1);
  EXPECT_GE(Files(*app).dataFd, 0);
  EXPECT_EQ(s.RowIdx[0], 0);
  // The file does not fix the number of rows (ViewNumFix is 0), so the grid has its usual size.
  EXPECT_EQ(m.Grid1.Rows(), kGridRows);
  // Grid rows 0 and 1 are the header and take the two heights from block 4.
  EXPECT_EQ(m.Grid1.RowHeight(0), 250);
  EXPECT_EQ(m.Grid1.RowHeight(1), 480);
  EXPECT_EQ(m.Grid1.GridFont().name, "ＭＳ 明朝");
  EXPECT_EQ(m.Grid1.GridFont().size, 11.0f);
  EXPECT_EQ(m.Caption.get(), std::string(config::ApplicationTitle) + " - old.dat");
  EXPECT_EQ(m.StatusPanel1.Text.get(), "");
  EXPECT_EQ(m.mnuProtect.Caption.get(), "保護(&P)");
  EXPECT_FALSE(m.mnuEditUndo.Enabled);
  EXPECT_EQ(s.FileMRU[0], Path("old.dat"));
}

TEST_F(EarlierImport, StudentsAreConvertedFieldByField) {
  // The sheet open before has four students with results of their own.
  for (int i = 1; i <= 4; ++i) {
    // Leaves more students than the file brings, with data also in the fifth viewpoint, which the
    // file cannot overwrite.
    const int slot = AddStudent(9, 9, i, "前の生徒");
    s.Student[slot].Memo = "前のメモ";
    s.Student[slot].Score[0][4][1] = 50;
    s.Student[slot].KantenText[2][4] = "Ｃ";
  }
  V1File f;
  f.ColWeight.assign(257, 1.0f);
  auto& a = f.AddStudent("青木 一郎");
  a.InUse = 0;  // taken whatever the record says
  // Rounded for the grid: 360.4 becomes 360.
  a.RowHeight = 360.4f;
  a.Kumi = 3;
  a.Seibetu = 2;
  a.Bangou = 17;
  a.score(0, 0, 1) = 10;
  a.score(0, 0, 2) = 20;
  // Compares equal to 0, so it has to be treated as a missing mark like the positive zero.
  a.score(0, 0, 3) = -0.0f;
  a.score(1, 3, 5) = -3;
  a.score(2, 2, 16) = 77.5f;  // beyond the five items in use: kept, not summed
  // The only mark of this term within the five items in use. The total becomes 7.5, neither 85
  // with item 16 nor the stored 999.
  a.score(2, 2, 5) = 7.5f;
  a.Total[2] = 999;  // recomputed
  a.Hyoutei[0] = "４";
  a.Memo = "部活動：野球";
  auto& b = f.AddStudent("井上 ｱｷ");
  b.Memo = "";
  b.RowHeight = 240;

  ASSERT_EQ(Import(f), 1);
  ASSERT_EQ(s.RowIdx[0], 2);
  // RowIdx[0] holds the number of students and the entries from 1 on their slots in order; the
  // entry after the last one is 0.
  EXPECT_EQ(s.RowIdx[1], 1);
  EXPECT_EQ(s.RowIdx[2], 2);
  EXPECT_EQ(s.RowIdx[3], 0);
  const StudentRec& r = s.Student[1];
  EXPECT_EQ(r.InUse, 1);
  EXPECT_EQ(r.Kumi, 3);
  EXPECT_EQ(r.Seibetu, 2);
  EXPECT_EQ(r.Bangou, 17);
  EXPECT_EQ(r.Simei, "青木 一郎");
  EXPECT_EQ(r.Score[0][0][1], 10.0f);
  EXPECT_EQ(r.Score[0][0][2], 20.0f);
  EXPECT_TRUE(IsNoScore(r.Score[0][0][3]));  // -0 is no mark either
  EXPECT_TRUE(IsNoScore(r.Score[0][1][1]));  // a stored 0
  // Only zero means no mark; a negative value is kept.
  EXPECT_EQ(r.Score[1][3][5], -3.0f);
  EXPECT_EQ(r.Score[2][2][16], 77.5f);
  for (int t = 0; t < kTerms; ++t)
    for (int i = 0; i <= kItems; ++i) ASSERT_TRUE(IsNoScore(r.Score[t][4][i]));
  // Item 0 holds the subtotal of the viewpoint: 10 + 20, as the -0 counts for nothing.
  EXPECT_EQ(r.Score[0][0][0], 30.0f);  // totals recomputed
  EXPECT_EQ(r.Total[0], 30.0f);
  EXPECT_EQ(r.Total[2], 7.5f);
  EXPECT_EQ(r.Hyoutei[0], "４");
  EXPECT_EQ(r.Memo, "部活動：野球");
  EXPECT_EQ(s.Student[2].Simei, "井上 ｱｷ");
  // Student n is in grid row n + 1, below the two header rows.
  EXPECT_EQ(m.Grid1.RowHeight(2), 360);
  EXPECT_EQ(m.Grid1.RowHeight(3), 240);
  // Nothing of the sheet before is left in any slot.
  EXPECT_TRUE(s.Student[2].Memo.empty());
  // Slot 2 is used again, so an old text in the fifth viewpoint would show through if the slot
  // were not cleared first.
  EXPECT_TRUE(s.Student[2].KantenText[2][4].empty());
  // The file has two students and the sheet had four. The slots left over must be emptied, not
  // just taken out of the row list.
  for (int slot = 3; slot <= 4; ++slot) {
    EXPECT_EQ(s.Student[slot].InUse, 0);
    EXPECT_TRUE(s.Student[slot].Memo.empty());
    EXPECT_TRUE(s.Student[slot].Simei.empty());
    EXPECT_TRUE(IsNoScore(s.Student[slot].Score[0][4][1]));
  }
}

TEST_F(EarlierImport, EvaluationRowsGoWhereTheStoredModeSays) {
  // The second pass imports over the sheet of the first. Its checks for empty texts therefore also
  // show that the rows of mode 0 are gone.
  for (float mode : {0.0f, 1.0f}) {
    V1File f;
    f.gHyouka() = mode;
    auto& st = f.AddStudent("評価");
    for (int e = 0; e < 8; ++e)
      for (int v = 0; v < 4; ++v) {
        // Row and viewpoint can be read back from the value: e = 3, v = 2 gives 33.
        st.evalValue(e, v) = static_cast<float>(10 * e + v + 1);
        st.evalText(e, v) = std::to_string(e) + "-" + std::to_string(v);
      }
    ASSERT_EQ(Import(f), 1) << mode;
    const StudentRec& r = s.Student[1];
    const bool grades = mode != 0;
    for (int v = 0; v < 4; ++v) {
      // Rows 0 and 1 belong to terms one and two. Mode 0 puts them in the Kojin arrays, mode 1 in
      // the Kanten arrays, and the other pair stays empty.
      const auto& t1 = grades ? r.KantenText : r.KojinText;
      const auto& t1other = grades ? r.KojinText : r.KantenText;
      const auto& v1 = grades ? r.KantenValue : r.KojinValue;
      EXPECT_EQ(t1[0][v], "0-" + std::to_string(v)) << mode;
      EXPECT_EQ(v1[0][v], static_cast<float>(v + 1)) << mode;
      EXPECT_EQ(t1[1][v], "1-" + std::to_string(v)) << mode;
      EXPECT_EQ(v1[1][v], static_cast<float>(11 + v)) << mode;
      EXPECT_TRUE(t1other[0][v].empty()) << mode;
      EXPECT_TRUE(t1other[1][v].empty()) << mode;
      // Term three has a row for each kind, 2 for Kojin and 3 for Kanten, whatever the mode is.
      EXPECT_EQ(r.KojinText[2][v], "2-" + std::to_string(v)) << mode;
      EXPECT_EQ(r.KojinValue[2][v], static_cast<float>(21 + v)) << mode;
      EXPECT_EQ(r.KantenText[2][v], "3-" + std::to_string(v)) << mode;
      EXPECT_EQ(r.KantenValue[2][v], static_cast<float>(31 + v)) << mode;
    }
    for (int t = 0; t < kTerms; ++t) {
      // The file has no fifth viewpoint, so its values are 0 and its texts empty in every term.
      EXPECT_EQ(r.KojinValue[t][4], 0.0f);
      EXPECT_TRUE(r.KantenText[t][4].empty());
    }
    // Terms one and two offer the evaluation of the mode.
    EXPECT_EQ(m.mnuView1k.Visible.get(), !grades) << mode;
    EXPECT_EQ(m.mnuView2b.Visible.get(), grades) << mode;
    EXPECT_EQ(m.Toolbar2.Button("View1b")->Visible.get(), grades) << mode;
    EXPECT_EQ(m.Toolbar2.Button("View2k")->Visible.get(), !grades) << mode;
  }
}

TEST_F(EarlierImport, MenusFollowTheEarlierCheckLayoutAndViewpointCount) {
  // These two items have no place in the earlier checks and must keep their ticks.
  m.mnuView15.Checked = true;
  m.mnuViewMemo.Checked = true;
  const std::string fifthTip = m.Toolbar2.Button("View15")->ToolTipText;
  V1File f;
  f.MKantenNum = 3;
  // The blanks at both ends must not appear in the captions and tips built from the name.
  f.Kanten[0] = " 関心 ";
  // Row a = 0 holds the general switches. Rows 1 to 3 are the terms, with b = 0 for the term
  // itself, 1 to 4 for its viewpoints and 5 for the individual evaluation.
  auto vc = [&](int a, int b) -> int16_t& { return f.ViewCheck[a + 6 * b]; };
  vc(0, 0) = -1;  // 観点別評価 of term 3
  // Both 1 and -1 count as ticked.
  vc(0, 2) = 1;   // 氏名固定
  vc(0, 3) = 0;   // main toolbar hidden
  vc(0, 4) = -1;
  vc(1, 0) = -1;
  vc(1, 5) = -1;  // 個人内評価 of term 1
  vc(2, 1) = -1;
  // The fourth viewpoint is ticked although the file uses three. The tick is taken over below
  // while the item is hidden, so the two states are independent.
  vc(3, 4) = -1;
  ASSERT_EQ(Import(f), 1);
  EXPECT_TRUE(m.mnuView3b.Checked);
  EXPECT_TRUE(m.mnuColFix.Checked);
  EXPECT_FALSE(m.mnuRowFix.Checked);
  EXPECT_FALSE(m.mnuViewToolBar1.Checked);
  EXPECT_FALSE(m.ToolBar1.Visible);
  EXPECT_TRUE(m.Toolbar2.Visible);
  EXPECT_TRUE(m.mnuView1.Checked);
  EXPECT_FALSE(m.mnuView2.Checked);
  EXPECT_TRUE(m.mnuView1k.Checked);
  EXPECT_TRUE(m.mnuView2i.Checked);
  EXPECT_TRUE(m.mnuView3t.Checked);
  EXPECT_TRUE(m.mnuView15.Checked);  // not in the earlier file: kept
  EXPECT_TRUE(m.mnuViewMemo.Checked);
  // Three viewpoints: the fourth and fifth are hidden in every term.
  for (int t = 0; t < kTerms; ++t) {
    EXPECT_FALSE(m.TermSubItems(t)[3]->Visible);
    EXPECT_FALSE(m.TermSubItems(t)[4]->Visible);
    // Each term has eight buttons, the fourth and fifth viewpoint at 5 and 6 of its group; for t =
    // 1 these are 13 and 14.
    EXPECT_FALSE(m.Toolbar2.ButtonAt(8 * t + 5)->Visible);
    EXPECT_FALSE(m.Toolbar2.ButtonAt(8 * t + 6)->Visible);
    EXPECT_TRUE(m.TermSubItems(t)[2]->Visible);
  }
  EXPECT_EQ(m.mnuView2i.Caption.get(), "関心(&I)");
  EXPECT_EQ(m.Toolbar2.Button("View3i")->ToolTipText.get(), "関心のデータを表示");
  EXPECT_EQ(m.Toolbar2.Button("View15")->ToolTipText.get(), fifthTip);
}

TEST_F(EarlierImport, FullClassFillsEverySlot) {
  V1File f;
  // All 16 items count, so every mark read takes part in the totals.
  f.KantenNum.assign(12, 16);
  for (int i = 1; i <= kMaxStudents; ++i) {
    auto& st = f.AddStudent("生徒" + std::to_string(i));
    // The marks run from 1 to 7 and are never 0, which would be read as no mark. The loop also
    // fills item 0, where the import has to put its own subtotal.
    for (float& x : st.Score) x = static_cast<float>(i % 7 + 1);
  }
  ASSERT_EQ(Import(f), 1);
  ASSERT_EQ(s.RowIdx[0], kMaxStudents);
  EXPECT_EQ(s.RowIdx[kMaxStudents], kMaxStudents);
  EXPECT_EQ(s.Student[kMaxStudents].Simei, "生徒600");
  // 64 items of 6 make 384. The stored totals are 0, so this value can only come from the
  // recalculation.
  EXPECT_EQ(s.Student[kMaxStudents].Total[0], 4 * 16 * 6.0f);  // 600 % 7 + 1 = 6 in all 64 items
}

TEST_F(EarlierImport, FixedRowCountFollowsTheRoster) {
  V1File f;
  f.ViewNumFix = 1;
  // Far from what three students need, so the stored number must give way.
  f.ViewNum = 99;
  for (int i = 0; i < 3; ++i) f.AddStudent("生徒" + std::to_string(i));
  ASSERT_EQ(Import(f), 1);
  EXPECT_EQ(s.Head.ViewNum, 5);
  // The 5 rows of ViewNum and the two header rows.
  EXPECT_EQ(m.Grid1.Rows(), 7);
}

TEST_F(EarlierImport, ProtectedFileOpensWithItsPasswordOnly) {
  V1File f;
  f.Protect = 1;
  f.UserName = "先生";
  f.Password = "Abcあ";
  f.AddStudent("守られた");
  // The first answer differs only in the case of one letter and must be refused, which accounts
  // for the single message.
  AnswerPasswords({"abcあ", "Abcあ"});
  ASSERT_EQ(Import(f), 1);
  EXPECT_EQ(shownUser, "先生");
  EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{"パスワードが正しくありません。もう一度入力してください !"});
  EXPECT_EQ(s.Head.Protect, 1);
  EXPECT_EQ(s.UserName, "先生");
  // The password is still held in the form of the earlier file until a save converts it.
  EXPECT_EQ(s.Password.form, PasswordRec::kEarlier);  // hashed at the next save
  EXPECT_TRUE(CheckPassword(s.Password, "Abcあ"));
  EXPECT_EQ(m.mnuProtect.Caption.get(), "保護解除(&P)");
  EXPECT_EQ(s.Student[1].Simei, "守られた");
}

TEST_F(EarlierImport, GivingUpThePasswordLeavesAnEmptySheetAndNoSecret) {
  // A sheet with its own title, user and password is in place, to see which of them a cancelled
  // login leaves.
  s.Head.Title = "前のシート";
  s.UserName = "前の人";
  s.Password = EarlierPassword("old");
  V1File f;
  f.Protect = 1;
  f.Password = "secret";
  f.Title = "秘密の成績";
  f.Kanten[0] = "秘密";
  f.AddStudent("見えない");
  // One wrong answer, then the handler cancels: a single message and no failure text.
  AnswerPasswords({"wrong"});
  EXPECT_EQ(Import(f), 0);
  EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{"パスワードが正しくありません。もう一度入力してください !"});
  ExpectEmptySheetAndNoFile();
  // The header is read before the password is asked for, so its texts are at hand when the user
  // gives up. They must not stay in the sheet.
  EXPECT_NE(s.Head.Title, "秘密の成績");
  EXPECT_NE(s.Head.Kanten[0], "秘密");
  // User and password of the sheet before remain, not those of the file that was not opened.
  EXPECT_EQ(s.UserName, "前の人");
  EXPECT_TRUE(CheckPassword(s.Password, "old"));
  EXPECT_EQ(m.mnuProtect.Caption.get(), "保護(&P)");
  EXPECT_EQ(ReadFile(Path("old.dat")), bytes);
}

TEST_F(EarlierImport, AnotherVersionIsRefused) {
  V1File f;
  // Same length as the right version, so the rest of the file is in its proper place and only the
  // text differs.
  f.DataVer = "KRV10X";
  EXPECT_EQ(Import(f), 0);
  // A different message from a read failure: it has no step and no file name.
  EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{"不正なデータファイルです。(1)"});
  ExpectEmptySheetAndNoFile();
}

TEST_F(EarlierImport, FileCutInsideAnyBlockNamesItsStep) {
  V1File f;
  f.UserName = "担任";
  f.Password = "pw";
  f.AddStudent("一");
  f.AddStudent("二");
  const std::string whole = f.Bytes();
  // A reference to the offsets of whole; another call of f.Bytes would change them.
  const auto& at = f.blockStart;
  struct Cut {
    std::size_t end;
    int step;
  };
  // Most blocks are cut twice, one byte after their start and one byte before their end. The cut
  // at at[9] leaves a header that promises two students and no record at all. Offset 700 falls
  // among the marks of the first student, which take bytes 16 to 831 of that record.
  const Cut cuts[] = {
      {1, 1},           {at[2] - 1, 1},     // header
      {at[2] + 1, 2},   {at[3] - 1, 2},     // user name: its count, its codes
      {at[3] + 1, 3},   {at[4] - 1, 3},     // password
      {at[4] + 1, 4},   {at[5] - 1, 4},     // display settings
      {at[5] + 1, 5},   {at[6] - 1, 5},     // fonts
      {at[6] + 1, 6},   {at[7] - 1, 6},     // colours
      {at[7] + 1, 7},   {at[8] - 1, 7},     // print settings
      {at[8] + 1, 8},   {at[9] - 1, 8},     // evaluation settings
      {at[9], 10},      {at[9] + 700, 10},  // before and inside the first student
      {at[10] + 3, 10}, {at[11] - 1, 10},   // inside the last student
  };
  for (const auto& c : cuts) {
    // The messages add up over the loop, and each cut is compared with a list of exactly one.
    host.messages.clear();
    EXPECT_EQ(ImportBytes(whole.substr(0, c.end)), 0) << c.end;
    EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{FailureText(c.step)}) << c.end;
    ExpectEmptySheetAndNoFile();
  }
  // Bytes after the last student are never read.
  host.messages.clear();
  // The number of students in the header decides where reading ends, not the size of the file.
  EXPECT_EQ(ImportBytes(whole + std::string(100, '\x7F')), 1);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(EarlierImport, MissingOrEmptyFileFailsAtTheFirstSteps) {
  s.DataFileName = "old.dat";
  s.DataPath = Path("old.dat");
  EXPECT_EQ(LoadData(*app), 0);
  // No file was written yet, so opening it fails, which is step 0. The empty file below opens and
  // fails in the header.
  EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{FailureText(0)});
  host.messages.clear();
  EXPECT_EQ(ImportBytes(""), 0);
  EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{FailureText(1)});
  ExpectEmptySheetAndNoFile();
}

TEST_F(EarlierImport, ValuesTheSheetCannotHoldFailWithTheirStep) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    // Changes one value of an otherwise valid file, so the step in the message can only come from
    // that value.
    std::function<void(V1File&)> spoil;
    int step;  // -1: imported
  };
  // Values next to the limits: 5 viewpoints pass and 6 do not, 17 items are one too many, 601
  // students likewise. The two student counts are set without records. A column font size of 0 is
  // accepted because the sheet font replaces it, while 2000 is refused.
  const Case cases[] = {
      {"two viewpoints", [](V1File& f) { f.MKantenNum = 2; }, 1},
      {"six viewpoints", [](V1File& f) { f.MKantenNum = 6; }, 1},
      {"five viewpoints", [](V1File& f) { f.MKantenNum = 5; }, -1},
      {"no items", [](V1File& f) { f.KantenNum[4] = 0; }, 4},
      {"17 items", [](V1File& f) { f.KantenNum[11] = 17; }, 4},
      {"header height NaN", [nan](V1File& f) { f.HeaderRowHeight[1] = nan; }, 4},
      {"column width", [](V1File& f) { f.ColWid[3] = -2; }, 4},
      {"sheet font size", [](V1File& f) { f.DefFontSize = 5000; }, 5},
      {"column font size", [](V1File& f) { f.ColFontSize[9] = 2000; }, 5},
      {"column font size 0", [](V1File& f) { f.ColFontSize[9] = 0; }, -1},
      {"evaluation page", [](V1File& f) { f.HyoukaTab = 3; }, 8},
      {"grade stages", [](V1File& f) { f.HtDankai = 13; }, 8},
      {"viewpoint method", [](V1File& f) { f.KtHouhou = -1; }, 8},
      {"601 students", [](V1File& f) { f.StudentNum = 601; }, 10},
      {"negative students", [](V1File& f) { f.StudentNum = -1; }, 10},
      {"row height", [inf](V1File& f) { f.AddStudent("高い").RowHeight = inf; }, 10},
  };
  for (const auto& c : cases) {
    host.messages.clear();
    V1File f;
    // Runs before Import, which builds the bytes from the changed fields.
    c.spoil(f);
    if (c.step < 0) {
      EXPECT_EQ(Import(f), 1) << c.what;
      EXPECT_TRUE(host.messages.empty()) << c.what;
      continue;
    }
    EXPECT_EQ(Import(f), 0) << c.what;
    EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{FailureText(c.step)}) << c.what;
    ExpectEmptySheetAndNoFile();
  }
}

TEST_F(EarlierImport, ColumnFontsWithoutNameOrSizeTakeTheSheetFont) {
  V1File f;
  // Name and size differ from those of the columns, so a replaced value can be told from a kept
  // one.
  f.DefFontName = "既定";
  f.DefFontSize = 12;
  f.ColFontName[10] = "";
  f.ColFontSize[11] = 0.5f;
  // A NaN fails every ordinary comparison, so it has to be caught apart from sizes that are merely
  // too small.
  f.ColFontSize[12] = std::numeric_limits<float>::quiet_NaN();
  ASSERT_EQ(Import(f), 1);
  EXPECT_EQ(s.Fonts.ColFontName[V1ColumnMap(10)], "既定");
  // Name and size are replaced separately: this column had a bad size only and keeps its name.
  EXPECT_EQ(s.Fonts.ColFontName[V1ColumnMap(11)], "ＭＳ 明朝");
  EXPECT_EQ(s.Fonts.ColFontSize[V1ColumnMap(11)], 12.0f);
  EXPECT_EQ(s.Fonts.ColFontSize[V1ColumnMap(12)], 12.0f);
  // A column with both values in order keeps its 11 although the sheet font has 12.
  EXPECT_EQ(s.Fonts.ColFontSize[V1ColumnMap(13)], 11.0f);
  EXPECT_EQ(m.Grid1.GridFont().name, "既定");
}

TEST_F(EarlierImport, BinderOpenBeforeIsClosed) {
  // OpenBinderFile gives 0 on success, unlike LoadData, which gives 1.
  ASSERT_EQ(OpenBinderFile(*app, Path("組.BND"), true), 0);
  ASSERT_EQ(s.BindFileNo, 1);
  V1File f;
  ASSERT_EQ(Import(f), 1);
  // The new file names no binder, and the one opened for the sheet before must not stay attached
  // to it.
  EXPECT_EQ(s.BindFileNo, 0);
  EXPECT_EQ(Files(*app).bindFd, -1);
}

// After an import the next save writes the current format into the same
// file, and the reader opens it to the same sheet.
TEST_F(EarlierImport, SaveAfterImportWritesACurrentFileThatReadsBackTheSame) {
  V1File f;
  f.Protect = 1;
  f.UserName = "先生";
  f.Password = "Abcあ";
  // Sends evaluation rows 0 and 1 to the Kanten arrays, so the texts set below are compared there
  // after the round trip.
  f.gHyouka() = 1;
  f.gOption() = 1;
  f.MKantenNum = 4;
  f.ViewCheck[1 + 6 * 0] = -1;  // term 1 shown
  f.ViewCheck[1 + 6 * 2] = -1;  // its viewpoint 2
  f.ViewCheck[0 + 6 * 0] = -1;  // 観点別評価 of term 3
  // Columns 20 to 22 each get one unusual setting, so that a setting lost in the save does not
  // pass as a default.
  f.ColName[20] = "小テスト";
  f.ColWeight[21] = 2.5f;
  f.ColLocked[22] = 1;
  for (int i = 0; i < 3; ++i) {
    auto& st = f.AddStudent("生徒" + std::to_string(i));
    st.RowHeight = 300 + 30 * i;
    st.score(0, 1, 2) = 10.0f + i;
    st.score(1, 0, 1) = 5;
    st.evalValue(0, 1) = 3;
    st.evalText(0, 1) = "Ｂ";
    st.evalText(3, 2) = "Ａ";
    st.Hyoutei[1] = "３";
    st.Memo = "メモ" + std::to_string(i);
  }
  AnswerPasswords({"Abcあ"});
  ASSERT_EQ(Import(f), 1);
  // A copy of the sheet as imported. It is needed because the save and the second load both work
  // on s itself.
  const auto imported = std::make_unique<Sheet>(s);
  // The ticks live in the menu items, not in the sheet, so the copy above does not hold them.
  std::array<bool, 25> ticks{};
  for (int k = 0; k < 25; ++k) ticks[k] = m.ViewItems()[k]->Checked;

  ASSERT_EQ(SaveData(*app), 1);
  const std::string saved = ReadFile(Path("old.dat"));
  ASSERT_GE(saved.size(), 8u);
  // The current format starts with the version as well, its length 6 first and low byte first. The
  // zero byte makes the explicit length 8 necessary.
  EXPECT_EQ(saved.substr(0, 8), std::string("\x06\x00KRV200", 8));
  // The password must not appear in the saved file as plain CP932 text.
  EXPECT_EQ(saved.find(ui::ToCp932("Abcあ")), std::string::npos);
  // The save has turned the earlier form of the password into the stored one.
  EXPECT_EQ(s.Password.form, PasswordRec::kStored);

  AnswerPasswords({"Abcあ"});
  // Closes the file first, so the sheet compared below comes from reading the saved file.
  CloseDataFile(*app);
  ASSERT_EQ(Load(Path("old.dat")), 1);
  EXPECT_EQ(s.Password.form, PasswordRec::kStored);
  EXPECT_EQ(s.UserName, "先生");
  const Sheet& a = *imported;
  EXPECT_EQ(s.Head.Title, a.Head.Title);
  EXPECT_EQ(s.Head.MKantenNum, a.Head.MKantenNum);
  EXPECT_EQ(s.Head.Kanten, a.Head.Kanten);
  EXPECT_EQ(s.Head.StudentNum, 3);
  EXPECT_EQ(s.Head.Protect, 1);
  EXPECT_EQ(s.Disp.HeaderRowHeight, a.Disp.HeaderRowHeight);
  EXPECT_EQ(s.Disp.KantenNum, a.Disp.KantenNum);
  EXPECT_EQ(s.Disp.ColName, a.Disp.ColName);
  EXPECT_EQ(s.Disp.ColWeight, a.Disp.ColWeight);
  EXPECT_EQ(s.Disp.ColAlign, a.Disp.ColAlign);
  EXPECT_EQ(s.Disp.ColNumFmt, a.Disp.ColNumFmt);
  EXPECT_EQ(s.Disp.ColWid, a.Disp.ColWid);
  EXPECT_EQ(s.Disp.ColLocked, a.Disp.ColLocked);
  EXPECT_EQ(s.Fonts.ColFontName, a.Fonts.ColFontName);
  EXPECT_EQ(s.Fonts.ColFontSize, a.Fonts.ColFontSize);
  EXPECT_EQ(s.Fonts.TitleFont.Name, a.Fonts.TitleFont.Name);
  EXPECT_EQ(s.Fonts.DefFontName, a.Fonts.DefFontName);
  EXPECT_EQ(s.Colors.ColForeColor, a.Colors.ColForeColor);
  EXPECT_EQ(s.Colors.ColBackColor, a.Colors.ColBackColor);
  EXPECT_EQ(s.Print.PrintMargin, a.Print.PrintMargin);
  EXPECT_EQ(s.Print.PrintOpt, a.Print.PrintOpt);
  EXPECT_EQ(s.Hyouka.HtKigou, a.Hyouka.HtKigou);
  EXPECT_EQ(s.Hyouka.HtValue, a.Hyouka.HtValue);
  EXPECT_EQ(s.Hyouka.KtKigou, a.Hyouka.KtKigou);
  EXPECT_EQ(s.Hyouka.KtValue, a.Hyouka.KtValue);
  EXPECT_EQ(s.Hyouka.KojinKigou, a.Hyouka.KojinKigou);
  // The comparison goes item by item, with the name of the item in the message when a tick
  // differs.
  for (int k = 0; k < 25; ++k) EXPECT_EQ(m.ViewItems()[k]->Checked.get(), ticks[k]) << m.ViewItems()[k]->Name;
  ASSERT_EQ(s.RowIdx[0], 3);
  for (int i = 1; i <= 3; ++i) {
    // Both sides go through their own RowIdx, so the students are compared by row even if their
    // slots differ.
    const StudentRec& got = s.Student[s.RowIdx[i]];
    const StudentRec& want = a.Student[a.RowIdx[i]];
    EXPECT_EQ(got.Simei, want.Simei);
    EXPECT_EQ(got.Kumi, want.Kumi);
    // The file keeps whole heights. Those used here, 300, 330 and 360, are whole already.
    EXPECT_EQ(got.RowHeight, std::round(want.RowHeight));
    EXPECT_EQ(got.Score, want.Score);
    EXPECT_EQ(got.Total, want.Total);
    EXPECT_EQ(got.Total12, want.Total12);
    EXPECT_EQ(got.KojinValue, want.KojinValue);
    EXPECT_EQ(got.KojinText, want.KojinText);
    EXPECT_EQ(got.KantenValue, want.KantenValue);
    EXPECT_EQ(got.KantenText, want.KantenText);
    EXPECT_EQ(got.Hyoutei, want.Hyoutei);
    EXPECT_EQ(got.Memo, want.Memo);
  }
  // This is the student with i = 1, whose mark in term one is 10 + 1.
  EXPECT_EQ(s.Student[2].Total12, 16.0f);  // 11 in term one, 5 in term two, weights 1
}

}  // namespace
}  // namespace krv

namespace krv {
namespace {

// Uses the general Load instead of setting the sheet fields and calling LoadData as Import does.
// The file must be recognised by its content and arrive with its student and mark.
TEST_F(EarlierImport, TheReaderHandsAnEarlierFileToTheImporter) {
  V1File f;
  f.AddStudent("山田").score(0, 0, 1) = 70;
  WriteFile(Path("old.dat"), f.Bytes());
  ASSERT_EQ(Load(Path("old.dat")), 1);
  ASSERT_EQ(s.RowIdx[0], 1);
  EXPECT_EQ(s.Student[s.RowIdx[1]].Simei, "山田");
  EXPECT_EQ(s.Student[s.RowIdx[1]].Score[0][0][1], 70.0f);
  EXPECT_EQ(s.DataFileNo, 1);
}

}  // namespace
}  // namespace krv
