/*
 * Exercises pasting from clipboard text through to grid cells, student records, column settings
 * and the undo buffer. Each test puts text on the fake host's clipboard, runs the paste command at
 * the current selection, then compares what the grid shows with what the records hold, since the
 * two can differ by number format or by conversion. Refused pastes must leave records, undo buffer
 * and modified flag as they were. Several tests go on to undo the paste and check what comes back
 * and what does not.
 */
#include "editing/paste.h"

#include "editing/block.h"
#include "editing/commit.h"
#include "editing/undo_replay.h"
#include "editing_fixture.h"
#include "sheet/undo.h"

namespace krv::test {
namespace {

// Both texts are compared in full with the message boxes raised, so a change of wording in the
// command must be made here too.
constexpr const char* kNothingToPaste = "貼り付けるデータがありません。\n切り取りまたはコピーがされていません。";
constexpr const char* kBadPastePlace = "貼り付け開始位置が不適当です。";

// Every test starts with 20 students in grid rows 2 to 21. Only the first has marks, 10, 20 and
// 30, for a total of 60.
class PasteTest : public EditingTest {
 protected:
  void SetUp() override {
    EditingTest::SetUp();
    AddStudents(20);
    item1 = GridColOf(ColItem(0, 0, 1));
    for (int i = 1; i <= 3; ++i) sheet().Student[1].Score[0][0][i] = static_cast<float>(10 * i);
    Calc(*app);
    // The marks were written straight to the record, so the totals and the grid must be refreshed
    // before a test reads a cell.
    DispData(*app, DispMode::AllColumns);
  }
  void Paste(const std::string& text) {
    host.clipboard = text;
    mnuEditPaste_Click(*app);
  }
  // Two header rows precede the roster and its positions count from 1, so grid row 2 is position
  // 1, which RowIdx maps to a student slot.
  float Mark(int gridRow, int item) { return sheet().Student[sheet().RowIdx[gridRow - 1]].Score[0][0][item]; }
  const std::string& Cell(int r, int c) { return grid().TextMatrix(r, c); }
  // Counts the entries in use; an empty string marks a free one.
  int UndoCount() {
    int n = 0;
    for (const auto& r : sheet().UndoBuf) n += !r.empty();
    return n;
  }

