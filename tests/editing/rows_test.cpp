/*
 * Tests inserting and deleting whole student rows, and undoing both. RowIdx maps a roster position
 * to a record slot: element 0 holds the number of rows, and a 0 within the roster is a row without
 * a record. Grid row r is position r - 1. Insertion opens positions without records; deletion
 * frees the slots and closes the gap; undo puts the students back into their own slots. The tests
 * therefore compare the names shown, the order in RowIdx and the number of records in use.
 */
#include "editing/rows.h"

#include <string>
#include <vector>

#include "editing/insert.h"
#include "editing/sort.h"
#include "editing/structure_menu.h"
#include "editing/undo_replay.h"
#include "editing_fixture.h"
#include "sheet/undo.h"
#include "ui/text.h"

namespace krv::test {
namespace {

constexpr const char* kBadInsertPlace = "挿入位置が不適当です。";
constexpr const char* kRosterFull = "挿入できません。（最大600件）";
constexpr const char* kHeaderRow = "項目行は削除できません";
constexpr const char* kBadDeletePlace = "削除位置が不適当です。";

class RowsTest : public EditingTest {
 protected:
  void SetUp() override {
    EditingTest::SetUp();
    // Needed by the tests that go through mnuInsert.Click; the others call RowInsert and RowDelete
    // directly.
    BindStructureCommands(*app);
  }
  // Runs from the first column that is not frozen to the last one, which the commands accept as
  // whole rows. The two rows may come in either order.
  void SelectRows(int anchor, int other) { grid().Select(anchor, grid().FixedCols(), other, grid().Cols() - 1); }
  StudentRec& At(int gridRow) { return sheet().Student[sheet().RowIdx[gridRow - 1]]; }
  // Scans the slots and not the roster, so a record still in use that no row points to is counted
  // as well.
  int InUse() const {
    int n = 0;
    for (int slot = 1; slot <= kMaxStudents; ++slot) n += app->s.Student[slot].InUse != 0;
    return n;
  }
  // Names shown on grid rows first..last.
  std::vector<std::string> Names(int first, int last) {
    std::vector<std::string> out;
    for (int r = first; r <= last; ++r) out.push_back(grid().TextMatrix(r, 4));
    return out;
  }
  // Builds the names AddStudents gives, so 3 becomes the third pupil's name; 0 stands for a row
  // that shows no name.
  static std::vector<std::string> Pupils(std::initializer_list<int> numbers) {
    std::vector<std::string> out;
    for (int n : numbers) out.push_back(n == 0 ? "" : "生徒" + std::to_string(n));
    return out;
  }
  // Everything the undo record of a deletion carries, and the memo.
  static std::string Describe(const StudentRec& st) {
    std::string out =
        std::to_string(st.Kumi) + "/" + std::to_string(st.Seibetu) + "/" + std::to_string(st.Bangou) + "/" + st.Simei;
    // Item marks start at index 1; index 0 is the subtotal, which is calculated from them.
    for (const auto& term : st.Score)
      for (const auto& vp : term)
        for (int i = 1; i <= kItems; ++i) out += "," + ui::FloatText(vp[i]);
    for (int t = 0; t < kTerms; ++t)
      for (int v = 0; v < kViewpoints; ++v)
        out += "|" + ui::FloatText(st.KojinValue[t][v]) + st.KojinText[t][v] + ui::FloatText(st.KantenValue[t][v]) +
               st.KantenText[t][v];
    for (const auto& h : st.Hyoutei) out += "#" + h;
    return out;
  }
  // order begins with the row count from RowIdx[0], as Order returns it. The undo buffer has to be
  // empty and Modified zero before the refused call.
  void ExpectUnchanged(const std::vector<int16_t>& order) {
    EXPECT_EQ(std::vector<int16_t>(sheet().RowIdx.begin(), sheet().RowIdx.begin() + order.size()), order);
    EXPECT_TRUE(sheet().UndoBuf[0].empty());
    EXPECT_EQ(sheet().Modified, 0);
  }
  std::vector<int16_t> Order() {
    return std::vector<int16_t>(sheet().RowIdx.begin(), sheet().RowIdx.begin() + sheet().RowIdx[0] + 1);
  }
};

TEST_F(RowsTest, InsertedRowsOpenAGapThatUndoCloses) {
  AddStudents(10);
  // The anchor is below the other end, yet this means rows 4 to 6: three new rows, so student 3
  // moves from row 4 to row 7.
  SelectRows(6, 4);
  app->frmMain.mnuInsert.Click();
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(sheet().RowIdx[0], 13);
  // An inserted row has no record until something is typed into it, so the count rises to 13 with
  // ten records in use.
  for (int r = 4; r <= 6; ++r) EXPECT_EQ(sheet().RowIdx[r - 1], 0) << r;
  EXPECT_EQ(Names(2, 15), Pupils({1, 2, 0, 0, 0, 3, 4, 5, 6, 7, 8, 9, 10, 0}));
  EXPECT_EQ(sheet().UndoBuf[0], UndoRecordText(UndoRowInsert, 4, 6, 0, 0, ""));
  EXPECT_EQ(sheet().Modified, 1);

  Undo(*app);
  EXPECT_EQ(sheet().RowIdx[0], 10);
  for (int p = 1; p <= 10; ++p) EXPECT_EQ(sheet().RowIdx[p], p);
  EXPECT_EQ(Names(2, 14), Pupils({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 0, 0}));
  EXPECT_EQ(InUse(), 10);
}

TEST_F(RowsTest, InsertingAtTheLastStudentRowIsAllowedBelowItIsNot) {
  AddStudents(10);
  // Row 11 holds student 10, who moves down to row 12.
  SelectRows(11, 11);
  RowInsert(*app);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(Names(11, 12), Pupils({0, 10}));

  // Rows below the last student, a header row, or not whole rows.
  sheet().UndoBuf[0].clear();
  sheet().Modified = 0;
  const auto order = Order();
  // The last student is now on row 12: 13 lies below, 12 to 14 reaches past the end, and the other
  // two touch header row 1, once from each direction.
  for (auto [anchor, other] : {std::pair{13, 13}, {12, 14}, {1, 3}, {3, 1}}) {
    host.messages.clear();
    SelectRows(anchor, other);
    RowInsert(*app);
    EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{kBadInsertPlace}) << anchor << ".." << other;
    ExpectUnchanged(order);
  }
  host.messages.clear();
  grid().Select(3, 4, 5, 9);
  RowInsert(*app);
  EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{kBadInsertPlace});
  ExpectUnchanged(order);
}

