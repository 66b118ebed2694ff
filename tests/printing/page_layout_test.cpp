#include <gtest/gtest.h>

#include <algorithm>

#include "print_fixture.h"
#include "printing/cell_text.h"
#include "sheet/sync.h"
#include "ui/text.h"

namespace krv::test {
namespace {

using Strings = std::vector<std::string>;

// Header rows 600 + two students 600 fill a 1500-twip page (a row must end
// strictly above the limit).
TEST_F(PrintTest, RowBlocksBreakWhereTheNextRowWouldReachTheLimit) {
  AddStudents(5);
  const Drawing d = Print(5000, 1500);
  ASSERT_EQ(d.Pages().size(), 3u);
  EXPECT_EQ(Names(d, 0), (Strings{"生徒1", "生徒2"}));
  EXPECT_EQ(Names(d, 1), (Strings{"生徒3", "生徒4"}));
  EXPECT_EQ(Names(d, 2), (Strings{"生徒5"}));
  // 項目行をページ毎: every later block starts with the weights and the names.
  for (size_t p = 0; p < 3; ++p) EXPECT_TRUE(Has(d, p, "重み")) << p;
  EXPECT_EQ(pagesSeen, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(d.ended);
}

TEST_F(PrintTest, WithoutHeaderRowsOnEveryPageLaterBlocksHoldMoreRows) {
  options.option[kOptHeaderEvery] = false;
  AddStudents(5);
  const Drawing d = Print(5000, 1500);
  ASSERT_EQ(d.Pages().size(), 2u);
  EXPECT_EQ(Names(d, 1), (Strings{"生徒3", "生徒4", "生徒5"}));
  EXPECT_FALSE(Has(d, 1, "重み"));
}

TEST_F(PrintTest, ABlockStartingAtTheFirstStudentRowRepeatsNoHeaderRows) {
  // Title and header rows fill the first page: it holds rows 0 and 1 only.
  options.option[kOptTitle] = true;
  s.Head.Title = "成績一覧";
  AddStudents(2);
  const Drawing d = Print(5000, 1050);  // 280 title + 600 headers + 300 > 1050
  ASSERT_GE(d.Pages().size(), 2u);
  EXPECT_TRUE(Names(d, 0).empty());
  EXPECT_TRUE(Has(d, 0, "成績一覧"));
  EXPECT_EQ(Names(d, 1), (Strings{"生徒1", "生徒2"}));
  EXPECT_FALSE(Has(d, 1, "重み"));
  EXPECT_FALSE(Has(d, 1, "成績一覧"));
}

// The title moves the rows two title lines down; the fit reserves both, so
// on a full page the page number stays below the last row.
TEST_F(PrintTest, ThePageNumberStaysBelowTheLastRowUnderATitle) {
  options.option[kOptTitle] = true;
  options.option[kOptPageNumber] = true;
  s.Head.Title = "成績一覧";
  AddStudents(12);
  for (double height = 2600; height <= 4200; height += 50) {
    const Drawing d = Print(5000, height);
    const DrawnItem* label = d.Find(0, "- " + ui::IntText(1) + "  -");
    ASSERT_NE(label, nullptr) << height;
    double bottom = 0;
    for (const DrawnItem& box : d.Boxes(0)) bottom = std::max(bottom, box.y2);
    EXPECT_GE(label->y, bottom) << "page height " << height;
  }
}

// Row number to name 3200 + A 600 fill 4000; B makes a second strip.
TEST_F(PrintTest, ColumnStripsRunLeftToRightBeforeTheNextBlock) {
  options.option[kOptPageNumber] = true;
  AddStudents(3);
  const Drawing d = Print(4000, 1900);  // page number 400 + headers 600 + 2 rows
  ASSERT_EQ(d.Pages().size(), 4u);
  EXPECT_EQ(Names(d, 0), (Strings{"生徒1", "生徒2"}));
  EXPECT_TRUE(Has(d, 0, "A"));
  EXPECT_FALSE(Has(d, 0, "B"));
  // The second strip of the block: only column B, no roster columns.
  EXPECT_TRUE(Names(d, 1).empty());
  EXPECT_TRUE(Has(d, 1, "B"));
  EXPECT_FALSE(Has(d, 1, "氏名"));
  EXPECT_EQ(Names(d, 2), (Strings{"生徒3"}));
  EXPECT_TRUE(Has(d, 3, "B"));
  for (int p = 0; p < 4; ++p) EXPECT_TRUE(Has(d, p, "- " + ui::IntText(p + 1) + "  -")) << p;
}

TEST_F(PrintTest, TitleOnEveryStripOfTheFirstBlockAndTwoLinesDown) {
  options.option[kOptTitle] = true;
  options.marginMm = {10, 10, 10, 10};  // 567 twips
  s.Head.Title = "成績一覧";
  AddStudents(1);
  const Drawing d = Print(4000 + 2 * 567, 5000);
  ASSERT_EQ(d.Pages().size(), 2u);
  for (size_t p = 0; p < 2; ++p) {
    const DrawnItem* title = d.Find(p, "成績一覧");
    ASSERT_NE(title, nullptr) << p;
    EXPECT_EQ(title->x, 567);
    EXPECT_EQ(title->y, 567);
    EXPECT_EQ(title->font.size, 14);
    // The first row's boxes start two title lines further down.
    EXPECT_EQ(d.Boxes(p).front().y, 567 + 2 * 280);
  }
}

TEST_F(PrintTest, ATitleFontWithoutASizePrintsInTheSheetFont) {
  options.option[kOptTitle] = true;
  s.Head.Title = "成績一覧";
  s.Fonts.TitleFont = TitleFontRec{};  // a sheet whose settings were never made
  const Drawing d = Print(5000, 5000);
  const DrawnItem* title = d.Find(0, "成績一覧");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->font.size, s.Fonts.DefFontSize);
  EXPECT_EQ(title->font.name, s.Fonts.DefFontName);

  // Only the size chosen in the font dialog, the face left as it was.
  s.Fonts.TitleFont.Size = 16;
  const Drawing sized = Print(5000, 5000);
  title = sized.Find(0, "成績一覧");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->font.size, 16);
  EXPECT_EQ(title->font.name, s.Fonts.DefFontName);
}

TEST_F(PrintTest, EmptyTitleIsNeitherPrintedNorReserved) {
  options.option[kOptTitle] = true;
  s.Head.Title.clear();
  AddStudents(2);
  const Drawing d = Print(5000, 1500);
  EXPECT_EQ(Names(d, 0), (Strings{"生徒1", "生徒2"}));
  EXPECT_EQ(d.Boxes(0).front().y, 0);
}

TEST_F(PrintTest, CellsAreBoxedAndSkippedRosterColumnsCloseUp) {
  // 行番号 on, 組 off, 性別 on: the sex column follows the row number.
  options.option[kOptKumi] = false;
  AddStudents(1);
  const Drawing d = Print(5000, 5000);
  std::vector<DrawnItem> row2;
  for (const DrawnItem& b : d.Boxes(0))
    if (b.y == 600) row2.push_back(b);
  ASSERT_EQ(row2.size(), 6u);  // seven columns, the class one skipped
  const double lefts[] = {0, 500, 1000, 1500, 2700, 3300};
  for (size_t i = 0; i < row2.size(); ++i) {
    EXPECT_EQ(row2[i].x, lefts[i]) << i;
    EXPECT_EQ(row2[i].y2 - row2[i].y, 300);
    EXPECT_EQ(row2[i].drawWidth, 4);  // about 10 twips at 2.4 twips a pixel
  }
  EXPECT_EQ(row2[1].x2 - row2[1].x, 500);
  EXPECT_EQ(row2[3].x2 - row2[3].x, 1200);
}

TEST_F(PrintTest, AColumnTooWideForAnyPageIsPrintedAloneRatherThanForever) {
  UseColumns({0, 1, 2, 3, 4, ColItem(0, 0, 1)}, {500, 500, 500, 500, 1200, 9000});
  AddStudents(1);
  const Drawing d = Print(4000, 5000);
  ASSERT_EQ(d.Pages().size(), 2u);
  EXPECT_TRUE(Has(d, 1, "A"));
  EXPECT_EQ(d.Boxes(1).front().x2, 9000);
}

TEST_F(PrintTest, ARowTooTallForAnyPageIsPrintedAloneRatherThanForever) {
  options.option[kOptHeaderEvery] = false;
  AddStudents(3);
  m.Grid1.SetRowHeight(3, 8000);
  const Drawing d = Print(5000, 2000);
  ASSERT_EQ(d.Pages().size(), 3u);
  EXPECT_EQ(Names(d, 0), (Strings{"生徒1"}));
  EXPECT_EQ(Names(d, 1), (Strings{"生徒2"}));
  EXPECT_EQ(Names(d, 2), (Strings{"生徒3"}));
}

// Heights changed on screen (行高さ > 変更) reach only the grid until the sheet
// is saved and opened again; the page follows the grid.
TEST_F(PrintTest, RowsPrintAtTheHeightTheGridShowsNotAnOlderStoredOne) {
  AddStudents(1);
  s.Student[s.RowIdx[1]].RowHeight = 300;
  s.Disp.HeaderRowHeight = {300, 300};
  m.Grid1.SetRowHeight(0, 260);
  m.Grid1.SetRowHeight(1, 280);
  m.Grid1.SetRowHeight(2, 1134);
  const Drawing d = Print(5000, 5000);
  const auto boxes = d.Boxes(0);
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.front().y2 - boxes.front().y, 260);
  EXPECT_EQ(boxes.back().y, 260 + 280);
  EXPECT_EQ(boxes.back().y2 - boxes.back().y, 1134);
}