  // Grid column of the first mark item; the next items follow to its right.
  int item1 = 0;
};

// Columns are the tabs of the first row plus one, and rows are the CR LF pairs. So "1\t2\r\n3\t4"
// has two columns but one row, and a text without any CR LF has none. A lone CR or LF does not end
// a row but stays inside the field.
TEST_F(PasteTest, TheShapeCountsTabsOfTheFirstRowAndCrLfPairs) {
  struct Case {
    std::string text;
    int columns, rows;
  } cases[] = {
      {"1\t2\r\n3\t4\r\n", 2, 2}, {"1\t2\r\n3\t4", 2, 1},     {"1\t2\t3", 3, 0}, {"\r\n", 1, 1},
      {"a\rb\nc\r\n", 1, 1},      {"1\r\n2\t3\t4\r\n", 1, 2},
  };
  for (const Case& c : cases) {
    const PastedBlock b = ReadPastedBlock(c.text);
    EXPECT_EQ(b.columns, c.columns) << c.text;
    EXPECT_EQ(b.rows, c.rows) << c.text;
    EXPECT_EQ(static_cast<int>(b.lines.size()), c.rows) << c.text;
  }
  EXPECT_EQ(ReadPastedBlock("a\rb\nc\r\n").lines[0][0], "a\rb\nc");
}

TEST_F(PasteTest, OneValueFillsTheSelectionAndUndoTakesItBack) {
  grid().Select(2, item1, 11, item1);
  Paste("85\r\n");
  for (int r = 2; r <= 11; ++r) {
    EXPECT_EQ(Cell(r, item1), "85") << r;
    EXPECT_EQ(Mark(r, 1), 85.0f) << r;
  }
  // The first student now has 85 + 20 + 30.
  EXPECT_EQ(sheet().Student[1].Total[0], 135.0f);
  EXPECT_EQ(UndoCount(), 1);
  // The undo text holds the old cells row by row: the first student's 10, then nine empty rows for
  // grid rows 3 to 11.
  std::string old = "10\r\n";
  for (int r = 3; r <= 11; ++r) old += "\r\n";
  EXPECT_EQ(sheet().UndoBuf[0],
            UndoRecordText(UndoCells, 2, 11, static_cast<int16_t>(item1), static_cast<int16_t>(item1), old));
  EXPECT_EQ(sheet().Modified, 1);

  Undo(*app);
  EXPECT_EQ(Cell(2, item1), "10");
  EXPECT_EQ(Cell(3, item1), "");
  EXPECT_EQ(Mark(2, 1), 10.0f);
  EXPECT_TRUE(IsNoScore(Mark(3, 1)));
  EXPECT_EQ(sheet().Student[1].Total[0], 60.0f);
}

// Marks a number format shows rounded or grouped come back whole.
TEST_F(PasteTest, UndoReturnsTheStoredMarksNotTheirShownForm) {
  sheet().Disp.ColNumFmt[ColItem(0, 0, 1)] = 10;    // no decimals
  sheet().Disp.ColNumFmt[ColItem(0, 0, 2)] = 1000;  // thousands separators
  sheet().Student[1].Score[0][0][1] = 72.5f;
  sheet().Student[1].Score[0][0][2] = 1234.0f;
  Calc(*app);
  DispData(*app, DispMode::AllColumns);
  // The grid shows 73 for a stored 72.5, so an undo that went by the shown text would bring back
  // the wrong mark.
  ASSERT_EQ(Cell(2, item1), "73");
  ASSERT_EQ(Cell(2, item1 + 1), "1,234");
  grid().Select(2, item1, 3, item1 + 2);
  Paste("1\t2\t3\r\n4\t5\t6\r\n");
  ASSERT_EQ(Mark(2, 1), 1.0f);
  Undo(*app);
  EXPECT_EQ(Mark(2, 1), 72.5f);
  EXPECT_EQ(Mark(2, 2), 1234.0f);
  EXPECT_EQ(Mark(2, 3), 30.0f);
  EXPECT_TRUE(IsNoScore(Mark(3, 1)));
  EXPECT_EQ(Cell(2, item1), "73");
  EXPECT_EQ(Cell(2, item1 + 1), "1,234");
}

TEST_F(PasteTest, ABlockIsLaidFromTheTopLeftCellWhichBecomesCurrent) {
  // The selection runs upwards from row 4 to row 3, so the start of the paste has to come from the
  // smaller row and column, not from the anchor.
  grid().Select(4, item1 + 1, 3, item1);  // anchor at the bottom right
  Paste("1\t2\r\n3\t4\r\n5\t6\r\n");
  EXPECT_EQ(Cell(3, item1), "1");
  EXPECT_EQ(Cell(3, item1 + 1), "2");
  EXPECT_EQ(Cell(5, item1 + 1), "6");
  EXPECT_EQ(Mark(5, 1), 5.0f);
  EXPECT_EQ(grid().Row(), 3);
  EXPECT_EQ(grid().Col(), item1);
  EXPECT_EQ(grid().RowSel(), 3);
  // The record covers all three pasted rows, beyond the two selected. Each was empty, hence a
  // single tab between two empty fields.
  EXPECT_EQ(sheet().UndoBuf[0], UndoRecordText(UndoCells, 3, 5, static_cast<int16_t>(item1),
                                               static_cast<int16_t>(item1 + 1), "\t\r\n\t\r\n\t\r\n"));
  EXPECT_EQ(host.mousePointer, ui::kPointerDefault);

  Undo(*app);
  EXPECT_EQ(Cell(4, item1), "");
  EXPECT_TRUE(IsNoScore(Mark(4, 1)));
}

TEST_F(PasteTest, RowsCountOnlyWithTheirCrLfAndAnEmptyFieldClearsItsCell) {
  Goto(2, item1);
  // The second row lacks its CR LF and is dropped, so row 3 stays empty.
  Paste("1\t\r\n3\t4");
  EXPECT_EQ(Cell(2, item1), "1");
  EXPECT_EQ(Cell(2, item1 + 1), "");  // was 20
  EXPECT_TRUE(IsNoScore(Mark(2, 2)));
  EXPECT_EQ(Cell(3, item1), "");

  // A lone CR LF is one empty value.
  grid().Select(2, item1, 2, item1 + 2);
  Paste("\r\n");
  EXPECT_EQ(Cell(2, item1 + 2), "");
  EXPECT_TRUE(IsNoScore(Mark(2, 1)));
}

// The text counts as two columns and no rows, so the record runs from row 2 to row 1 with no old
// cells. Undo uses up that record and changes no cell.
TEST_F(PasteTest, TextWithoutALineEndWritesNothingButIsRecorded) {
  Goto(2, item1);
  Paste("7\t8");
  EXPECT_EQ(Cell(2, item1), "10");
  EXPECT_EQ(sheet().UndoBuf[0],
            UndoRecordText(UndoCells, 2, 1, static_cast<int16_t>(item1), static_cast<int16_t>(item1 + 1), ""));
  EXPECT_EQ(sheet().Modified, 1);
  Undo(*app);
  EXPECT_EQ(Cell(2, item1), "10");
  EXPECT_TRUE(sheet().UndoBuf[0].empty());
}

TEST_F(PasteTest, RefusalsChangeNothing) {
  const int last = grid().Cols() - 1;
  struct Case {
    int row, col;
    std::string clipboard;
    const char* message;
  } cases[] = {
      {2, item1, "", kNothingToPaste},
      {2, last, "1\t2\r\n", kBadPastePlace},
      {600, item1, "1\r\n2\r\n3\r\n", kBadPastePlace},  // row 602 is not a roster row
  };
  for (const Case& c : cases) {
    host.messages.clear();
    host.pointers.clear();
    Goto(c.row, c.col);
    Paste(c.clipboard);
    EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{c.message});
    // The pointer has to be back to the default after a refusal too, not only after a paste that
    // succeeds.
    EXPECT_EQ(host.pointers.back(), ui::kPointerDefault);
  }
  EXPECT_EQ(sheet().RowIdx[0], 20);
  EXPECT_TRUE(sheet().UndoBuf[0].empty());
  EXPECT_EQ(sheet().Modified, 0);

