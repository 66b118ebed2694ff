/*
 * Exercises ui::Grid through its public setters and getters: clamping, reshaping, frozen rows and
 * columns, cell positions, styles and change reports. The tests begin with a small sheet that has
 * two frozen rows and one frozen column. Changes are reported in two ways, as a bit mask through
 * the Changed signal and as calls on the object that events points to. Tests that count reports
 * attach their listener only after the set-up, so that building the sheet is not counted.
 */
#include <gtest/gtest.h>

#include "ui/grid.h"

using ui::Connection;
using ui::Grid;

namespace {

// The size is set before the frozen counts because SetFixedRows limits its value to the rows
// present.
Grid sheetGrid(int rows = 12, int cols = 8) {
  Grid g;
  g.SetRows(rows);
  g.SetCols(cols);
  g.SetFixedRows(2);
  g.SetFixedCols(1);
  return g;
}

}  // namespace

TEST(Grid, OutOfRangeArgumentsAreClampedOrIgnored) {
  Grid g = sheetGrid();
  // Valid indexes are 0 to 11 and 0 to 7, so each write misses by exactly one.
  g.SetTextMatrix(-1, 0, "x");
  g.SetTextMatrix(12, 0, "x");
  g.SetTextMatrix(0, 8, "x");
  EXPECT_EQ(g.TextMatrix(-1, 0), "");
  EXPECT_EQ(g.TextMatrix(99, 99), "");
  // The cursor is clamped instead of ignored: 500 becomes the last row, 11, and -4 becomes 0.
  g.SetRow(500);
  g.SetCol(-4);
  EXPECT_EQ(g.Row(), 11);
  EXPECT_EQ(g.Col(), 0);
  g.SetFixedRows(40);
  EXPECT_EQ(g.FixedRows(), 12);  // FixedRows may equal Rows
  g.SetColWidth(50, 100);        // ignored
  EXPECT_EQ(g.ColWidth(50), 0);
  g.SetRows(-3);
  EXPECT_EQ(g.Rows(), 0);
}

TEST(Grid, ReshapeKeepsTextsAndClampsTheCursor) {
  Grid g = sheetGrid();
  g.SetTextMatrix(3, 2, "85");
  // This is the last cell of the sheet, so both cuts below remove it, while (3, 2) survives them.
  g.SetTextMatrix(11, 7, "last");
  g.SetRow(11);
  g.SetCol(7);
  g.SetCols(5);
  g.SetRows(6);
  EXPECT_EQ(g.TextMatrix(3, 2), "85");
  EXPECT_EQ(g.Row(), 5);
  EXPECT_EQ(g.Col(), 4);
  g.SetCols(8);
  g.SetRows(12);
  EXPECT_EQ(g.TextMatrix(11, 7), "");  // cut cells come back empty
}

TEST(Grid, ChangingFrozenAreasDoesNotMoveTheCurrentCell) {
  Grid g = sheetGrid();
  g.SetRow(5);
  g.SetCol(3);
  // Columns 0 to 4 are now frozen, so the current column 3 lies inside the frozen area and still
  // stays.
  g.SetFixedCols(5);
  g.SetFixedRows(0);
  EXPECT_EQ(g.Row(), 5);
  EXPECT_EQ(g.Col(), 3);
}

TEST(Grid, CellRectKeepsFrozenCellsInPlaceWhenScrolled) {
  Grid g = sheetGrid(20, 10);
  // Equal sizes make the positions easy to work out: a scrolled row r starts at 2 * 300 + (r - 6)
  // * 300, so row 8 starts at 1200.
  for (int c = 0; c < 10; ++c) g.SetColWidth(c, 500);
  for (int r = 0; r < 20; ++r) g.SetRowHeight(r, 300);
  g.SetTopRow(6);
  g.SetLeftCol(4);
  EXPECT_EQ(g.CellRect(0, 0).top, 0);  // frozen header row
  EXPECT_EQ(g.CellRect(1, 0).top, 300);
  EXPECT_EQ(g.CellRect(6, 0).top, 600);  // first scrolled row sits under the frozen ones
  EXPECT_EQ(g.CellRect(8, 0).top, 1200);
  EXPECT_EQ(g.CellRect(5, 0).top, 300);  // scrolled out above: behind the frozen rows
  EXPECT_EQ(g.CellRect(0, 0).left, 0);
  EXPECT_EQ(g.CellRect(0, 4).left, 500);
  EXPECT_EQ(g.CellRect(0, 5).left, 1000);
  g.SetViewport(2000, 1500);
  EXPECT_TRUE(g.RowIsVisible(0));
  EXPECT_TRUE(g.RowIsVisible(8));
  EXPECT_FALSE(g.RowIsVisible(9));  // starts at 1500
  // Row 5 has a rectangle inside the viewport, at 300, but the frozen rows cover it, so the
  // rectangle alone does not decide visibility.
  EXPECT_FALSE(g.RowIsVisible(5));
  EXPECT_TRUE(g.ColIsVisible(6));
  // Column 7 starts at 500 + 3 * 500 = 2000, exactly the viewport's width, and that edge is
  // already outside.
  EXPECT_FALSE(g.ColIsVisible(7));
  EXPECT_EQ(g.RowAt(650), 6);
  EXPECT_EQ(g.ColAt(250), 0);
  EXPECT_EQ(g.ColAt(1100), 5);
}

