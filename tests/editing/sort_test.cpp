/*
 * Checks the sorting of the student roster, first with SortSingle on bare keys and then through
 * the menu commands with their undo records. RowIdx carries the order: element 0 is the row count,
 * and the elements after it give the record slot shown at each display position. A column sort
 * takes its keys from the grid text of the selected column, so those tests fill and display the
 * data, select a cell and then sort. Index 0 of mnuSort sorts descending and index 1 ascending,
 * while mnuSortM sorts by class, sex and number. Undo puts the former row order back.
 */
#include "editing/sort.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "editing/rows.h"
#include "editing/structure_menu.h"
#include "editing/undo_replay.h"
#include "editing_fixture.h"
#include "sheet/undo.h"

namespace krv::test {
namespace {

class SortTest : public EditingTest {
 protected:
  void SetUp() override {
    EditingTest::SetUp();
    BindStructureCommands(*app);
  }
  std::vector<int16_t> Order() {
    // Element 0 is the count, so the copy starts at element 1 and leaves out stale entries beyond
    // the count.
    return std::vector<int16_t>(sheet().RowIdx.begin() + 1, sheet().RowIdx.begin() + 1 + sheet().RowIdx[0]);
  }
  // Puts texts into the cells of one column of the first rows, as typed.
  void Column(int col, std::initializer_list<const char*> texts) {
    // Grid rows 0 and 1 are headers, so the student at display position 1 stands in grid row 2.
    // The texts are read into the records and shown again, which leaves the cells in their
    // column's number format.
    int r = 2;
    for (const char* t : texts) grid().SetTextMatrix(r++, col, t);
    Grid2KRV(*app, ReadMode::AllColumns);
    DispData(*app, DispMode::AllColumns);
  }
  int ItemCol() { return GridColOf(ColItem(0, 0, 1)); }
};

TEST_F(SortTest, SortSingleIsStableInBothDirections) {
  struct Case {
    int16_t mode;
    std::vector<float> keys;
    std::vector<int16_t> order;
  };
  // With keys 3, 1, 3, 2, 1 in descending order, rows 1 and 3 tie at 3, then come row 4 with 2 and
  // the tied rows 2 and 5. Tied rows keep their earlier order in both directions, so ascending is
  // not simply the reverse of descending.
  const std::vector<Case> cases = {
      {0, {3, 1, 3, 2, 1}, {1, 3, 4, 2, 5}}, {1, {3, 1, 3, 2, 1}, {2, 5, 4, 1, 3}},
      {7, {3, 1, 3, 2, 1}, {2, 5, 4, 1, 3}},  // any mode but 0 is ascending
      {0, {5, 5, 5, 5, 5}, {1, 2, 3, 4, 5}}, {1, {-2, 0, -1e30f, 4, 0}, {3, 1, 2, 5, 4}},
  };
  for (const Case& c : cases) {
    Sheet& s = sheet();
    s.RowIdx[0] = static_cast<int16_t>(c.keys.size());
    for (size_t j = 0; j < c.keys.size(); ++j) {
      s.RowIdx[j + 1] = static_cast<int16_t>(j + 1);
      s.SortKey[j + 1] = c.keys[j];
    }
    SortSingle(s, c.mode);
    EXPECT_EQ(Order(), c.order) << "mode " << c.mode;
    // The rows were numbered 1 to n before the sort, so a row's slot number also finds its
    // original key.
    for (size_t j = 0; j < c.keys.size(); ++j)
      EXPECT_EQ(s.SortKey[j + 1], c.keys[s.RowIdx[j + 1] - 1]) << "keys move with the rows";
  }
  // One row or none: nothing moves.
  sheet().RowIdx[0] = 1;
  // The slot number 9 differs from its position, so renumbering the row would show up as well as
  // moving it.
  sheet().RowIdx[1] = 9;
  SortSingle(sheet(), 0);
  EXPECT_EQ(sheet().RowIdx[1], 9);
}

// A full roster of few distinct keys (and one with a NaN among them) comes
// out in the order that exchanging neighbours strictly out of order gives.
TEST_F(SortTest, SortSingleOrdersAFullRosterAsNeighbourExchangesDo) {
  // Exchanges happen only on a strict comparison, which keeps ties in order. A comparison with NaN
  // is false, so a NaN never moves and no row crosses it: the rows before and after it are sorted
  // separately.
  const auto reference = [](std::vector<std::pair<float, int16_t>> rows, bool descending) {
    for (size_t pass = 1; pass < rows.size(); ++pass)
      for (size_t j = 0; j + pass < rows.size(); ++j)
        if (descending ? rows[j].first < rows[j + 1].first : rows[j].first > rows[j + 1].first)
          std::swap(rows[j], rows[j + 1]);
    return rows;
  };
  for (const bool withNan : {false, true}) {
    for (const int16_t mode : {0, 1}) {
      Sheet& s = sheet();
      std::vector<std::pair<float, int16_t>> rows;
      s.RowIdx[0] = kMaxStudents;
      for (int j = 1; j <= kMaxStudents; ++j) {
        // The remainder gives 11 distinct keys from -5 to 5, so a full roster holds many ties.
        const float key = withNan && j == 300 ? std::nanf("") : static_cast<float>((j * 37) % 11) - 5;
        s.SortKey[j] = key;
        // Slots run downwards, so a sort that broke ties by slot number instead of by present
        // position would fail.
        s.RowIdx[j] = static_cast<int16_t>(kMaxStudents + 1 - j);
        rows.emplace_back(key, s.RowIdx[j]);
      }
      SortSingle(s, mode);
      const auto expected = reference(rows, mode == 0);
      for (int j = 1; j <= kMaxStudents; ++j)
        ASSERT_EQ(s.RowIdx[j], expected[j - 1].second) << "mode " << mode << " nan " << withNan << " row " << j;
    }
  }
}

TEST_F(SortTest, ColumnSortReadsTheLeadingNumberAndUndoRestoresTheOrder) {
  AddStudents(6);
  sheet().Modified = 0;
  Column(ItemCol(), {"5", "-3.5", "", "1234", "5", "72"});
  const auto before = Order();
  grid().Select(4, ItemCol(), 4, ItemCol());

  app->frmMain.mnuSort[0].Click();
  // The keys are 5, -3.5, 0 for the empty cell, 1234, 5 and 72. Descending, that gives slots 4, 6,
  // the tied 1 and 5, then 3 and 2.
  EXPECT_EQ(Order(), (std::vector<int16_t>{4, 6, 1, 5, 3, 2}));
  EXPECT_EQ(grid().TextMatrix(2, 4), "生徒4");
  EXPECT_EQ(grid().TextMatrix(7, ItemCol()), "-3.5");
  // The record holds the order from before the sort, and its first number is the menu index plus
  // 1.
  EXPECT_EQ(sheet().UndoBuf[0], UndoRecordText(UndoSort, 1, 0, 0, 0, " 1\t 2\t 3\t 4\t 5\t 6\r\n"));
  EXPECT_EQ(sheet().Modified, 1);
  EXPECT_EQ(host.mousePointer, ui::kPointerDefault);

  app->frmMain.mnuSort[1].Click();
  // The second sort starts from the order the first one left, and its record goes on top of the
  // first. The two undos below therefore step back one sort at a time.
  EXPECT_EQ(Order(), (std::vector<int16_t>{2, 3, 1, 5, 6, 4}));
  Undo(*app);
  EXPECT_EQ(Order(), (std::vector<int16_t>{4, 6, 1, 5, 3, 2}));
  Undo(*app);
  EXPECT_EQ(Order(), before);
  EXPECT_EQ(grid().TextMatrix(5, 4), "生徒4");
}

TEST_F(SortTest, AThousandsSeparatorEndsTheKey) {
  AddStudents(3);
  // This format shows 1234 as 1,234, and the key is read from the shown text up to the comma.
  sheet().Disp.ColNumFmt[ColItem(0, 0, 1)] = 1000;
  Column(ItemCol(), {"2", "1234", "3"});
  ASSERT_EQ(grid().TextMatrix(3, ItemCol()), "1,234");
  grid().Select(2, ItemCol(), 2, ItemCol());
  mnuSort_Click(*app, 0);
  EXPECT_EQ(Order(), (std::vector<int16_t>{3, 1, 2}));  // 1,234 counts as 1
}

TEST_F(SortTest, AColumnWithoutNumbersLeavesTheOrder) {
  AddStudents(5);
  sheet().Student[1].Simei = "Zed";
  DispData(*app, DispMode::AllColumns);
  const auto before = Order();
  // Neither the 生徒 names nor "Zed" start with a number, so the keys are all 0 and a stable sort
  // moves nothing.
  grid().Select(3, 4, 3, 4);  // the names
  mnuSort_Click(*app, 0);
  EXPECT_EQ(Order(), before);
  mnuSort_Click(*app, 1);
  EXPECT_EQ(Order(), before);
}

TEST_F(SortTest, AnEmptyRosterStillRecordsTheSort) {
  grid().Select(2, 4, 2, 4);
  mnuSort_Click(*app, 1);
  EXPECT_EQ(sheet().UndoBuf[0], UndoRecordText(UndoSort, 2, 0, 0, 0, ""));
  EXPECT_EQ(sheet().Modified, 1);
  mnuSortM_Click(*app);
  EXPECT_EQ(sheet().UndoBuf[0], UndoRecordText(UndoSort, 0, 0, 0, 0, ""));
}

TEST_F(SortTest, RowsWithoutARecordTakePartAndComeBackOnUndo) {
  AddStudents(4);
  Column(ItemCol(), {"1", "2", "3", "4"});
  grid().Select(3, grid().FixedCols(), 3, grid().Cols() - 1);
  RowInsert(*app);  // display position 2 has no record yet
  ASSERT_EQ(sheet().RowIdx[2], 0);
  grid().Select(2, ItemCol(), 2, ItemCol());
  mnuSort_Click(*app, 0);
  const auto sorted = Order();
  ASSERT_EQ(sorted.size(), 5u);
  // The sort gives the inserted row a record of its own, so no position holds slot 0 afterwards.
  for (int16_t slot : sorted) EXPECT_GE(slot, 1);
  EXPECT_EQ(grid().TextMatrix(2, 4), "生徒4");
  EXPECT_EQ(grid().TextMatrix(6, 4), "");  // the empty row's key is 0

  Undo(*app);
  EXPECT_TRUE(sheet().UndoBuf[1].empty());
  // What remains on top is the record of the row insertion, which can still be undone.
  EXPECT_EQ(sheet().UndoBuf[0].substr(0, 3), " 3,");  // the sort's record is gone
  EXPECT_EQ(grid().TextMatrix(2, 4), "生徒1");
  EXPECT_EQ(grid().TextMatrix(3, 4), "");
  EXPECT_EQ(grid().TextMatrix(4, 4), "生徒2");
  EXPECT_EQ(grid().TextMatrix(6, 4), "生徒4");
}

TEST_F(SortTest, RosterOrderIsClassThenSexThenNumberAndStable) {
  AddStudents(6);
  // slot: class, sex, number
  const int16_t roster[6][3] = {{2, 1, 1}, {1, 2, 1}, {1, 1, 2}, {2, 1, 1}, {1, 1, 1}, {1, 2, 1}};
  for (int slot = 1; slot <= 6; ++slot) {
    StudentRec& st = sheet().Student[slot];
    st.Kumi = roster[slot - 1][0];
    st.Seibetu = roster[slot - 1][1];
    st.Bangou = roster[slot - 1][2];
  }
  // The roster sort goes by the grid, so values written straight into the records must be
  // displayed first.
  DispData(*app, DispMode::AllColumns);
  const auto before = Order();
  app->frmMain.mnuSortM.Click();
  EXPECT_EQ(Order(), (std::vector<int16_t>{5, 3, 2, 6, 1, 4}));
  // Kind 21 followed by four zeros: the roster sort has 0 where the column sorts record 1 or 2.
  EXPECT_EQ(sheet().UndoBuf[0].substr(0, 16), " 21, 0, 0, 0, 0,");
  EXPECT_EQ(sheet().Modified, 1);
  Undo(*app);
  EXPECT_EQ(Order(), before);
}

TEST_F(SortTest, ARosterEditedInTheGridIsSortedByWhatItShows) {
  AddStudents(3);
  grid().SetTextMatrix(2, 1, "3");  // typed but not yet read back
  mnuSortM_Click(*app);
  // The 3 typed into the first column puts student 1 behind the other two, which keep their order.
  EXPECT_EQ(Order(), (std::vector<int16_t>{2, 3, 1}));
}

TEST_F(SortTest, AFullClassSortsAndComesBack) {
  AddStudents(600);
  for (int slot = 1; slot <= 600; ++slot) sheet().Student[slot].Score[0][0][1] = static_cast<float>(slot % 7);
  DispData(*app, DispMode::AllColumns);
  grid().Select(2, ItemCol(), 2, ItemCol());
  mnuSort_Click(*app, 0);
  const auto sorted = Order();
  for (size_t j = 1; j < sorted.size(); ++j) {
    const int a = sorted[j - 1], b = sorted[j];
    // Neighbours must have falling remainders, or equal remainders with rising slots.
    ASSERT_TRUE(a % 7 > b % 7 || (a % 7 == b % 7 && a < b)) << j;
  }
  Undo(*app);
  for (int p = 1; p <= 600; ++p) ASSERT_EQ(sheet().RowIdx[p], p);
}

}  // namespace
}  // namespace krv::test
