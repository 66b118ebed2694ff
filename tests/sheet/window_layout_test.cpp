/*
 * Checks the main window's layout: where the input line and the grid go for a given size and set
 * of shown bars, and how row heights and row numbers are filled in. The layout tests set the menu
 * ticks or click the items, pass a size through Form_Resize and read the controls back. The row
 * tests change the grid, then call the function that fills it.
 */
#include <gtest/gtest.h>

#include <string>

#include "sheet/sync.h"
#include "sync_fixture.h"

namespace krv {
namespace {

class WindowLayoutTest : public test::SyncTest {
 protected:
  void Resize(int32_t width, int32_t height) {
    m.ScaleWidth = width;
    m.ScaleHeight = height;
    Form_Resize(*app);
  }
};

TEST_F(WindowLayoutTest, InputLineAndGridFollowTheShownBars) {
  struct Case {
    bool bar1, bar2, status;
    int32_t inputTop, gridTop, gridHeight;
  };
  const Case cases[] = {
      {true, true, true, 810, 1125, 4605}, {false, false, true, 0, 315, 5415},   {true, false, true, 420, 735, 4995},
      {false, true, true, 390, 705, 5025}, {true, true, false, 810, 1125, 4875},  // the grid reaches the bottom edge
  };
  for (const Case& c : cases) {
    m.mnuViewToolBar1.Checked = c.bar1;
    m.mnuViewToolBar2.Checked = c.bar2;
    m.mnuViewStatusBar.Checked = c.status;
    Resize(9195, 6000);
    EXPECT_EQ(m.txtInput.Top.get(), c.inputTop) << c.bar1 << c.bar2 << c.status;
    // The binder list lies on the input line, clear of the grid.
    EXPECT_EQ(m.cmbBinder.Top.get(), c.inputTop) << c.bar1 << c.bar2 << c.status;
    EXPECT_LE(m.cmbBinder.Top + m.cmbBinder.Height, grid.Top()) << c.bar1 << c.bar2 << c.status;
    EXPECT_EQ(grid.Top(), c.gridTop) << c.bar1 << c.bar2 << c.status;
    EXPECT_EQ(grid.Height(), c.gridHeight) << c.bar1 << c.bar2 << c.status;
    EXPECT_EQ(grid.Left(), 0);
    EXPECT_EQ(grid.Width(), 9195);
  }
}

TEST_F(WindowLayoutTest, TooSmallAWindowMovesNothing) {
  Resize(9195, 6000);
  // The width still follows the window; only the height, which leaves no room for the grid, is not
  // taken over.
  Resize(5000, 700);  // lower than both toolbars
  EXPECT_EQ(m.txtInput.Top.get(), 810);
  EXPECT_EQ(grid.Top(), 1125);
  EXPECT_EQ(grid.Height(), 4605);
  EXPECT_EQ(grid.Width(), 5000);

  Resize(0, 0);  // minimised
  // A width of 0 is not taken over either, so the grid keeps its last size.
  EXPECT_EQ(grid.Width(), 5000);
  EXPECT_EQ(grid.Height(), 4605);
  EXPECT_EQ(m.txtInput.Top.get(), 810);

  m.mnuViewToolBar1.Checked = false;
  m.mnuViewToolBar2.Checked = false;
  Resize(0, 0);
  EXPECT_EQ(m.txtInput.Top.get(), 0);  // the one step that needs no room
  EXPECT_EQ(grid.Top(), 1125);
}

TEST_F(WindowLayoutTest, BarItemsToggleTheirBarAndMarkTheSheetModified) {
  Resize(9195, 6000);
  s.Modified = 0;
  // The click lays the window out again from the size stored by the Resize above.
  mnuViewToolBar2_Click(*app);
  EXPECT_FALSE(m.Toolbar2.Visible.get());
  EXPECT_FALSE(m.mnuViewToolBar2.Checked.get());
  EXPECT_EQ(grid.Top(), 735);
  EXPECT_EQ(s.Modified, 1);
  s.Modified = 0;
  mnuViewToolBar2_Click(*app);
  EXPECT_TRUE(m.Toolbar2.Visible.get());
  EXPECT_TRUE(m.mnuViewToolBar2.Checked.get());
  EXPECT_EQ(grid.Top(), 1125);
  EXPECT_EQ(s.Modified, 1);

  mnuViewToolBar1_Click(*app);
  EXPECT_FALSE(m.ToolBar1.Visible.get());
  EXPECT_EQ(m.txtInput.Top.get(), 390);
  mnuViewStatusBar_Click(*app);
  EXPECT_FALSE(m.StatusBar1.Visible.get());
  EXPECT_EQ(grid.Height(), 6000 - 705);
  // Showing or hiding a bar sets Modified but leaves no undo step.
  EXPECT_TRUE(s.UndoBuf[0].empty());
}

TEST_F(WindowLayoutTest, RowHeightsGrowToTheLargestCellFont) {
  const int a = AddStudent(1, 1, 1, "一");
  const int b = AddStudent(1, 1, 2, "二");
  AddStudent(1, 1, 3, "三");
  grid.SetRowHeight(4, 400);
  const int c = grid.Col();
  // Only the second roster row has the larger font, in one cell.
  grid.SetStyle(3, 6, ui::CellStyle{ui::Font{"ＭＳ 明朝", 10.5f}, 0, 0});
  // The roster has been sorted: the first row shows the second student.
  s.RowIdx[1] = static_cast<int16_t>(b);
  s.RowIdx[2] = static_cast<int16_t>(a);
  // The height is worked out for the row on screen and stored in the record RowIdx names for it.
  // Row 3 now shows the first student, whose record gets 257.25 while the grid holds 257. Row 4 is
  // already taller and stays at 400.
  SetRowHeight(*app);
  EXPECT_EQ(grid.RowHeight(0), 245);
  EXPECT_EQ(grid.RowHeight(1), 245);
  EXPECT_EQ(s.Disp.HeaderRowHeight[0], 245);
  EXPECT_EQ(grid.RowHeight(2), 245);
  EXPECT_EQ(grid.RowHeight(3), 257);
  EXPECT_EQ(s.Student[a].RowHeight, 257.25f);  // shown on row 3
  EXPECT_EQ(s.Student[b].RowHeight, 245);
  EXPECT_EQ(grid.RowHeight(4), 400);
  EXPECT_EQ(grid.RowHeight(5), 240);  // below the roster
  EXPECT_EQ(grid.Col(), c);
}

// The number is the grid row less 1, so 602 rows end in 600 and 12 rows end in 10.
TEST_F(WindowLayoutTest, RowNumbersCoverEveryRowBelowTheHeaders) {
  EXPECT_EQ(grid.TextMatrix(2, 0), "1");
  EXPECT_EQ(grid.TextMatrix(601, 0), "600");
  grid.SetRows(12);
  SetRowNum(*app);
  EXPECT_EQ(grid.TextMatrix(2, 0), "1");
  EXPECT_EQ(grid.TextMatrix(11, 0), "10");
  EXPECT_EQ(grid.TextMatrix(1, 0), "");
  EXPECT_EQ(statusLog.back(), "しばらくお待ちください");  // left for the caller's next step
}

}  // namespace
}  // namespace krv