  grid().SetFixedRows(2);
  grid().Select(1, item1, 2, item1);  // touches a frozen row: silently nothing
  host.messages.clear();
  Paste("5\r\n");
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(Cell(2, item1), "10");
}

// One locked column selected alone gives the column message, and a wider selection containing it
// gives the range message. When only the unlocked first item is selected, a block three fields
// wide is written across the locked column as well.
TEST_F(PasteTest, OnlyTheSelectedColumnsAreTestedForLocks) {
  sheet().Disp.ColLocked[ColItem(0, 0, 2)] = 1;
  grid().Select(2, item1 + 1, 2, item1 + 1);
  Paste("5\r\n");
  EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{kColumnLockedText});
  grid().Select(2, item1, 2, item1 + 2);
  Paste("5\r\n");
  EXPECT_EQ(host.MessageTexts().back(), kRangeLockedText);
  EXPECT_EQ(Cell(2, item1 + 1), "20");

  Goto(2, item1);
  Paste("1\t2\t3\r\n");
  EXPECT_EQ(Cell(2, item1 + 1), "2");
  EXPECT_EQ(Mark(2, 2), 2.0f);
}

// Row 22 is the first below the 20 students, so the two pasted rows become positions 21 and 22 and
// take those as their numbers.
TEST_F(PasteTest, RowsBelowTheRosterBecomeStudentsWithDefaults) {
  Goto(22, 4);
  Paste("佐藤\t８５\r\n鈴木\t90\r\n");
  EXPECT_EQ(sheet().RowIdx[0], 22);
  EXPECT_EQ(sheet().Head.StudentNum, 22);
  const StudentRec& a = sheet().Student[sheet().RowIdx[21]];
  const StudentRec& b = sheet().Student[sheet().RowIdx[22]];
  EXPECT_EQ(a.Simei, "佐藤");
  EXPECT_EQ(b.Simei, "鈴木");
  EXPECT_EQ(a.Kumi, 1);
  EXPECT_EQ(a.Seibetu, 1);
  EXPECT_EQ(a.Bangou, 21);
  EXPECT_EQ(b.Bangou, 22);
  EXPECT_EQ(Cell(23, 3), "22");

  // Undo restores the covered cells; the rows stay students.
  Undo(*app);
  EXPECT_EQ(Cell(22, 4), "");
  EXPECT_EQ(sheet().RowIdx[0], 22);
}

TEST_F(PasteTest, FullWidthDigitsInANumberCellAreTakenAsDigits) {
  Goto(3, item1);
  Paste("８５\r\n");
  EXPECT_EQ(Cell(3, item1), "85");
  EXPECT_EQ(Mark(3, 1), 85.0f);
}

TEST_F(PasteTest, WeightsAndNamesGoIntoTheColumnSettings) {
  Goto(0, item1);
  // Row 0 takes the weights and row 1 the names, which lose the spaces around them.
  Paste("2\t0.5\r\n 小テスト \t期末\r\n");
  EXPECT_EQ(sheet().Disp.ColWeight[ColItem(0, 0, 1)], 2.0f);
  EXPECT_EQ(sheet().Disp.ColWeight[ColItem(0, 0, 2)], 0.5f);
  EXPECT_EQ(sheet().Disp.ColName[ColItem(0, 0, 1)], "小テスト");
  EXPECT_EQ(sheet().Disp.ColName[ColItem(0, 0, 2)], "期末");
  // Weights 2, 0.5 and 1 on marks 10, 20 and 30 give 20 + 10 + 30 = 60.
  EXPECT_EQ(sheet().Student[1].Total[0], 2 * 10 + 0.5f * 20 + 30);

  Undo(*app);
  EXPECT_EQ(sheet().Disp.ColWeight[ColItem(0, 0, 1)], 1.0f);
  EXPECT_EQ(sheet().Student[1].Total[0], 60.0f);
}

