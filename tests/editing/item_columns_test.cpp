/*
 * Exercises insertion and deletion of whole item columns on a small class, through the menu
 * command or by direct calls of ColInsert and ColDelete. The fixture gives the items distinct
 * settings and marks, so a column that lands in the wrong place shows at once. A test selects grid
 * columns, runs the command and compares names, marks, settings and the undo record; several then
 * undo the step and compare a text snapshot taken before it. Refusals share one check: a single
 * message, nothing changed and nothing recorded.
 */
#include "editing/item_columns.h"

#include <string>
#include <vector>

#include "editing/structure_menu.h"
#include "editing/undo_replay.h"
#include "editing_fixture.h"
#include "sheet/undo.h"
#include "ui/text.h"

namespace krv::test {
namespace {

constexpr const char* kBadColumns = "列の指定が正しくありません";
constexpr const char* kBadInsertPlace = "挿入位置が不適当です。";
constexpr const char* kTooManyItems = "各観点のデータ数は、最大１６項目です。";
constexpr const char* kBadDeletePlace = "削除位置が不適当です。";

// Starts each test with ten students and five items in the first viewpoint of the first term.
// Student p stands on grid row p + 1, below the two header rows.
class ItemColumnsTest : public EditingTest {
 protected:
  static constexpr int kStudents = 10;

  void SetUp() override {
    EditingTest::SetUp();
    // Needed by the test that goes through mnuInsert.Click; the others call the functions
    // directly.
    BindStructureCommands(*app);
    AddStudents(kStudents);
    Items(0, 0, 5);
  }

  // Items 1..n of term t, viewpoint v: item i is named "i<i>", has its own
  // weight, format, width, alignment, colours and font, and student p holds
  // the mark 10i + p there.
  void Items(int t, int v, int n) {
    Sheet& s = sheet();
    s.Disp.KantenNum[t][v] = static_cast<int16_t>(n);
    for (int i = 1; i <= n; ++i) {
      const int d = ColItem(t, v, i);
      s.Disp.ColName[d] = "i" + std::to_string(i);
      s.Disp.ColWeight[d] = 0.5f * static_cast<float>(i);
      // Every third item gets format 10, which shows no decimals, so a stored 72.5 in item 3
      // appears as 73.
      s.Disp.ColNumFmt[d] = static_cast<int16_t>(i % 3 == 0 ? 10 : 0);
      s.Disp.ColWid[d] = 600 + 10 * i;
      s.Disp.ColAlign[d] = static_cast<int16_t>(i % 2 ? ui::kAlignRight : ui::kAlignCenter);
      // The colours carry the item number, so item 4 has fore colour 4 and back colour 0x00FF0004,
      // and a shifted colour can be told from its neighbour's.
      s.Colors.ColForeColor[d] = static_cast<uint32_t>(i);
      s.Colors.ColBackColor[d] = 0x00FF0000u + static_cast<uint32_t>(i);
      s.Fonts.ColFontName[d] = "Font" + std::to_string(i);
      s.Fonts.ColFontSize[d] = 9.0f + static_cast<float>(i);
      s.Fonts.ColFontBold[d] = static_cast<int16_t>(i % 2 ? -1 : 0);
      s.Fonts.ColFontItalic[d] = static_cast<int16_t>(i == 2 ? -1 : 0);
      s.Fonts.ColFontUnderline[d] = static_cast<int16_t>(i == 3 ? -1 : 0);
      for (int p = 1; p <= kStudents; ++p) Mark(p, t, v, i) = static_cast<float>(10 * i + p);
    }
    // Display comes last because the grid shows what Calc leaves in the records. A test that
    // changes marks by hand has to run DispData again before it reads the grid.
    SetItem(*app);
    Calc(*app);
    DispData(*app, DispMode::AllColumns);
  }

  // p is a roster position, which RowIdx turns into a record slot. Items count from 1; index 0 of
  // the same array holds the viewpoint's weighted subtotal.
  float& Mark(int p, int t, int v, int i) { return sheet().Student[sheet().RowIdx[p]].Score[t][v][i]; }

