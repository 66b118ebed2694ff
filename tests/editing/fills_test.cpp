/*
 * Checks the two fill commands, mnuFill_Click for one repeated value and mnuFillAdd_Click for a
 * series rising by 1. Both work on the grid's selection, whose first corner is the current cell
 * and supplies the start value. The tests follow a fill from the cell texts into the student
 * records, totals and weights, and through UndoBuf back again.
 */
#include "editing/fills.h"

#include "editing/block.h"
#include "editing/commit.h"
#include "editing/undo_replay.h"
#include "editing_fixture.h"
#include "sheet/undo.h"

namespace krv::test {
namespace {

constexpr const char* kRowsAndColumns = "同時に複数行と複数列を指定できません。";

class FillsTest : public EditingTest {
 protected:
  void SetUp() override {
    EditingTest::SetUp();
    AddStudents(10);
    item1 = GridColOf(ColItem(0, 0, 1));
  }
  // SetTextMatrix changes only the shown text; the row must then be read into the student's record
  // before its sums are worked out.
  void SetCell(int r, int c, const std::string& text) {
    grid().SetTextMatrix(r, c, text);
    Grid1L2KRV(*app, r);
    Calc1L(*app, r);
  }
  std::vector<std::string> Column(int c, int r1, int r2) {
    std::vector<std::string> out;
    for (int r = r1; r <= r2; ++r) out.push_back(grid().TextMatrix(r, c));
    return out;
  }
  // Grid row r is roster position r - 1, so row 6 reads RowIdx[5]. The row must be 2 or more, as
  // RowIdx[0] holds the number of students.
  float Mark(int gridRow, int item) { return sheet().Student[sheet().RowIdx[gridRow - 1]].Score[0][0][item]; }