TEST_F(RowsTest, InsertCommandRefusesASelectionOfNeitherShape) {
  AddStudents(5);
  // Neither full width nor full height, so the command can take it for neither rows nor columns
  // and answers with a message of its own.
  grid().Select(3, 4, 5, 9);
  app->frmMain.mnuInsert.Click();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "挿入位置が不適当です。\n行または列を選択してください。");
  EXPECT_EQ(host.messages[0].title, "KRV");
  ExpectUnchanged({5, 1, 2, 3, 4, 5});
}

TEST_F(RowsTest, TheRosterNeverGrowsBeyond600Rows) {
  AddStudents(598);
  // 598 + 3 = 601 is one row too many and refused whole; the two rows tried next just fit.
  SelectRows(100, 102);
  RowInsert(*app);
  EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{kRosterFull});
  EXPECT_EQ(sheet().RowIdx[0], 598);
  EXPECT_TRUE(sheet().UndoBuf[0].empty());

  host.messages.clear();
  SelectRows(100, 101);
  RowInsert(*app);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(sheet().RowIdx[0], 600);
  // Row 601 is position 600, the last one. Student 99 moved from row 100 to row 102.
  EXPECT_EQ(grid().TextMatrix(601, 4), "生徒598");
  EXPECT_EQ(grid().TextMatrix(102, 4), "生徒99");

  // Full: even one more row at the last row is refused.
  host.messages.clear();
  SelectRows(601, 601);
  RowInsert(*app);
  EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{kRosterFull});
  EXPECT_EQ(sheet().RowIdx[0], 600);
}

TEST_F(RowsTest, AFixedRowCountGrowsWithTheInsertedRows) {
  AddStudents(6);
  // Eight shown rows and two header rows make the ten grid rows set here; two inserted rows raise
  // the numbers to 10 and 12.
  sheet().Head.ViewNumFix = 1;
  sheet().Head.ViewNum = 8;
  grid().SetRows(10);
  SelectRows(3, 4);
  RowInsert(*app);
  EXPECT_EQ(sheet().Head.ViewNum, 10);
  EXPECT_EQ(grid().Rows(), 12);
  EXPECT_EQ(grid().TextMatrix(9, 4), "生徒6");
  // Column 0 shows the row number, which is the grid row less one.
  EXPECT_EQ(grid().TextMatrix(11, 0), "10");
}