  // Runs from the first row that is not frozen to the last one, which the commands accept as whole
  // columns. The anchor may lie to the right of the other end.
  void SelectCols(int anchor, int other) { grid().Select(grid().FixedRows(), anchor, grid().Rows() - 1, other); }
  void SelectItems(int t, int v, int first, int last) {
    SelectCols(GridColOf(ColItem(t, v, first)), GridColOf(ColItem(t, v, last)));
  }

  // The 13 settings of a data column as one text.
  std::string Settings(int d) {
    // The settings lie in separate arrays indexed by d, so a moved column has to take its value
    // along in every one of them; a single text catches one left behind.
    const Sheet& s = sheet();
    return ui::FloatText(s.Disp.ColWeight[d]) + "|" + s.Disp.ColName[d] + "|" + std::to_string(s.Disp.ColAlign[d]) +
           "|" + std::to_string(s.Disp.ColWid[d]) + "|" + std::to_string(s.Disp.ColNumFmt[d]) + "|" +
           std::to_string(s.Disp.ColLocked[d]) + "|" + std::to_string(s.Colors.ColForeColor[d]) + "|" +
           std::to_string(s.Colors.ColBackColor[d]) + "|" + s.Fonts.ColFontName[d] + "|" +
           ui::FloatText(s.Fonts.ColFontSize[d]) + "|" + std::to_string(s.Fonts.ColFontBold[d]) + "|" +
           std::to_string(s.Fonts.ColFontItalic[d]) + "|" + std::to_string(s.Fonts.ColFontUnderline[d]);
  }
  std::string NewItemSettings() {
    // Follows the order of Settings: weight 1 with the blank FloatText puts before it, no name,
    // alignment 9, width 600, zeros for number format, lock and both colours, then the sheet's
    // default font.
    const auto& f = sheet().Fonts;
    return " 1||9|600|0|0|0|0|" + f.DefFontName + "|" + ui::FloatText(f.DefFontSize) + "|" +
           std::to_string(f.DefFontBold) + "|" + std::to_string(f.DefFontItalic) + "|" +
           std::to_string(f.DefFontUnderline);
  }

  // Everything of one viewpoint that its items carry: the count, the
  // settings and every student's marks of items 1..16, and the grid's texts.
  std::string Snapshot(int t, int v) {
    std::string out = "K=" + std::to_string(sheet().Disp.KantenNum[t][v]);
    // Runs to kItems and not to the current count, so settings or marks left over behind the last
    // item make a difference too.
    for (int i = 1; i <= kItems; ++i) {
      out += "\n" + Settings(ColItem(t, v, i)) + ":";
      for (int p = 1; p <= kStudents; ++p) out += ui::FloatText(Mark(p, t, v, i));
    }
    // Two header rows and ten student rows, so r ends at 11.
    for (int r = 0; r <= kStudents + 1; ++r)
      for (int c = 0; c < grid().Cols(); ++c) out += "\t" + grid().TextMatrix(r, c);
    return out;
  }

  // Item numbers 1..n by the names they carry (0 for an unnamed item), and
  // student 1's marks (0 for an empty one).
  std::vector<int> Names(int t, int v) {
    std::vector<int> out;
    for (int i = 1; i <= sheet().Disp.KantenNum[t][v]; ++i) {
      // A name such as "i4" gives 4. The empty name of a new item is handled apart because stoi
      // would throw on it.
      const std::string& name = sheet().Disp.ColName[ColItem(t, v, i)];
      out.push_back(name.empty() ? 0 : std::stoi(name.substr(1)));
    }
    return out;
  }
  std::vector<int> Marks(int t, int v) {
    std::vector<int> out;
    for (int i = 1; i <= sheet().Disp.KantenNum[t][v]; ++i) {
      const float m = Mark(1, t, v, i);
      out.push_back(IsNoScore(m) ? 0 : static_cast<int>(m));
    }
    return out;
  }

