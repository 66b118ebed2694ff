/*
 * Runs the grid's copy, cut and delete commands on a small roster and compares the clipboard, the
 * shown cells, the stored marks and the undo buffer. A test selects a block, calls the command
 * handler and in several cases calls Undo to see the old state return. Grid row 0 holds weights
 * and row 1 names, so student slot n is shown in row n + 1. Marks written straight into the
 * records reach the grid only through DispData, which has to run before a command that takes the
 * shown texts.
 */
#include "editing/clipboard.h"

#include "editing/block.h"
#include "editing/block_menu.h"
#include "editing/commit.h"
#include "editing/undo_replay.h"
#include "editing_fixture.h"
#include "sheet/undo.h"

namespace krv::test {
namespace {

class ClipboardTest : public EditingTest {
 protected:
  void SetUp() override {
    EditingTest::SetUp();
    AddStudents(5);
    item1 = GridColOf(ColItem(0, 0, 1));
    // Pins the three items to adjacent grid columns; the blocks below rely on item1 to item1 + 2
    // holding just these marks.
    ASSERT_EQ(GridColOf(ColItem(0, 0, 3)), item1 + 2);
    // Students 1 and 2: 80 75.5 90 / (empty) 60 70.
    SetMarks(1, {80, 75.5f, 90});
    // NoScore is an empty mark, not a zero: it shows as an empty cell and adds nothing, so student
    // 2 totals 60 + 70 = 130.
    SetMarks(2, {NoScore, 60, 70});
    Calc(*app);
    DispData(*app, DispMode::AllColumns);
    // A known text, so that a command which must leave the clipboard alone can be caught writing
    // to it.
    host.clipboard = "before";
  }
  // Item marks start at index 1 because index 0 of the same array is the subtotal. Neither totals
  // nor grid are refreshed here.
  void SetMarks(int slot, std::initializer_list<float> marks) {
    int i = 1;
    for (float m : marks) sheet().Student[slot].Score[0][0][i++] = m;
  }
  float Mark(int slot, int item) { return sheet().Student[slot].Score[0][0][item]; }
  void SelectMarks() { grid().Select(2, item1, 3, item1 + 2); }

