/*
 * Checks where the grid cursor lands, and how many rows and columns stay frozen, after a key
 * pressed on the grid or one that ends an edit. Two case tables drive parameterized tests, while
 * single tests cover permanent freezes, scrolling, Delete and an edit opened with F2. Some tests
 * call a KeyDown handler directly, because it takes the key code by reference and the value left
 * there tells whether the key was used up. The others send keys through the fixture, which picks
 * the control by the simulated focus.
 */
#include "editing/grid_nav.h"

#include "editing_fixture.h"

namespace krv::test {
namespace {

// Tab and Enter on the grid, outside an edit.
struct GridKeyCase {
  const char* name;
  bool autoFix;
  // The shift value is a bit mask: the cases use 1 for Shift, 2 for Ctrl and 4 for Alt.
  int key, shift;
  // Rows and columns count from 0. Rows 0 and 1 are the headers, column 4 holds the name and
  // column 5 is the first data column.
  int row, col, fixedRows, fixedCols;          // before
  int toRow, toCol, toFixedRows, toFixedCols;  // after
};

// A failure or a listing names the case, not its bytes.
void PrintTo(const GridKeyCase& c, std::ostream* os) { *os << c.name; }

class GridKeyTest : public EditingTest, public ::testing::WithParamInterface<GridKeyCase> {};

TEST_P(GridKeyTest, MovesAndFreezesAsTheKeyAsks) {
  const GridKeyCase& c = GetParam();
  app->frmMain.mnuAutoFix.Checked = c.autoFix;
  grid().SetFixedRows(c.fixedRows);
  grid().SetFixedCols(c.fixedCols);
  Goto(c.row, c.col);
  // The handler may overwrite the code it is given, so it gets a copy and the case itself stays
  // constant.
  int key = c.key;
  app->frmMain.Grid1.events->KeyDown(key, c.shift);
  EXPECT_EQ(key, 0) << "Tab and Enter never reach the grid's own navigation";
  EXPECT_EQ(grid().Row(), c.toRow);
  EXPECT_EQ(grid().Col(), c.toCol);
  EXPECT_EQ(grid().FixedRows(), c.toFixedRows);
  EXPECT_EQ(grid().FixedCols(), c.toFixedCols);
  EXPECT_EQ(focus.current, Focus::Grid);
}

constexpr int kLastCol = 17;  // the fixture's view has 18 columns

// The numbers after the key and shift are row, column, frozen rows and frozen columns, first
// before and then after the key. Tab from (5, 4) lands on (5, 5) and raises the frozen columns
// from 1 to 5; Shift+Tab from (5, 5) returns to (5, 4) and drops them to 1. With automatic
// freezing off, that Shift+Tab stays at column 5, the first one not frozen.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridKeyTest,
    ::testing::Values(GridKeyCase{"TabFromNameFreezesRoster", true, ui::vk::Tab, 0, 5, 4, 2, 1, 5, 5, 2, 5},
                      GridKeyCase{"TabFromNameNoAuto", false, ui::vk::Tab, 0, 5, 4, 0, 1, 5, 5, 0, 1},
                      GridKeyCase{"TabFreezesHeaderRowsAfterTheMove", true, ui::vk::Tab, 0, 5, 6, 0, 5, 5, 7, 2, 5},
                      GridKeyCase{"TabInHeaderRowLeavesRowsFree", true, ui::vk::Tab, 0, 1, 6, 0, 5, 1, 7, 0, 5},
                      GridKeyCase{"TabInLastColumnStays", true, ui::vk::Tab, 0, 5, kLastCol, 2, 5, 5, kLastCol, 2, 5},
                      GridKeyCase{"BackTabFromFirstDataColumnUnfreezes", true, ui::vk::Tab, 1, 5, 5, 2, 5, 5, 4, 2, 1},
                      GridKeyCase{"BackTabNoAutoStopsAtFrozenColumns", false, ui::vk::Tab, 1, 5, 5, 2, 5, 5, 5, 2, 5},
                      GridKeyCase{"BackTabInFirstColumnStays", true, ui::vk::Tab, 1, 5, 1, 2, 1, 5, 1, 2, 1},
                      GridKeyCase{"CtrlTabDoesNothing", true, ui::vk::Tab, 2, 5, 6, 2, 5, 5, 6, 2, 5},
                      GridKeyCase{"EnterFromNamesRowFreezesHeaders", true, ui::vk::Return, 0, 1, 4, 0, 1, 2, 4, 2, 1},
                      GridKeyCase{"EnterFromNamesRowNoAuto", false, ui::vk::Return, 0, 1, 4, 0, 1, 2, 4, 0, 1},
                      GridKeyCase{"EnterFreezesRosterAfterTheMove", true, ui::vk::Return, 0, 3, 8, 2, 1, 4, 8, 2, 5},
                      GridKeyCase{"EnterInLastRowStays", true, ui::vk::Return, 0, kGridRows - 1, 8, 2, 5, kGridRows - 1,
                                  8, 2, 5},
                      GridKeyCase{"ShiftEnterFromFirstRowUnfreezes", true, ui::vk::Return, 1, 2, 8, 2, 5, 1, 8, 0, 5},
                      GridKeyCase{"ShiftEnterNoAutoStopsAtHeaders", false, ui::vk::Return, 1, 2, 8, 2, 5, 2, 8, 2, 5},
                      GridKeyCase{"ShiftEnterInTopRowStays", true, ui::vk::Return, 1, 0, 8, 0, 5, 0, 8, 0, 5},
                      GridKeyCase{"KeypadSeparatorIsEnter", false, ui::vk::Separator, 0, 3, 8, 2, 5, 4, 8, 2, 5},
                      GridKeyCase{"AltEnterDoesNothing", true, ui::vk::Return, 4, 3, 8, 2, 5, 3, 8, 2, 5}),
    [](const auto& info) { return std::string(info.param.name); });

// With the permanent freeze items checked, Shift+Tab and Shift+Enter from (2, 5) stop at the
// frozen area, although automatic freezing is on and would otherwise release it.
TEST_F(EditingTest, PermanentFreezesAreLeftAlone) {
  auto& m = app->frmMain;
  m.mnuAutoFix.Checked = true;
  m.mnuColFix.Checked = true;
  m.mnuRowFix.Checked = true;
  grid().SetFixedCols(5);
  grid().SetFixedRows(2);
  Goto(2, 5);
  Key(ui::vk::Tab, ui::vk::kShift);
  Key(ui::vk::Return, ui::vk::kShift);
  EXPECT_EQ(grid().FixedCols(), 5);
  EXPECT_EQ(grid().FixedRows(), 2);
  EXPECT_EQ(grid().Row(), 2);
  EXPECT_EQ(grid().Col(), 5);
}

// Twelve rows fit, so with two frozen the window shows rows 2 to 11. Enter from row 10 reaches row
// 11, the last one in view, and the top row goes from 2 to 4. Moving back to row 10 does not
// scroll, as that row is still visible.
TEST_F(EditingTest, EnterScrollsTwoRowsWhenTheNextRowIsOutOfSight) {
  grid().SetFixedRows(2);
  grid().SetViewport(12000, 240 * 12);  // the two header rows and ten rows
  Goto(10, 8);
  ASSERT_TRUE(grid().RowIsVisible(11));
  Key(ui::vk::Return);
  EXPECT_EQ(grid().Row(), 11);
  EXPECT_EQ(grid().TopRow(), 4);
  Key(ui::vk::Return, ui::vk::kShift);
  EXPECT_EQ(grid().Row(), 10);
  EXPECT_EQ(grid().TopRow(), 4);
}

// The counter takes the place of the menu item's handler, so nothing is really cleared here. The
// code must come back as 0 and the cursor must not move.
TEST_F(EditingTest, DeleteOnTheGridRunsTheClearCommandOnly) {
  int cleared = 0;
  app->frmMain.mnuEditDel.Click = [&] { ++cleared; };
  Goto(3, 8);
  int key = ui::vk::Delete;
  app->frmMain.Grid1.events->KeyDown(key, 0);
  EXPECT_EQ(cleared, 1);
  EXPECT_EQ(key, 0);
  EXPECT_EQ(grid().Row(), 3);
}

// The cursor move after a committed entry, by ending key and Shift state.
struct AfterCommitCase {
  const char* name;
  int key, shift, toRow, toCol;
};

// A failure or a listing names the case, not its bytes.
void PrintTo(const AfterCommitCase& c, std::ostream* os) { *os << c.name; }

class AfterCommitTest : public EditingTest, public ::testing::WithParamInterface<AfterCommitCase> {};

TEST_P(AfterCommitTest, MovesByTheEndingKeyWithoutFreezing) {
  const AfterCommitCase& c = GetParam();
  app->frmMain.mnuAutoFix.Checked = true;
  grid().SetFixedRows(2);
  grid().SetFixedCols(5);
  AddStudents(8);
  // The digit opens the edit and moves the focus to the input line, so the ending key goes there
  // and not to the grid's own key handling.
  Enter(5, 9, "1", c.key, c.shift);
  EXPECT_EQ(grid().TextMatrix(5, 9), "1");
  EXPECT_EQ(grid().Row(), c.toRow);
  EXPECT_EQ(grid().Col(), c.toCol);
  EXPECT_EQ(grid().FixedRows(), 2);
  EXPECT_EQ(grid().FixedCols(), 5);
}

// All cases start at (5, 9). Shift turns Enter, Down, Tab and Right around, but Left and Up keep
// their direction: Shift+Left still ends at column 8. Ctrl+Enter commits and stays, whereas
// Ctrl+Up moves like Up.
INSTANTIATE_TEST_SUITE_P(
    Cases, AfterCommitTest,
    ::testing::Values(
        AfterCommitCase{"Enter", ui::vk::Return, 0, 6, 9}, AfterCommitCase{"ShiftEnter", ui::vk::Return, 1, 4, 9},
        AfterCommitCase{"CtrlEnter", ui::vk::Return, 2, 5, 9}, AfterCommitCase{"Down", ui::vk::Down, 0, 6, 9},
        AfterCommitCase{"ShiftDown", ui::vk::Down, 1, 4, 9}, AfterCommitCase{"Tab", ui::vk::Tab, 0, 5, 10},
        AfterCommitCase{"ShiftTab", ui::vk::Tab, 1, 5, 8}, AfterCommitCase{"Right", ui::vk::Right, 0, 5, 10},
        AfterCommitCase{"ShiftRight", ui::vk::Right, 1, 5, 8}, AfterCommitCase{"Left", ui::vk::Left, 0, 5, 8},
        AfterCommitCase{"ShiftLeft", ui::vk::Left, 1, 5, 8}, AfterCommitCase{"Up", ui::vk::Up, 0, 4, 9},
        AfterCommitCase{"CtrlUp", ui::vk::Up, 2, 4, 9}, AfterCommitCase{"KeypadSeparator", ui::vk::Separator, 0, 6, 9}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditingTest, AfterCommitTheCursorStopsAtTheEdges) {
  AddStudents(2);
  grid().SetFixedCols(5);
  Enter(3, kLastCol, "1", ui::vk::Tab);
  EXPECT_EQ(grid().Col(), kLastCol);
  // Column 5 is the first one not frozen, so Left after the commit has nowhere to go.
  Enter(3, 5, "1", ui::vk::Left);
  EXPECT_EQ(grid().Col(), 5);
}

// An edit opened with F2 keeps the arrow keys for the caret, unlike one opened by typing, where
// Left commits and moves. Enter still commits and goes down, here from row 2 to row 3.
TEST_F(EditingTest, ArrowsMoveTheCaretInAnEditStartedByF2) {
  AddStudents(1);
  sheet().Student[1].Score[0][0][1] = 72.5f;
  DispData(*app, DispMode::AllColumns);
  Goto(2, 8);
  Key(ui::vk::F2);
  EXPECT_EQ(editor().EditMode, 2);
  EXPECT_EQ(app->frmMain.txtInput.Text.get(), "72.5");
  int key = ui::vk::Left;
  app->frmMain.txtInput.KeyDown(key, 0);
  EXPECT_EQ(key, ui::vk::Left) << "left to the input line";
  EXPECT_EQ(focus.current, Focus::Input);
  Key(ui::vk::Return);
  EXPECT_EQ(grid().Row(), 3);
}

}  // namespace
}  // namespace krv::test