// A value its field in the file cannot hold stops the whole paste.
TEST_F(PasteTest, AValueBeyondItsFileFieldRefusesThePaste) {
  // A 1 followed by 39 zeros is 1e39, above the largest float of about 3.4e38.
  const std::string beyondFloats = "1" + std::string(39, '0');
  const std::string tooLarge = "数値が大きすぎるため、データファイルに保存できません。";
  struct Case {
    int row, col;
    std::string text, message;
  } cases[] = {
      {2, 1, "3\t\t\r\n70000\t\t\r\n", "組は -32768 から 32767 までの整数で入力してください。"},
      {2, 0, "", ""},  // replaced below: the marks
      {0, 0, "", ""},  // and the weights row
  };
  // These two texts are built at run time, so they fill the slots left empty in the table.
  cases[1] = {2, item1, "50\t" + beyondFloats + "\r\n", tooLarge};
  cases[2] = {0, item1, "-" + beyondFloats + "\r\n", tooLarge};
  for (const Case& c : cases) {
    host.messages.clear();
    Goto(c.row, c.col);
    Paste(c.text);
    EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{c.message}) << c.text;
  }
  // The 3 and the 50 were valid in themselves, yet neither was stored: one bad value keeps the
  // whole block out and leaves no undo record.
  EXPECT_EQ(sheet().Student[1].Kumi, 1);
  EXPECT_EQ(Cell(2, 1), "1");
  EXPECT_EQ(Mark(2, 1), 10.0f);
  EXPECT_EQ(Mark(2, 2), 20.0f);
  EXPECT_EQ(sheet().Disp.ColWeight[ColItem(0, 0, 1)], 1.0f);
  EXPECT_EQ(UndoCount(), 0);
  EXPECT_EQ(sheet().Modified, 0);
}

// Characters the file lacks are named once for the paste; the cells show
// them as the file keeps them. Class, sex and number show what their
// records hold.
TEST_F(PasteTest, WhatIsPastedIsShownAsTheFileKeepsIt) {
  Goto(2, 1);
  // Class 1.6 is rounded to 2 and number "7x" keeps its leading 7. The first unsupported character
  // occurs in both names but is listed once in the message.
  Paste("1.6\t男\t7x\t𠮷野\r\n2\t0\t8\t𠮷田🙂\r\n");
  EXPECT_EQ(host.MessageTexts(),
            std::vector<std::string>{"「𠮷🙂」はデータファイルに保存できない文字のため、「?"
                                     "」に置き換えます。"});
  EXPECT_EQ(Cell(2, 1), "2");
  EXPECT_EQ(Cell(2, 2), "0");  // no number: the record holds 0
  EXPECT_EQ(Cell(2, 3), "7");
  EXPECT_EQ(Cell(2, 4), "?野");
  EXPECT_EQ(Cell(3, 4), "?田?");
  Goto(4, 4);
  Paste("  森  \r\n");
  EXPECT_EQ(Cell(4, 4), "森") << "the name as its record keeps it";
  const StudentRec& first = sheet().Student[sheet().RowIdx[1]];
  EXPECT_EQ(first.Kumi, 2);
  EXPECT_EQ(first.Seibetu, 0);
  EXPECT_EQ(first.Bangou, 7);
  EXPECT_EQ(first.Simei, "?野");
}

// The first row sets the width to two. A missing field leaves its cell alone, unlike an empty
// field, which clears it, and fields past the second are ignored.
TEST_F(PasteTest, RowsWithFewerOrMoreFieldsStayInsideTheArea) {
  Goto(2, item1);
  Paste("1\t2\r\n3\r\n4\t5\t6\t7\r\n");
  EXPECT_EQ(Cell(3, item1), "3");
  EXPECT_EQ(Cell(3, item1 + 1), "");  // left as it was
  EXPECT_EQ(Cell(4, item1 + 1), "5");
  EXPECT_EQ(Cell(4, item1 + 2), "");  // beyond the first row's width
}

// Grid rows 600 and 601 are positions 599 and 600, so the roster grows from 20 to 600 and the gap
// from 21 to 598 has to be filled as well.
TEST_F(PasteTest, APasteReachesTheLastRosterRow) {
  Goto(600, 4);
  Paste("甲\r\n乙\r\n");
  EXPECT_EQ(sheet().RowIdx[0], 600);
  EXPECT_EQ(sheet().Student[sheet().RowIdx[600]].Simei, "乙");
  // Every position between the old last student and the pasted rows holds a
  // record now.
  for (int p = 1; p <= 600; ++p) ASSERT_NE(sheet().RowIdx[p], 0) << p;
}

}  // namespace
}  // namespace krv::test