// A row hidden on screen (height 0) prints nothing and takes no room; the
// next student's row stands where it would have.
TEST_F(PrintTest, ARowOfHeightZeroPrintsNothing) {
  AddStudents(3);
  m.Grid1.SetRowHeight(3, 0);
  for (bool byKumi : {false, true}) {
    const Drawing d = byKumi ? PrintByKumi(5000, 5000) : Print(5000, 5000);
    EXPECT_EQ(Names(d, 0), (Strings{"生徒1", "生徒3"})) << byKumi;
    const DrawnItem* third = d.Find(0, "生徒3");
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->y, 300 * 3 + kPad) << byKumi;
    for (const DrawnItem& box : d.Boxes(0)) EXPECT_GT(box.y2, box.y) << byKumi;
  }
}

TEST_F(PrintTest, ASheetWithoutStudentsPrintsItsHeaderRowsOnEveryStrip) {
  const Drawing d = Print(4000, 5000);
  ASSERT_EQ(d.Pages().size(), 2u);
  EXPECT_TRUE(Has(d, 0, "重み"));
  EXPECT_TRUE(Has(d, 1, "B"));
}

TEST_F(PrintTest, PageNumberIsCentredAboveTheBottomMargin) {
  options.option[kOptPageNumber] = true;
  options.marginMm[1] = 10;
  AddStudents(1);
  const Drawing d = Print(5000, 6000);
  const DrawnItem* label = d.Find(0, "-  1  -");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->x, (5000 - 700) / 2);  // seven characters
  EXPECT_DOUBLE_EQ(label->y, 6000 - 10 * 56.7 - 200);
  EXPECT_EQ(PageLabelText(12), "-  12  -");
}

