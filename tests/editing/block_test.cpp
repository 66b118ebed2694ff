/*
 * Checks the helpers the block commands build on: finding the selected rectangle, turning it into
 * text, refusing locked columns, writing single cells and giving a grid row a student record. Grid
 * rows 0 and 1 hold weights and names, so row r belongs to position r - 1 in RowIdx, whose element
 * 0 holds the last used position. A position leads to a slot in Student, and 0 there means no
 * record yet.
 */
#include "editing/block.h"

#include "editing/commit.h"
#include "editing_fixture.h"

namespace krv::test {
namespace {

class BlockTest : public EditingTest {
 protected:
  void SetUp() override {
    EditingTest::SetUp();
    AddStudents(5);
  }
};

TEST_F(BlockTest, TheSelectionIsOrderedWhicheverCornerIsTheAnchor) {
  grid().Select(6, 9, 3, 7);
  const Block b = SelectedBlock(grid());
  EXPECT_EQ(b.r1, 3);
  EXPECT_EQ(b.r2, 6);
  EXPECT_EQ(b.c1, 7);
  EXPECT_EQ(b.c2, 9);
}

// With two rows and five columns frozen, the scrolling area starts at 2,5. Both ends of the
// selection must lie in it, so 1,5 to 4,7 fails on its first row and 2,7 to 2,4 on its end column.
TEST_F(BlockTest, ASelectionTouchingAFrozenRowOrColumnIsOutsideTheScrollingArea) {
  grid().SetFixedRows(2);
  grid().SetFixedCols(5);
  struct Case {
    int row, col, rowSel, colSel;
    bool inside;
  } cases[] = {
      {2, 5, 4, 7, true},  {4, 7, 2, 5, true},  {1, 5, 4, 7, false},
      {4, 7, 1, 7, false}, {2, 4, 2, 7, false}, {2, 7, 2, 4, false},
  };
  for (const Case& c : cases) {
    grid().Select(c.row, c.col, c.rowSel, c.colSel);
    EXPECT_EQ(SelectionInScrollingArea(grid()), c.inside)
        << c.row << "," << c.col << "-" << c.rowSel << "," << c.colSel;
  }
}

TEST_F(BlockTest, BlockTextEndsEveryRowWithCrLf) {
  const int c = GridColOf(ColItem(0, 0, 1));
  grid().SetTextMatrix(2, c, "a");
  grid().SetTextMatrix(3, c + 1, "b,c");
  // Tabs stand between cells and not after the last one, so an empty cell still keeps its place:
  // row 2 is an a, a tab and nothing.
  EXPECT_EQ(CellBlockText(grid(), {2, 3, c, c + 1}), "a\t\r\n\tb,c\r\n");
  EXPECT_EQ(CellBlockText(grid(), {2, 2, c, c}), "a\r\n");
  EXPECT_EQ(CellBlockText(grid(), {2, 1, c, c}), "");  // no rows
}

TEST_F(BlockTest, LockRuleNamesOneColumnOrTheRange) {
  const int item1 = GridColOf(ColItem(0, 0, 1));
  const int item3 = GridColOf(ColItem(0, 0, 3));
  EXPECT_FALSE(BlockLocked(*app, item1, item3));
  EXPECT_TRUE(host.messages.empty());

  // A file may hold -1 for a locked column.
  sheet().Disp.ColLocked[ColItem(0, 0, 2)] = -1;
  // The same locked column gives one text when it is the whole selection and another when it lies
  // inside a range.
  EXPECT_TRUE(BlockLocked(*app, item1 + 1, item1 + 1));
  EXPECT_TRUE(BlockLocked(*app, item1, item3));
  EXPECT_FALSE(BlockLocked(*app, item3, item3));
  const std::vector<std::string> expected = {kColumnLockedText, kRangeLockedText};
  EXPECT_EQ(host.MessageTexts(), expected);
  EXPECT_EQ(host.messages[0].title, "KRV");
}

TEST_F(BlockTest, NumberAndRosterCellsAreWrittenHalfWidth) {
  const int item1 = GridColOf(ColItem(0, 0, 1));
  WriteBlockCell(*app, 2, item1, "８５");
  EXPECT_EQ(grid().TextMatrix(2, item1), "85");
  WriteBlockCell(*app, 2, 1, "２");
  EXPECT_EQ(grid().TextMatrix(2, 1), "2");
  WriteBlockCell(*app, 0, item1, "３");  // a weight
  EXPECT_EQ(grid().TextMatrix(0, item1), "3");
  WriteBlockCell(*app, 3, item1, "　 ");  // blanks alone clear a number cell
  EXPECT_EQ(grid().TextMatrix(3, item1), "");
  // Names, and the names row, stay as they are.
  WriteBlockCell(*app, 2, 4, "ＡＢ　太郎");
  EXPECT_EQ(grid().TextMatrix(2, 4), "ＡＢ　太郎");
  WriteBlockCell(*app, 1, item1, "小テスト１");
  EXPECT_EQ(grid().TextMatrix(1, item1), "小テスト１");
}

TEST_F(BlockTest, ARowBelowTheRosterTakesTheFirstFreeSlot) {
  Sheet& s = sheet();
  EXPECT_FALSE(TakeRowRecord(*app, 3));  // has a record
  EXPECT_FALSE(TakeRowRecord(*app, 1));  // header row
  s.Student[6].InUse = 1;                // slot 6 taken by no row
  // A used slot must be skipped even though no row points to it, or two students could share one
  // record; row 9 therefore gets slot 7.
  ASSERT_TRUE(TakeRowRecord(*app, 9));
  EXPECT_EQ(s.RowIdx[8], 7);
  EXPECT_EQ(s.Student[7].InUse, 1);
  EXPECT_EQ(s.RowIdx[0], 8);
  EXPECT_EQ(s.Head.StudentNum, 8);
  // A gap above it stays a position without a record until it is read.
  EXPECT_EQ(s.RowIdx[6], 0);
}

TEST_F(BlockTest, WithAFixedRowCountTheGridGrowsToTheNewRow) {
  Sheet& s = sheet();
  s.Head.ViewNumFix = 1;
  s.Head.ViewNum = 9;
  grid().SetRows(9);
  ASSERT_TRUE(TakeRowRecord(*app, 8));
  // Row 8 is position 7, and 7 plus two heading rows gives the 9 rows expected below, whose last
  // index is 8.
  EXPECT_EQ(s.RowIdx[0], 7);
  EXPECT_EQ(s.Head.ViewNum, 9);
  EXPECT_EQ(grid().Rows(), 9);
  EXPECT_FALSE(TakeRowRecord(*app, 9));  // not a row of the grid
}

TEST_F(BlockTest, ANewStudentRowGetsTheDefaultsOfATypedRow) {
  MakeStudentRow(*app, 7);
  EXPECT_EQ(grid().TextMatrix(7, 1), "1");
  EXPECT_EQ(grid().TextMatrix(7, 2), "1");
  EXPECT_EQ(grid().TextMatrix(7, 3), "6");
  // The class must be in the cell before the call, since it is compared with the row above: 2
  // after 1 starts again at number 1 instead of counting on from 6 to 7.
  grid().SetTextMatrix(8, 1, "2");
  MakeStudentRow(*app, 8);  // another class: sex 0, number 1
  EXPECT_EQ(grid().TextMatrix(8, 2), "0");
  EXPECT_EQ(grid().TextMatrix(8, 3), "1");
}

}  // namespace
}  // namespace krv::test