TEST_F(RowsTest, DeletedRowsAreFreedWholeAndUndoBringsThemBack) {
  AddStudents(10);
  // Slots 3 to 5 stand on grid rows 4 to 6. The values are spread over several terms and
  // viewpoints, so an undo record that held just the first item's marks would be noticed.
  for (int slot = 3; slot <= 5; ++slot) {
    StudentRec& st = sheet().Student[slot];
    st.Score[0][0][1] = static_cast<float>(slot * 10);
    st.Score[1][3][16] = 2.5f;
    st.KojinValue[2][1] = 4;
    st.KojinText[2][1] = "○";
    st.KantenValue[0][0] = 1.5f;
    st.KantenText[0][0] = "Ａ";
    st.Hyoutei = {"5", "4", "3"};
    st.Memo = "メモ" + std::to_string(slot);
  }
  Calc(*app);
  DispData(*app, DispMode::AllColumns);
  std::vector<std::string> before;
  // Described before the deletion, because that empties these slots.
  for (int r = 4; r <= 6; ++r) before.push_back(Describe(At(r)));

  SelectRows(4, 6);
  RowDelete(*app);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(sheet().RowIdx[0], 7);
  EXPECT_EQ(sheet().Head.StudentNum, 7);
  EXPECT_EQ(Names(2, 12), Pupils({1, 2, 6, 7, 8, 9, 10, 0, 0, 0, 0}));
  // Seven students end at row 8, so the three rows behind them, filled until now, have to be
  // blanked.
  for (int r = 9; r <= 11; ++r) EXPECT_EQ(grid().TextMatrix(r, 1), "") << r;
  for (int slot = 3; slot <= 5; ++slot) {
    EXPECT_EQ(sheet().Student[slot].InUse, 0);
    EXPECT_EQ(sheet().Student[slot].Memo, "");
  }
  EXPECT_EQ(InUse(), 7);
  EXPECT_EQ(sheet().Modified, 1);
  UndoRecord rec;
  ASSERT_TRUE(ParseUndoRecord(sheet().UndoBuf[0], rec));
  EXPECT_EQ(rec.kind, UndoRowDelete);
  EXPECT_EQ(rec.a[1], 4);
  EXPECT_EQ(rec.a[2], 6);

  Undo(*app);
  EXPECT_EQ(sheet().RowIdx[0], 10);
  EXPECT_EQ(Names(2, 12), Pupils({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0}));
  for (int r = 4; r <= 6; ++r) {
    EXPECT_EQ(Describe(At(r)), before[r - 4]) << r;
    // Slot r - 1 is on row r, and its memo ends with the slot number.
    EXPECT_EQ(At(r).Memo, "メモ" + std::to_string(r - 1));
    EXPECT_EQ(sheet().RowIdx[r - 1], r - 1) << "back in its own slot";
  }
  // A single mark of 3 * 10 with weight 1.
  EXPECT_EQ(At(4).Score[0][0][0], 30.0f);  // totals recomputed
}

// Sorting, deleting and undoing both: the deletion's undo puts every student
// back into its own record slot, so the sort's undo (which names slots)
// gives the order of before, with every memo.
TEST_F(RowsTest, UndoingADeletionAfterASortGivesTheOrderAndMemosOfBefore) {
  struct Case {
    int students, first, last;
  };
  // Rows 2 to 52 in the last case are 51 rows, the largest deletion that is recorded without a
  // question.
  for (const Case& c : {Case{4, 2, 3}, Case{100, 20, 69}, Case{600, 2, 52}}) {
    SCOPED_TRACE(c.students);
    AddStudents(c.students);
    for (int slot = 1; slot <= c.students; ++slot) {
      // Marks rise with the slot, so sorting the largest first reverses the class and brings the
      // last student to row 2.
      sheet().Student[slot].Score[0][0][1] = static_cast<float>(slot);
      sheet().Student[slot].Memo = "m" + std::to_string(slot);
    }
    DispData(*app, DispMode::AllColumns);
    const auto order = Order();
    Goto(2, GridColOf(9));
    mnuSort_Click(*app, 0);  // largest first
    ASSERT_EQ(grid().TextMatrix(2, 4), "生徒" + std::to_string(c.students));
    SelectRows(c.first, c.last);
    RowDelete(*app);
    ASSERT_TRUE(host.messages.empty());
    // The newest record is taken back first: the deletion here, the sort with the next call.
    Undo(*app);
    Undo(*app);
    EXPECT_EQ(Order(), order);
    // Counted over all slots, so a long class gives one failure with a number instead of hundreds
    // of lines.
    int lost = 0;
    for (int slot = 1; slot <= c.students; ++slot) lost += sheet().Student[slot].Memo != "m" + std::to_string(slot);
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(InUse(), c.students);
  }
}

