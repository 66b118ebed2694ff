/*
 * Runs the column-width and font commands on a selected column range and checks the stored column
 * settings, the grid, the undo record and the Modified flag together. The answers to the input box
 * and the font dialog are queued in the host before a command runs, and the selection has to be
 * made first because the commands read it. Several tests then undo the command, which must bring
 * back the earlier values both in the sheet and on the grid.
 */
#include <gtest/gtest.h>

#include "format_fixture.h"
#include "settings/format_commands.h"
#include "settings/width_font.h"
#include "sheet/undo.h"

namespace krv::test {
namespace {

using WidthFontTest = FormatTest;

TEST_F(WidthFontTest, WidthBoxProposesTheFarEndsWidthAndSetsEverySelectedColumn) {
  // Makes the far end of the selection differ from its start, so the proposed width shows which
  // column it came from: 500 twips are 500 * 25.4 / 1440 = 8.8 mm, while 600 would give 10.6.
  s.Disp.ColWid[11] = 500;
  SetItem(*app);
  SelectData(9, 11);
  host.inputAnswers = {"10"};
  mnuColWidth_Click(*app);

  ASSERT_EQ(host.inputRequests.size(), 1u);
  EXPECT_EQ(host.inputRequests[0].prompt, "列幅をmm単位で入力してください");
  EXPECT_EQ(host.inputRequests[0].title, "列幅変更");
  EXPECT_EQ(host.inputRequests[0].defaultText, "8.8");
  // The record names data columns 9 to 11 as 8 to 10 and holds their old widths.
  EXPECT_EQ(TopRecord(), UndoRecordText(UndoColWidth, 0, 0, 8, 10, " 600\t 600\t 500\r\n"));
  for (int d = 9; d <= 11; ++d) {
    // 10 mm are 10 * 1440 / 25.4 = 566.9 twips, rounded to 567.
    EXPECT_EQ(s.Disp.ColWid[d], 567);
    EXPECT_EQ(grid.ColWidth(GridCol(d)), 567);
  }
  EXPECT_EQ(s.Disp.ColWid[12], 600);
  EXPECT_EQ(s.Modified, 1);

  UndoOnce();
  EXPECT_EQ(s.Disp.ColWid[9], 600);
  EXPECT_EQ(s.Disp.ColWid[11], 500);
  EXPECT_EQ(grid.ColWidth(GridCol(11)), 500);
}

TEST_F(WidthFontTest, CancelledOrEmptyWidthBoxOnlyMarksTheSheetModified) {
  for (std::optional<std::string> answer : {std::optional<std::string>(), std::optional<std::string>("  ")}) {
    // Cleared in each round, since the previous one has set it.
    s.Modified = 0;
    SelectData(9, 9);
    host.inputAnswers = {answer};
    mnuColWidth_Click(*app);
    EXPECT_EQ(UndoCount(), 0);
    EXPECT_EQ(s.Disp.ColWid[9], 600);
    EXPECT_EQ(s.Modified, 1);
  }
}

TEST_F(WidthFontTest, WidthThatIsNoLengthIsRefused) {
  // Besides text and a negative number, these are lengths too large to store. 578 mm is the close
  // case: about 32768.5 twips, just above 32767, the largest signed 16-bit number.
  for (const char* answer : {"abc", "-5", "400000", "1500", "578"}) {
    host.messages.clear();
    SelectData(9, 9);
    host.inputAnswers = {answer};
    mnuColWidth_Click(*app);
    ASSERT_EQ(host.messages.size(), 1u) << answer;
    EXPECT_EQ(host.messages[0].title, "KRV");
    EXPECT_EQ(host.messages[0].text, LengthRangeMessage("列幅")) << answer;
    EXPECT_EQ(s.Disp.ColWid[9], 600) << answer;
    EXPECT_EQ(UndoCount(), 0) << answer;
    // A refused width leaves the flag alone, whereas a cancelled box sets it.
    EXPECT_EQ(s.Modified, 0) << answer;
  }
}

TEST_F(WidthFontTest, OptimalWidthMeasuresRowsUpToTheCurrentOne) {
  const int c = GridCol(9);
  grid.SetTextMatrix(3, c, "12345678");       // 8 characters at 10 points: 800 twips
  // Would give 1300 + 100 = 1400 if it were measured.
  grid.SetTextMatrix(5, c, "1234567890123");  // below the measured rows
  grid.Select(3, c, 3, c);
  mnuColWidthJust_Click(*app);
  // The widest measured text plus 100 twips: 800 + 100.
  EXPECT_EQ(s.Disp.ColWid[9], 900);
  EXPECT_EQ(grid.ColWidth(c), 900);
  EXPECT_EQ(TopRecord(), UndoRecordText(UndoColWidth, 0, 0, 8, 8, " 600\r\n"));
  ASSERT_FALSE(host.measuredFonts.empty());
  EXPECT_EQ(host.measuredFonts[0].name, s.Fonts.ColFontName[9]);
  EXPECT_FLOAT_EQ(host.measuredFonts[0].size, 10);
  EXPECT_EQ(s.Modified, 1);
  UndoOnce();
  EXPECT_EQ(grid.ColWidth(c), 600);
}

TEST_F(WidthFontTest, OptimalWidthTakesTheSelectionsLowerRowAndTheGridFontWithoutOwnFont) {
  ui::Font own;
  own.name = "ＭＳ ゴシック";
  own.size = 20;
  grid.SetGridFont(own);
  // Without a font name of its own the column is measured in the grid's font, here 20 points.
  s.Fonts.ColFontName[10] = "";
  const int c = GridCol(10);
  grid.SetTextMatrix(4, c, "abc");  // 3 characters at 20 points: 600 twips
  // The current row is 2, but the text stands in row 4. Measuring has to reach the lower end of
  // the selection to find it, which gives 600 + 100 = 700.
  grid.Select(2, c, 4, c);
  mnuColWidthJust_Click(*app);
  EXPECT_EQ(s.Disp.ColWid[10], 700);
  ASSERT_FALSE(host.measuredFonts.empty());
  EXPECT_EQ(host.measuredFonts.back().name, "ＭＳ ゴシック");
  EXPECT_FLOAT_EQ(host.measuredFonts.back().size, 20);
}

TEST_F(WidthFontTest, OptimalWidthKeepsAColumnWithOnlyEmptyTexts) {
  const int c = GridCol(12);
  for (int r = 0; r <= 3; ++r) grid.SetTextMatrix(r, c, "");
  grid.Select(3, c, 3, c);
  // Set in the sheet and on the grid alike, and different from the usual 600, so a reset would
  // show.
  s.Disp.ColWid[12] = 450;
  grid.SetColWidth(c, 450);
  mnuColWidthJust_Click(*app);
  EXPECT_EQ(s.Disp.ColWid[12], 450);
  // An undo record is written even though the width stays the same.
  EXPECT_EQ(UndoCount(), 1);
}

TEST_F(WidthFontTest, ColumnFontSetsTheSelectedColumnsAndUndoBringsTheOldFontsBack) {
  // Makes the middle column differ, so the record must keep a font for each column and not one for
  // the whole range.
  s.Fonts.ColFontBold[10] = 1;
  SetItem(*app);
  SelectData(9, 11);
  const ui::Font before = grid.CellFont(2, GridCol(9));
  ui::Font chosen;
  chosen.name = "ＭＳ ゴシック";
  chosen.size = 14;
  chosen.italic = true;
  host.fontAnswers = {chosen};
  mnuFont_Click(*app, 1);

  ASSERT_EQ(host.fontPresets.size(), 1u);
  EXPECT_EQ(host.fontPresets[0], before);
  // One line per column with name, size, bold, italic and underline, taken before the change.
  EXPECT_EQ(TopRecord(),
            UndoRecordText(UndoFont, 1, 0, 8, 10,
                           "ＭＳ 明朝\t10\t0\t0\t0\r\nＭＳ 明朝\t10\t1\t0\t0\r\nＭＳ 明朝\t10\t0\t0\t0\r\n"));
  for (int d = 9; d <= 11; ++d) {
    EXPECT_EQ(s.Fonts.ColFontName[d], "ＭＳ ゴシック");
    EXPECT_FLOAT_EQ(s.Fonts.ColFontSize[d], 14);
    EXPECT_EQ(s.Fonts.ColFontBold[d], 0);
    // The command stores a set flag as -1, while undo brings back the 1 that column 10 had before.
    EXPECT_EQ(s.Fonts.ColFontItalic[d], -1);
    EXPECT_EQ(grid.CellFont(3, GridCol(d)), chosen);
  }
  EXPECT_EQ(s.Fonts.ColFontName[12], "ＭＳ 明朝");
  // The cursor and the selection stay; rows grow to the new font.
  EXPECT_EQ(grid.Row(), 2);
  EXPECT_EQ(grid.Col(), GridCol(9));
  EXPECT_EQ(grid.ColSel(), GridCol(11));
  EXPECT_EQ(grid.RowHeight(2), 343);
  EXPECT_EQ(s.Modified, 1);

  UndoOnce();
  EXPECT_EQ(s.Fonts.ColFontName[9], "ＭＳ 明朝");
  EXPECT_EQ(s.Fonts.ColFontBold[10], 1);
  EXPECT_EQ(s.Fonts.ColFontItalic[11], 0);
  EXPECT_FALSE(grid.CellFont(3, GridCol(11)).italic);
}

TEST_F(WidthFontTest, SheetFontChangesEveryDataColumnButNotTheGridsOwnFont) {
  const ui::Font own = grid.GridFont();
  // A column with its own size shows later whether undo restores columns one by one or just
  // spreads the old default.
  s.Fonts.ColFontSize[200] = 9;
  s.Fonts.ColFontName[0] = "列0";
  SelectData(9, 9);
  ui::Font chosen;
  chosen.name = "ＭＳ Ｐゴシック";
  chosen.size = 11;
  chosen.bold = true;
  host.fontAnswers = {chosen};
  mnuFont_Click(*app, 0);

  EXPECT_EQ(s.Fonts.DefFontName, "ＭＳ Ｐゴシック");
  EXPECT_FLOAT_EQ(s.Fonts.DefFontSize, 11);
  EXPECT_EQ(s.Fonts.DefFontBold, -1);
  // Starts at 1 because column 0 is not touched by the command; its marker name is checked below.
  for (int d = 1; d < kColumnIds; ++d) {
    ASSERT_EQ(s.Fonts.ColFontName[d], "ＭＳ Ｐゴシック") << d;
    ASSERT_EQ(s.Fonts.ColFontBold[d], -1) << d;
  }
  EXPECT_EQ(s.Fonts.ColFontName[0], "列0");
  EXPECT_EQ(grid.GridFont(), own);
  UndoRecord rec;
  ASSERT_TRUE(ParseUndoRecord(TopRecord(), rec));
  EXPECT_EQ(rec.a[1], 0);
  // Searching backwards from position 0 tests whether the payload starts with this text, the old
  // default font.
  EXPECT_EQ(rec.payload.rfind("ＭＳ 明朝\t10\t0\t0\t0\r\n", 0), 0u);
  size_t lines = 0;
  // Moves on by two, past the line end just found, so that it is not counted again.
  for (size_t p = rec.payload.find("\r\n"); p != std::string::npos; p = rec.payload.find("\r\n", p + 2)) ++lines;
  EXPECT_EQ(lines, 334u);

  UndoOnce();
  EXPECT_EQ(s.Fonts.DefFontName, "ＭＳ 明朝");
  EXPECT_EQ(s.Fonts.DefFontBold, 0);
  EXPECT_FLOAT_EQ(s.Fonts.ColFontSize[200], 9);
  EXPECT_EQ(s.Fonts.ColFontName[9], "ＭＳ 明朝");
  EXPECT_FALSE(grid.CellFont(3, GridCol(9)).bold);
}

TEST_F(WidthFontTest, CancelledFontDialogChangesNothing) {
  SelectData(9, 9);
  // One cancelled answer for the column command and one for the sheet command.
  host.fontAnswers = {std::nullopt, std::nullopt};
  mnuFont_Click(*app, 1);
  mnuFont_Click(*app, 0);
  EXPECT_EQ(host.fontPresets.size(), 2u);
  EXPECT_EQ(UndoCount(), 0);
  // Unlike the width box, a cancelled font dialog does not mark the sheet as modified.
  EXPECT_EQ(s.Modified, 0);
  EXPECT_EQ(s.Fonts.DefFontName, "ＭＳ 明朝");
}

TEST_F(WidthFontTest, FontCommandNeverLowersRows) {
  // Far higher than 8 points need, so fitting the row to the new font would lower it.
  grid.SetRowHeight(3, 800);
  SelectData(9, 9);
  ui::Font small;
  small.size = 8;
  host.fontAnswers = {small};
  mnuFont_Click(*app, 1);
  EXPECT_EQ(grid.RowHeight(3), 800);
}

}  // namespace
}  // namespace krv::test
