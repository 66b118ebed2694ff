/*
 * Runs the toolbar's column commands and looks for their effect in the stored settings, the grid,
 * the buttons and the undo stack. A test stores starting values under data column ids, selects a
 * range with SelectData, calls the command and compares. The selection must come first, because
 * the command takes its columns from it. Ids and grid positions differ, so checks on the grid go
 * through GridCol.
 */
#include <gtest/gtest.h>

#include "format_fixture.h"
#include "settings/toolbar1.h"
#include "sheet/undo.h"

namespace krv::test {
namespace {

using Toolbar1Test = FormatTest;

// A step adds or takes away 10 and leaves the rest of the code alone: 1025 goes down to 1015, with
// the 1000 and the 5 kept. A step past either end changes nothing, so 1060 and 1000 stay.
TEST_F(Toolbar1Test, DecimalStepsKeepThousandsAndUnits) {
  const struct {
    int delta;
    int16_t before, after;
  } cases[] = {{1, 0, 10},       {1, 1020, 1030}, {1, 1060, 1060}, {-1, 10, 0},     {-1, 0, 0},
               {-1, 1025, 1015}, {1, 15, 25},     {0, 1030, 1030}, {-1, 1000, 1000}};
  for (const auto& k : cases) {
    s.Disp.ColNumFmt[9] = k.before;
    SelectData(9, 9);
    const int records = UndoCount();
    Syousuu(*app, k.delta);
    EXPECT_EQ(s.Disp.ColNumFmt[9], k.after) << k.delta << " " << k.before;
    EXPECT_EQ(UndoCount(), records + 1);  // recorded even at the end of the range
  }
  EXPECT_EQ(s.Modified, 1);
}

TEST_F(Toolbar1Test, DecimalStepRecordsTheOldCodesAndUndoes) {
  s.Disp.ColNumFmt[9] = 0;
  s.Disp.ColNumFmt[10] = 10;
  s.Disp.ColNumFmt[11] = 20;
  for (int i : {2, 3}) s.Student[s.RowIdx[1]].Score[0][0][i] = 70.25f;
  SelectData(9, 11);
  // The codes go from 0, 10, 20 to 10, 20, 30, so 70.25 shows one decimal in column 10 and two in
  // column 11.
  ToolBar1_SInc(*app);
  EXPECT_EQ(TopRecord(), UndoRecordText(UndoNumFormat, 0, 0, 8, 10, " 0\t 10\t 20\r\n"));
  EXPECT_EQ(grid.TextMatrix(2, GridCol(11)), "70.25");
  EXPECT_EQ(grid.TextMatrix(2, GridCol(10)), "70.3");
  ToolBar1_SDec(*app);
  ToolBar1_SDec(*app);
  EXPECT_EQ(s.Disp.ColNumFmt[11], 10);
  // Two steps down gave 0, 0, 10, since 0 goes no lower. Stepping back up could not rebuild 0, 10,
  // 20 from that, so undo has to write back the recorded codes.
  UndoOnce();
  UndoOnce();
  UndoOnce();
  EXPECT_EQ(s.Disp.ColNumFmt[9], 0);
  EXPECT_EQ(s.Disp.ColNumFmt[10], 10);
  EXPECT_EQ(s.Disp.ColNumFmt[11], 20);
  EXPECT_EQ(grid.TextMatrix(2, GridCol(10)), "70");
}

TEST_F(Toolbar1Test, LockSwapsEachFlagAndUndoes) {
  s.Disp.ColLocked[9] = 1;
  SelectData(9, 10);
  ToolBar1_Lock(*app);
  EXPECT_EQ(s.Disp.ColLocked[9], 0);
  EXPECT_EQ(s.Disp.ColLocked[10], 1);
  EXPECT_FALSE(m.ToolBar1.Button("Lock")->Value.get());
  EXPECT_EQ(TopRecord(), UndoRecordText(UndoColLock, 0, 0, 8, 9, " 1\t 0\r\n"));
  EXPECT_EQ(s.Modified, 1);
  UndoOnce();
  EXPECT_EQ(s.Disp.ColLocked[9], 1);
  EXPECT_EQ(s.Disp.ColLocked[10], 0);
}

TEST_F(Toolbar1Test, UnlockingACalculatedTotalRecalculates) {
  const int slot = s.RowIdx[1];
  s.Disp.ColLocked[ColTermTotal(0)] = 1;
  s.Student[slot].Score[0][0][2] = 30;  // the total is now out of date
  SelectData(ColTermTotal(0), ColTermTotal(0));
  ColLock(*app);
  EXPECT_FLOAT_EQ(s.Student[slot].Total[0], 100.25f);
  EXPECT_EQ(grid.TextMatrix(2, GridCol(ColTermTotal(0))), "100.25");
  ColLock(*app);  // locking never recalculates
  // Changed while the column is locked; the next call unlocks it, and 100.25 - 30 gives 70.25
  // again.
  s.Student[slot].Score[0][0][2] = 0;
  ColLock(*app);
  EXPECT_FLOAT_EQ(s.Student[slot].Total[0], 70.25f);
}

TEST_F(Toolbar1Test, UnlockingOtherColumnsDoesNotRecalculate) {
  // The views and option 1 bring ColKojinValue and ColTotal12 onto the grid; the assertion in the
  // loop makes sure of it.
  m.mnuView1k.Checked = true;
  m.mnuView2.Checked = true;
  s.GOption() = 1.0f;
  SetItem(*app);
  const int slot = s.RowIdx[1];
  for (int d : {ColItem(0, 0, 1), ColKojinValue(0, 0), ColTotal12}) {
    ASSERT_GE(GridCol(d), 0) << d;
    s.Disp.ColLocked[d] = 1;
    s.Student[slot].Score[0][0][2] = 30;
    SelectData(d, d);
    ColLock(*app);
    EXPECT_EQ(s.Disp.ColLocked[d], 0);
    EXPECT_FLOAT_EQ(s.Student[slot].Total[0], 70.25f) << d;
  }
}

// Each column flips on its own, and a nonzero flag counts as on. Bold is switched on as 1 but
// italic and underline as -1, so code reading these flags must test for nonzero.
TEST_F(Toolbar1Test, FontKeysToggleEachColumnWithoutUndoAndMarkTheSheetModified) {
  s.Fonts.ColFontBold[9] = -1;
  s.Fonts.ColFontBold[10] = 0;
  s.Fonts.ColFontItalic[9] = 0;
  s.Fonts.ColFontItalic[10] = 1;  // a flag stored as 1 turns off as well
  s.Fonts.ColFontUnderline[9] = -1;
  SelectData(9, 10);
  ToolBar1_Bold(*app);
  ToolBar1_Italic(*app);
  ToolBar1_Underline(*app);
  EXPECT_EQ(s.Fonts.ColFontBold[9], 0);
  EXPECT_EQ(s.Fonts.ColFontBold[10], 1);
  EXPECT_EQ(s.Fonts.ColFontItalic[9], -1);
  EXPECT_EQ(s.Fonts.ColFontItalic[10], 0);
  EXPECT_EQ(s.Fonts.ColFontUnderline[9], 0);
  EXPECT_EQ(s.Fonts.ColFontUnderline[10], -1);
  EXPECT_TRUE(grid.CellFont(3, GridCol(10)).bold);
  EXPECT_TRUE(grid.CellFont(3, GridCol(9)).italic);
  EXPECT_FALSE(m.ToolBar1.Button("Bold")->Value.get());  // the current column
  EXPECT_TRUE(m.ToolBar1.Button("Italic")->Value.get());
  EXPECT_EQ(grid.ColSel(), GridCol(10));  // the selection stays for the next key
  EXPECT_EQ(UndoCount(), 0);
  EXPECT_EQ(s.Modified, 1);  // the flags are saved, so closing now asks first
}

TEST_F(Toolbar1Test, AlignmentKeysReturnToGeneralOnASecondPress) {
  const struct {
    void (*key)(App&);
    int16_t own;
  } keys[] = {{ToolBar1_Left, 1}, {ToolBar1_Center, 4}, {ToolBar1_Right, 7}};
  for (const auto& k : keys) {
    s.Disp.ColAlign[9] = 4;
    s.Disp.ColAlign[10] = 9;
    SetItem(*app);
    SelectData(9, 10);
    k.key(*app);
    // The current column decides for the whole selection: if it already has the key's own code,
    // both columns go to 9, otherwise both take the key's code.
    const int16_t expected = k.own == 4 ? 9 : k.own;  // the current column was centred
    EXPECT_EQ(s.Disp.ColAlign[9], expected) << k.own;
    EXPECT_EQ(s.Disp.ColAlign[10], expected) << k.own;
    k.key(*app);
    // The second press finds 1 or 7 and goes to 9, but after Center it finds 9 and centres again.
    EXPECT_EQ(s.Disp.ColAlign[10], k.own == 4 ? 4 : 9) << k.own;
  }
  EXPECT_EQ(TopRecord(), UndoRecordText(UndoAlign, 0, 0, 8, 9, " 7\t 7\r\n"));
}

TEST_F(Toolbar1Test, PaintKeyChoosesTheTextColour) {
  SelectData(9, 9);
  host.colorAnswers = {0x008000};
  ToolBar1_Paint(*app);
  EXPECT_EQ(s.Colors.ColForeColor[9], 0x008000u);
  EXPECT_EQ(grid.Style(2, GridCol(9)).fore, 0x008000u);
}

}  // namespace
}  // namespace krv::test