TEST(Grid, HiddenColumnsAndExactTwips) {
  Grid g = sheetGrid();
  g.SetColWidth(2, 0);
  g.SetRowHeight(3, 257);
  EXPECT_EQ(g.ColWidth(2), 0);
  EXPECT_EQ(g.RowHeight(3), 257);
  EXPECT_EQ(g.CellRect(0, 3).left, g.ColWidth(0) + g.ColWidth(1));
  // A width of 0 is a real width that hides the column; -1 gives up the column's own width for the
  // default.
  g.SetColWidth(2, -1);
  EXPECT_EQ(g.ColWidth(2), g.DefaultColWidth());
}

TEST(Grid, FillModeAppliesToTheWholeSelection) {
  Grid g = sheetGrid();
  g.Select(2, 1, 4, 3);
  g.SetFillRepeat(true);
  g.SetCellFontBold(true);
  g.SetCellBackColor(0x0000FF);
  g.SetFillRepeat(false);
  for (int r = 2; r <= 4; ++r)
    for (int c = 1; c <= 3; ++c) {
      EXPECT_TRUE(g.CellFont(r, c).bold);
      EXPECT_EQ(g.Style(r, c).back, 0x0000FFu);
    }
  // These two cells lie just below and just right of the selection, whose end row and column are
  // included.
  EXPECT_FALSE(g.CellFont(5, 1).bold);
  EXPECT_FALSE(g.CellFont(2, 4).bold);
  // Outside fill mode only the current cell changes.
  g.SetRow(6);
  g.SetCol(2);
  g.SetCellFontItalic(true);
  EXPECT_TRUE(g.CellFont(6, 2).italic);
  EXPECT_FALSE(g.CellFont(6, 3).italic);
}

TEST(Grid, RedrawOffHoldsNoticesUntilSwitchedOn) {
  Grid g = sheetGrid();
  unsigned seen = 0;
  int calls = 0;
  const Connection listening = g.Changed.Connect([&](unsigned what) {
    seen |= what;
    ++calls;
  });
  g.SetRedraw(false);
  g.SetTextMatrix(2, 2, "a");
  g.SetColWidth(2, 700);
  EXPECT_EQ(calls, 0);
  g.SetRedraw(true);
  EXPECT_EQ(calls, 1);
  // Both kinds of change must be in the single notice; the mask lets other bits be set too.
  EXPECT_EQ(seen & (Grid::kCells | Grid::kGeometry), Grid::kCells | Grid::kGeometry);
}

// A command that sets what the grid already has (a layout run again with
// nothing changed) makes the view repaint nothing; each real change is told.
TEST(Grid, SettingWhatIsThereAnnouncesNothing) {
  Grid g = sheetGrid();
  ui::CellStyle look;
  look.font = g.GridFont();
  look.back = 0x00E0FFFF;
  const auto setAll = [&](int width) {
    g.SetRows(g.Rows());
    g.SetCols(g.Cols());
    g.SetFixedRows(g.FixedRows());
    g.SetFixedCols(g.FixedCols());
    g.SetColWidth(3, width);
    g.SetRowHeight(4, 500);
    g.SetColAlignment(3, ui::kAlignRight);
    g.SetGridFont(g.GridFont());
    g.SetStyle(5, 5, look);
    g.SetRangeStyle(2, 6, 8, 7, look);
  };
  // The first run brings the grid to the wanted state before anyone listens, so the second one
  // repeats it exactly.
  setAll(700);
  std::vector<unsigned> seen;
  const Connection listening = g.Changed.Connect([&](unsigned what) { seen.push_back(what); });
  setAll(700);
  EXPECT_TRUE(seen.empty());
  setAll(800);
  EXPECT_EQ(seen, std::vector<unsigned>{Grid::kGeometry});
  g.SetRangeStyle(2, 6, 9, 7, look);  // one more row
  g.SetFixedRows(1);
  g.SetRows(g.Rows() + 1);
  EXPECT_EQ(seen, (std::vector<unsigned>{Grid::kGeometry, Grid::kCells, Grid::kGeometry | Grid::kScroll, Grid::kAll}));
}

TEST(Grid, EventsReachTheHandler) {
  struct Recorder : ui::GridEvents {
    int rowCol = 0, sel = 0;
    void RowColChange() override { ++rowCol; }
    void SelChange() override { ++sel; }
  } rec;
  Grid g = sheetGrid();
  // The grid is given the recorder's address; rec is declared first and so outlives g.
  g.events = &rec;
  g.SetRow(3);
  g.Select(3, 1, 5, 5);
  EXPECT_EQ(rec.rowCol, 1);  // the anchor did not move on the second call
  EXPECT_EQ(rec.sel, 1);
}

TEST(Grid, AGridAtItsTopStaysThereWhenFrozenRowsChange) {
  Grid g = sheetGrid(20, 10);
  g.SetFixedRows(0);
  EXPECT_EQ(g.TopRow(), 0);  // the header rows come into view
  g.SetFixedRows(2);
  EXPECT_EQ(g.TopRow(), 2);
  g.SetTopRow(7);
  g.SetFixedRows(0);
  EXPECT_EQ(g.TopRow(), 7);  // a scrolled grid keeps its place
  // Columns 0 to 4 are frozen now, which makes 5 the first column that can scroll.
  g.SetFixedCols(5);
  EXPECT_EQ(g.LeftCol(), 5);
}
