/*
 * Checks the replay of undo records by pushing hand-written ones and calling Undo. A record has a
 * kind, four numbers and a payload; depending on the kind, the numbers are grid rows and columns,
 * a term, an item position or a selector. The newest record is UndoBuf[0]. Since a replay works on
 * the sheet as the recorded action left it, tests of structural changes first build that state by
 * hand. They then compare the student records, the column settings and the grid, which must agree
 * after the replay. Unless a test changes it, slots 1 to 10 stand in grid rows 2 to 11.
 */
#include "editing/undo_replay.h"

#include "editing_fixture.h"
#include "sheet/undo.h"
#include "ui/text.h"

namespace krv::test {
namespace {

// Fields joined by TAB, ended by CR LF.
std::string Line(std::initializer_list<std::string> fields) {
  std::string out;
  for (const auto& f : fields) out += (out.empty() ? "" : "\t") + f;
  return out + "\r\n";
}

class UndoTest : public EditingTest {
 protected:
  void SetUp() override {
    EditingTest::SetUp();
    AddStudents(10);
  }
  void Push(int16_t kind, int16_t a1, int16_t a2, int16_t a3, int16_t a4, const std::string& payload) {
    SetUndo(*app, kind, a1, a2, a3, a4, payload);
  }
  // Replays the one record pushed and checks that it left the stack.
  void UndoOne() {
    // Exactly one record may be on the stack here, because the checks expect it to be empty and
    // the menu item disabled afterwards. This also holds for records the replay refuses.
    Undo(*app);
    EXPECT_TRUE(sheet().UndoBuf[0].empty());
    EXPECT_FALSE(app->frmMain.mnuEditUndo.Enabled.get());
  }
  // Goes through RowIdx, so it finds the student shown in that grid row even after rows have
  // moved. Grid row 2 is display position 1; a row without a record would yield slot 0.
  StudentRec& At(int gridRow) { return sheet().Student[sheet().RowIdx[gridRow - 1]]; }
};

TEST_F(UndoTest, EmptyStackDoesNothing) {
  Goto(4, 9);
  // Drops the pointer changes logged so far, so that the check below sees only those made by Undo.
  host.pointers.clear();
  Undo(*app);
  EXPECT_TRUE(host.pointers.empty());
  EXPECT_EQ(grid().Row(), 4);
  EXPECT_EQ(grid().Col(), 9);
  EXPECT_EQ(sheet().Modified, 0);
}

TEST_F(UndoTest, OnlyThe21NewestRecordsCanBeUndone) {
  // Each record carries its own number. The 22nd push drops record 1, so the 21 undos show 22 down
  // to 2 and the cell stays at 2.
  for (int i = 1; i <= 22; ++i) Push(UndoCellEdit, 3, 8, 0, 0, std::to_string(i) + "\r\n");
  for (int i = 22; i >= 2; --i) {
    ASSERT_TRUE(app->frmMain.mnuEditUndo.Enabled.get()) << i;
    Undo(*app);
    EXPECT_EQ(grid().TextMatrix(3, 8), std::to_string(i));
  }
  EXPECT_FALSE(app->frmMain.mnuEditUndo.Enabled.get());
  for (const auto& rec : sheet().UndoBuf) EXPECT_TRUE(rec.empty());
  Undo(*app);
  EXPECT_EQ(grid().TextMatrix(3, 8), "2");
}

TEST_F(UndoTest, KindWithoutReplayIsOnlyDropped) {
  // Kind 7 is pushed first and so lies underneath. The first Undo replays the cell edit, and the
  // second meets kind 7, which leaves both the cell and Modified alone.
  Push(7, 3, 8, 0, 0, "x\r\n");
  Push(UndoCellEdit, 3, 8, 0, 0, "5\r\n");
  Undo(*app);
  sheet().Modified = 0;
  Undo(*app);
  EXPECT_EQ(grid().TextMatrix(3, 8), "5");
  EXPECT_EQ(sheet().Modified, 0);
  EXPECT_FALSE(app->frmMain.mnuEditUndo.Enabled.get());
}

TEST_F(UndoTest, CellsComeBackWholeAndIntoTheRecords) {
  Goto(7, 10);
  // The numbers are first row, last row, first column and last column. Only CR LF ends a row of
  // the payload, so a lone line feed stays in the text, and a comma does not split it.
  Push(UndoCells, 3, 4, 4, 4, "A, B\nC\r\nX\r\n");  // a comma and a lone line feed
  UndoOne();
  EXPECT_EQ(grid().TextMatrix(3, 4), "A, B\nC");
  EXPECT_EQ(At(3).Simei, "A, B\nC");
  EXPECT_EQ(grid().TextMatrix(4, 4), "X");
  EXPECT_EQ(grid().Row(), 7);
  EXPECT_EQ(grid().Col(), 10);
  EXPECT_EQ(sheet().Modified, 1);

  // Row 3 gets "1,5" and an empty cell, row 4 an empty cell and 70. An empty field clears the mark
  // to NoScore rather than 0, and "1,5" is read up to the comma as 1.
  Push(UndoCells, 3, 4, 8, 9, "1,5\t\r\n\t70\r\n");
  UndoOne();
  EXPECT_EQ(At(3).Score[0][0][1], 1.0f);
  EXPECT_TRUE(IsNoScore(At(3).Score[0][0][2]));
  EXPECT_TRUE(IsNoScore(At(4).Score[0][0][1]));
  EXPECT_EQ(At(4).Score[0][0][2], 70.0f);
  EXPECT_EQ(At(4).Score[0][0][0], 70.0f);   // recomputed
  EXPECT_EQ(grid().TextMatrix(3, 8), "1");  // redisplayed from the record
}

TEST_F(UndoTest, CellsOfTheHeaderRowsGoBackIntoTheColumnSettings) {
  // Grid row 0 holds the weights and row 1 the names, and columns 8 and 9 are the first two items.
  // The spaces around a name are trimmed.
  Push(UndoCells, 0, 1, 8, 9, Line({"2", "0.5"}) + Line({"小テスト", " 実技 "}));
  UndoOne();
  EXPECT_EQ(sheet().Disp.ColWeight[ColItem(0, 0, 1)], 2.0f);
  EXPECT_EQ(sheet().Disp.ColWeight[ColItem(0, 0, 2)], 0.5f);
  EXPECT_EQ(sheet().Disp.ColName[ColItem(0, 0, 1)], "小テスト");
  EXPECT_EQ(sheet().Disp.ColName[ColItem(0, 0, 2)], "実技");
}

TEST_F(UndoTest, EmptyPasteRecordWritesNoCell) {
  At(5).Score[0][0][1] = 33;
  DispData(*app, DispMode::AllColumns);
  // Written to the grid only, so the name can reach the record only if the replay reads the sheet
  // back. An empty payload skips the writing of cells but not that step.
  grid().SetTextMatrix(5, 4, "新しい名前");
  Push(UndoCells, 5, 4, 8, 8, "");
  UndoOne();
  EXPECT_EQ(grid().TextMatrix(5, 8), "33");
  EXPECT_EQ(At(5).Simei, "新しい名前");  // the sheet was read back all the same
}

TEST_F(UndoTest, RecordsThatNoLongerFitAreSkippedWhole) {
  const std::string before = grid().TextMatrix(3, 8);
  const int cols = sheet().ColCount;
  // Each case reaches outside the sheet in at least one number. Column numbers end at ColCount -
  // 1, so cols is already one too many. Students end at grid row 11, so an insertion at 12 to 14
  // has no rows to take out. With 5 items, removing 5 from item 3 on would need items up to 7.
  const struct {
    int16_t kind, a1, a2, a3, a4;
  } cases[] = {
      {UndoCells, 3, 3, 8, static_cast<int16_t>(cols)},
      {UndoCells, 3, 700, 8, 8},
      {UndoCellEdit, 3, static_cast<int16_t>(cols + 2), 0, 0},
      {UndoCellEdit, -1, 8, 0, 0},
      {UndoRowDelete, 2, 700, 0, 0},
      {UndoRowInsert, 12, 14, 0, 0},
      {UndoItemDelete, 0, 0, 2, 12},
      {UndoItemInsert, 0, 0, 3, 5},
      {UndoAlign, 0, 0, 8, static_cast<int16_t>(cols)},
      {UndoRowHeight, 600, 700, 0, 0},
      {UndoTermLock, 0, 0, 3, 0},
      {UndoHyoutei, 5, 0, 0, 0},
  };
  for (const auto& c : cases) {
    Push(c.kind, c.a1, c.a2, c.a3, c.a4, "1\t1\t1\r\n");
    UndoOne();
    // The unchanged Modified shows that the record was dropped without being applied, not even in
    // part.
    EXPECT_EQ(sheet().Modified, 0) << "kind " << c.kind;
  }
  EXPECT_EQ(grid().TextMatrix(3, 8), before);
  EXPECT_EQ(sheet().RowIdx[0], 10);
  EXPECT_EQ(sheet().Disp.KantenNum[0][0], 5);
}

TEST_F(UndoTest, CommittedCellIsWrittenBackByIndex) {
  // The cursor is placed away from the cell in the record: the replay must write by the recorded
  // row and column and leave the cursor where it was.
  Goto(7, 10);
  Push(UndoCellEdit, 3, 8, 0, 0, "64\r\n");
  UndoOne();
  EXPECT_EQ(grid().TextMatrix(3, 8), "64");
  EXPECT_EQ(At(3).Score[0][0][1], 64.0f);
  EXPECT_EQ(At(3).Score[0][0][0], 64.0f);
  EXPECT_TRUE(IsNoScore(At(7).Score[0][0][2]));
  EXPECT_EQ(grid().Row(), 7);
  EXPECT_EQ(grid().Col(), 10);
  EXPECT_EQ(sheet().Modified, 1);

  // A cell edit holds a single cell, so a TAB belongs to the text here, whereas in a cell range it
  // separates columns.
  Push(UndoCellEdit, 4, 4, 0, 0, "a\tb, c\r\n");  // a name holding a TAB and a comma
  UndoOne();
  EXPECT_EQ(At(4).Simei, "a\tb, c");
}

TEST_F(UndoTest, CommittedWeightAndNameComeBack) {
  At(2).Score[0][0][1] = 10;
  Calc(*app);
  Push(UndoCellEdit, 0, 8, 0, 0, " 3\r\n");
  UndoOne();
  EXPECT_EQ(sheet().Disp.ColWeight[ColItem(0, 0, 1)], 3.0f);
  // The total is recalculated with the weight that came back: 10 times 3 is 30.
  EXPECT_EQ(At(2).Score[0][0][0], 30.0f);
  Push(UndoCellEdit, 1, 8, 0, 0, "  点数 \r\n");
  UndoOne();
  EXPECT_EQ(sheet().Disp.ColName[ColItem(0, 0, 1)], "点数");
}

TEST_F(UndoTest, UndoOfATypedNewRowKeepsItAStudentRow) {
  // Grid row 12 is the first row below the ten students, so typing a name there creates the
  // eleventh. Undo clears the text but keeps the row and its record.
  Enter(12, 4, "Kato");
  ASSERT_EQ(sheet().RowIdx[0], 11);
  Undo(*app);
  EXPECT_EQ(grid().TextMatrix(12, 4), "");
  EXPECT_EQ(sheet().RowIdx[0], 11);
  EXPECT_NE(sheet().RowIdx[11], 0);
}

// A deleted row's line as the row deletion records it.
std::string DeletedRowLine(const StudentRec& st) {
  // The field order is the contract with the replay, which can tell fields apart only by position:
  // class, sex, number and name come first, then marks, evaluations and grades.
  std::string out =
      ui::IntText(st.Kumi) + "\t" + ui::IntText(st.Seibetu) + "\t" + ui::IntText(st.Bangou) + "\t" + st.Simei;
  // Index 0 of a viewpoint is its total, so the totals are written along with the item marks.
  for (const auto& term : st.Score)
    for (const auto& vp : term)
      for (float score : vp) out += "\t" + ui::FloatText(score);
  // Four fields for each viewpoint, value before text, Kojin before Kanten, with the viewpoints
  // running inside the terms.
  for (int t = 0; t < kTerms; ++t)
    for (int v = 0; v < kViewpoints; ++v)
      out += "\t" + ui::FloatText(st.KojinValue[t][v]) + "\t" + st.KojinText[t][v] + "\t" +
             ui::FloatText(st.KantenValue[t][v]) + "\t" + st.KantenText[t][v];
  for (const auto& grade : st.Hyoutei) out += "\t" + grade;
  return out + "\r\n";
}

TEST_F(UndoTest, DeletedRowsReturnWithEverythingTheyHeld) {
  for (int slot = 3; slot <= 5; ++slot) {
    StudentRec& st = sheet().Student[slot];
    st.Score[0][0][1] = static_cast<float>(slot * 10);
    // A mark far from the first term and viewpoint, so that a slip in the field count anywhere
    // before it shows up.
    st.Score[2][4][16] = 7.5f;
    st.KojinValue[1][2] = 3;
    st.KojinText[1][2] = "○";
    st.KantenValue[0][1] = 2.5f;
    st.KantenText[0][1] = "Ａ";
    st.Hyoutei = {"5", "4", ""};
  }
  std::string payload;
  // The payload has to be built before KRVClear empties the records it is taken from.
  for (int slot = 3; slot <= 5; ++slot) payload += DeletedRowLine(sheet().Student[slot]);
  // The deletion of grid rows 4..6.
  for (int slot = 3; slot <= 5; ++slot) KRVClear(sheet(), slot);
  // Closes the gap of three: position 3 takes slot 6 and position 7 takes slot 10. Positions 8 to
  // 10 are then emptied and the count falls to 7.
  for (int p = 3; p <= 7; ++p) sheet().RowIdx[p] = sheet().RowIdx[p + 3];
  for (int p = 8; p <= 10; ++p) sheet().RowIdx[p] = 0;
  sheet().RowIdx[0] = 7;
  DispData(*app, DispMode::AllColumns);

  Push(UndoRowDelete, 4, 6, 0, 0, payload);
  UndoOne();
  EXPECT_EQ(sheet().RowIdx[0], 10);
  for (int r = 4; r <= 6; ++r) {
    const StudentRec& st = At(r);
    // The student in grid row r was number r - 1, so row 4 expects 生徒3 with a mark of 30.
    const int n = r - 1;
    EXPECT_EQ(st.InUse, 1);
    EXPECT_EQ(st.Simei, "生徒" + std::to_string(n));
    EXPECT_EQ(st.Bangou, n);
    EXPECT_EQ(st.Score[0][0][1], n * 10.0f);
    EXPECT_TRUE(IsNoScore(st.Score[0][0][2]));
    EXPECT_EQ(st.Score[2][4][16], 7.5f);
    EXPECT_EQ(st.KojinText[1][2], "○");
    EXPECT_EQ(st.KantenValue[0][1], 2.5f);
    EXPECT_EQ(st.KantenText[0][1], "Ａ");
    EXPECT_EQ(st.Hyoutei[1], "4");
    EXPECT_EQ(st.Score[0][0][0], n * 10.0f);  // recomputed
    // The deletion line has no field for the memo, so it comes back empty.
    EXPECT_EQ(st.Memo, "");
    EXPECT_EQ(grid().TextMatrix(r, 4), "生徒" + std::to_string(n));
  }
  for (int r = 7; r <= 11; ++r) EXPECT_EQ(At(r).Simei, "生徒" + std::to_string(r - 1));
  EXPECT_EQ(sheet().Modified, 1);
}

TEST_F(UndoTest, InsertedRowsGoAwayWithTheRecordTypedIntoThem) {
  // Rows 4..5 were inserted empty; then a name was typed into row 4 and that
  // entry undone, which keeps its record.
  for (int p = 12; p >= 5; --p) sheet().RowIdx[p] = sheet().RowIdx[p - 2];
  sheet().RowIdx[3] = sheet().RowIdx[4] = 0;
  sheet().RowIdx[0] = 12;
  DispData(*app, DispMode::AllColumns);
  // Pushed before the name is typed, so the entry's own record lies on top and is undone first.
  Push(UndoRowInsert, 4, 5, 0, 0, "");
  Enter(4, 4, "Kato");
  const int slot = sheet().RowIdx[3];
  // Slots 1 to 10 are taken, so the typed row must have been given a new one.
  ASSERT_GT(slot, 10);
  Undo(*app);
  ASSERT_EQ(sheet().Student[slot].InUse, 1);

  UndoOne();
  // Removing the row must also release its record, otherwise the slot would stay in use with no
  // row showing it.
  EXPECT_EQ(sheet().Student[slot].InUse, 0);
  EXPECT_EQ(sheet().RowIdx[0], 10);
  for (int p = 1; p <= 10; ++p) EXPECT_EQ(sheet().RowIdx[p], p);
  EXPECT_EQ(sheet().RowIdx[11], 0);
  EXPECT_EQ(grid().TextMatrix(12, 4), "");
  EXPECT_EQ(grid().TextMatrix(13, 4), "");
  EXPECT_EQ(grid().TextMatrix(11, 4), "生徒10");
}

// The 13 settings of an item column, each followed by a TAB.
std::string SettingsFields(const std::string& name, int width) {
  // The width is the fourth field and the background colour, 255, the eighth. No CR LF follows, so
  // the settings of several items and then the mark lines can be strung together directly.
  std::string out;
  for (const std::string& f :
       {std::string(" 1"), name, std::string(" 9"), " " + std::to_string(width), std::string(" 0"), std::string(" 0"),
        std::string(" 0"), std::string(" 255"), std::string("ＭＳ 明朝"), std::string(" 10"), std::string(" 0"),
        std::string(" 0"), std::string(" 0")})
    out += f + "\t";
  return out;
}

class ItemUndoTest : public UndoTest {
 protected:
  // Items 1..n of term 1, viewpoint 1: marks 10, 20, ... and names i1, i2, ...
  void Items(std::initializer_list<int> marks) {
    int i = 1;
    for (int mark : marks) {
      const int d = ColItem(0, 0, i);
      sheet().Disp.ColName[d] = "i" + std::to_string(mark / 10);
      // Adding the display position gives each student a different mark: mark 20 becomes 21 for
      // the first and 30 for the tenth. A mark of 0 stands for an empty item.
      for (int p = 1; p <= 10; ++p) At(p + 1).Score[0][0][i] = mark == 0 ? NoScore : static_cast<float>(mark + p);
      ++i;
    }
    sheet().Disp.KantenNum[0][0] = static_cast<int16_t>(marks.size());
    // The item count must be set before SetItem lays out the columns, and the display comes last
    // so that it shows the new layout and totals.
    SetItem(*app);
    Calc(*app);
    DispData(*app, DispMode::AllColumns);
  }
  void ExpectItems(std::initializer_list<int> marks) {
    EXPECT_EQ(sheet().Disp.KantenNum[0][0], static_cast<int16_t>(marks.size()));
    int i = 1;
    for (int mark : marks) {
      if (mark == 0) {
        EXPECT_TRUE(IsNoScore(At(2).Score[0][0][i])) << "item " << i;
      } else {
        EXPECT_EQ(sheet().Disp.ColName[ColItem(0, 0, i)], "i" + std::to_string(mark / 10)) << "item " << i;
        // Only the first student is checked, whose marks are the item's mark plus 1.
        EXPECT_EQ(At(2).Score[0][0][i], static_cast<float>(mark + 1)) << "item " << i;
      }
      ++i;
    }
  }
  // The marks lines of a deletion record: slot, then the deleted marks.
  std::string MarkLines(std::initializer_list<int> marks) {
    std::string out;
    for (int p = 1; p <= 10; ++p) {
      // Each line begins with the record slot, followed by one mark for each deleted item.
      out += ui::IntText(sheet().RowIdx[p]);
      for (int mark : marks) out += "\t" + ui::GeneralText(static_cast<float>(mark + p));
      out += "\r\n";
    }
    return out;
  }
};

TEST_F(ItemUndoTest, DeletedMiddleItemsReturnWithSettingsAndMarks) {
  Items({10, 40, 50});  // items 2..3 of five were deleted
  // The third number is the first deleted item and the fourth how many there were. Items 40 and 50
  // now stand at 2 and 3 and must move up to 4 and 5 to make room.
  Push(UndoItemDelete, 0, 0, 2, 2, SettingsFields("i2", 700) + SettingsFields("i3", 800) + MarkLines({20, 30}));
  UndoOne();
  ExpectItems({10, 20, 30, 40, 50});
  EXPECT_EQ(sheet().Disp.ColWid[ColItem(0, 0, 2)], 700);
  EXPECT_EQ(sheet().Disp.ColWid[ColItem(0, 0, 3)], 800);
  EXPECT_EQ(sheet().Colors.ColBackColor[ColItem(0, 0, 3)], 255u);
  // The total of the first student covers the returned items as well as the ones that stayed, 155
  // in all.
  EXPECT_EQ(At(2).Score[0][0][0], 11.0f + 21 + 31 + 41 + 51);
  EXPECT_EQ(grid().TextMatrix(1, GridColOf(ColItem(0, 0, 5))), "i5");
  EXPECT_EQ(sheet().Modified, 1);
}

TEST_F(ItemUndoTest, DeletedLastItemsReturnAtTheEnd) {
  Items({10, 20, 30});
  // Item 4 is one past the three that are left, so the items are appended and nothing has to move.
  Push(UndoItemDelete, 0, 0, 4, 2, SettingsFields("i4", 600) + SettingsFields("i5", 600) + MarkLines({40, 50}));
  UndoOne();
  ExpectItems({10, 20, 30, 40, 50});
}

TEST_F(ItemUndoTest, AMarkShownEmptyReturnsEmpty) {
  Items({10});
  std::string lines;
  // The field after the slot is empty, which must come back as NoScore and not as a mark of 0.
  for (int p = 1; p <= 10; ++p) lines += ui::IntText(sheet().RowIdx[p]) + "\t\r\n";
  Push(UndoItemDelete, 0, 0, 2, 1, SettingsFields("i2", 600) + lines);
  UndoOne();
  EXPECT_EQ(sheet().Disp.KantenNum[0][0], 2);
  EXPECT_TRUE(IsNoScore(At(2).Score[0][0][2]));
}

TEST_F(ItemUndoTest, InsertedItemsGoAwayAndTheLastOnesStartFresh) {
  Items({10, 20, 0, 0, 30, 40, 50});  // two items were inserted before item 3
  // A width other than the default, so that the reset of the vacated last item can be seen.
  sheet().Disp.ColWid[ColItem(0, 0, 7)] = 900;
  // Takes out items 3 and 4 of seven. The marks 30, 40 and 50 slide from 5 to 7 down to 3 to 5,
  // and items 6 and 7 return to default settings without marks.
  Push(UndoItemInsert, 0, 0, 3, 2, "");
  UndoOne();
  ExpectItems({10, 20, 30, 40, 50});
  for (int i = 6; i <= 7; ++i) {
    const int d = ColItem(0, 0, i);
    EXPECT_TRUE(IsNoScore(At(2).Score[0][0][i]));
    EXPECT_EQ(sheet().Disp.ColName[d], "");
    EXPECT_EQ(sheet().Disp.ColWeight[d], 1.0f);
    EXPECT_EQ(sheet().Disp.ColWid[d], 600);
    EXPECT_EQ(sheet().Fonts.ColFontName[d], sheet().Fonts.DefFontName);
  }
  EXPECT_EQ(sheet().Modified, 1);
}

TEST_F(UndoTest, ViewToggleIsInvertedAgain) {
  auto& m = app->frmMain;
  // A view record has no payload: the first number gives the term, counted from 1, the second the
  // viewpoint, and the replay flips the check mark.
  Push(UndoView, 1, 2, 0, 0, "");  // 創意 of term 1 had been switched off
  UndoOne();
  EXPECT_TRUE(m.mnuView1s.Checked.get());
  EXPECT_EQ(GridColOf(ColItem(0, 1, 1)), GridColOf(ColSubtotal(0, 1)) + 1);

  // Sets the state that the toggle would have left. The third number, 1, says that the term was
  // switched along with the viewpoint, so both check marks must go off.
  m.mnuView2.Checked = true;
  m.mnuView2g.Checked = true;
  SetItem(*app);
  Push(UndoView, 2, 3, 1, 0, "");  // switched on together with its term
  UndoOne();
  EXPECT_FALSE(m.mnuView2.Checked.get());
  EXPECT_FALSE(m.mnuView2g.Checked.get());

  // A 4 in the first number means the memo column, which reappears as the last column of the map.
  Push(UndoView, 4, 0, 0, 0, "");
  UndoOne();
  EXPECT_TRUE(m.mnuViewMemo.Checked.get());
  EXPECT_EQ(sheet().ColMap[sheet().ColCount - 1], ColMemo);
  EXPECT_EQ(sheet().Modified, 1);
}

TEST_F(UndoTest, ColumnAttributesReturnThroughTheColumnMap) {
  // The records name grid columns while the settings are stored by column id, so the ids are
  // looked up in ColMap.
  const int d8 = sheet().ColMap[8], d9 = sheet().ColMap[9];
  Push(UndoAlign, 0, 0, 8, 9, Line({" 1", " 7"}));
  UndoOne();
  EXPECT_EQ(sheet().Disp.ColAlign[d8], 1);
  EXPECT_EQ(sheet().Disp.ColAlign[d9], 7);
  EXPECT_EQ(grid().ColAlignment(9), 7);

  Push(UndoColWidth, 0, 0, 8, 9, Line({" 700", " 0"}));
  UndoOne();
  EXPECT_EQ(sheet().Disp.ColWid[d8], 700);
  EXPECT_EQ(grid().ColWidth(8), 700);
  EXPECT_EQ(grid().ColWidth(9), 0);

  At(2).Score[0][0][1] = 72.46f;
  DispData(*app, DispMode::AllColumns);
  // Format 20 shows one decimal, so 72.46 appears as 72.5 once the column is redisplayed.
  Push(UndoNumFormat, 0, 0, 8, 9, Line({" 20", " 0"}));
  UndoOne();
  EXPECT_EQ(sheet().Disp.ColNumFmt[d8], 20);
  EXPECT_EQ(grid().TextMatrix(2, 8), "72.5");

  Push(UndoColLock, 0, 0, 8, 9, Line({" 1", " 0"}));
  UndoOne();
  EXPECT_EQ(sheet().Disp.ColLocked[d8], 1);
  EXPECT_EQ(sheet().Disp.ColLocked[d9], 0);
  EXPECT_EQ(sheet().Modified, 1);
}

TEST_F(UndoTest, RowHeightsReturnToTheGrid) {
  Push(UndoRowHeight, 2, 4, 0, 0, Line({" 300", " 400", " 500"}));
  UndoOne();
  EXPECT_EQ(grid().RowHeight(2), 300);
  EXPECT_EQ(grid().RowHeight(3), 400);
  EXPECT_EQ(grid().RowHeight(4), 500);
  // Row 5 lies just past the recorded range and must keep the default height.
  EXPECT_EQ(grid().RowHeight(5), grid().DefaultRowHeight());
}

TEST_F(UndoTest, ColumnFontsReturn) {
  const int d8 = sheet().ColMap[8], d9 = sheet().ColMap[9];
  // A 1 in the first number selects single columns, with one line for each: name, size, bold,
  // italic and underline, where -1 means on.
  Push(UndoFont, 1, 0, 8, 9,
       Line({"ＭＳ ゴシック", " 12", "-1", " 0", " 0"}) + Line({"Arial", " 9", " 0", "-1", "-1"}));
  UndoOne();
  const auto& f = sheet().Fonts;
  EXPECT_EQ(f.ColFontName[d8], "ＭＳ ゴシック");
  EXPECT_EQ(f.ColFontSize[d8], 12.0f);
  EXPECT_EQ(f.ColFontBold[d8], -1);
  EXPECT_EQ(f.ColFontItalic[d9], -1);
  EXPECT_EQ(f.ColFontUnderline[d9], -1);
  EXPECT_TRUE(grid().CellFont(2, 8).bold);
}

TEST_F(UndoTest, SheetFontReturnsForEveryColumn) {
  // A 0 in the first number means the whole sheet: the default font comes first, then one line for
  // each column id from 1. Id 0 is not in the record, so its font name stays as it was.
  std::string payload = Line({"ＭＳ ゴシック", " 11", " 0", " 0", " 0"});
  for (int d = 1; d < kColumnIds; ++d)
    payload += Line({"F" + std::to_string(d), " 9", d == 333 ? "-1" : " 0", " 0", " 0"});
  Push(UndoFont, 0, 0, 0, 0, payload);
  UndoOne();
  const auto& f = sheet().Fonts;
  EXPECT_EQ(f.DefFontName, "ＭＳ ゴシック");
  EXPECT_EQ(f.DefFontSize, 11.0f);
  EXPECT_EQ(f.ColFontName[1], "F1");
  EXPECT_EQ(f.ColFontName[333], "F333");
  EXPECT_EQ(f.ColFontBold[333], -1);
  EXPECT_EQ(f.ColFontName[0], "ＭＳ 明朝");
}

TEST_F(UndoTest, ColoursReturn) {
  const int d8 = sheet().ColMap[8], d9 = sheet().ColMap[9];
  // The first number picks the colours: 1 for the foreground, 2 for the background and 0 for both.
  // The fields are TAB-terminated without a CR LF.
  Push(UndoColor, 1, 0, 8, 9, " 255\t 65280\t");
  UndoOne();
  EXPECT_EQ(sheet().Colors.ColForeColor[d8], 255u);
  EXPECT_EQ(sheet().Colors.ColForeColor[d9], 65280u);
  // As an unsigned 32-bit value this is 0x80000005, so the sign must survive the conversion into
  // the colour field.
  Push(UndoColor, 2, 0, 8, 8, "-2147483643\t");  // a system colour written signed
  UndoOne();
  EXPECT_EQ(sheet().Colors.ColBackColor[d8], ui::kSysWindow);

  std::string all;
  // With both colours recorded, each id contributes a pair, foreground first: id 333 gives 333 and
  // 1333.
  for (int d = 1; d < kColumnIds; ++d) all += ui::IntText(d) + "\t" + ui::IntText(1000 + d) + "\t";
  Push(UndoColor, 0, 0, 0, 0, all);
  UndoOne();
  EXPECT_EQ(sheet().Colors.ColForeColor[1], 1u);
  EXPECT_EQ(sheet().Colors.ColBackColor[333], 1333u);
}

TEST_F(UndoTest, SortOrderReturnsExactly) {
  std::string order;
  for (int p = 1; p <= 10; ++p) order += (p > 1 ? "\t" : "") + ui::IntText(p);
  for (int p = 1; p <= 10; ++p) sheet().RowIdx[p] = static_cast<int16_t>(11 - p);
  DispData(*app, DispMode::AllColumns);
  Push(UndoSort, 1, 0, 0, 0, order + "\r\n");
  UndoOne();
  for (int p = 1; p <= 10; ++p) EXPECT_EQ(sheet().RowIdx[p], p);
  EXPECT_EQ(grid().TextMatrix(2, 4), "生徒1");
  EXPECT_EQ(sheet().Modified, 1);

  // An order that would show one student twice and lose another is refused.
  sheet().Modified = 0;
  // Slot 1 appears twice and slot 2 is missing. The record still leaves the stack, but the order
  // and Modified stay as they are.
  Push(UndoSort, 1, 0, 0, 0, Line({"1", "1", "3", "4", "5", "6", "7", "8", "9", "10"}));
  UndoOne();
  EXPECT_EQ(sheet().RowIdx[2], 2);
  EXPECT_EQ(sheet().Modified, 0);
}

TEST_F(UndoTest, GradesReturnForTheirTerm) {
  std::string payload;
  // One grade for each display position, and the first number of the record is the term counted
  // from 0. Position 1 gets 2, position 4 gets 5 and position 5 gets 1.
  for (int p = 1; p <= 10; ++p) payload += std::to_string(p % 5 + 1) + "\t";
  Push(UndoHyoutei, 1, 0, 0, 0, payload);
  UndoOne();
  for (int p = 1; p <= 10; ++p) EXPECT_EQ(At(p + 1).Hyoutei[1], std::to_string(p % 5 + 1));
  EXPECT_EQ(At(2).Hyoutei[0], "");
}

TEST_F(UndoTest, EvaluationTextsReturnIntoTheFieldTheRunReplaced) {
  std::string payload;
  for (int p = 1; p <= 10; ++p)
    for (int v = 0; v < 4; ++v) payload += (v == 0 ? "Ａ" : "Ｂ") + std::string("\t");
  Push(UndoKanten, 2, kUndoKantenSymbols, 0, 0, payload);
  UndoOne();
  EXPECT_EQ(At(11).KantenText[2][0], "Ａ");
  EXPECT_EQ(At(11).KantenText[2][3], "Ｂ");
  EXPECT_EQ(At(11).KojinText[2][0], "");

  // The second number chooses the target field. Replaying the same payload for term 0 must fill
  // KojinText and leave KantenText of that term empty.
  Push(UndoKanten, 0, kUndoKojinMarks, 0, 0, payload);
  UndoOne();
  EXPECT_EQ(At(5).KojinText[0][0], "Ａ");
  EXPECT_EQ(At(5).KantenText[0][0], "");
}

TEST_F(UndoTest, TermLockReturnsForThatTermOnly) {
  std::string payload;
  for (int i = 0; i < 108; ++i) payload += " 1\t";
  Push(UndoTermLock, 0, 0, 2, 0, payload);
  UndoOne();
  // The 108 fields cover column ids 221 to 328, the block of term index 2. Every other id is
  // checked too, so a lock spilling over either edge would be noticed.
  for (int d = 0; d < kColumnIds; ++d) EXPECT_EQ(sheet().Disp.ColLocked[d], d >= 221 && d <= 328 ? 1 : 0) << d;
  EXPECT_EQ(sheet().Modified, 1);
}

TEST_F(UndoTest, EditUndoMenuItemRunsTheReplay) {
  Push(UndoCellEdit, 3, 8, 0, 0, "9\r\n");
  // Goes through the menu item instead of calling Undo, so it depends on the item being connected
  // to the replay.
  app->frmMain.mnuEditUndo.Click();
  EXPECT_EQ(grid().TextMatrix(3, 8), "9");
}

}  // namespace
}  // namespace krv::test