  // The snapshot has to be taken just before the refused call, with the undo buffer empty and
  // Modified zero, since all three are compared. Clearing the messages at the end lets several
  // refusals follow each other in one test.
  void ExpectRefused(const char* message, const std::string& before) {
    EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{message});
    // Guards the index below: a failed EXPECT_EQ does not stop the test when no message came.
    if (!host.messages.empty()) {
      EXPECT_EQ(host.messages[0].buttons, ui::Buttons::OK);
      EXPECT_EQ(host.messages[0].title, "KRV");
    }
    EXPECT_EQ(Snapshot(0, 0), before);
    EXPECT_TRUE(sheet().UndoBuf[0].empty());
    EXPECT_EQ(sheet().Modified, 0);
    host.messages.clear();
  }
};

TEST_F(ItemColumnsTest, InsertedItemsComeBeforeTheSelectedOnesAndUndoRemovesThem) {
  const std::string before = Snapshot(0, 0);
  // The anchor is right of the other end, yet the selection means items 3 and 4: two new items go
  // in before item 3, which becomes item 5.
  SelectItems(0, 0, 4, 3);
  app->frmMain.mnuInsert.Click();
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(Names(0, 0), (std::vector<int>{1, 2, 0, 0, 3, 4, 5}));
  EXPECT_EQ(Marks(0, 0), (std::vector<int>{11, 21, 0, 0, 31, 41, 51}));
  for (int i = 3; i <= 4; ++i) EXPECT_EQ(Settings(ColItem(0, 0, i)), NewItemSettings()) << i;
  EXPECT_EQ(sheet().Fonts.ColFontName[ColItem(0, 0, 6)], "Font4");
  // Item 5 takes its width of 600 + 50 along to place 7.
  EXPECT_EQ(sheet().Disp.ColWid[ColItem(0, 0, 7)], 650);
  EXPECT_EQ(grid().TextMatrix(1, GridColOf(ColItem(0, 0, 5))), "i3");
  // The record names the first new item, 3, and their number, 2. Its text is empty because undo
  // only has to remove items, not restore any.
  EXPECT_EQ(sheet().UndoBuf[0], UndoRecordText(UndoItemInsert, 0, 0, 3, 2, ""));
  EXPECT_EQ(sheet().Modified, 1);

  Undo(*app);
  EXPECT_EQ(Snapshot(0, 0), before);
}

TEST_F(ItemColumnsTest, InsertingAfterTheSubtotalOrTheLastItem) {
  // The subtotal left of the selection: the new item comes first.
  SelectItems(0, 0, 1, 1);
  ColInsert(*app);
  EXPECT_EQ(Names(0, 0), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(Marks(0, 0), (std::vector<int>{0, 11, 21, 31, 41, 51}));

  // The last item left of the selection: the new ones follow it.
  const int right = GridColOf(ColItem(0, 0, 6)) + 1;
  SelectCols(right, right + 1);
  ColInsert(*app);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(Names(0, 0), (std::vector<int>{0, 1, 2, 3, 4, 5, 0, 0}));
  EXPECT_EQ(Settings(ColItem(0, 0, 8)), NewItemSettings());
  EXPECT_EQ(sheet().UndoBuf[0], UndoRecordText(UndoItemInsert, 0, 0, 7, 2, ""));
  // The newest record goes first: items 7 and 8 disappear, then the one at the front.
  Undo(*app);
  Undo(*app);
  EXPECT_EQ(Names(0, 0), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(Marks(0, 0), (std::vector<int>{11, 21, 31, 41, 51}));
}

TEST_F(ItemColumnsTest, InsertionRefusals) {
  const std::string before = Snapshot(0, 0);
  // Not down to the last row.
  grid().Select(grid().FixedRows(), GridColOf(ColItem(0, 0, 2)), grid().Rows() - 2, GridColOf(ColItem(0, 0, 2)));
  ColInsert(*app);
  ExpectRefused(kBadColumns, before);
  // The term total left of the selection; the roster columns.
  SelectCols(GridColOf(ColSubtotal(0, 0)), GridColOf(ColSubtotal(0, 0)));
  ColInsert(*app);
  ExpectRefused(kBadInsertPlace, before);
  SelectCols(4, 4);
  ColInsert(*app);
  ExpectRefused(kBadInsertPlace, before);
}

TEST_F(ItemColumnsTest, AViewpointHoldsAtMostSixteenItems) {
  Items(0, 0, 15);
  std::string before = Snapshot(0, 0);
  SelectItems(0, 0, 14, 15);  // two more
  ColInsert(*app);
  // 15 + 2 = 17 passes the limit, and the request is refused whole rather than cut down to the one
  // item that would fit.
  ExpectRefused(kTooManyItems, before);
  // Item 15 left of the selection: no room after it.
  SelectCols(GridColOf(ColItem(0, 0, 15)) + 1, GridColOf(ColItem(0, 0, 15)) + 1);
  ColInsert(*app);
  ExpectRefused(kBadInsertPlace, before);

  SelectItems(0, 0, 15, 15);
  ColInsert(*app);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(sheet().Disp.KantenNum[0][0], 16);
  // Student 1's mark of the former item 15: 10 * 15 + 1.
  EXPECT_EQ(Mark(1, 0, 0, 16), 151.0f);
  EXPECT_EQ(sheet().Disp.ColName[ColItem(0, 0, 16)], "i15");

  // Item 16 left of the selection, or any more items.
  sheet().Modified = 0;
  sheet().UndoBuf[0].clear();
  before = Snapshot(0, 0);
  SelectCols(GridColOf(ColItem(0, 0, 16)) + 1, GridColOf(ColItem(0, 0, 16)) + 1);
  ColInsert(*app);
  ExpectRefused(kBadInsertPlace, before);
  SelectItems(0, 0, 3, 3);
  ColInsert(*app);
  ExpectRefused(kTooManyItems, before);
}

TEST_F(ItemColumnsTest, DeletedMiddleItemsCloseTheGapAndUndoReturnsThem) {
  const std::string before = Snapshot(0, 0);
  SelectItems(0, 0, 3, 2);
  ColDelete(*app);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(Names(0, 0), (std::vector<int>{1, 4, 5}));
  EXPECT_EQ(Marks(0, 0), (std::vector<int>{11, 41, 51}));
  EXPECT_EQ(sheet().Fonts.ColFontName[ColItem(0, 0, 2)], "Font4");
  // Items 4 and 5 moved to places 2 and 3, so the places they left go back to a new item's
  // settings and empty marks.
  for (int i = 4; i <= 5; ++i) {
    EXPECT_EQ(Settings(ColItem(0, 0, i)), NewItemSettings()) << i;
    EXPECT_TRUE(IsNoScore(Mark(1, 0, 0, i))) << i;
  }
  // The subtotal uses the weights that moved along with their items: 5.5 + 82 + 127.5 = 215.
  EXPECT_EQ(Mark(1, 0, 0, 0), 11 * 0.5f + 41 * 2.0f + 51 * 2.5f);
  UndoRecord rec;
  ASSERT_TRUE(ParseUndoRecord(sheet().UndoBuf[0], rec));
  EXPECT_EQ(rec.kind, UndoItemDelete);
  EXPECT_EQ(rec.a[1], 0);
  EXPECT_EQ(rec.a[2], 0);
  EXPECT_EQ(rec.a[3], 2);
  EXPECT_EQ(rec.a[4], 2);
  EXPECT_EQ(sheet().Modified, 1);

  Undo(*app);
  EXPECT_EQ(Snapshot(0, 0), before);
}

TEST_F(ItemColumnsTest, DeletedLastItemsKeepTheirLooksAndComeBack) {
  const std::string before = Snapshot(0, 0);
  SelectItems(0, 0, 4, 5);
  ColDelete(*app);
  EXPECT_EQ(Names(0, 0), (std::vector<int>{1, 2, 3}));
  // Nothing moves into places 4 and 5 here, so marks, name and weight are reset while width, font
  // and back colour stay, unlike in a deletion from the middle.
  for (int i = 4; i <= 5; ++i) {
    const int d = ColItem(0, 0, i);
    EXPECT_TRUE(IsNoScore(Mark(1, 0, 0, i)));
    EXPECT_EQ(sheet().Disp.ColName[d], "");
    EXPECT_EQ(sheet().Disp.ColWeight[d], 1.0f);
    EXPECT_EQ(sheet().Disp.ColWid[d], 600 + 10 * i);
    EXPECT_EQ(sheet().Fonts.ColFontName[d], "Font" + std::to_string(i));
    EXPECT_EQ(sheet().Colors.ColBackColor[d], 0x00FF0000u + static_cast<uint32_t>(i));
  }
  Undo(*app);
  EXPECT_EQ(Snapshot(0, 0), before);
}

// The grid shows item 3 with no decimals; undoing its deletion brings back
// the marks as they were stored, not as they were shown.
TEST_F(ItemColumnsTest, UndoingADeletionReturnsMarksAFormatRounded) {
  // A record built from the grid's text would bring 72.5 back as 73. The empty mark has to survive
  // the same way and not return as zero.
  Mark(1, 0, 0, 3) = 72.5f;
  Mark(2, 0, 0, 3) = 1234.25f;
  Mark(3, 0, 0, 3) = NoScore;
  Calc(*app);
  DispData(*app, DispMode::AllColumns);
  ASSERT_EQ(grid().TextMatrix(2, GridColOf(ColItem(0, 0, 3))), "73");
  const std::string before = Snapshot(0, 0);
  SelectItems(0, 0, 3, 3);
  ColDelete(*app);
  ASSERT_TRUE(host.messages.empty());
  Undo(*app);
  EXPECT_EQ(Mark(1, 0, 0, 3), 72.5f);
  EXPECT_EQ(Mark(2, 0, 0, 3), 1234.25f);
  EXPECT_TRUE(IsNoScore(Mark(3, 0, 0, 3)));
  EXPECT_EQ(Snapshot(0, 0), before);
}

TEST_F(ItemColumnsTest, AViewpointKeepsAtLeastOneItem) {
  std::string before = Snapshot(0, 0);
  SelectItems(0, 0, 1, 5);
  ColDelete(*app);
  ExpectRefused("各観点には、少なくとも１項目のデータが必要です。", before);

  Items(0, 0, 1);
  // ExpectRefused compares the flag with zero, whatever Items left in it.
  sheet().Modified = 0;
  before = Snapshot(0, 0);
  SelectItems(0, 0, 1, 1);
  ColDelete(*app);
  ExpectRefused("各観点には、少なくとも１項目のデータが必要です。", before);
  // Its one item can still get company after it.
  SelectCols(GridColOf(ColItem(0, 0, 1)) + 1, GridColOf(ColItem(0, 0, 1)) + 1);
  ColInsert(*app);
  EXPECT_EQ(Names(0, 0), (std::vector<int>{1, 0}));
}

TEST_F(ItemColumnsTest, DeletionRefusals) {
  // Set before Items, so that the SetItem call inside it already sees the option and the second
  // viewpoint's columns can be selected.
  app->frmMain.mnuView1s.Checked = true;
  Items(0, 1, 3);
  sheet().Modified = 0;
  const std::string before = Snapshot(0, 0);
  const int item2 = GridColOf(ColItem(0, 0, 2));
  grid().Select(grid().FixedRows(), item2, grid().Rows() - 2, item2);
  ColDelete(*app);
  ExpectRefused(kBadColumns, before);

  // Across two viewpoints, with a subtotal, with a roster column.
  SelectCols(GridColOf(ColItem(0, 0, 5)), GridColOf(ColItem(0, 1, 1)));
  ColDelete(*app);
  ExpectRefused(kBadDeletePlace, before);
  SelectCols(GridColOf(ColSubtotal(0, 0)), item2);
  ColDelete(*app);
  ExpectRefused(kBadDeletePlace, before);
  SelectCols(4, 4);
  ColDelete(*app);
  ExpectRefused(kBadDeletePlace, before);

  // Locks: any value but 0 locks.
  sheet().Disp.ColLocked[ColItem(0, 0, 3)] = -1;
  // Taken again because Settings includes the lock, so the earlier snapshot no longer matches.
  const std::string locked = Snapshot(0, 0);
  SelectItems(0, 0, 3, 3);
  ColDelete(*app);
  ExpectRefused("この列にはロックがかかっています。", locked);
  // Items 2 to 4 with the lock in the middle: a locked column within a wider range has its own
  // message.
  SelectItems(0, 0, 4, 2);
  ColDelete(*app);
  ExpectRefused("選択された範囲にロックがかかっている列があります。", locked);
}

TEST_F(ItemColumnsTest, AMarkShownWithThousandsSeparatorsReturnsWhole) {
  sheet().Disp.ColNumFmt[ColItem(0, 0, 2)] = 1000;
  Mark(1, 0, 0, 2) = 1234;
  DispData(*app, DispMode::AllColumns);
  ASSERT_EQ(grid().TextMatrix(2, GridColOf(ColItem(0, 0, 2))), "1,234");
  SelectItems(0, 0, 2, 2);
  ColDelete(*app);
  Undo(*app);
  EXPECT_EQ(Mark(1, 0, 0, 2), 1234.0f);
}

TEST_F(ItemColumnsTest, TermTwosLastViewpointMovesItsMarksButNotTheTotalOfTermsOneAndTwo) {
  Sheet& s = sheet();
  // With five viewpoints, index 4 is the last one. The count, the option and the menu flags are
  // set before Items lays out, calculates and displays the sheet.
  s.Head.MKantenNum = 5;
  s.GOption() = 1.0f;
  app->frmMain.mnuView2.Checked = true;
  app->frmMain.mnuView25.Checked = true;
  Items(1, 4, 16);
  const float total12 = s.Student[s.RowIdx[1]].Total12;
  // The comparison after the undo says something only for a total other than zero.
  ASSERT_NE(total12, 0.0f);
  const std::string before = Snapshot(1, 4);

  SelectItems(1, 4, 1, 1);
  ColDelete(*app);
  // Item 16 moved to place 15: 10 * 16 + 1 = 161.
  EXPECT_EQ(Mark(1, 1, 4, 15), 161.0f);
  EXPECT_TRUE(IsNoScore(Mark(1, 1, 4, 16)));
  const StudentRec& st = s.Student[s.RowIdx[1]];
  // The total of both terms follows the recalculated term totals and is not shifted along as if it
  // were one more item.
  EXPECT_EQ(st.Total12, st.Total[0] + st.Total[1]);
  EXPECT_EQ(grid().TextMatrix(2, GridColOf(ColTotal12)),
            FormatNumCell(st.Total12, s.Disp.ColNumFmt[ColTotal12]).value_or("?"));

  Undo(*app);
  EXPECT_EQ(Snapshot(1, 4), before);
  EXPECT_EQ(s.Student[s.RowIdx[1]].Total12, total12);

  // Item 16 has no item behind it that could move into its place, so its mark has to end up empty.
  SelectItems(1, 4, 16, 16);
  ColDelete(*app);
  SelectCols(GridColOf(ColItem(1, 4, 15)) + 1, GridColOf(ColItem(1, 4, 15)) + 1);
  ColInsert(*app);
  EXPECT_TRUE(IsNoScore(Mark(1, 1, 4, 16)));
  EXPECT_EQ(s.Student[s.RowIdx[1]].Total12, s.Student[s.RowIdx[1]].Total[0] + s.Student[s.RowIdx[1]].Total[1]);
}

}  // namespace
}  // namespace krv::test
