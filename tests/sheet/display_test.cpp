/*
 * Checks how stored student records become cell text, and how a typed text gets back into the
 * record. The first tests call FormatNumCell directly, against a table of fixed results and
 * against a plain rounding done on decimal text. The DisplayTest cases fill a record, run DispData
 * or Disp1L and read the grid through Cell, which takes a column id. SetItem must have laid out
 * the columns first. RowIdx ties grid row n + 1 to the n-th student, and its entry 0 holds the
 * number of students.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sheet/sync.h"
#include "sync_fixture.h"
#include "ui/text.h"

namespace krv {
namespace {

TEST(FormatNumCellTest, CodesGiveTheirTexts) {
  struct Case {
    float value;
    int16_t code;
    std::optional<std::string> text;
  };
  // Code 0 is the general text. Otherwise the tens digit less one is the number of decimals, 1000
  // adds the thousands separator and the units digit is ignored: 1030 gives 3 - 1 = 2 decimals, so
  // 1234.5 becomes 1,234.50. Code 1000 itself rounds to whole numbers. Rounding works on the seven
  // digits of the general text, which is why 2.675f, stored slightly below 2.675, still gives
  // 2.68.
  const Case cases[] = {
      // general text
      {72.5f, 0, "72.5"},
      {0, 0, "0"},
      {0.5f, 0, "0.5"},
      {1.0f / 3, 0, "0.3333333"},
      {1e7f, 0, "1E+07"},
      {1234567, 0, "1234567"},
      {-3, 0, "-3"},
      // whole numbers, halves away from zero on the typed digits
      {72.5f, 10, "73"},
      {-72.5f, 10, "-73"},
      {0, 10, ""},
      {0.4f, 10, ""},
      {-0.4f, 10, ""},
      {0.5f, 10, "1"},
      {1234567, 10, "1234567"},
      {123456789.0f, 10, "123456800"},
      {72.5f, 15, "73"},  // the units digit takes no part
      // fixed decimals
      {85.25f, 20, "85.3"},
      {0.5f, 20, ".5"},
      {0, 20, ".0"},
      {0, 30, ".00"},
      {2.675f, 30, "2.68"},
      {9.99f, 20, "10.0"},
      {0.05f, 20, ".1"},
      {-0.04f, 20, ".0"},
      {5, 60, "5.00000"},
      {1e-7f, 60, ".00000"},
      // thousands separator
      {1234.5f, 1000, "1,235"},
      {1234.5f, 1010, "1,235"},
      {1234.5f, 1030, "1,234.50"},
      {1234567, 1010, "1,234,567"},
      {-999999.5f, 1010, "-1,000,000"},
      {100, 1010, "100"},
      {3e20f, 1000, "300,000,000,000,000,000,000"},
      // beyond the codes the commands set: the cell keeps its text
      {1, 70, std::nullopt},
      {1, 1070, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatNumCell(c.value, c.code), c.text) << c.value << " / " << c.code;
}

// A plain reference for the fixed-decimals formats: the general text's seven
// digits, rounded on that decimal text half away from zero.
std::string RoundedText(float value, int places) {
  std::string g = ui::GeneralText(value);
  const bool negative = g[0] == '-';
  if (negative) g.erase(0, 1);
  std::string whole = g.substr(0, g.find('.'));
  std::string frac = g.find('.') == std::string::npos ? "" : g.substr(g.find('.') + 1);
  // Pads with zeros so that the digit after the last kept one exists: at two places the fraction
  // of 0.5 is filled up to 500.
  frac.resize(std::max<size_t>(frac.size(), places + 1), '0');
  const bool up = frac[places] >= '5';
  std::string digits = whole + frac.substr(0, places);
  // Carries the rounding to the left. 9.99 at one place starts as 99, turns to 00 and gets a 1 in
  // front, which reads as 10.0.
  for (int i = static_cast<int>(digits.size()) - 1; up && i >= -1; --i) {
    if (i < 0) {
      digits.insert(0, "1");
      break;
    }
    if (digits[i] == '9') {
      digits[i] = '0';
    } else {
      ++digits[i];
      break;
    }
  }
  std::string intPart = digits.substr(0, digits.size() - places);
  // When the whole part is just zeros, find_first_not_of returns npos; min cuts that to the
  // length, so the part is erased and 0.5 reads .5.
  intPart.erase(0, std::min(intPart.find_first_not_of('0'), intPart.size()));
  const std::string fracPart = digits.substr(digits.size() - places);
  // A negative value that rounds to zero loses its sign: -0.04 at one place is .0.
  const bool zero = intPart.empty() && fracPart.find_first_not_of('0') == std::string::npos;
  return (negative && !zero ? "-" : "") + intPart + (places ? "." + fracPart : "");
}

TEST(FormatNumCellTest, AgreesWithTheGeneralTextsDigitsOverManyValues) {
  // A fixed seed and unsigned arithmetic that wraps at 32 bits give the same values in each run,
  // so a failure can be repeated.
  uint32_t seed = 12345;
  auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
  for (int i = 0; i < 20000; ++i) {
    // Magnitudes from 1e-4 to 1e7, whole and fractional, both signs.
    const double mantissa = (next() % 10000000) / 1e6;
    const int exponent = static_cast<int>(next() % 11) - 5;
    float value = static_cast<float>(mantissa * std::pow(10.0, exponent));
    // RoundedText splits plain decimal digits, so values whose general text could carry an
    // exponent, such as 1E+07, are left out.
    if (value >= 1e7f || value < 1e-4f) continue;
    if (next() % 2) value = -value;
    if (next() % 4 == 0) value = std::round(value * 4) / 4;  // quarters: ties at two places
    ASSERT_EQ(FormatNumCell(value, 0), ui::GeneralText(value)) << value;
    // Code 10 stands for no decimals and 60 for five, hence 10 * (places + 1).
    for (int places = 0; places <= 5; ++places)
      ASSERT_EQ(FormatNumCell(value, static_cast<int16_t>(10 * (places + 1))), RoundedText(value, places))
          << value << " places " << places;
  }
}

class DisplayTest : public test::SyncTest {
 protected:
  // The views must be ticked before SetItem, which builds the columns from them. The student added
  // last stands in grid row 2, the first below the two header rows.
  void SetUp() override {
    SyncTest::SetUp();
    m.mnuView1.Checked = true;
    m.mnuView1i.Checked = true;
    m.mnuView3.Checked = true;
    SetItem(*app);
    slot = AddStudent(2, 1, 7, "  山田 太郎 ");
  }
  // Index into s.Student, not a grid row.
  int slot = 0;
  StudentRec& rec() { return s.Student[slot]; }
};

// Blanks around the grade and the name are cut for display, the one inside the name stays, and a
// negative Kumi keeps its sign.
TEST_F(DisplayTest, RowShowsItsRecord) {
  rec().Score[0][0][1] = 85;
  rec().Hyoutei[0] = " 5 ";
  rec().Kumi = -2;
  DispData(*app, DispMode::AllColumns);
  EXPECT_EQ(Cell(2, 1), "-2");
  EXPECT_EQ(Cell(2, 2), "1");
  EXPECT_EQ(Cell(2, 3), "7");
  EXPECT_EQ(Cell(2, 4), "山田 太郎");
  EXPECT_EQ(Cell(2, 5), "5");
  EXPECT_EQ(Cell(2, ColItem(0, 0, 1)), "85");
  EXPECT_EQ(Cell(2, ColItem(0, 0, 2)), "");  // empty score
}

// FormatNumCell gives an empty text for 0 under a whole-number code. The term total and the
// subtotal show 0 all the same, while the single item and the grand total stay empty.
TEST_F(DisplayTest, ZeroUnderTheWholeNumberFormatDependsOnTheColumn) {
  auto& fmt = s.Disp.ColNumFmt;
  rec().Total[0] = 0;
  rec().Score[0][0][0] = 0;
  rec().Score[0][0][1] = 0;
  rec().Total[3] = 0;
  fmt[ColTermTotal(0)] = 10;
  fmt[ColSubtotal(0, 0)] = 1010;
  fmt[ColItem(0, 0, 1)] = 10;
  fmt[ColGrandTotal] = 10;
  DispData(*app, DispMode::AllColumns);
  EXPECT_EQ(Cell(2, ColTermTotal(0)), "0");
  EXPECT_EQ(Cell(2, ColSubtotal(0, 0)), "0");
  EXPECT_EQ(Cell(2, ColItem(0, 0, 1)), "");
  EXPECT_EQ(Cell(2, ColGrandTotal), "");

  fmt[ColTermTotal(0)] = 0;
  DispData(*app, DispMode::AllColumns);
  EXPECT_EQ(Cell(2, ColTermTotal(0)), "0");

  // An empty score shows nothing under every code.
  rec().Score[0][0][2] = NoScore;
  // NoScore is not 0, so codes that give 0 a text, such as 20 with its .0, must not reach this
  // cell.
  for (int16_t code : {0, 10, 20, 1000, 1060}) {
    fmt[ColItem(0, 0, 2)] = code;
    DispData(*app, DispMode::AllColumns);
    EXPECT_EQ(Cell(2, ColItem(0, 0, 2)), "") << code;
  }
}

// The redisplay leaves alone a number cell it wrote from the same value and
// format; every other way of writing the cell, and a new format or column
// layout, makes it write the cell again.
TEST_F(DisplayTest, ACellWrittenInAnyOtherWayIsWrittenAgain) {
  const int d = ColItem(0, 0, 1);
  rec().Score[0][0][1] = 85;
  DispData(*app, DispMode::AllColumns);
  ASSERT_EQ(Cell(2, d), "85");
  // Each entry spoils the text by another route: through the cell, through the selection, by
  // clearing the grid, and by dropping and adding the last row before writing. A redisplay that
  // relied on its memory of the last value would leave 99 or an empty cell standing.
  const std::vector<std::function<void()>> overwrites = {
      [&] { SetCell(2, d, "99"); },
      [&] {
        grid.Select(2, GridCol(d), 2, GridCol(d));
        grid.SetText("99");
      },
      [&] { grid.Clear(); },
      [&] {
        grid.SetRows(grid.Rows() - 1);
        grid.SetRows(grid.Rows() + 1);
        SetCell(2, d, "99");
      },
  };
  for (size_t i = 0; i < overwrites.size(); ++i) {
    overwrites[i]();
    DispData(*app, DispMode::AllColumns);
    EXPECT_EQ(Cell(2, d), "85") << i;
  }
  // Read back, a text typed over the cell is the new value.
  SetCell(2, d, "70");
  Grid2KRV(*app, ReadMode::AllColumns);
  EXPECT_EQ(rec().Score[0][0][1], 70);
  // The value stays 70 and just the code changes, so comparing values alone would miss the need to
  // write.
  s.Disp.ColNumFmt[d] = 20;
  DispData(*app, DispMode::AllColumns);
  EXPECT_EQ(Cell(2, d), "70.0");
  // Another column layout: each cell shows its own column's value.
  rec().Score[0][0][2] = 12;
  // While the items are off the grid their ids have no position, and GridCol gives -1.
  m.mnuView1i.Checked = false;
  SetItem(*app);
  DispData(*app, DispMode::AllColumns);
  EXPECT_EQ(GridCol(d), -1);
  m.mnuView1i.Checked = true;
  SetItem(*app);
  DispData(*app, DispMode::AllColumns);
  EXPECT_EQ(Cell(2, d), "70.0");
  EXPECT_EQ(Cell(2, ColItem(0, 0, 2)), "12");
  // Equal values under different formats in one redisplay.
  rec().Score[0][0][2] = 70;
  // Both items hold 70, one under code 20 and one under code 0; a text made for the first must not
  // be used for the second.
  DispData(*app, DispMode::AllColumns);
  EXPECT_EQ(Cell(2, ColItem(0, 0, 2)), "70");
}

TEST_F(DisplayTest, CodeSevenKeepsThePresentText) {
  // FormatNumCell returns no value for 70, and the display then leaves the text in the cell
  // although the record holds 40.
  s.Disp.ColNumFmt[ColItem(0, 0, 1)] = 70;
  rec().Score[0][0][1] = 40;
  SetCell(2, ColItem(0, 0, 1), "前の文字");
  DispData(*app, DispMode::AllColumns);
  EXPECT_EQ(Cell(2, ColItem(0, 0, 1)), "前の文字");
}

TEST_F(DisplayTest, ModeOneLeavesTheRosterCells) {
  rec().Score[0][0][1] = 60;
  for (int c = 1; c <= 4; ++c) grid.SetTextMatrix(2, c, "手入力");
  // Emptied so that the first status found below comes from this call and not from the setup.
  statusLog.clear();
  DispData(*app, DispMode::AfterRoster);
  for (int c = 1; c <= 4; ++c) EXPECT_EQ(grid.TextMatrix(2, c), "手入力") << c;
  EXPECT_EQ(Cell(2, ColItem(0, 0, 1)), "60");
  EXPECT_EQ(m.StatusPanel1.Text.get(), "");
  EXPECT_EQ(statusLog.front(), "データ更新中");
  EXPECT_EQ(host.mousePointer, ui::kPointerDefault);
}

TEST_F(DisplayTest, ARowWithoutARecordShowsEmptyCells) {
  // Slot 0 is never a student; whatever it holds must not be shown.
  s.Student[0].Simei = "幽霊";
  s.Student[0].Score[0][0][1] = 99;
  // The roster gets two entries, the second pointing at slot 0, which stands for no record. Its
  // row is blanked from column 1 on, and the row number in column 0 stays.
  s.RowIdx[2] = 0;
  s.RowIdx[0] = 2;
  for (int c = 1; c < s.ColCount; ++c) grid.SetTextMatrix(3, c, "古い");
  DispData(*app, DispMode::AllColumns);
  for (int c = 1; c < s.ColCount; ++c) EXPECT_EQ(grid.TextMatrix(3, c), "") << c;
  EXPECT_EQ(grid.TextMatrix(3, 0), "2");
}

TEST_F(DisplayTest, TotalOfTermsOneAndTwoIsShownFromItsOwnField) {
  SetItemCounts(5, 16);
  s.GOption() = 1.0f;
  m.mnuView2.Checked = true;
  m.mnuView25.Checked = true;
  SetItem(*app);
  // The term totals are not set here, so 150 shows that the column reads Total12 and does no
  // adding of its own.
  rec().Total12 = 150;
  rec().Score[1][4][16] = 7;
  DispData(*app, DispMode::AllColumns);
  EXPECT_EQ(Cell(2, ColTotal12), "150");
  EXPECT_EQ(Cell(2, ColItem(1, 4, 16)), "7");
}

TEST_F(DisplayTest, ClearingARowKeepsItsNumberAndIgnoresHeaderAndOutsideRows) {
  DispData(*app, DispMode::AllColumns);
  const std::string header = grid.TextMatrix(1, 4);
  Disp1LClear(*app, 1);
  // One past the last row: the grid ends at row 601, which carries student number 600.
  Disp1LClear(*app, 602);
  EXPECT_EQ(grid.TextMatrix(1, 4), header);
  EXPECT_EQ(Cell(2, 4), "山田 太郎");
  Disp1LClear(*app, 2);
  for (int c = 1; c < s.ColCount; ++c) EXPECT_EQ(grid.TextMatrix(2, c), "") << c;
  EXPECT_EQ(grid.TextMatrix(2, 0), "1");
}

TEST_F(DisplayTest, OneRowIsWrittenFromItsRecord) {
  const int second = AddStudent(2, 1, 8, "佐藤");
  s.Student[second].Score[0][0][1] = 12.5f;
  // Grid row 3 is the second student. DispData is not run in this test, so row 2 is still blank
  // afterwards.
  Disp1L(*app, 3);
  EXPECT_EQ(Cell(3, 4), "佐藤");
  EXPECT_EQ(Cell(3, ColItem(0, 0, 1)), "12.5");
  EXPECT_EQ(Cell(2, 4), "");  // other rows are not touched
}

TEST_F(DisplayTest, ALongerRosterThanTheGridGetsTheFullGridBack) {
  AddStudent(2, 1, 8, "佐藤");
  // Rows 0 to 2 have room for one student. With two on the roster the redisplay must enlarge the
  // grid before it writes, and the row numbers run up to 600 again.
  grid.SetRows(3);
  DispData(*app, DispMode::AllColumns);
  EXPECT_EQ(grid.Rows(), kGridRows);
  EXPECT_EQ(Cell(3, 4), "佐藤");
  EXPECT_EQ(grid.TextMatrix(601, 0), "600");
}

}  // namespace
}  // namespace krv