// Everything a deleted student's record holds comes back exactly: marks and
// evaluation values that seven digits do not hold, the row height, a locked
// total that no recalculation writes, a memo with TABs and line ends.
TEST_F(RowsTest, AnUndoneDeletionGivesTheRecordBackWhole) {
  AddStudents(3);
  StudentRec& st = sheet().Student[2];
  st.Score[0][0][1] = 1.0f / 3.0f;
  st.KantenValue[1][2] = 123.456789f;
  st.KojinValue[0][0] = -2.0f / 7.0f;
  st.RowHeight = 555;
  st.Memo = " 保護者\t面談\r\n済み, 6/1 ";
  st.Total[1] = 77;
  sheet().Disp.ColLocked[ColTermTotal(1)] = 1;
  // st refers to the slot itself, which the deletion empties, so the expected values have to be a
  // copy.
  const StudentRec kept = st;
  SelectRows(3, 3);
  RowDelete(*app);
  Undo(*app);
  ASSERT_EQ(sheet().RowIdx[2], 2);
  const StudentRec& back = sheet().Student[2];
  EXPECT_EQ(back.Score[0][0][1], kept.Score[0][0][1]);
  EXPECT_EQ(back.KantenValue[1][2], kept.KantenValue[1][2]);
  EXPECT_EQ(back.KojinValue[0][0], kept.KojinValue[0][0]);
  EXPECT_EQ(back.RowHeight, 555.0f);
  EXPECT_EQ(back.Memo, kept.Memo);
  EXPECT_EQ(back.Total[1], 77.0f);
  EXPECT_EQ(grid().TextMatrix(3, 4), "生徒2");
  EXPECT_EQ(grid().TextMatrix(4, 4), "生徒3");
}

// Empty marks come back empty wherever they lie, shown or not: a student
// with no marks at all, and one with a mark in every other item. Their cell
// of the total of terms one and two holds the empty mark a file gives a
// class that never had that total, and keeps it.
TEST_F(RowsTest, AnUndoneDeletionKeepsEmptyMarksEmpty) {
  // The same marks are tested with these view options off and then on, so the columns shown at the
  // time of the deletion differ.
  for (bool allTerms : {false, true}) {
    SCOPED_TRACE(allTerms);
    for (auto* item : {&m.mnuView2, &m.mnuView2i, &m.mnuView2s, &m.mnuView2g, &m.mnuView2t, &m.mnuView25, &m.mnuView3,
                       &m.mnuView3i, &m.mnuView35})
      item->Checked = allTerms;
    SetItem(*app);
    AddStudents(4);
    int n = 0;
    for (auto& term : sheet().Student[3].Score)
      for (auto& vp : term)
        for (int i = 1; i <= kItems; ++i) vp[i] = ++n % 2 ? NoScore : static_cast<float>(n);
    sheet().Student[2].Total12 = sheet().Student[3].Total12 = NoScore;
    Calc(*app);
    DispData(*app, DispMode::AllColumns);
    // Copies again, since both slots are emptied and refilled before the comparison.
    const StudentRec blank = sheet().Student[2], half = sheet().Student[3];
    SelectRows(3, 4);
    RowDelete(*app);
    Undo(*app);
    ASSERT_EQ(sheet().RowIdx[2], 2);
    ASSERT_EQ(sheet().RowIdx[3], 3);
    // Starts at index 0, so the subtotals have to match as well.
    for (int t = 0; t < kTerms; ++t)
      for (int v = 0; v < kViewpoints; ++v)
        for (int i = 0; i <= kItems; ++i) {
          EXPECT_EQ(ui::FloatText(sheet().Student[2].Score[t][v][i]), ui::FloatText(blank.Score[t][v][i]))
              << t << "/" << v << "/" << i;
          EXPECT_EQ(ui::FloatText(sheet().Student[3].Score[t][v][i]), ui::FloatText(half.Score[t][v][i]))
              << t << "/" << v << "/" << i;
        }
    EXPECT_EQ(sheet().Student[2].Total, blank.Total);
    EXPECT_EQ(sheet().Student[3].Total, half.Total);
    EXPECT_TRUE(IsNoScore(sheet().Student[2].Total12));
    EXPECT_TRUE(IsNoScore(sheet().Student[3].Total12));
  }
}

