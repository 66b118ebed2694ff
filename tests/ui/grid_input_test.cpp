#include <gtest/gtest.h>

#include <ostream>

#include "ui/grid.h"
#include "ui/virtual_keys.h"

namespace vk = ui::vk;
using ui::Grid;

namespace {

constexpr int32_t kRowH = 240, kColW = 960;

// 30 rows and 12 columns, the top two rows and the left column frozen, and a
// viewport that holds exactly 5 scrolling rows and 4 scrolling columns. Row 6
// and column 4 are hidden.
Grid testGrid() {
  Grid g;
  g.SetRows(30);
  g.SetCols(12);
  g.SetFixedRows(2);
  g.SetFixedCols(1);
  g.SetRowHeight(6, 0);
  g.SetColWidth(4, 0);
  g.SetViewport(kColW * 5, kRowH * 7);
  return g;
}

struct Pos {
  int row, col, rowSel, colSel, top;
};

bool operator==(const Pos& a, const Pos& b) {
  return a.row == b.row && a.col == b.col && a.rowSel == b.rowSel && a.colSel == b.colSel && a.top == b.top;
}
std::ostream& operator<<(std::ostream& os, const Pos& p) {
  return os << "cell (" << p.row << "," << p.col << ") to (" << p.rowSel << "," << p.colSel << ") top " << p.top;
}
Pos PosOf(const Grid& g) { return {g.Row(), g.Col(), g.RowSel(), g.ColSel(), g.TopRow()}; }

struct KeyCase {
  const char* name;
  int key, shift;
  int row, col;  // the current cell before the key
  bool handled;
  Pos after;
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class GridKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(GridKeys, MoveTheCellAsASpreadsheetDoes) {
  const KeyCase& c = GetParam();
  Grid g = testGrid();
  g.Select(c.row, c.col, c.row, c.col);
  g.ShowCell(c.row, c.col);
  EXPECT_EQ(g.NavigateKey(c.key, c.shift), c.handled);
  EXPECT_EQ(PosOf(g), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GridKeys,
    ::testing::Values(KeyCase{"DownSkipsAHiddenRow", vk::Down, 0, 5, 2, true, {7, 2, 7, 2, 2}},
                      KeyCase{"RightSkipsAHiddenColumn", vk::Right, 0, 2, 3, true, {2, 5, 2, 5, 2}},
                      KeyCase{"UpStopsBelowTheFrozenRows", vk::Up, 0, 2, 2, true, {2, 2, 2, 2, 2}},
                      KeyCase{"LeftStopsRightOfTheFrozenColumn", vk::Left, 0, 2, 1, true, {2, 1, 2, 1, 2}},
                      KeyCase{"ShiftDownExtendsTheSelection", vk::Down, vk::kShift, 3, 2, true, {3, 2, 4, 2, 2}},
                      KeyCase{"CtrlDownGoesToTheLastRow", vk::Down, vk::kCtrl, 3, 2, true, {29, 2, 29, 2, 25}},
                      KeyCase{"CtrlHomeGoesToTheFirstCell", vk::Home, vk::kCtrl, 20, 9, true, {2, 1, 2, 1, 2}},
                      KeyCase{"EndGoesToTheLastColumn", vk::End, 0, 3, 2, true, {3, 11, 3, 11, 2}},
                      KeyCase{"PageDownMovesAPageOfShownRows", vk::PageDown, 0, 3, 2, true, {9, 2, 9, 2, 8}},
                      KeyCase{"PageUpStopsAtTheTop", vk::PageUp, 0, 4, 2, true, {2, 2, 2, 2, 2}},
                      KeyCase{"TabMovesRight", vk::Tab, 0, 3, 3, true, {3, 5, 3, 5, 2}},
                      KeyCase{"ShiftTabMovesLeftWithoutSelecting", vk::Tab, vk::kShift, 3, 5, true, {3, 3, 3, 3, 2}},
                      KeyCase{"CtrlTabIsNotTheGrids", vk::Tab, vk::kCtrl, 3, 3, false, {3, 3, 3, 3, 2}},
                      KeyCase{"AltArrowIsNotTheGrids", vk::Down, vk::kAlt, 3, 3, false, {3, 3, 3, 3, 2}},
                      KeyCase{"ALetterIsNotTheGrids", 'A', 0, 3, 3, false, {3, 3, 3, 3, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GridMouse, HeadersSelectWholeRowsOrColumnsAndADragExtendsPastTheEdge) {
  Grid g = testGrid();
  g.PressCell(4, 0, false);  // the frozen column: the whole row
  EXPECT_EQ(PosOf(g), (Pos{4, 1, 4, 11, 2}));
  g.DragTo(kColW / 2, kRowH * 8);  // below the viewport: the row there, scrolled into view
  EXPECT_EQ(g.RowSel(), 9);
  EXPECT_EQ(g.TopRow(), 4);
  g.EndDrag();
  EXPECT_FALSE(g.Dragging());

  g.PressCell(1, 3, false);  // the frozen rows: the whole column
  EXPECT_EQ(PosOf(g), (Pos{2, 3, 29, 3, 4}));
  g.PressCell(1, 7, true);  // Shift extends from the current column
  EXPECT_EQ(PosOf(g), (Pos{2, 3, 29, 7, 4}));

  g.PressCell(5, 2, false);
  g.DragTo(-10, kRowH * 3);  // left of the cells: the column before the first shown
  EXPECT_EQ(PosOf(g), (Pos{5, 2, 5, 1, 4}));
  g.EndDrag();
  g.PressCell(0, 0, false);  // the corner selects nothing and starts no drag
  EXPECT_FALSE(g.Dragging());
  EXPECT_EQ(PosOf(g), (Pos{5, 2, 5, 1, 4}));
}

TEST(GridScroll, LimitsKeepTheViewFilledAndTheWheelStaysInside) {
  Grid g = testGrid();
  EXPECT_EQ(g.MinTopRow(), 2);
  EXPECT_EQ(g.MaxTopRow(), 25);  // rows 25..29 fill the 5 rows below the frozen ones
  EXPECT_EQ(g.MinLeftCol(), 1);
  EXPECT_EQ(g.MaxLeftCol(), 8);
  EXPECT_EQ(g.VisibleScrollCols(), 5);  // the hidden column 4 counts among them
  g.Wheel(-3, false, 3);                // towards the user: down 9 rows
  EXPECT_EQ(g.TopRow(), 11);
  g.Wheel(-10, false, 3);
  EXPECT_EQ(g.TopRow(), 25);
  g.Wheel(4, false, 0);  // at least one row a notch
  EXPECT_EQ(g.TopRow(), 21);
  g.Wheel(-20, true, 3);  // sideways: a column a notch
  EXPECT_EQ(g.LeftCol(), 8);
  g.Wheel(20, true, 3);
  EXPECT_EQ(g.LeftCol(), 1);
}

}  // namespace