  int item1 = 0;
};

TEST_F(ClipboardTest, CopyPutsTheShownTextsAsBlockText) {
  grid().Select(3, item1 + 2, 2, item1);  // anchor at the far corner
  mnuEditCopy_Click(*app);
  // Tabs part the cells and CR LF ends each row, the last one too. Student 2's empty first mark
  // leaves an empty field, so the second line starts with a tab.
  EXPECT_EQ(host.clipboard, "80\t75.5\t90\r\n\t60\t70\r\n");
  EXPECT_EQ(sheet().Modified, 0);
  EXPECT_TRUE(sheet().UndoBuf[0].empty());

  Goto(2, item1);
  mnuEditCopy_Click(*app);
  EXPECT_EQ(host.clipboard, "80\r\n");
}

TEST_F(ClipboardTest, CopyTakesNumbersAsFormattedAndLockedColumnsToo) {
  sheet().Student[1].Score[0][0][1] = 72.456f;
  sheet().Disp.ColNumFmt[ColItem(0, 0, 1)] = 20;  // one decimal
  sheet().Disp.ColLocked[ColItem(0, 0, 1)] = 1;
  DispData(*app, DispMode::AfterRoster);
  Goto(2, item1);
  mnuEditCopy_Click(*app);
  EXPECT_EQ(host.clipboard, "72.5\r\n");
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(Mark(1, 1), 72.456f);  // the record keeps its precision
}

TEST_F(ClipboardTest, CommandsDoNothingOnAFrozenArea) {
  grid().SetFixedRows(2);
  // The block begins in frozen row 1 but reaches unfrozen rows 2 and 3; the whole command is
  // dropped, not just its frozen part.
  grid().Select(1, item1, 3, item1);
  mnuEditCopy_Click(*app);
  mnuEditCut_Click(*app);
  mnuEditDel_Click(*app);
  EXPECT_EQ(host.clipboard, "before");
  EXPECT_EQ(grid().TextMatrix(2, item1), "80");
  EXPECT_TRUE(sheet().UndoBuf[0].empty());
}

// Cut and Delete hand the shown texts to the clipboard but keep the stored
// marks for undo: a grouped "1,234" or a rounded "76" would come back changed.
TEST_F(ClipboardTest, UndoOfCutOrDeleteReturnsMarksAFormatChangesOnScreen) {
  sheet().Disp.ColNumFmt[ColItem(0, 0, 1)] = 1000;  // thousands separators
  sheet().Disp.ColNumFmt[ColItem(0, 0, 2)] = 10;    // no decimals
  SetMarks(1, {1234, 75.5f, 90});
  Calc(*app);
  DispData(*app, DispMode::AllColumns);
  for (auto command : {mnuEditCut_Click, mnuEditDel_Click}) {
    SelectMarks();
    command(*app);
    // Without this stop, a command that cleared nothing would pass the undo checks below.
    ASSERT_TRUE(IsNoScore(Mark(1, 1)));
    Undo(*app);
    EXPECT_EQ(Mark(1, 1), 1234.0f);
    EXPECT_EQ(Mark(1, 2), 75.5f);
    EXPECT_EQ(Mark(2, 2), 60.0f);
    EXPECT_TRUE(IsNoScore(Mark(2, 1)));
  }
  EXPECT_EQ(host.clipboard, "1,234\t76\t90\r\n\t60\t70\r\n");
}

TEST_F(ClipboardTest, CutEmptiesTheBlockAndUndoBringsItBack) {
  SelectMarks();
  mnuEditCut_Click(*app);
  const std::string text = "80\t75.5\t90\r\n\t60\t70\r\n";
  EXPECT_EQ(host.clipboard, text);
  for (int r = 2; r <= 3; ++r)
    for (int c = item1; c <= item1 + 2; ++c) EXPECT_EQ(grid().TextMatrix(r, c), "") << r << "," << c;
  EXPECT_TRUE(IsNoScore(Mark(1, 1)));
  EXPECT_TRUE(IsNoScore(Mark(2, 3)));
  EXPECT_EQ(sheet().Student[1].Total[0], 0.0f);
  // The record holds the kind, first and last row, first and last column, then the old block in
  // the clipboard's layout.
  EXPECT_EQ(sheet().UndoBuf[0],
            UndoRecordText(UndoCells, 2, 3, static_cast<int16_t>(item1), static_cast<int16_t>(item1 + 2), text));
  EXPECT_EQ(sheet().Modified, 1);
  EXPECT_EQ(grid().Row(), 2);  // the selection stays
  EXPECT_EQ(grid().ColSel(), item1 + 2);

  Undo(*app);
  EXPECT_EQ(grid().TextMatrix(2, item1 + 1), "75.5");
  EXPECT_EQ(grid().TextMatrix(3, item1), "");
  EXPECT_EQ(Mark(1, 2), 75.5f);
  EXPECT_TRUE(IsNoScore(Mark(2, 1)));
  EXPECT_EQ(sheet().Student[1].Total[0], 245.5f);
  EXPECT_TRUE(sheet().UndoBuf[0].empty());
}

// One locked column refuses the whole block. The lock sits at offset 1: selecting 1 to 1 gives the
// single-column message, 0 to 2 the range message.
TEST_F(ClipboardTest, CutAndClearRefuseALockedColumn) {
  struct Case {
    void (*command)(App&);
    int c1, c2;
    const char* message;
  } cases[] = {
      {mnuEditCut_Click, 1, 1, kColumnLockedText},
      {mnuEditCut_Click, 0, 2, kRangeLockedText},
      {mnuEditDel_Click, 1, 1, kColumnLockedText},
      {mnuEditDel_Click, 0, 2, kRangeLockedText},
  };
  sheet().Disp.ColLocked[ColItem(0, 0, 2)] = 1;
  for (const Case& c : cases) {
    host.messages.clear();
    grid().Select(2, item1 + c.c1, 3, item1 + c.c2);
    c.command(*app);
    EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{c.message});
    EXPECT_EQ(grid().TextMatrix(2, item1 + 1), "75.5");
    EXPECT_EQ(Mark(1, 2), 75.5f);
  }
  // A refused cut must not copy either.
  EXPECT_EQ(host.clipboard, "before");
  EXPECT_TRUE(sheet().UndoBuf[0].empty());
  EXPECT_EQ(sheet().Modified, 0);
}

TEST_F(ClipboardTest, ClearEmptiesTheBlockAndUndoBringsItBack) {
  SelectMarks();
  mnuEditDel_Click(*app);
  EXPECT_EQ(host.clipboard, "before");
  EXPECT_EQ(grid().TextMatrix(2, item1), "");
  EXPECT_TRUE(IsNoScore(Mark(1, 1)));
  EXPECT_TRUE(IsNoScore(Mark(2, 2)));
  EXPECT_EQ(grid().TextMatrix(2, GridColOf(ColSubtotal(0, 0))), "0");
  EXPECT_EQ(sheet().UndoBuf[0], UndoRecordText(UndoCells, 2, 3, static_cast<int16_t>(item1),
                                               static_cast<int16_t>(item1 + 2), "80\t75.5\t90\r\n\t60\t70\r\n"));
  EXPECT_EQ(sheet().Modified, 1);

  Undo(*app);
  EXPECT_EQ(grid().TextMatrix(2, item1), "80");
  EXPECT_EQ(Mark(2, 3), 70.0f);
  EXPECT_EQ(sheet().Student[2].Total[0], 130.0f);
}

TEST_F(ClipboardTest, ClearingRowsBelowTheRosterMakesThemStudents) {
  // Five students fill rows 2 to 6. RowIdx is indexed by grid row - 1, so rows 8 and 9 are
  // positions 7 and 8, and entry 0 holds the last position in use.
  grid().Select(8, item1, 9, item1);
  mnuEditDel_Click(*app);
  EXPECT_EQ(sheet().RowIdx[0], 8);
  EXPECT_NE(sheet().RowIdx[7], 0);
  EXPECT_NE(sheet().RowIdx[8], 0);
}

TEST_F(ClipboardTest, ClearingTheWeightsRowZeroesThemAndUndoRestoresThem) {
  grid().Select(0, item1, 0, item1 + 1);
  mnuEditDel_Click(*app);
  EXPECT_EQ(sheet().Disp.ColWeight[ColItem(0, 0, 1)], 0.0f);
  EXPECT_EQ(sheet().Disp.ColWeight[ColItem(0, 0, 2)], 0.0f);
  // With the first two weights at 0, only the third mark counts: 80 * 0 + 75.5 * 0 + 90 = 90.
  EXPECT_EQ(sheet().Student[1].Total[0], 90.0f);

  Undo(*app);
  EXPECT_EQ(sheet().Disp.ColWeight[ColItem(0, 0, 1)], 1.0f);
  EXPECT_EQ(sheet().Student[1].Total[0], 245.5f);
}

TEST_F(ClipboardTest, ALockedTotalIsReportedOnceForAClearOfManyRows) {
  sheet().Disp.ColLocked[ColTermTotal(0)] = 1;
  grid().Select(2, item1, 6, item1);
  mnuEditDel_Click(*app);
  EXPECT_EQ(host.MessageTexts().size(), 1u);
  EXPECT_EQ(host.messages[0].title, "KRV : 再計算");
  // The lock on the term total does not stop the subtotal, which drops the cleared 80: 75.5 + 90 =
  // 165.5.
  EXPECT_EQ(sheet().Student[1].Score[0][0][0], 165.5f);  // the subtotal is not locked
}

TEST_F(ClipboardTest, ClearHandsWholeRowsToRowDeletion) {
  // A block across all unfrozen columns means whole rows. Students 2 and 3 go, three remain, and
  // student 4 moves up to row 3.
  grid().Select(3, grid().FixedCols(), 4, grid().Cols() - 1);
  mnuEditDel_Click(*app);
  EXPECT_EQ(sheet().RowIdx[0], 3);
  EXPECT_EQ(grid().TextMatrix(3, 4), "生徒4");
}

TEST_F(ClipboardTest, ClearHandsWholeColumnsToItemDeletionOnlyFromTheFirstUnfrozenRow) {
  grid().SetFixedRows(2);
  grid().Select(3, item1, grid().Rows() - 1, item1);  // one row lower: a clear
  mnuEditDel_Click(*app);
  EXPECT_EQ(sheet().Disp.KantenNum[0][0], 5);
  EXPECT_EQ(grid().TextMatrix(2, item1), "80");
  EXPECT_EQ(grid().TextMatrix(3, item1), "");
  EXPECT_EQ(sheet().RowIdx[0], 600);  // every row of the selection was read back

  // Row 2 is the first unfrozen row, so this block counts as a whole column and the item count
  // falls from 5 to 4.
  grid().Select(2, item1, grid().Rows() - 1, item1);
  mnuEditDel_Click(*app);
  EXPECT_EQ(sheet().Disp.KantenNum[0][0], 4);
}

TEST_F(ClipboardTest, TheBoundMenuItemsAndTheDeleteKeyRunTheCommands) {
  BindBlockCommands(*app);
  SelectMarks();
  app->frmMain.mnuEditCopy.Click();
  EXPECT_EQ(host.clipboard, "80\t75.5\t90\r\n\t60\t70\r\n");
  Key(ui::vk::Delete);
  EXPECT_EQ(grid().TextMatrix(2, item1), "");
  // Copying files no record, so a second one would mean that the key ran the clear twice.
  int records = 0;
  for (const auto& r : sheet().UndoBuf) records += !r.empty();
  EXPECT_EQ(records, 1);  // one press, one clear
}

}  // namespace
}  // namespace krv::test