  int item1 = 0;
};

TEST_F(FillsTest, SeriesRisesDownwardFromTheCurrentCellEitherWay) {
  SetCell(2, item1, "1");
  grid().Select(2, item1, 6, item1);
  mnuFillAdd_Click(*app);
  EXPECT_EQ(Column(item1, 2, 6), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
  EXPECT_EQ(Mark(6, 1), 5.0f);

  SetCell(11, item1, "5");
  // The current cell is now row 11 with 5, and the values fall going up: row 7 gets 5 - 4 = 1.
  grid().Select(11, item1, 7, item1);  // from the bottom up
  mnuFillAdd_Click(*app);
  EXPECT_EQ(Column(item1, 7, 11), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
  EXPECT_EQ(grid().Row(), 11);  // the selection stays
  EXPECT_EQ(grid().RowSel(), 7);
}

TEST_F(FillsTest, SeriesStartsFromTheLeadingNumber) {
  struct Case {
    std::string start;
    std::vector<std::string> series;
  } cases[] = {
      {"", {"0", "1", "2"}},
      {"2.5", {"2.5", "3.5", "4.5"}},
      {"-1", {"-1", "0", "1"}},
  };
  const int name = 4;  // a text column: the current cell is rewritten as a number
  for (const Case& c : cases) {
    // An empty start counts as 0, so even the current cell changes, from "" to "0"; 2.5 keeps its
    // fraction and goes on to 3.5.
    grid().SetTextMatrix(2, name, c.start);
    grid().Select(2, name, 4, name);
    mnuFillAdd_Click(*app);
    EXPECT_EQ(Column(name, 2, 4), c.series) << c.start;
  }
}

TEST_F(FillsTest, SeriesAlongARowFromTheRight) {
  SetCell(3, item1 + 3, "10");
  grid().Select(3, item1 + 3, 3, item1);
  mnuFillAdd_Click(*app);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(grid().TextMatrix(3, item1 + i), std::to_string(7 + i));
  // 7 + 8 + 9 + 10 = 34, so the fill also brought the row's sums up to date.
  EXPECT_EQ(sheet().Student[2].Score[0][0][0], 34.0f);  // the subtotal
}

TEST_F(FillsTest, SameValueFillTakesTheShownTextAndUndoTakesItBack) {
  sheet().Disp.ColNumFmt[ColItem(0, 0, 1)] = 20;  // one decimal
  sheet().Student[1].Score[0][0][1] = 72.456f;
  sheet().Student[2].Score[0][0][1] = 40;
  DispData(*app, DispMode::AfterRoster);
  grid().Select(2, item1, 5, item1);
  mnuFill_Click(*app);
  EXPECT_EQ(Column(item1, 2, 5), (std::vector<std::string>(4, "72.5")));
  EXPECT_EQ(Mark(3, 1), 72.5f);
  EXPECT_EQ(Mark(5, 1), 72.5f);
  // The record keeps the unrounded 72.456 of the current cell, although the fill wrote the shown
  // 72.5; that is how undo gets the exact mark back. The two empty lines stand for rows 4 and 5,
  // which had no mark.
  EXPECT_EQ(sheet().UndoBuf[0], UndoRecordText(UndoCells, 2, 5, static_cast<int16_t>(item1),
                                               static_cast<int16_t>(item1), "72.456\r\n40.0\r\n\r\n\r\n"));
  EXPECT_EQ(sheet().Modified, 1);

  Undo(*app);
  EXPECT_EQ(Column(item1, 3, 5), (std::vector<std::string>{"40.0", "", ""}));
  EXPECT_EQ(Mark(2, 1), 72.456f);
  EXPECT_EQ(Mark(3, 1), 40.0f);
  EXPECT_TRUE(IsNoScore(Mark(4, 1)));
}

TEST_F(FillsTest, RefusalsChangeNothing) {
  // Only item 2 is locked. The first case lies in that column, the second runs across it, and the
  // third avoids it but spans two rows and two columns.
  sheet().Disp.ColLocked[ColItem(0, 0, 2)] = 1;
  struct Case {
    int row, col, rowSel, colSel;
    const char* message;
  } cases[] = {
      {2, item1 + 1, 5, item1 + 1, kColumnLockedText},
      {2, item1, 2, item1 + 2, kRangeLockedText},
      {2, item1 + 2, 3, item1 + 3, kRowsAndColumns},
  };
  for (const Case& c : cases) {
    host.messages.clear();
    grid().Select(c.row, c.col, c.rowSel, c.colSel);
    mnuFill_Click(*app);
    mnuFillAdd_Click(*app);
    // The same message appears twice because both commands must refuse the selection.
    EXPECT_EQ(host.MessageTexts(), (std::vector<std::string>{c.message, c.message}));
  }
  EXPECT_TRUE(sheet().UndoBuf[0].empty());
  EXPECT_EQ(sheet().Modified, 0);
}

TEST_F(FillsTest, ASingleCellWritesNothingButIsRecorded) {
  grid().SetTextMatrix(2, 4, "山田");
  Goto(2, 4);
  // Unlike in a longer series, the start is not rewritten as a number here: 山田 stays, yet the undo
  // record and the Modified flag are set.
  mnuFillAdd_Click(*app);
  EXPECT_EQ(grid().TextMatrix(2, 4), "山田");
  EXPECT_EQ(sheet().UndoBuf[0], UndoRecordText(UndoCells, 2, 2, 4, 4, "山田\r\n"));
  EXPECT_EQ(sheet().Modified, 1);
}

TEST_F(FillsTest, AFillAlongTheWeightsRowSetsTheWeights) {
  SetCell(2, item1, "10");
  SetCell(2, item1 + 1, "20");
  // Row 0 holds the column weights; GridT2KRV takes the new 2 into Disp before the fill copies it
  // to the next column.
  grid().SetTextMatrix(0, item1, "2");
  GridT2KRV(*app);
  grid().Select(0, item1, 0, item1 + 1);
  mnuFill_Click(*app);
  EXPECT_EQ(sheet().Disp.ColWeight[ColItem(0, 0, 2)], 2.0f);
  // Both weights are now 2: 2 * 10 + 2 * 20 = 60. After the undo, item 2 weighs 1 again, giving 20
  // + 20 = 40.
  EXPECT_EQ(sheet().Student[1].Total[0], 60.0f);

  Undo(*app);
  EXPECT_EQ(sheet().Disp.ColWeight[ColItem(0, 0, 1)], 2.0f);
  EXPECT_EQ(sheet().Disp.ColWeight[ColItem(0, 0, 2)], 1.0f);
  EXPECT_EQ(sheet().Student[1].Total[0], 40.0f);
}

TEST_F(FillsTest, FilledRowsBelowTheRosterBecomeStudentRows) {
  SetCell(11, 3, "10");
  // Row 11 is the tenth and last student, so rows 12 to 14 are new and take the numbers 11 to 13.
  grid().Select(11, 3, 14, 3);
  mnuFillAdd_Click(*app);
  EXPECT_EQ(sheet().RowIdx[0], 13);
  EXPECT_EQ(sheet().Student[sheet().RowIdx[13]].Bangou, 13);
  EXPECT_EQ(sheet().Student[sheet().RowIdx[13]].Kumi, 1);  // the class of the row above

  // Down to the last roster row.
  SetCell(2, item1, "1");
  // Row r gets r - 1, so the last grid row, 601, ends at 600 and the roster is full.
  grid().Select(2, item1, kGridRows - 1, item1);
  mnuFillAdd_Click(*app);
  EXPECT_EQ(sheet().RowIdx[0], kMaxStudents);
  EXPECT_EQ(Mark(kGridRows - 1, 1), 600.0f);
}

}  // namespace
}  // namespace krv::test