TEST_F(PrintTest, CellTextsFollowTheColumnAndItsNumberFormat) {
  const int item = ColItem(0, 0, 1), sub = ColSubtotal(0, 0);
  AddStudents(1);
  StudentRec& st = s.Student[s.RowIdx[1]];
  st.Score[0][0][1] = NoScore;
  st.Score[0][0][0] = NoScore;
  st.Total[0] = 1234.5f;
  s.Disp.ColWeight[item] = 2;
  s.Disp.ColWeight[ColItem(0, 0, 3)] = 0;
  s.Disp.ColNumFmt[item] = 20;  // one decimal
  EXPECT_EQ(PrintedCellText(s, 0, 4, 4, nullptr), "重み");
  EXPECT_EQ(PrintedCellText(s, 0, 5, item, nullptr), " 2");
  EXPECT_EQ(PrintedCellText(s, 0, 6, ColItem(0, 0, 3), nullptr), "");
  EXPECT_EQ(PrintedCellText(s, 1, 5, item, nullptr), "A");
  EXPECT_EQ(PrintedCellText(s, 2, 0, 0, &st), " 1");
  EXPECT_EQ(PrintedCellText(s, 2, 4, 4, &st), "生徒1");
  // An empty mark is no number, until the format makes one of it.
  EXPECT_EQ(PrintedCellText(s, 2, 5, item, &st), ".0");
  EXPECT_EQ(PrintedCellText(s, 2, 5, sub, &st), "-1E+30");
  s.Disp.ColNumFmt[ColTermTotal(0)] = 1020;
  EXPECT_EQ(PrintedCellText(s, 2, 5, ColTermTotal(0), &st), "1,234.5");
}

