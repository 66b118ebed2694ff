/*
 * Enters values into grid cells and follows them from the input line to the student records,
 * weights and names. The first character opens an edit in txtInput, GText1 shows the same text
 * over the cell, and an ending key gives the focus back to the grid and commits. A commit that is
 * accepted writes the cell and its record, files the old text for undo, updates the totals and
 * moves the cursor; a refused one leaves these as they were. Tests that set records directly call
 * DispData before relying on what a cell shows, and those with a deferred focus must call Pump to
 * deliver its events.
 */
#include "editing/commit.h"

#include "editing_fixture.h"
#include "sheet/undo.h"

namespace krv::test {
namespace {

class CommitTest : public EditingTest {};

TEST_F(CommitTest, TypedMarkIsWrittenRecordedAndTotalledAndTheCursorMovesDown) {
  AddStudents(3);
  const int item1 = GridColOf(ColItem(0, 0, 1));
  Goto(2, item1);
  // This key reaches the grid, which opens a typed edit (mode 1) and passes the character on;
  // later keys go to the input line.
  Type("7");
  auto& m = app->frmMain;
  EXPECT_EQ(editor().EditMode, 1);
  EXPECT_EQ(m.txtInput.Text.get(), "7");
  EXPECT_EQ(m.GText1.Text.get(), "7");
  EXPECT_EQ(m.txtInput.SelStart.get(), 1);
  EXPECT_TRUE(m.GText1.Visible.get());
  EXPECT_EQ(focus.current, Focus::Input);

  Type("2");
  EXPECT_EQ(m.GText1.Text.get(), "72");
  Key(ui::vk::Return);
  EXPECT_EQ(focus.current, Focus::Grid);
  EXPECT_EQ(grid().TextMatrix(2, item1), "72");
  const StudentRec& st = sheet().Student[1];
  EXPECT_EQ(st.Score[0][0][1], 72.0f);
  EXPECT_EQ(st.Score[0][0][0], 72.0f);  // viewpoint subtotal
  EXPECT_EQ(st.Total[0], 72.0f);        // term total
  // The record keeps what the cell showed before the edit. It was empty, so only the line end
  // follows the numbers; a single-cell edit leaves the last two numbers 0.
  EXPECT_EQ(sheet().UndoBuf[0], UndoRecordText(UndoCellEdit, 2, static_cast<int16_t>(item1), 0, 0, "\r\n"));
  EXPECT_TRUE(m.mnuEditUndo.Enabled.get());
  EXPECT_EQ(sheet().Modified, 1);
  EXPECT_EQ(grid().Row(), 3);
  EXPECT_EQ(grid().Col(), item1);
  EXPECT_EQ(editor().EditMode, 0);
  EXPECT_EQ(editor().EditKey, 0);
  EXPECT_EQ(m.txtInput.Text.get(), "");
  EXPECT_FALSE(m.GText1.Visible.get());
}

TEST_F(CommitTest, TheUndoRecordHoldsTheOldShownText) {
  AddStudents(1);
  const int item1 = GridColOf(ColItem(0, 0, 1));
  sheet().Student[1].Score[0][0][1] = 80;
  DispData(*app, DispMode::AllColumns);
  Enter(2, item1, "85");
  // The literal pins the stored form: kind 6, row 2, the column, two zeros, then the old text 80
  // straight after the last comma.
  EXPECT_EQ(sheet().UndoBuf[0], " 6, 2, " + std::to_string(item1) + ", 0, 0,80\r\n");
}

TEST_F(CommitTest, EscWritesNothing) {
  AddStudents(2);
  const int item1 = GridColOf(ColItem(0, 0, 1));
  sheet().Student[1].Score[0][0][1] = 60;
  DispData(*app, DispMode::AllColumns);
  // The last argument replaces the Return that normally ends the entry, so the text is typed in
  // full and then dropped.
  Enter(2, item1, "85", ui::vk::Escape);
  EXPECT_EQ(grid().TextMatrix(2, item1), "60");
  EXPECT_EQ(sheet().Student[1].Score[0][0][1], 60.0f);
  EXPECT_TRUE(sheet().UndoBuf[0].empty());
  EXPECT_EQ(sheet().Modified, 0);
  EXPECT_EQ(grid().Row(), 2);
  EXPECT_EQ(editor().EditMode, 0);
  EXPECT_EQ(app->frmMain.txtInput.Text.get(), "");
  EXPECT_FALSE(app->frmMain.GText1.Visible.get());
}

TEST_F(CommitTest, LockedColumnRefusesOnceAndChangesNothing) {
  AddStudents(2);
  const int item1 = GridColOf(ColItem(0, 0, 1));
  sheet().Disp.ColLocked[ColItem(0, 0, 1)] = -1;  // any non-zero value locks
  sheet().Student[1].Score[0][0][1] = 60;
  DispData(*app, DispMode::AllColumns);
  // A lock does not keep an edit from starting; it is tested when the entry is committed, which is
  // why the whole text can be typed first.
  Enter(2, item1, "85");
  ASSERT_EQ(host.MessageTexts(), std::vector<std::string>{"この列にはロックがかかっています。"});
  EXPECT_EQ(host.messages[0].title, "KRV");
  EXPECT_EQ(grid().TextMatrix(2, item1), "60");
  EXPECT_EQ(grid().Row(), 2);
  EXPECT_TRUE(sheet().UndoBuf[0].empty());
  EXPECT_EQ(sheet().Modified, 0);
  EXPECT_EQ(focus.current, Focus::Grid);
  // The line shows what the cell holds, not the entry that was refused.
  EXPECT_EQ(app->frmMain.txtInput.Text.get(), "60");

  // Enter again on the grid only moves on; the line follows the cell.
  sheet().Student[2].Score[0][0][1] = 45;
  DispData(*app, DispMode::AllColumns);
  // No edit is open any more, so this Return has nothing to commit. A second message would mean
  // that the refused entry was tried again.
  Key(ui::vk::Return);
  EXPECT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(grid().Row(), 3);
  EXPECT_EQ(grid().TextMatrix(2, item1), "60");
  EXPECT_EQ(app->frmMain.txtInput.Text.get(), "45");
}

TEST_F(CommitTest, LockRefusalWhoseFocusComesBackLaterDoesNotLoop) {
  AddStudents(2);
  const int item1 = GridColOf(ColItem(0, 0, 1));
  sheet().Disp.ColLocked[ColItem(0, 0, 1)] = 1;
  // Focus events now wait for Pump and arrive after the key handler has returned. The focus change
  // that follows the refusal must not start another commit, or the message would appear again.
  focus.deferred = true;
  Goto(2, item1);
  Type("85");
  focus.Pump();
  Type("5");
  Key(ui::vk::Return);
  focus.Pump();
  EXPECT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(grid().TextMatrix(2, item1), "");
  EXPECT_TRUE(sheet().UndoBuf[0].empty());
  EXPECT_EQ(focus.current, Focus::Grid);
}

TEST_F(CommitTest, EmptyEntryInALockedColumnIsRefusedToo) {
  AddStudents(1);
  const int item1 = GridColOf(ColItem(0, 0, 1));
  sheet().Disp.ColLocked[ColItem(0, 0, 1)] = 1;
  sheet().Student[1].Score[0][0][1] = 60;
  DispData(*app, DispMode::AllColumns);
  // A space opens the edit with an empty text, so this entry would clear the cell. The lock has to
  // be tested before the empty entry is handled.
  Enter(2, item1, " ");
  EXPECT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(grid().TextMatrix(2, item1), "60");
  EXPECT_EQ(sheet().Student[1].Score[0][0][1], 60.0f);
}

TEST_F(CommitTest, EmptyOrBlankEntryClearsTheCellWithUndoAndModified) {
  AddStudents(1);
  const int item1 = GridColOf(ColItem(0, 0, 1));
  sheet().Student[1].Score[0][0][1] = 60;
  DispData(*app, DispMode::AllColumns);
  Goto(2, item1);
  // F2 opens the edit with the cell's text instead of replacing it, so the line has to be emptied
  // to make an empty entry.
  Key(ui::vk::F2);
  EXPECT_EQ(app->frmMain.txtInput.Text.get(), "60");
  SetInputText("");
  Key(ui::vk::Return);
  EXPECT_EQ(grid().TextMatrix(2, item1), "");
  // An emptied mark is stored as NoScore; a 0 would be a real mark.
  EXPECT_TRUE(IsNoScore(sheet().Student[1].Score[0][0][1]));
  EXPECT_EQ(sheet().UndoBuf[0], " 6, 2, " + std::to_string(item1) + ", 0, 0,60\r\n");
  EXPECT_EQ(sheet().Modified, 1);

  // Blanks alone, half- or full-width, clear the cell rather than enter 0.
  sheet().Student[1].Score[0][0][1] = 50;
  DispData(*app, DispMode::AllColumns);
  Goto(2, item1);
  Type(" ");
  SetInputText("  　");
  Key(ui::vk::Return);
  EXPECT_EQ(grid().TextMatrix(2, item1), "");
  EXPECT_TRUE(IsNoScore(sheet().Student[1].Score[0][0][1]));
}

TEST_F(CommitTest, FullWidthDigitsBecomeHalfWidthInNumericColumnsOnly) {
  AddStudents(2);
  const int item1 = GridColOf(ColItem(0, 0, 1));
  Goto(2, item1);
  ImeCommit("８５");
  // The line keeps the digits as typed; the change to half width happens at the commit and depends
  // on the column.
  EXPECT_EQ(app->frmMain.txtInput.Text.get(), "８５");
  Key(ui::vk::Return);
  EXPECT_EQ(grid().TextMatrix(2, item1), "85");
  EXPECT_EQ(sheet().Student[1].Score[0][0][1], 85.0f);

  Goto(3, 4);  // 氏名
  ImeCommit("８５");
  Key(ui::vk::Return);
  EXPECT_EQ(grid().TextMatrix(3, 4), "８５");
  EXPECT_EQ(sheet().Student[2].Simei, "８５");
}

TEST(HalfWidthColumns, FollowTheNumericAndRosterColumns) {
  struct Case {
    int d;
    bool half;
  };
  // These are data columns, not grid columns. Many pairs sit on either side of a boundary, such as
  // 97 and 98 or 107 and 108, so a bound that is off by one fails.
  const Case cases[] = {{0, false},   {1, true},    {2, true},    {3, true},    {4, false},   {5, false},
                        {6, false},   {7, true},    {8, true},    {92, true},   {97, true},   {98, false},
                        {102, false}, {103, true},  {107, true},  {108, false}, {112, false}, {113, false},
                        {114, false}, {115, true},  {205, true},  {206, false}, {211, true},  {215, true},
                        {216, false}, {221, false}, {222, true},  {223, true},  {313, true},  {314, false},
                        {319, true},  {323, true},  {324, false}, {329, false}, {333, false}};
  for (const Case& c : cases) EXPECT_EQ(IsHalfWidthColumn(c.d), c.half) << "data column " << c.d;
}

// The class, sex and number a new student row gets from the row above.
struct NewRowCase {
  const char* name;
  int aboveKumi, aboveSex, aboveNumber;  // the student above (none when aboveKumi < 0)
  int typedCol;                          // grid column typed into (1 組, 2 性別, 3 番号, 4 氏名)
  const char* typed;
  const char* kumi;
  const char* sex;
  const char* number;
};

// A failure or a listing names the case, not its bytes.
void PrintTo(const NewRowCase& c, std::ostream* os) { *os << c.name; }

class NewRowTest : public EditingTest, public ::testing::WithParamInterface<NewRowCase> {};

// A value typed into a row without a student creates one there, and the fields not typed are
// derived. Class and sex come from the row above, and the number goes on from it only while both
// stay the same.
TEST_P(NewRowTest, FillsClassSexAndNumberFromTheRowAbove) {
  const NewRowCase& c = GetParam();
  int row = 2;
  if (c.aboveKumi >= 0) {
    // Twenty students take rows 2 to 21, so row 22 is the first free one. On an empty sheet it is
    // row 2.
    AddStudents(20, c.aboveKumi, c.aboveSex);
    sheet().Student[20].Bangou = static_cast<int16_t>(c.aboveNumber);
    DispData(*app, DispMode::AllColumns);
    row = 22;
  }
  Goto(row, c.typedCol);
  // Digits go in as key presses, names through the input method, so both ways of starting an edit
  // create a student.
  if (c.typed[0] >= '0' && c.typed[0] <= '9')
    Type(c.typed);
  else
    ImeCommit(c.typed);
  Key(ui::vk::Return);
  EXPECT_EQ(grid().TextMatrix(row, 1), c.kumi);
  EXPECT_EQ(grid().TextMatrix(row, 2), c.sex);
  EXPECT_EQ(grid().TextMatrix(row, 3), c.number);
  const int slot = sheet().RowIdx[row - 1];
  // Slot 0 means that the row has no student; stopping here keeps the checks below on a real
  // record.
  ASSERT_GE(slot, 1);
  EXPECT_EQ(sheet().Student[slot].InUse, 1);
  EXPECT_EQ(sheet().Student[slot].Kumi, std::stoi(c.kumi));
  EXPECT_EQ(sheet().Student[slot].Bangou, std::stoi(c.number));
  EXPECT_EQ(sheet().RowIdx[0], row - 1);
}

// After class 2, sex 1, number 20, a name alone gives 2, 1, 21. Typing class 4 resets the sex to 0
// and the number to 1, and typing sex 2 resets only the number. With no row above, class 1, sex 0
// and number 1 are the starting values.
INSTANTIATE_TEST_SUITE_P(Cases, NewRowTest,
                         ::testing::Values(NewRowCase{"NextNumberSameClassAndSex", 2, 1, 20, 4, "山田", "2", "1", "21"},
                                           NewRowCase{"NewClassStartsSexZeroNumberOne", 3, 1, 20, 1, "4", "4", "0",
                                                      "1"},
                                           NewRowCase{"OtherSexStartsNumberOne", 2, 1, 20, 2, "2", "2", "2", "1"},
                                           NewRowCase{"TypedNumberIsKept", 2, 1, 20, 3, "7", "2", "1", "7"},
                                           NewRowCase{"FirstRowOfAnEmptySheet", -1, 0, 0, 3, "5", "1", "0", "5"},
                                           NewRowCase{"FirstRowNameOnly", -1, 0, 0, 4, "佐藤", "1", "0", "1"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommitTest, RowFarBelowTheRosterBecomesTheLastStudentRow) {
  AddStudents(10);
  Goto(30, 4);
  ImeCommit("田中");
  Key(ui::vk::Return);
  // Grid row 30 is position 29. Entry 0 is the last position in use, not a head count: the rows
  // between stay at 0 and hold no student.
  EXPECT_EQ(sheet().RowIdx[0], 29);
  EXPECT_NE(sheet().RowIdx[29], 0);
  for (int p = 11; p <= 28; ++p) EXPECT_EQ(sheet().RowIdx[p], 0) << p;
}

TEST_F(CommitTest, FixedRowCountFollowsANewLastRow) {
  AddStudents(3);
  sheet().Head.ViewNumFix = 1;
  sheet().Head.ViewNum = 7;
  grid().SetRows(7);
  Goto(5, 4);
  ImeCommit("田中");
  Key(ui::vk::Tab);
  EXPECT_EQ(sheet().RowIdx[0], 4);
  // The last student is now at position 4, and with the weights and names rows above the roster
  // that makes 4 + 2 = 6 rows instead of 7.
  EXPECT_EQ(grid().Rows(), 6);
  EXPECT_EQ(sheet().Head.ViewNum, 6);
}

TEST_F(CommitTest, WeightsRowSetsTheWeightAndRecomputesEveryTotal) {
  AddStudents(2);
  const int item1 = GridColOf(ColItem(0, 0, 1));
  sheet().Student[1].Score[0][0][1] = 10;
  sheet().Student[2].Score[0][0][1] = 20;
  Calc(*app);
  DispData(*app, DispMode::AllColumns);
  // A weight belongs to the whole column, so one entry changes every student: 10 * 2 = 20 and 20 *
  // 2 = 40.
  Enter(0, item1, "2");
  EXPECT_EQ(sheet().Disp.ColWeight[ColItem(0, 0, 1)], 2.0f);
  EXPECT_EQ(sheet().Student[1].Score[0][0][0], 20.0f);
  EXPECT_EQ(sheet().Student[2].Score[0][0][0], 40.0f);
  EXPECT_EQ(grid().TextMatrix(3, GridColOf(ColSubtotal(0, 0))), "40");

  // A weight typed in full-width digits counts as the digits the cell shows.
  Goto(0, item1);
  ImeCommit("３");
  Key(ui::vk::Return);
  EXPECT_EQ(grid().TextMatrix(0, item1), "3");
  EXPECT_EQ(sheet().Disp.ColWeight[ColItem(0, 0, 1)], 3.0f);
}

// A value its field in the file cannot hold is refused as a locked column
// is: the message names the range, nothing is written, the cursor stays.
TEST_F(CommitTest, AValueBeyondItsFileFieldIsRefused) {
  AddStudents(1);
  const int item1 = GridColOf(ColItem(0, 0, 1));
  sheet().Student[1].Score[0][0][1] = 10;
  sheet().Disp.ColWeight[ColItem(0, 0, 1)] = 2;
  Calc(*app);
  DispData(*app, DispMode::AllColumns);
  // A 1 with 39 zeros is 1e39, above the largest float of about 3.4e38.
  const std::string beyondFloats = "1" + std::string(39, '0');
  const std::string tooLarge = "数値が大きすぎるため、データファイルに保存できません。";
  struct Case {
    int row, col;
    std::string typed, message;
  } cases[] = {
      {0, item1, beyondFloats, tooLarge},
      {0, item1, "-" + beyondFloats, tooLarge},
      {2, item1, beyondFloats, tooLarge},
      {2, 1, "70000", "組は -32768 から 32767 までの整数で入力してください。"},
      {2, 2, "-32769", "性別は -32768 から 32767 までの整数で入力してください。"},
      {2, 3, "32767.5", "番号は -32768 から 32767 までの整数で入力してください。"},
  };
  // The fields have their own limits: marks and weights must fit a float, class, sex and number 16
  // bits. 32767.5 is refused too, although cutting off its fraction would bring it into range.
  for (const Case& c : cases) {
    host.messages.clear();
    const std::string before = grid().TextMatrix(c.row, c.col);
    Enter(c.row, c.col, c.typed);
    EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{c.message}) << c.typed;
    EXPECT_EQ(grid().TextMatrix(c.row, c.col), before) << c.typed;
    EXPECT_EQ(grid().Row(), c.row) << c.typed;
    EXPECT_EQ(app->frmMain.txtInput.Text.get(), before) << c.typed;
  }
  EXPECT_EQ(sheet().Disp.ColWeight[ColItem(0, 0, 1)], 2.0f);
  EXPECT_EQ(sheet().Student[1].Score[0][0][1], 10.0f);
  EXPECT_EQ(sheet().Student[1].Kumi, 1);
  EXPECT_TRUE(sheet().UndoBuf[0].empty());
  EXPECT_EQ(sheet().Modified, 0);

  // The ends of the ranges are kept; "1e3" is the number 1.
  host.messages.clear();
  Enter(2, 1, "32767");
  Enter(2, 3, "1e3");
  // 34 with 37 zeros is 3.4e38, just below the largest float.
  Enter(2, item1, "34" + std::string(37, '0'));
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(sheet().Student[1].Kumi, 32767);
  EXPECT_EQ(sheet().Student[1].Bangou, 1);
  EXPECT_EQ(sheet().Student[1].Score[0][0][1], 3.4e38f);
}

// A character the file's code page lacks is named when it is entered, and
// the cell shows it as the file keeps it.
TEST_F(CommitTest, CharactersTheFileLacksAreNamedAndShownAsKept) {
  AddStudents(1);
  const int grade = GridColOf(ColHyoutei(0));
  const int item1 = GridColOf(ColItem(0, 0, 1));
  const std::string message =
      "「𠮷🙂」はデータファイルに保存できない文字のため、「?」に置き換えます。";
  Goto(2, 4);
  // The message names a lacking character once, in order of first appearance, though 𠮷 occurs
  // twice here. In the cell each occurrence becomes one question mark.
  ImeCommit("𠮷野🙂𠮷");
  Key(ui::vk::Return);
  EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{message});
  EXPECT_EQ(grid().TextMatrix(2, 4), "?野??");
  EXPECT_EQ(sheet().Student[1].Simei, "?野??");
  EXPECT_EQ(sheet().Modified, 1);

  host.messages.clear();
  Goto(2, grade);
  ImeCommit("髙橋～①");  // in the code page: kept as typed
  Key(ui::vk::Return);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(sheet().Student[1].Hyoutei[0], "髙橋～①");

  Goto(1, item1);
  ImeCommit(" 𠮷テスト ");
  Key(ui::vk::Return);
  EXPECT_EQ(host.MessageTexts(),
            std::vector<std::string>{"「𠮷」はデータファイルに保存できない文字のため、「?」に置き換えます。"});
  // Trimming and replacing both apply to a name: the outer blanks go and 𠮷 becomes a question
  // mark.
  EXPECT_EQ(sheet().Disp.ColName[ColItem(0, 0, 1)], "?テスト");

  // A number cell keeps its number, not the text: nothing to name.
  host.messages.clear();
  Goto(2, item1);
  ImeCommit("80𠮷");
  Key(ui::vk::Return);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(sheet().Student[1].Score[0][0][1], 80.0f);
  EXPECT_EQ(grid().TextMatrix(2, item1), "80");
}

TEST_F(CommitTest, NamesRowStoresTheTrimmedName) {
  const int grade = GridColOf(ColHyoutei(0));
  Goto(1, grade);
  ImeCommit("  評定  ");
  Key(ui::vk::Return);
  EXPECT_EQ(sheet().Disp.ColName[ColHyoutei(0)], "評定");
  // Only the stored name is trimmed; the cell goes on showing the entry with its blanks.
  EXPECT_EQ(grid().TextMatrix(1, grade), "  評定  ");
}

TEST_F(CommitTest, TotalsLockWarningDuringACommitDoesNotCommitAgain) {
  AddStudents(2);
  const int item1 = GridColOf(ColItem(0, 0, 1));
  // The locked column is the subtotal, not the one typed into. The mark is therefore accepted and
  // the warning appears in the middle of its commit.
  sheet().Disp.ColLocked[ColSubtotal(0, 0)] = 1;  // a locked total of the shown term
  Enter(2, item1, "85");
  EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{"ロックがかかっているため合計欄の更新をしません。"});
  EXPECT_EQ(grid().TextMatrix(2, item1), "85");
  EXPECT_FALSE(sheet().UndoBuf[0].empty());
  // A commit run again from within the warning would have filed a second record here.
  EXPECT_TRUE(sheet().UndoBuf[1].empty());
  EXPECT_EQ(grid().Row(), 3);
  EXPECT_EQ(editor().EditMode, 0);
}

TEST_F(CommitTest, FocusEventsAfterTheHandlerGiveTheSameResult) {
  AddStudents(3);
  focus.deferred = true;
  const int item1 = GridColOf(ColItem(0, 0, 1));
  Goto(2, item1);
  Type("9");
  // The first character went to the grid; once the focus has arrived, the next goes to the input
  // line, and both must end up in one entry.
  focus.Pump();
  Type("1");
  Key(ui::vk::Tab);
  focus.Pump();
  EXPECT_EQ(grid().TextMatrix(2, item1), "91");
  EXPECT_EQ(grid().Col(), item1 + 1);
  EXPECT_EQ(focus.current, Focus::Grid);
  EXPECT_EQ(editor().EditMode, 0);
}

}  // namespace
}  // namespace krv::test
