/*
 * Checks how SetItem turns the ticked view items, the counts and the option into grid columns. It
 * fills ColMap, from grid position to column id, and sets titles, weights, widths, colours, fonts
 * and frozen cells. GridCol goes the other way and gives -1 for an id that is not shown. The tests
 * change settings first and then call SetItem, which carries them to the grid. Toolbar1View is
 * called separately and sets the buttons from the current column.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "sheet/sync.h"
#include "sync_fixture.h"

namespace krv {
namespace {

class LayoutTest : public test::SyncTest {};

TEST_F(LayoutTest, FreshSheetShowsRosterAndTheThreeGrades) {
  EXPECT_EQ(s.ColCount, 8);
  EXPECT_EQ(grid.Cols(), 8);
  // The grades of the three terms have ids 5, 113 and 221; a column of one term lies 108 ids from
  // its counterpart in the next.
  EXPECT_EQ(ColumnIds(), (std::vector<int>{0, 1, 2, 3, 4, 5, 113, 221}));
  const std::vector<std::string> names{"", "組", "性別", "番号", "氏名", "１評定", "２評定", "３評定"};
  const std::vector<int> widths{500, 500, 500, 500, 1200, 600, 600, 600};
  for (int c = 0; c < 8; ++c) {
    EXPECT_EQ(grid.TextMatrix(1, c), names[c]) << c;
    EXPECT_EQ(grid.ColWidth(c), widths[c]) << c;
    EXPECT_EQ(grid.ColAlignment(c), ui::kAlignGeneral) << c;
  }
  EXPECT_EQ(grid.TextMatrix(0, 4), "重み");
  for (int c = 5; c < 8; ++c) EXPECT_EQ(grid.TextMatrix(0, c), "") << c;
  // Entries past the last column hold 0, which is also the id of the row number column, so a
  // search through ColMap has to stop at ColCount.
  for (int c = 8; c < kColumnIds; ++c) EXPECT_EQ(s.ColMap[c], 0);
  EXPECT_EQ(grid.FixedCols(), 1);
  // Two header rows come first, so number n stands in row n + 1.
  EXPECT_EQ(grid.TextMatrix(2, 0), "1");
  EXPECT_EQ(grid.TextMatrix(601, 0), "600");
  EXPECT_EQ(m.StatusPanel1.Text.get(), "");
  EXPECT_EQ(host.mousePointer, ui::kPointerDefault);
}

TEST_F(LayoutTest, TermOneWithFourViewpointsOfFiveItems) {
  m.mnuView1.Checked = true;
  for (int v = 0; v < 4; ++v) m.TermSubItems(0)[v]->Checked = true;
  s.Disp.ColWeight[9] = 0.5f;
  SetItem(*app);

  std::vector<int> expected{0, 1, 2, 3, 4, 5, 7};
  // Viewpoints are 17 ids apart, a subtotal and room for 16 items, of which 5 are shown here. That
  // makes 7 + 4 * 6 + 2 = 33 columns.
  for (int base : {8, 25, 42, 59})
    for (int i = 0; i <= 5; ++i) expected.push_back(base + i);
  expected.push_back(113);
  expected.push_back(221);
  EXPECT_EQ(s.ColCount, 33);
  EXPECT_EQ(ColumnIds(), expected);
  EXPECT_EQ(Cell(1, 7), "１合計");
  EXPECT_EQ(Cell(1, 8), "意欲計");
  EXPECT_EQ(Cell(1, 25), "思考計");
  EXPECT_EQ(Cell(0, 7), "1");
  EXPECT_EQ(Cell(0, 9), "0.5");
  EXPECT_EQ(Cell(0, 5), "");  // the grade carries no weight
}

TEST_F(LayoutTest, EveryViewIsTheWidestLayout) {
  SetItemCounts(5, 16);
  s.GOption() = 1.0f;
  TickEveryView();
  s.Disp.ColAlign[ColMemo] = 14;
  s.Disp.ColAlign[ColItem(0, 0, 1)] = 14;
  SetItem(*app);

  // Ids 0 to 329 without 6 make 329 columns.
  EXPECT_EQ(s.ColCount, 329);
  EXPECT_EQ(grid.Cols(), 329);
  EXPECT_EQ(s.ColMap[328], ColMemo);
  EXPECT_EQ(grid.TextMatrix(1, 328), "メモ");
  EXPECT_EQ(grid.ColAlignment(328), 14);                       // stored as it is
  EXPECT_EQ(grid.ColAlignment(GridCol(9)), ui::kAlignCenter);  // reduced to its units digit
  // Each shown data column once; ids without data never.
  std::vector<int> ids = ColumnIds();
  // Sorting puts equal ids side by side, where adjacent_find catches a column shown twice.
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
  for (int none : {6, 330, 331, 332, 333}) EXPECT_EQ(GridCol(none), -1);
  // Term two: its grade, the 12計, the term total, then viewpoint 1.
  const int c113 = GridCol(113);
  EXPECT_EQ(s.ColMap[c113 + 1], ColTotal12);
  EXPECT_EQ(s.ColMap[c113 + 2], 115);
  EXPECT_EQ(s.ColMap[c113 + 3], 116);
  EXPECT_EQ(Cell(1, ColTotal12), "12計");
  EXPECT_EQ(s.Disp.ColName[ColTotal12], "12計");
  // Term three: the grand total before the term total.
  EXPECT_EQ(s.ColMap[GridCol(221) + 1], ColGrandTotal);
  EXPECT_EQ(s.ColMap[GridCol(221) + 2], 223);
  // The evaluation groups of term one: values then marks, per kind.
  const int k = GridCol(93);
  // Five viewpoints in four blocks: 93 to 97, 98 to 102, 103 to 107 and 108 to 112, right up to
  // the grade of term two at 113.
  for (int v = 0; v < 5; ++v) {
    EXPECT_EQ(s.ColMap[k + v], 93 + v);
    EXPECT_EQ(s.ColMap[k + 5 + v], 98 + v);
    EXPECT_EQ(s.ColMap[k + 10 + v], 103 + v);
    EXPECT_EQ(s.ColMap[k + 15 + v], 108 + v);
  }
}

TEST_F(LayoutTest, TheTotalOfTermsOneAndTwoNeedsOptionOneAndTermTwo) {
  m.mnuView2.Checked = true;
  // Values on both sides of 1 hide the column, so the option has to equal 1; a test for nonzero
  // would let 2 through.
  for (float option : {0.0f, 2.0f}) {
    s.GOption() = option;
    SetItem(*app);
    EXPECT_EQ(GridCol(ColTotal12), -1) << option;
  }
  s.GOption() = 1.0f;
  m.mnuView2.Checked = false;
  SetItem(*app);
  EXPECT_EQ(GridCol(ColTotal12), -1);

  m.mnuView2.Checked = true;
  // The title is trimmed on its way to the grid, but the stored name keeps its blanks.
  s.Disp.ColName[ColTotal12] = "  前期計 ";
  SetItem(*app);
  EXPECT_EQ(Cell(1, ColTotal12), "前期計");
  EXPECT_EQ(s.Disp.ColName[ColTotal12], "  前期計 ");
}

TEST_F(LayoutTest, CurrentCellStaysOrFallsBackToTheNameColumn) {
  SetItemCounts(5, 16);
  TickEveryView();
  SetItem(*app);
  grid.Select(7, 200, 7, 200);
  TickEveryView(false);
  m.mnuView1.Checked = true;
  m.mnuView1i.Checked = true;
  SetItem(*app);
  // Makes sure that grid column 200 is really gone; otherwise the fallback to column 4 would prove
  // nothing.
  ASSERT_LT(s.ColCount, 200);
  EXPECT_EQ(grid.Col(), 4);
  EXPECT_EQ(grid.Row(), 7);

  grid.Select(7, 10, 9, 12);
  SetItem(*app);
  EXPECT_EQ(grid.Col(), 10);
  EXPECT_EQ(grid.Row(), 7);
  EXPECT_EQ(grid.ColSel(), 10);  // the selection closes on the current cell
}

// Automatic freezing looks at the current row: in header row 1 nothing is frozen, in row 2 both
// header rows are. The fixed-row item freezes them even with the cursor in a header, and with both
// items off nothing is frozen. SetItem has to run again after each change.
TEST_F(LayoutTest, FreezingFollowsTheThreeFreezeItems) {
  m.mnuRowFix.Checked = false;
  m.mnuAutoFix.Checked = true;
  grid.Select(1, 5, 1, 5);
  SetItem(*app);
  EXPECT_EQ(grid.FixedRows(), 0);
  grid.Select(2, 5, 2, 5);
  SetItem(*app);
  EXPECT_EQ(grid.FixedRows(), 2);
  m.mnuAutoFix.Checked = false;
  SetItem(*app);
  EXPECT_EQ(grid.FixedRows(), 0);
  m.mnuRowFix.Checked = true;
  grid.Select(1, 5, 1, 5);
  SetItem(*app);
  EXPECT_EQ(grid.FixedRows(), 2);
}

TEST_F(LayoutTest, RosterColumnsTakeFixedColoursOnlyWhileFrozen) {
  // Hidden means a width of 0: the column keeps its place in ColMap, so the positions after it do
  // not shift.
  s.Disp.ColWid[2] = 0;  // the sex column hidden
  s.Colors.ColForeColor[ColKumi] = 0x0000FF;
  s.Colors.ColBackColor[ColKumi] = 0x00FF00;
  s.Colors.ColForeColor[113] = 0x123456;
  m.mnuColFix.Checked = false;
  SetItem(*app);
  EXPECT_EQ(grid.FixedCols(), 1);
  EXPECT_EQ(grid.Style(5, 1).fore, 0x0000FFu);
  EXPECT_EQ(grid.Style(5, 1).back, 0x00FF00u);
  EXPECT_EQ(grid.Style(601, GridCol(113)).fore, 0x123456u);
  EXPECT_EQ(grid.ColWidth(2), 0);
  EXPECT_EQ(s.ColMap[2], 2);

  m.mnuColFix.Checked = true;
  SetItem(*app);
  // The number column and the four roster columns. While frozen, the roster cells show the system
  // button colours in place of their own, and column 113 keeps its colour.
  EXPECT_EQ(grid.FixedCols(), 5);
  EXPECT_EQ(grid.Style(5, 1).fore, ui::kSysButtonText);
  EXPECT_EQ(grid.Style(5, 1).back, ui::kSysButtonFace);
  EXPECT_EQ(grid.Style(5, GridCol(113)).fore, 0x123456u);
}

// Rows 2 to 601 take the column's font; the two header rows and the number column keep the grid's
// own.
TEST_F(LayoutTest, ColumnFontsReachTheStudentCellsOnly) {
  s.Fonts.ColFontName[113] = "ＭＳ ゴシック";
  s.Fonts.ColFontSize[113] = 12;
  s.Fonts.ColFontBold[113] = -1;
  SetItem(*app);
  const int c = GridCol(113);
  const ui::Font& f = grid.CellFont(2, c);
  EXPECT_EQ(f.name, "ＭＳ ゴシック");
  EXPECT_EQ(f.size, 12);
  EXPECT_TRUE(f.bold);
  EXPECT_FALSE(f.italic);
  EXPECT_EQ(grid.CellFont(601, c), f);
  EXPECT_EQ(grid.CellFont(1, c), grid.GridFont());
  EXPECT_EQ(grid.CellFont(0, c), grid.GridFont());
  EXPECT_EQ(grid.CellFont(5, 0), grid.GridFont());
}

TEST_F(LayoutTest, AViewpointBeyondTheCountShowsNothing) {
  // The fifth viewpoint is ticked below, but the count of 4 wins over the tick, and its subtotal
  // and 16 items are all left out.
  s.Head.MKantenNum = 4;
  m.mnuView1.Checked = true;
  m.mnuView15.Checked = true;
  SetItem(*app);
  for (int d = ColSubtotal(0, 4); d <= ColItem(0, 4, 16); ++d) EXPECT_EQ(GridCol(d), -1) << d;
  EXPECT_NE(GridCol(ColSubtotal(0, 3)), -1);
}

TEST_F(LayoutTest, ToolbarShowsTheCurrentColumnsLook) {
  struct Case {
    int16_t align;
    bool left, center, right;
  };
  // The units digit decides, so 14 presses Center just as 4 does; 0 and 9 press none of the three
  // keys.
  const Case cases[] = {{1, true, false, false}, {4, false, true, false},  {14, false, true, false},
                        {7, false, false, true}, {9, false, false, false}, {0, false, false, false}};
  grid.Select(2, 5, 2, 5);
  auto pressed = [&](const char* key) { return m.ToolBar1.Button(key)->Value.get(); };
  for (const Case& c : cases) {
    s.Disp.ColAlign[5] = c.align;
    Toolbar1View(*app);
    EXPECT_EQ(pressed("Left"), c.left) << c.align;
    EXPECT_EQ(pressed("Center"), c.center) << c.align;
    EXPECT_EQ(pressed("Right"), c.right) << c.align;
  }
  // Flags occur as -1 and as 1, and both must read as on.
  for (int16_t flag : {-1, 1}) {
    s.Fonts.ColFontItalic[5] = flag;
    s.Disp.ColLocked[5] = flag;
    Toolbar1View(*app);
    EXPECT_TRUE(pressed("Italic"));
    EXPECT_TRUE(pressed("Lock"));
    EXPECT_FALSE(pressed("Bold"));
  }
  // A hidden column shows its own attributes too.
  s.Disp.ColWid[ColSeibetu] = 0;
  s.Fonts.ColFontUnderline[ColSeibetu] = 1;
  SetItem(*app);
  grid.Select(2, 2, 2, 2);
  Toolbar1View(*app);
  EXPECT_TRUE(pressed("Underline"));
}

TEST_F(LayoutTest, LayoutShowsItsStatusWhileItWorks) {
  SetItem(*app);
  ASSERT_FALSE(statusLog.empty());
  // The text is set before the work starts and cleared at the end, so the panel is empty when the
  // user goes on.
  EXPECT_EQ(statusLog.front(), "しばらくお待ちください");
  EXPECT_EQ(statusLog.back(), "");
  EXPECT_EQ(host.mousePointer, ui::kPointerDefault);
}

}  // namespace
}  // namespace krv