TEST(FormatCellTest, PatternsByDecimalsAndThousands) {
  struct Case {
    const char* text;
    int16_t code;
    const char* want;
  } cases[] = {
      {"0", 10, ""},
      {"", 20, ".0"},
      {".5", 30, ".50"},
      {"72.25", 20, "72.3"},
      {"-2.5", 10, "-3"},
      {"1234.5", 1020, "1,234.5"},
      {"1234567", 1000, "1,234,567"},
      {"72.25", 0, "72.25"},
      {"72.25", 70, "72.25"},
      {"72.25", 1070, "72.25"},
      {"3", 15, "3"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatCell(c.text, c.code), c.want) << c.text << " " << c.code;
}

TEST(PlaceTextTest, AlignmentAndCutting) {
  RecordingCanvas canvas;
  canvas.SetFont(ui::Font{"ＭＳ 明朝", 10});  // 100 twips a character
  // A six-character text centred in a four-character column keeps its middle.
  PlacedText t = PlaceText(canvas, "ABCDEF", 1000, 400, 4, GeneralRule::Printer);
  EXPECT_EQ(t.text, "BCDE");
  EXPECT_EQ(t.x, 1000);
  t = PlaceText(canvas, "ABCDEF", 1000, 400, 1, GeneralRule::Printer);
  EXPECT_EQ(t.text, "ABCD");
  EXPECT_EQ(t.x, 1000 + kPad);
  t = PlaceText(canvas, "生徒一二三", 0, 300, 7, GeneralRule::Printer);
  EXPECT_EQ(t.text, "一二三");
  EXPECT_EQ(t.x, 300 - 300 - kPad);
  t = PlaceText(canvas, "AB", 0, 400, 4, GeneralRule::Printer);
  EXPECT_EQ(t.x, 100);
}

TEST(PlaceTextTest, GeneralAlignmentPutsNumbersRight) {
  RecordingCanvas canvas;
  canvas.SetFont(ui::Font{"ＭＳ 明朝", 10});
  struct Case {
    const char* text;
    GeneralRule rule;
    bool right;
  } cases[] = {
      {"12", GeneralRule::Printer, true}, {"山田", GeneralRule::Printer, false}, {"", GeneralRule::Printer, false},
      {"0", GeneralRule::Printer, true},  {".0", GeneralRule::Printer, true},    {"0.0", GeneralRule::Printer, true},
      {"0", GeneralRule::Preview, true},  {".0", GeneralRule::Preview, false},   {"0.0", GeneralRule::Preview, false},
  };
  for (const Case& c : cases) {
    const PlacedText t = PlaceText(canvas, c.text, 0, 1000, 9, c.rule);
    EXPECT_EQ(t.x != kPad, c.right) << c.text;
  }
}

}  // namespace
}  // namespace krv::test
