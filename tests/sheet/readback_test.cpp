/*
 * Checks how cell texts go back into the student records and column arrays, for one row, the whole
 * sheet or the header rows. The tests put a text into a cell, run the read and compare what is
 * stored. A record holds the full value and its cell a formatted text, so a read replaces a value
 * only where the text differs from the shown one. Grid row r is roster row r - 1; RowIdx[0] holds
 * the roster's length and RowIdx[p] the slot of roster row p, 0 for none.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "sheet/sync.h"
#include "sync_fixture.h"

namespace krv {
namespace {

class ReadbackTest : public test::SyncTest {
 protected:
  // The base set-up starts the sheet, so it comes first. The ticks must stand before SetItem lays
  // out the columns: one that is not shown has grid column -1, which Cell and SetCell cannot
  // address.
  void SetUp() override {
    SyncTest::SetUp();
    m.mnuView1.Checked = true;
    m.mnuView1i.Checked = true;
    m.mnuViewMemo.Checked = true;
    SetItem(*app);
  }
  // The cell commit's own steps after writing one cell.
  void Commit(int row, int d, const std::string& text) {
    SetCell(row, d, text);
    // The read comes before Disp1L, which paints the row from the record and would otherwise cover
    // the typed text.
    Grid1L2KRV(*app, row);
    Calc1L(*app, row);
    Disp1L(*app, row);
  }
};

// Read afresh, "1,234" would give 1 and "73" would replace 72.5, so the untouched cells of a
// committed row must keep their records' values.
TEST_F(ReadbackTest, AFormattedRowSurvivesACommitOfAnotherCell) {
  const int slot = AddStudent(1, 1, 1, "山田");
  auto& rec = s.Student[slot];
  auto& fmt = s.Disp.ColNumFmt;
  rec.Score[0][0][1] = 72.5f;
  fmt[ColItem(0, 0, 1)] = 10;  // shown "73"
  rec.Score[0][0][2] = 1234;
  fmt[ColItem(0, 0, 2)] = 1000;  // shown "1,234"
  rec.Score[0][0][3] = 0;
  fmt[ColItem(0, 0, 3)] = 10;  // shown ""
  rec.Score[0][0][4] = 85.25f;
  fmt[ColItem(0, 0, 4)] = 20;  // shown "85.3"
  Calc(*app);
  DispData(*app, DispMode::AllColumns);
  ASSERT_EQ(Cell(2, ColItem(0, 0, 2)), "1,234");

  Commit(2, ColItem(0, 0, 5), "90");
  EXPECT_EQ(rec.Score[0][0][1], 72.5f);
  EXPECT_EQ(rec.Score[0][0][2], 1234);
  EXPECT_EQ(rec.Score[0][0][3], 0);
  EXPECT_EQ(rec.Score[0][0][4], 85.25f);
  EXPECT_EQ(rec.Score[0][0][5], 90);
  // Index 0 is the subtotal, added up from the stored marks and not from the rounded texts:
  // 1481.75.
  EXPECT_EQ(rec.Score[0][0][0], 72.5f + 1234 + 0 + 85.25f + 90);

  // A whole-sheet read of what a command wrote keeps them as well.
  Grid2KRV(*app, ReadMode::AllColumns);
  EXPECT_EQ(rec.Score[0][0][1], 72.5f);
  EXPECT_EQ(rec.Score[0][0][3], 0);
  // Only a text that differs from the shown one is a new value.
  Commit(2, ColItem(0, 0, 2), "1,500");
  EXPECT_EQ(rec.Score[0][0][2], 1);
}

TEST_F(ReadbackTest, TextsAreReadWithTheLeadingNumberRule) {
  struct Case {
    std::string text;
    float score;
  };
  // A lone space reads as 0 but an empty cell as no mark. The exponent counts in "1E+07" but not
  // in "1e3", which stops after the 1.
  const Case cases[] = {{"85", 85},    {"12点", 12}, {" ", 0},   {"1,234", 1},       {"abc", 0},
                        {"", NoScore}, {"&H10", 16}, {"1e3", 1}, {"1E+07", 10000000}};
  const int slot = AddStudent(1, 1, 1, "山田");
  for (const Case& c : cases) {
    s.Student[slot].Score[0][0][1] = 55;
    SetCell(2, ColItem(0, 0, 1), c.text);
    Grid1L2KRV(*app, 2);
    EXPECT_EQ(s.Student[slot].Score[0][0][1], c.score) << c.text;
  }
  // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
  SetCell(2, ColKumi, "2.5");
  SetCell(2, ColSeibetu, "3.5");
  SetCell(2, ColBangou, "");
  SetCell(2, ColSimei, "  佐藤 花子  ");
  SetCell(2, ColMemo, " 欠席2 ");
  Grid1L2KRV(*app, 2);
  EXPECT_EQ(s.Student[slot].Kumi, 2);
  EXPECT_EQ(s.Student[slot].Seibetu, 4);
  EXPECT_EQ(s.Student[slot].Bangou, 0);
  EXPECT_EQ(s.Student[slot].Simei, "佐藤 花子");
  EXPECT_EQ(s.Student[slot].Memo, "欠席2");
}

TEST_F(ReadbackTest, OutOfRangeNumbersKeepThePreviousValue) {
  const int slot = AddStudent(3, 1, 9, "山田");
  auto& rec = s.Student[slot];
  rec.Score[0][0][1] = 40;
  rec.Total[0] = 7;
  DispData(*app, DispMode::AllColumns);
  // 40000 and -32769 lie beyond 16 signed bits, and 400 nines beyond even a double.
  SetCell(2, ColKumi, "40000");
  SetCell(2, ColSeibetu, "-32769");
  SetCell(2, ColBangou, std::string(400, '9'));
  const std::string beyondFloats = "1" + std::string(39, '0');  // 1E+39
  SetCell(2, ColItem(0, 0, 1), beyondFloats);
  SetCell(2, ColItem(0, 0, 2), "-" + beyondFloats);
  // Twelve hex digits give 2^48 - 1, which a float rounds to 2^48, as it does the expected
  // literal. The refused cells do not stop this one being read.
  SetCell(2, ColTermTotal(0), "&HFFFFFFFFFFFF");
  EXPECT_NO_THROW(Grid1L2KRV(*app, 2));
  EXPECT_EQ(rec.Kumi, 3);
  EXPECT_EQ(rec.Seibetu, 1);
  EXPECT_EQ(rec.Bangou, 9);
  EXPECT_EQ(rec.Score[0][0][1], 40);
  EXPECT_TRUE(IsNoScore(rec.Score[0][0][2]));
  EXPECT_EQ(rec.Total[0], 281474976710655.0f);  // large, but a float
  EXPECT_TRUE(host.messages.empty());

  // The largest float is still taken.
  SetCell(2, ColItem(0, 0, 1), "34" + std::string(37, '0'));
  Grid1L2KRV(*app, 2);
  EXPECT_EQ(rec.Score[0][0][1], 3.4e38f);

  // A weight beyond the float range keeps the weight.
  s.Disp.ColWeight[ColItem(0, 0, 1)] = 2;
  SetCell(0, ColItem(0, 0, 1), beyondFloats);
  GridT2KRV(*app);
  EXPECT_EQ(s.Disp.ColWeight[ColItem(0, 0, 1)], 2);
}

TEST_F(ReadbackTest, NewRowsTakeTheFirstFreeSlotEmpty) {
  AddStudent(1, 1, 1, "一");
  const int freed = AddStudent(1, 1, 2, "二");
  AddStudent(1, 1, 3, "三");
  // The second student is deleted: the slot is freed, the roster closes up.
  s.Student[freed].Memo = "前の生徒のメモ";
  s.Student[freed].Total[3] = 99;
  KRVClear(s, freed);
  // Slot 3 moves up to roster row 2, which makes grid row 4 (roster row 3) the first one below the
  // roster.
  s.RowIdx[2] = s.RowIdx[3];
  s.RowIdx[3] = 0;
  s.RowIdx[0] = 2;
  DispData(*app, DispMode::AllColumns);
  Disp1LClear(*app, 4);

  SetCell(4, ColSimei, "四");
  Grid1L2KRV(*app, 4);
  EXPECT_EQ(s.RowIdx[0], 3);
  // The lowest free slot is the freed one, and nothing of its former student may come back with
  // it.
  EXPECT_EQ(s.RowIdx[3], freed);
  const auto& rec = s.Student[freed];
  EXPECT_EQ(rec.InUse, 1);
  EXPECT_EQ(rec.Simei, "四");
  EXPECT_EQ(rec.Memo, "");
  EXPECT_EQ(rec.Total[3], 0);
  EXPECT_TRUE(IsNoScore(rec.Score[0][0][1]));
}

TEST_F(ReadbackTest, ARowBelowTheRosterExtendsIt) {
  for (int i = 1; i <= 3; ++i) AddStudent(1, 1, i, "生徒");
  s.Head.ViewNumFix = -1;
  // Grid row 10 is roster row 9. Slots 1 to 3 are taken, so the record gets slot 4 and the rows
  // between stay without one.
  SetCell(10, ColSimei, "十");
  Grid1L2KRV(*app, 10);
  EXPECT_EQ(s.RowIdx[0], 9);
  EXPECT_EQ(s.RowIdx[9], 4);
  for (int p = 4; p <= 8; ++p) EXPECT_EQ(s.RowIdx[p], 0) << p;
  EXPECT_EQ(grid.Rows(), 11);
  EXPECT_EQ(s.Head.ViewNum, 11);

  // Header rows, a row past the 600 student rows and a negative row must all be ignored.
  for (int row : {0, 1, 602, -3}) Grid1L2KRV(*app, row);
  EXPECT_EQ(s.RowIdx[0], 9);
}

TEST_F(ReadbackTest, WholeSheetReadGivesEveryRosterRowARecord) {
  AddStudent(1, 1, 1, "一");
  s.RowIdx[2] = 0;  // an inserted empty row
  s.RowIdx[0] = 2;
  DispData(*app, DispMode::AllColumns);
  Grid2KRV(*app, ReadMode::AllColumns);
  const int slot = s.RowIdx[2];
  ASSERT_EQ(slot, 2);
  const auto& rec = s.Student[slot];
  EXPECT_EQ(rec.InUse, 1);
  EXPECT_EQ(rec.Kumi, 0);
  EXPECT_EQ(rec.Bangou, 0);
  EXPECT_TRUE(IsNoScore(rec.Score[0][0][1]));
  EXPECT_TRUE(IsNoScore(rec.Score[0][0][0]));  // an empty subtotal cell reads empty too
  EXPECT_EQ(m.StatusPanel1.Text.get(), "");
  EXPECT_EQ(host.mousePointer, ui::kPointerDefault);
}

// Roster row 1 left empty and a student typed into row 2: the read gives row
// 1 its record (class, sex and number 0, no name, no marks), and the row shows
// that record as stored from then on, as it does after the file is reopened.
TEST_F(ReadbackTest, ARowThatGetsItsRecordShowsItAtOnce) {
  for (ReadMode mode : {ReadMode::RosterColumns, ReadMode::AllColumns}) {
    SCOPED_TRACE(static_cast<int>(mode));
    InitData(*app, 0);
    s.RowIdx.fill(0);
    grid.Clear();
    const int second = AddStudent(1, 0, 1, "山田");
    s.RowIdx[2] = s.RowIdx[1];
    s.RowIdx[1] = 0;
    s.RowIdx[0] = 2;
    DispData(*app, DispMode::AllColumns);
    ASSERT_EQ(Cell(2, ColKumi), "");

    Grid2KRV(*app, mode);
    const int slot = s.RowIdx[1];
    ASSERT_NE(slot, 0);
    ASSERT_NE(slot, second);
    EXPECT_EQ(s.Student[slot].Kumi, 0);
    EXPECT_EQ(s.Student[slot].Seibetu, 0);
    EXPECT_EQ(s.Student[slot].Bangou, 0);
    EXPECT_EQ(s.Student[slot].Simei, "");
    // The cells were blank before the read, so they show 0 only if the row is painted again once
    // its record exists.
    for (int d : {ColKumi, ColSeibetu, ColBangou}) EXPECT_EQ(Cell(2, d), "0") << d;
    EXPECT_EQ(Cell(2, ColSimei), "");
    EXPECT_EQ(Cell(2, ColItem(0, 0, 1)), "");
    EXPECT_EQ(Cell(3, ColSimei), "山田");
    EXPECT_EQ(Cell(3, ColKumi), "1");
  }
}

TEST_F(ReadbackTest, ModeOneKeepsTheFormatsAndTheRecordsValues) {
  // Counts and ticks must stand before SetItem, or mark 16 of the fifth viewpoint (index 4) would
  // have no column.
  SetItemCounts(5, 16);
  TickEveryView();
  SetItem(*app);
  const int slot = AddStudent(1, 1, 1, "一");
  auto& rec = s.Student[slot];
  rec.Score[2][4][16] = 66.66f;
  for (int c = 5; c < s.ColCount; ++c) s.Disp.ColNumFmt[s.ColMap[c]] = 20;
  rec.KantenText[2][1] = " Ａ ";
  DispData(*app, DispMode::AllColumns);
  SetCell(2, ColSimei, "二");
  // In this mode the name is taken from its cell, while the mark stays 66.66 although its cell
  // shows "66.7". The viewpoint text still loses its outer spaces.
  Grid2KRV(*app, ReadMode::RosterColumns);
  EXPECT_EQ(rec.Simei, "二");
  EXPECT_EQ(rec.Score[2][4][16], 66.66f);
  EXPECT_EQ(rec.KantenText[2][1], "Ａ");
  for (int c = 5; c < s.ColCount; ++c) ASSERT_EQ(s.Disp.ColNumFmt[s.ColMap[c]], 20) << c;
  EXPECT_EQ(Cell(2, ColItem(2, 4, 16)), "66.7");
}

TEST_F(ReadbackTest, HeaderRowsGoBackIntoTheColumnArrays) {
  // The header shows 1.234568, which is not the stored value. Reading that text back would change
  // the weight, so an unchanged header must be left alone.
  s.Disp.ColWeight[ColItem(0, 0, 1)] = 1.2345679f;  // shown with seven digits
  SetItem(*app);
  SetCell(0, ColItem(0, 0, 2), "3");
  SetCell(0, ColItem(0, 0, 3), "");
  SetCell(1, ColItem(0, 0, 2), "  小テスト ");
  grid.SetColWidth(GridCol(ColItem(0, 0, 2)), 0);
  const int top = grid.TopRow(), fixed = grid.FixedRows();
  GridT2KRV(*app);
  const auto& d = s.Disp;
  EXPECT_EQ(d.ColName[ColMemo], "メモ");
  EXPECT_EQ(d.ColWeight[ColSimei], 0);
  EXPECT_EQ(d.ColWeight[ColItem(0, 0, 1)], 1.2345679f);
  EXPECT_EQ(d.ColWeight[ColItem(0, 0, 2)], 3);
  EXPECT_EQ(d.ColWeight[ColItem(0, 0, 3)], 0);
  EXPECT_EQ(d.ColName[ColItem(0, 0, 2)], "小テスト");
  EXPECT_EQ(d.ColWid[ColItem(0, 0, 2)], 0);
  EXPECT_EQ(grid.TopRow(), top);
  EXPECT_EQ(grid.FixedRows(), fixed);
}

}  // namespace
}  // namespace krv