// A row typed after the deletion took the freed slot, and the undo of that
// entry kept its record: the deleted student still gets its own slot back,
// and the typed row keeps its text in another one.
TEST_F(RowsTest, AnUndoneDeletionTakesItsSlotBackFromARowTypedSince) {
  AddStudents(5);
  sheet().Student[2].Memo = "二番";
  SelectRows(3, 3);
  RowDelete(*app);
  // Four students remain on rows 2 to 5, so typing on row 6 starts position 5, which takes the
  // free slot 2.
  Enter(6, 4, "Kato");
  ASSERT_EQ(sheet().RowIdx[5], 2);
  Undo(*app);  // the entry: the row keeps its record
  ASSERT_EQ(sheet().Student[2].InUse, 1);
  Undo(*app);  // the deletion
  EXPECT_EQ(sheet().RowIdx[2], 2);
  EXPECT_EQ(sheet().Student[2].Simei, "生徒2");
  EXPECT_EQ(sheet().Student[2].Memo, "二番");
  // Five students and the typed row, which the returning student pushes to position 6. It shows no
  // name because the entry itself was undone.
  EXPECT_EQ(sheet().RowIdx[0], 6);
  const int moved = sheet().RowIdx[6];
  EXPECT_NE(moved, 2);
  EXPECT_EQ(sheet().Student[moved].InUse, 1);
  EXPECT_EQ(Names(2, 7), (std::vector<std::string>{"生徒1", "生徒2", "生徒3", "生徒4", "生徒5", ""}));
}

TEST_F(RowsTest, ADeletedStudentsMemoNeverShowsInAnotherRow) {
  AddStudents(5);
  sheet().Student[2].Memo = "内緒";
  SelectRows(3, 3);
  RowDelete(*app);
  // The next new row takes the freed slot.
  Enter(6, 4, "Kato");
  ASSERT_EQ(sheet().RowIdx[5], 2);
  EXPECT_EQ(sheet().Student[2].Simei, "Kato");
  // The deletion emptied the memo together with the slot; otherwise the new student would inherit
  // it.
  EXPECT_EQ(sheet().Student[2].Memo, "");
}

TEST_F(RowsTest, DeletionRefusalsChangeNothing) {
  AddStudents(10);
  const auto order = Order();
  struct Case {
    int anchor, other;
    bool whole;
    const char* message;
  };
  // Students fill rows 2 to 11. A selection that touches row 0 or 1 gets the header message,
  // whichever way it was drawn. Parts of rows get the other one, and so does a selection that goes
  // past row 11, even when it starts on a student.
  for (const Case& c :
       {Case{1, 3, true, kHeaderRow}, Case{4, 0, true, kHeaderRow}, Case{0, 0, true, kHeaderRow},
        Case{4, 5, false, kBadDeletePlace}, Case{11, 12, true, kBadDeletePlace}, Case{12, 12, true, kBadDeletePlace}}) {
    host.messages.clear();
    if (c.whole)
      SelectRows(c.anchor, c.other);
    else
      grid().Select(c.anchor, 4, c.other, 9);
    RowDelete(*app);
    // ASSERT, because the lines below read the first message.
    ASSERT_EQ(host.messages.size(), 1u) << c.anchor << ".." << c.other;
    EXPECT_EQ(host.messages[0].text, c.message) << c.anchor << ".." << c.other;
    EXPECT_EQ(host.messages[0].buttons, ui::Buttons::OK);
    EXPECT_EQ(host.messages[0].title, "KRV");
    ExpectUnchanged(order);
  }
}

