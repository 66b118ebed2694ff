/*
 * Exercises the menu commands that lock columns and freeze rows or columns. The lock tests click a
 * handler, then read the flags in s.Disp.ColLocked, which both the commands and UndoOnce write.
 * The freeze tests read the grid's fixed counts instead, because those commands leave no undo
 * record.
 */
#include <gtest/gtest.h>

#include "format_fixture.h"
#include "settings/locks.h"
#include "sheet/undo.h"

namespace krv::test {
namespace {

using LocksTest = FormatTest;

TEST_F(LocksTest, ColumnLockSetsEachSelectedColumnAndUndoRestoresTheOldFlags) {
  // Locking overwrites -1 with 1, so the undo record alone can bring the old value back.
  s.Disp.ColLocked[10] = -1;  // as a file may hold it
  SelectData(9, 11);
  mnuCLock_Click(*app, 0);
  // The record holds 8 to 10 for data columns 9 to 11, one less each. Flags that are not negative
  // get a leading space.
  EXPECT_EQ(TopRecord(), UndoRecordText(UndoColLock, 0, 0, 8, 10, " 0\t-1\t 0\r\n"));
  for (int d = 9; d <= 11; ++d) EXPECT_EQ(s.Disp.ColLocked[d], 1);
  EXPECT_EQ(s.Disp.ColLocked[12], 0);
  EXPECT_TRUE(m.ToolBar1.Button("Lock")->Value.get());
  EXPECT_EQ(s.Modified, 1);

  UndoOnce();
  EXPECT_EQ(s.Disp.ColLocked[9], 0);
  EXPECT_EQ(s.Disp.ColLocked[10], -1);
  EXPECT_EQ(s.Disp.ColLocked[11], 0);
}

TEST_F(LocksTest, ColumnUnlockRecalculatesNothing) {
  s.Disp.ColLocked[ColTermTotal(0)] = 1;
  const int slot = s.RowIdx[1];
  const float total = s.Student[slot].Total[0];
  // Writing the mark directly leaves the stored total stale, so a recalculation by the unlock
  // would show.
  s.Student[slot].Score[0][0][2] = 50;
  SelectData(ColTermTotal(0), ColTermTotal(0));
  mnuCLock_Click(*app, 1);
  EXPECT_EQ(s.Disp.ColLocked[ColTermTotal(0)], 0);
  EXPECT_FALSE(m.ToolBar1.Button("Lock")->Value.get());
  EXPECT_FLOAT_EQ(s.Student[slot].Total[0], total);
}

TEST_F(LocksTest, TermLockThenUnlockClearsTheTermAndUndoOfTheUnlockRestoresIt) {
  s.Disp.ColLocked[9] = 1;  // locked singly before
  // Columns 4 and 113 lie just outside term 1, which is 5 to 112, and catch an unlock that reaches
  // too far.
  s.Disp.ColLocked[4] = 1;
  s.Disp.ColLocked[113] = 1;  // the second term's grade
  SelectData(9, 9);
  mnuGLock_Click(*app, 0);
  for (int d = 5; d <= 112; ++d) ASSERT_EQ(s.Disp.ColLocked[d], 1) << d;
  mnuGLock_Click(*app, 3);
  for (int d = 5; d <= 112; ++d) ASSERT_EQ(s.Disp.ColLocked[d], 0) << d;
  EXPECT_EQ(s.Disp.ColLocked[4], 1);
  EXPECT_EQ(s.Disp.ColLocked[113], 1);
  UndoRecord rec;
  ASSERT_TRUE(ParseUndoRecord(TopRecord(), rec));
  EXPECT_EQ(rec.kind, UndoTermLock);
  EXPECT_EQ(rec.a[3], 0);
  EXPECT_EQ(rec.payload, [] {
    std::string line;
    // 112 - 5 + 1 = 108 old flags, all 1 because the lock came just before.
    for (int i = 0; i < 108; ++i) line += std::string(" 1") + (i < 107 ? "\t" : "\r\n");
    return line;
  }());
  EXPECT_EQ(s.Modified, 1);

  UndoOnce();
  for (int d = 5; d <= 112; ++d) ASSERT_EQ(s.Disp.ColLocked[d], 1) << d;
  // This takes back the lock itself, whose record still had column 9 as 1.
  UndoOnce();
  for (int d = 5; d <= 112; ++d) ASSERT_EQ(s.Disp.ColLocked[d], d == 9 ? 1 : 0) << d;
}

TEST_F(LocksTest, TermRangesHoldTheTotalsButNotTheMemo) {
  // Indexes 0 to 2 lock a term and 3 to 5 unlock it, so index 5 below frees the third term.
  mnuGLock_Click(*app, 1);
  EXPECT_EQ(s.Disp.ColLocked[ColTotal12], 1);
  EXPECT_EQ(s.Disp.ColLocked[113], 1);
  EXPECT_EQ(s.Disp.ColLocked[220], 1);
  EXPECT_EQ(s.Disp.ColLocked[112], 0);
  EXPECT_EQ(s.Disp.ColLocked[ColGrandTotal], 0);
  mnuGLock_Click(*app, 2);
  EXPECT_EQ(s.Disp.ColLocked[ColGrandTotal], 1);
  EXPECT_EQ(s.Disp.ColLocked[328], 1);
  EXPECT_EQ(s.Disp.ColLocked[ColMemo], 0);
  mnuGLock_Click(*app, 5);
  EXPECT_EQ(s.Disp.ColLocked[ColGrandTotal], 0);
  EXPECT_EQ(s.Disp.ColLocked[ColTotal12], 1);
  UndoOnce();
  for (int d = 221; d <= 328; ++d) ASSERT_EQ(s.Disp.ColLocked[d], 1) << d;
}

TEST_F(LocksTest, FreezeItemsToggleTheFrozenPartsAtOnceWithoutUndo) {
  // One record is put in first, so the final count shows that the toggles neither add nor drop
  // any.
  SetUndo(*app, UndoColLock, 0, 0, 9, 9, " 1\r\n");
  grid.Select(20, 12, 20, 12);
  mnuColFix_Click(*app);
  EXPECT_TRUE(m.mnuColFix.Checked.get());
  EXPECT_EQ(grid.FixedCols(), 5);
  EXPECT_EQ(s.Modified, 1);
  mnuColFix_Click(*app);
  EXPECT_EQ(grid.FixedCols(), 1);

  mnuRowFix_Click(*app);
  EXPECT_TRUE(m.mnuRowFix.Checked.get());
  EXPECT_EQ(grid.FixedRows(), 2);
  mnuRowFix_Click(*app);
  EXPECT_EQ(grid.FixedRows(), 0);
  EXPECT_EQ(UndoCount(), 1);
}

TEST_F(LocksTest, ClearingAutoFixUndoesAutomaticFreezingUnlessItemsAreFixed) {
  ASSERT_TRUE(m.mnuAutoFix.Checked.get());
  grid.SetFixedRows(2);  // frozen automatically
  grid.SetFixedCols(5);
  mnuAutoFix_Click(*app);
  EXPECT_FALSE(m.mnuAutoFix.Checked.get());
  EXPECT_EQ(grid.FixedRows(), 0);
  EXPECT_EQ(grid.FixedCols(), 1);
  EXPECT_EQ(s.Modified, 1);

  mnuAutoFix_Click(*app);  // checked again: nothing else at once
  EXPECT_TRUE(m.mnuAutoFix.Checked.get());
  EXPECT_EQ(grid.FixedRows(), 0);

  // With the row item ticked, clearing the automatic mode must leave the two frozen rows alone.
  m.mnuRowFix.Checked = true;
  grid.SetFixedRows(2);
  mnuAutoFix_Click(*app);
  EXPECT_EQ(grid.FixedRows(), 2);
  EXPECT_EQ(UndoCount(), 0);
}

}  // namespace
}  // namespace krv::test
