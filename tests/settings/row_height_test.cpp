/*
 * Exercises the two row height commands: one asks for millimetres, the other derives the height
 * from the cell fonts. Heights live in the grid, in the student records and, for header rows, in
 * s.Disp.HeaderRowHeight. The box changes the grid alone, while the optimal height also writes the
 * stored values. Undo returns the grid's heights.
 */
#include <gtest/gtest.h>

#include "format_fixture.h"
#include "settings/format_commands.h"
#include "settings/row_height.h"
#include "sheet/undo.h"

namespace krv::test {
namespace {

using RowHeightTest = FormatTest;

TEST_F(RowHeightTest, HeightBoxSetsOnlyTheGridsHeightsAndUndoes) {
  grid.SetRowHeight(3, 245);
  grid.SetRowHeight(4, 300);
  s.Student[s.RowIdx[2]].RowHeight = 111;
  // The selection runs upwards, yet the record must name rows 3 to 4 in ascending order.
  grid.Select(4, 5, 3, 5);  // RowSel is row 3
  host.inputAnswers = {"5"};
  mnuRowHeight_Click(*app);

  ASSERT_EQ(host.inputRequests.size(), 1u);
  EXPECT_EQ(host.inputRequests[0].prompt, "行の高さをmm単位で入力してください");
  EXPECT_EQ(host.inputRequests[0].title, "行高さ変更");
  // A millimetre is about 56.7 twips, so row 3 offers 245 / 56.7 = 4.3; row 4 would have given
  // 5.3.
  EXPECT_EQ(host.inputRequests[0].defaultText, "4.3");
  EXPECT_EQ(TopRecord(), UndoRecordText(UndoRowHeight, 3, 4, 0, 0, " 245\t 300\r\n"));
  EXPECT_EQ(grid.RowHeight(3), 284);  // 283.5 twips, to the even neighbour
  EXPECT_EQ(grid.RowHeight(4), 284);
  EXPECT_FLOAT_EQ(s.Student[s.RowIdx[2]].RowHeight, 111);
  EXPECT_EQ(s.Modified, 1);

  UndoOnce();
  EXPECT_EQ(grid.RowHeight(3), 245);
  EXPECT_EQ(grid.RowHeight(4), 300);
}

TEST_F(RowHeightTest, CancelledBoxOnlyMarksModifiedAndBadAnswersAreRefused) {
  grid.Select(2, 5, 2, 5);
  const int32_t before = grid.RowHeight(2);
  host.inputAnswers = {std::nullopt};
  mnuRowHeight_Click(*app);
  EXPECT_EQ(UndoCount(), 0);
  EXPECT_EQ(s.Modified, 1);

  // The answers cover text, a negative number and lengths that are too large: 600 mm would be
  // about 34020 twips.
  for (const char* answer : {"x", "-1", "1e9", "600"}) {
    // The cancelled box has set the flag, so it is cleared to show that a refusal does not set it.
    s.Modified = 0;
    host.messages.clear();
    host.inputAnswers = {answer};
    mnuRowHeight_Click(*app);
    ASSERT_EQ(host.messages.size(), 1u) << answer;
    EXPECT_EQ(host.messages[0].title, "KRV");
    EXPECT_EQ(host.messages[0].text, LengthRangeMessage("行の高さ")) << answer;
    EXPECT_EQ(grid.RowHeight(2), before);
    EXPECT_EQ(UndoCount(), 0);
    EXPECT_EQ(s.Modified, 0);
  }
}

TEST_F(RowHeightTest, OptimalHeightFollowsTheLargestCellFontAndCanLowerARow) {
  grid.SetRowHeight(2, 1000);
  ui::CellStyle big = grid.Style(3, 9);
  big.font = grid.CellFont(3, 9);
  big.font.size = 12;
  // The larger font sits in column 9, outside the selected column 5, so the command has to look
  // across the whole row.
  grid.SetStyle(3, 9, big);
  grid.Select(2, 5, 3, 5);
  const int slot2 = s.RowIdx[1], slot3 = s.RowIdx[2];
  mnuRowHeightJust_Click(*app);

  EXPECT_EQ(TopRecord(), UndoRecordText(UndoRowHeight, 2, 3, 0, 0, " 1000\t 240\r\n"));
  // A point of font size gives 24.5 twips here: 10 points make 245 and 12 make 294.
  EXPECT_EQ(grid.RowHeight(2), 245);
  EXPECT_EQ(grid.RowHeight(3), 294);
  EXPECT_FLOAT_EQ(s.Student[slot2].RowHeight, 245);
  EXPECT_FLOAT_EQ(s.Student[slot3].RowHeight, 294);
  EXPECT_EQ(grid.Row(), 2);
  EXPECT_EQ(grid.RowSel(), 3);
  EXPECT_EQ(s.Modified, 1);
  EXPECT_EQ(host.mousePointer, ui::kPointerDefault);

  UndoOnce();
  EXPECT_EQ(grid.RowHeight(2), 1000);
  EXPECT_FLOAT_EQ(s.Student[slot2].RowHeight, 245);  // only the grid's heights return
}

TEST_F(RowHeightTest, OptimalHeightOfHeaderRowsAndOfSortedRows) {
  std::swap(s.RowIdx[1], s.RowIdx[3]);  // sorted: row 2 shows the third student
  ui::Font own = grid.GridFont();
  own.size = 9;
  grid.SetGridFont(own);
  SetItem(*app);  // the student cells keep their 10-point column font
  grid.Select(0, 5, 2, 5);
  mnuRowHeightJust_Click(*app);
  // 9 points give 220.5 twips: the grid takes the even neighbour, the sheet
  // keeps the height itself.
  EXPECT_EQ(grid.RowHeight(0), 220);
  EXPECT_FLOAT_EQ(s.Disp.HeaderRowHeight[0], 220.5f);
  EXPECT_FLOAT_EQ(s.Disp.HeaderRowHeight[1], 220.5f);
  // The height goes to the student shown in row 2, found through RowIdx, and not to the one now
  // listed third.
  EXPECT_FLOAT_EQ(s.Student[s.RowIdx[1]].RowHeight, 245);
  EXPECT_FLOAT_EQ(s.Student[s.RowIdx[3]].RowHeight, 0);
}

TEST_F(RowHeightTest, OptimalHeightOfARowWithoutStudentSetsOnlyTheGrid) {
  // Row 10 lies below the roster, so there is no record to take the height.
  grid.Select(10, 5, 10, 5);
  mnuRowHeightJust_Click(*app);
  EXPECT_EQ(grid.RowHeight(10), 245);
  for (int slot = 1; slot <= kMaxStudents; ++slot) ASSERT_FLOAT_EQ(s.Student[slot].RowHeight, 0) << slot;
}

}  // namespace
}  // namespace krv::test