TEST_F(RowsTest, FiftyOneRowsCanBeUndoneMoreAreAskedFor) {
  AddStudents(60);
  SelectRows(2, 52);  // 51 rows: no question, an undo record
  RowDelete(*app);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(sheet().RowIdx[0], 9);
  // Students 1 to 51 are gone, so student 52 moves up to the first row and 60 - 51 = 9 remain.
  EXPECT_EQ(grid().TextMatrix(2, 4), "生徒52");
  Undo(*app);
  EXPECT_EQ(sheet().RowIdx[0], 60);
  EXPECT_EQ(Names(2, 3), Pupils({1, 2}));
  EXPECT_EQ(grid().TextMatrix(61, 4), "生徒60");
  EXPECT_TRUE(sheet().UndoBuf[0].empty());

  // 52 rows: the question first; No leaves the sheet as it is.
  host.answers = {ui::Answer::No};
  sheet().Modified = 0;
  const auto order = Order();
  SelectRows(3, 54);
  RowDelete(*app);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "削除範囲が大きすぎて取り消しできません。\n実行しますか？");
  EXPECT_EQ(host.messages[0].buttons, ui::Buttons::YesNo);
  ExpectUnchanged(order);

  // Yes deletes without a record: the older one stays the newest.
  SetUndo(*app, UndoCellEdit, 2, 4, 0, 0, "x\r\n");
  const std::string older = sheet().UndoBuf[0];
  host.answers = {ui::Answer::Yes};
  // The selection of rows 3 to 54 still stands after the No, so students 2 to 53 go and 60 - 52 =
  // 8 remain.
  RowDelete(*app);
  EXPECT_EQ(sheet().RowIdx[0], 8);
  EXPECT_EQ(Names(2, 10), Pupils({1, 54, 55, 56, 57, 58, 59, 60, 0}));
  EXPECT_EQ(sheet().UndoBuf[0], older);
  EXPECT_TRUE(sheet().UndoBuf[1].empty());
  EXPECT_EQ(InUse(), 8);
}

TEST_F(RowsTest, DeletingTheFirstAndTheLastRows) {
  AddStudents(6);
  SelectRows(2, 2);
  RowDelete(*app);
  EXPECT_EQ(Names(2, 7), Pupils({2, 3, 4, 5, 6, 0}));
  // Five students are left on rows 2 to 6, so these rows hold students 5 and 6, the end of the
  // roster, and no row has to move up.
  SelectRows(6, 5);
  RowDelete(*app);
  EXPECT_EQ(sheet().RowIdx[0], 3);
  EXPECT_EQ(sheet().Head.StudentNum, 3);
  EXPECT_EQ(Names(2, 7), Pupils({2, 3, 4, 0, 0, 0}));
  EXPECT_EQ(grid().TextMatrix(5, 1), "");
  // A position behind the new end must not keep its old slot number.
  EXPECT_EQ(sheet().RowIdx[4], 0);
  Undo(*app);
  Undo(*app);
  EXPECT_EQ(Names(2, 8), Pupils({1, 2, 3, 4, 5, 6, 0}));
}

TEST_F(RowsTest, AnInsertedRowNeverFilledLeavesNothingBehindWhenDeleted) {
  AddStudents(5);
  SelectRows(3, 3);
  RowInsert(*app);
  // The row has no record, so its deletion closes the gap without freeing a slot.
  SelectRows(3, 3);
  RowDelete(*app);
  EXPECT_EQ(sheet().RowIdx[0], 5);
  for (int p = 1; p <= 5; ++p) EXPECT_EQ(sheet().RowIdx[p], p);
  EXPECT_EQ(InUse(), 5);
  EXPECT_EQ(Names(2, 7), Pupils({1, 2, 3, 4, 5, 0}));
}

TEST_F(RowsTest, AllRowsOfAFullRosterCanBeDeleted) {
  AddStudents(600);
  SelectRows(2, 601);
  host.answers = {ui::Answer::Yes};  // too large to undo: delete all the same
  RowDelete(*app);
  EXPECT_EQ(sheet().RowIdx[0], 0);
  EXPECT_EQ(InUse(), 0);
  // The last grid row and the first student row are both blank, so the display was emptied along
  // with the roster.
  EXPECT_EQ(grid().TextMatrix(601, 4), "");
  EXPECT_EQ(grid().TextMatrix(2, 4), "");
}

}  // namespace
}  // namespace krv::test
