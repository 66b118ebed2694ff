/*
 * Checks the sheet's stored data: freeing and taking student slots, resetting through InitData,
 * saving and restoring settings, and the undo stack. Slots 1 to 600 hold students, slot 0 stands
 * for none, and RowIdx lists the slots in display order with their number in entry 0. Neither
 * KRVClear nor InitData adjusts RowIdx, so the caller has to keep it in step. Undo records are
 * single strings, built by UndoRecordText and split by ParseUndoRecord.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "sheet/app.h"
#include "sheet/init.h"
#include "sheet/sheet.h"
#include "sheet/undo.h"
#include "support/sheet_fixture.h"

namespace krv {
namespace {

class SheetModel : public test::SheetTest {
 protected:
  // Fills slots 1 to n and lists them in the same order; n must not exceed kMaxStudents. Marks,
  // totals, texts and row height get values that a reset has to remove.
  void addStudents(int n) {
    for (int i = 1; i <= n; ++i) {
      auto& rec = s.Student[i];
      rec.InUse = 1;
      rec.Kumi = 1;
      rec.Seibetu = 1;
      rec.Bangou = static_cast<int16_t>(i);
      rec.Simei = "生徒" + std::to_string(i);
      rec.Score[0][0][1] = 80;
      rec.Total[0] = 80;
      rec.Total[3] = 80;
      rec.Hyoutei[0] = "5";
      rec.KantenText[1][2] = "Ａ";
      rec.Memo = "memo" + std::to_string(i);
      rec.RowHeight = 300;
      s.RowIdx[i] = static_cast<int16_t>(i);
    }
    s.RowIdx[0] = static_cast<int16_t>(n);
  }
};

// Goes over the full array, index 0 of each viewpoint and items not in use included, so a single
// forgotten cell makes it false.
bool allScoresEmpty(const StudentRec& rec) {
  for (const auto& term : rec.Score)
    for (const auto& vp : term)
      for (float v : vp)
        if (!IsNoScore(v)) return false;
  return true;
}

TEST_F(SheetModel, NoScoreIsTheFloatMinusOneE30) {
  float v = -1e30f;
  EXPECT_TRUE(IsNoScore(v));
  uint32_t bits;
  // Copying the bytes gives the exact bit pattern, which a comparison of floats within a tolerance
  // would not pin down.
  std::memcpy(&bits, &NoScore, 4);
  EXPECT_EQ(bits, 0xF149F2CAu);
}

TEST_F(SheetModel, KRVClearOutsideTheSlotsDoesNothing) {
  addStudents(2);
  // Slot 0, one past the last slot and a negative number, none of which can belong to a student.
  for (int slot : {0, 601, -1}) KRVClear(s, slot);
  EXPECT_EQ(s.Student[1].InUse, 1);
  EXPECT_EQ(s.Student[0].InUse, 0);
}

TEST_F(SheetModel, AFreedSlotTakenAgainCarriesNothingOver) {
  addStudents(3);
  KRVClear(s, 2);
  EXPECT_EQ(s.Student[2].InUse, 0);
  EXPECT_TRUE(allScoresEmpty(s.Student[2]));
  EXPECT_EQ(s.RowIdx[2], 2);  // the caller closes the gap
  // Slots 4 to 600 are free as well, but the freed slot 2 is the one handed out.
  const int slot = TakeFreeSlot(s);
  ASSERT_EQ(slot, 2);
  const StudentRec& rec = s.Student[2];
  EXPECT_EQ(rec.InUse, 1);
  EXPECT_EQ(rec.Simei, "");
  EXPECT_EQ(rec.Memo, "");
  EXPECT_EQ(rec.RowHeight, 0);
  // Totals of a new student start at 0, whereas scores start at NoScore, because 0 is a possible
  // mark.
  EXPECT_EQ(rec.Total[3], 0);
  EXPECT_EQ(rec.KantenText[1][2], "");
  EXPECT_TRUE(allScoresEmpty(rec));
}

TEST_F(SheetModel, NoFreeSlotWhenAllSixHundredAreTaken) {
  for (int i = 1; i <= kMaxStudents; ++i) s.Student[i].InUse = 1;
  // 0 can mean that none is left, because slot 0 is never given to a student.
  EXPECT_EQ(TakeFreeSlot(s), 0);
}

TEST_F(SheetModel, InitDataNewRosterFreesEverySlot) {
  addStudents(3);
  // The number format and the header heights must survive the reset, while the names, widths and
  // colours checked below come from the defaults.
  s.Disp.ColNumFmt[9] = 1020;
  s.Disp.HeaderRowHeight = {300, 320};
  InitData(*app, 0);
  for (int i = 0; i <= kMaxStudents; ++i) {
    ASSERT_EQ(s.Student[i].InUse, 0);
    ASSERT_EQ(s.Student[i].Simei, "");
    ASSERT_TRUE(allScoresEmpty(s.Student[i]));
    ASSERT_EQ(s.Student[i].Total[0], 0);
  }
  // A freed slot keeps nothing of its student, memo included.
  EXPECT_EQ(s.Student[1].Memo, "");
  EXPECT_EQ(s.RowIdx[0], 3);  // the caller empties the display order
  EXPECT_EQ(s.Disp.ColNumFmt[9], 1020);
  EXPECT_EQ(s.Disp.HeaderRowHeight[1], 320);
  EXPECT_EQ(s.Head.MKantenNum, 4);
  EXPECT_EQ(s.Head.Kanten[0], "意欲");
  EXPECT_EQ(s.Head.Kanten[1], "思考");
  EXPECT_EQ(s.Disp.ColName[1], "組");
  EXPECT_EQ(s.Disp.ColName[5], "１評定");
  EXPECT_EQ(s.Disp.ColName[115], "２合計");
  EXPECT_EQ(s.Disp.ColName[222], "総合計");
  EXPECT_EQ(s.Disp.ColName[8], "意欲計");
  EXPECT_EQ(s.Disp.ColName[329], "備考");
  EXPECT_EQ(s.Disp.ColWid[4], 1200);
  EXPECT_EQ(s.Disp.ColWid[100], 600);
  EXPECT_EQ(s.Disp.ViewCheck[0][5], -1);
  EXPECT_EQ(s.Disp.ViewCheck[5][1], 500);
  EXPECT_EQ(s.Print.PrintMargin[2], 20);
  EXPECT_EQ(s.Colors.FixedBackColor, 0x8000000Fu);
  EXPECT_EQ(s.Fonts.ColFontName[200], "ＭＳ 明朝");
}

TEST_F(SheetModel, InitDataKeepingTheRosterEmptiesOnlyMarksAndResults) {
  addStudents(3);
  s.Head.StudentNum = 3;
  s.Head.BindFlag = 1;
  s.Head.BindName = "class.BND";
  s.Print.PrintMargin = {5, 6, 7, 8};
  // With 1 the roster, its memos, the binding and the margins stay; scores, grades and viewpoint
  // texts are emptied.
  InitData(*app, 1);
  const StudentRec& rec = s.Student[2];
  EXPECT_EQ(rec.InUse, 1);
  EXPECT_EQ(rec.Bangou, 2);
  EXPECT_EQ(rec.Simei, "生徒2");
  EXPECT_EQ(rec.Memo, "memo2");
  EXPECT_TRUE(allScoresEmpty(rec));
  EXPECT_EQ(rec.Hyoutei[0], "");
  EXPECT_EQ(rec.KantenText[1][2], "");
  EXPECT_EQ(s.Head.StudentNum, 3);
  EXPECT_EQ(s.Head.BindName, "class.BND");
  EXPECT_EQ(s.Print.PrintMargin[3], 8);
}

TEST_F(SheetModel, InitDataViewpointCountAndNames) {
  struct Case {
    int16_t before, after;
  } cases[] = {{0, 4}, {6, 4}, {2, 4}, {3, 3}, {5, 5}};
  // Counts of 3 and 5 are kept, while 0, 2 and 6 lie outside that range and become 4.
  for (auto c : cases) {
    s.Head.MKantenNum = c.before;
    InitData(*app, 0);
    EXPECT_EQ(s.Head.MKantenNum, c.after) << c.before;
  }
  // Empty names are filled from the defaults, and a name already given stays.
  s.Head.Kanten = {"", "", "", "", "言語"};
  InitData(*app, 0);
  EXPECT_EQ(s.Head.Kanten[3], "知識");
  EXPECT_EQ(s.Head.Kanten[4], "言語");
  // The name is stored with its blanks, but the column titles made from it are trimmed, so the
  // subtotal reads 関心計.
  s.Head.Kanten = {" 関心 ", "b", "c", "d", "e"};
  InitData(*app, 0);
  EXPECT_EQ(s.Head.Kanten[0], " 関心 ");
  EXPECT_EQ(s.Disp.ColName[ColSubtotal(0, 0)], "関心計");
  EXPECT_EQ(s.Disp.ColName[ColKojinText(2, 0)], "関心");
}

// At 1 the b items are shown and the k items hidden, at 0 the reverse. Menu and toolbar have to
// follow together.
TEST_F(SheetModel, InitDataShowsTheItemsOfTheEvaluationMode) {
  auto& m = app->frmMain;
  s.GHyouka() = 1.0f;
  InitData(*app, 0);
  EXPECT_TRUE(m.Toolbar2.Button("View1b")->Visible);
  EXPECT_TRUE(m.mnuView2b.Visible);
  EXPECT_FALSE(m.Toolbar2.Button("View2k")->Visible);
  EXPECT_FALSE(m.mnuView1k.Visible);
  s.GHyouka() = 0.0f;
  InitData(*app, 0);
  EXPECT_TRUE(m.mnuView1k.Visible);
  EXPECT_FALSE(m.mnuView1b.Visible);
}

TEST_F(SheetModel, InitDataEmptiesTheUndoStack) {
  // A record goes in first so that the menu item is enabled; otherwise finding it disabled later
  // would prove nothing.
  SetUndo(*app, UndoView, 1, 0, 0, 0, "");
  ASSERT_TRUE(app->frmMain.mnuEditUndo.Enabled);
  InitData(*app, 0);
  EXPECT_FALSE(app->frmMain.mnuEditUndo.Enabled);
  for (const auto& rec : s.UndoBuf) EXPECT_EQ(rec, "");
}

TEST_F(SheetModel, BackupDefaultRestoreRoundTrip) {
  InitData(*app, 0);
  s.Head.Title = "数学";
  s.Fonts.TitleFont = {"ＭＳ ゴシック", 16, -1, 0, -1};
  s.UserName = "田中";
  s.Head.MKantenNum = 5;
  s.Head.Kanten = {"a", "b", "c", "d", "e"};
  s.Disp.KantenNum[2][4] = 9;
  s.Head.ViewNumFix = -1;
  s.Head.ViewNum = 42;
  auto& g = app->frmMain.Grid1;
  g.SetCols(10);
  g.SetColWidth(1, 40000);  // wider than 16 bits of twips
  g.SetColWidth(2, 0);
  // The backup has to be taken before DefaultSettei overwrites the settings. The values set above
  // differ from the defaults, so each one found again must come from the restore.
  BackupSettei(*app);
  DefaultSettei(*app);
  EXPECT_EQ(s.Head.MKantenNum, 4);
  EXPECT_EQ(s.Head.Kanten[1], "創造");
  // The defaults name four viewpoints, so the fifth name is left as it was although the count
  // drops to 4.
  EXPECT_EQ(s.Head.Kanten[4], "e");
  EXPECT_EQ(g.ColWidth(1), 400);
  EXPECT_EQ(s.Fonts.TitleFont.Name, "ＭＳ Ｐゴシック");
  RestoreSettei(*app);
  EXPECT_EQ(s.Head.Title, "数学");
  EXPECT_EQ(s.Fonts.TitleFont.Size, 16);
  EXPECT_EQ(s.Fonts.TitleFont.Underline, -1);
  EXPECT_EQ(s.UserName, "田中");
  EXPECT_EQ(s.Head.MKantenNum, 5);
  EXPECT_EQ(s.Head.Kanten[4], "e");
  EXPECT_EQ(s.Disp.KantenNum[2][4], 9);
  EXPECT_EQ(g.ColWidth(1), 40000);
  EXPECT_EQ(g.ColWidth(2), 0);
  EXPECT_EQ(s.Head.ViewNumFix, -1);
  EXPECT_EQ(s.Head.ViewNum, 42);
}

// Each number takes a blank or a minus sign in front and a comma behind, so 0 and -1 are both two
// characters wide before the comma. The payload follows the fifth comma unchanged, and splitting
// stops there.
TEST(UndoRecord, TextOfTheSixFields) {
  struct Case {
    int16_t kind, a1, a2, a3, a4;
    const char* payload;
    const char* text;
  } cases[] = {
      {10, 1, 2, 1, 0, "", " 10, 1, 2, 1, 0,"},
      {6, 5, 7, 0, 0, "85\r\n", " 6, 5, 7, 0, 0,85\r\n"},
      {1, -3, 0, 0, -1, "a,b\tc\r\n", " 1,-3, 0, 0,-1,a,b\tc\r\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UndoRecordText(c.kind, c.a1, c.a2, c.a3, c.a4, c.payload), c.text);
    UndoRecord rec;
    ASSERT_TRUE(ParseUndoRecord(c.text, rec));
    EXPECT_EQ(rec.kind, c.kind);
    EXPECT_EQ(rec.a[1], c.a1);
    EXPECT_EQ(rec.a[4], c.a4);
    EXPECT_EQ(rec.payload, c.payload);  // commas in the payload stay in it
  }
  UndoRecord rec;
  // Too few numbers, or none, make the parser refuse the record instead of reading a part of it.
  EXPECT_FALSE(ParseUndoRecord(" 1, 2, 3", rec));
  EXPECT_FALSE(ParseUndoRecord("", rec));
}

TEST(UndoStack, HoldsTheTwentyOneNewest) {
  test::FakeHost host;
  auto app = std::make_unique<App>(host);
  for (int i = 1; i <= 21; ++i) SetUndo(*app, UndoCells, static_cast<int16_t>(i), 0, 0, 0, "");
  // The newest record goes to entry 0 and pushes the others down. After 21 records the first sits
  // in entry 20; the 22nd pushes it out, and the second takes that place.
  EXPECT_EQ(app->s.UndoBuf[20], UndoRecordText(UndoCells, 1, 0, 0, 0, ""));
  EXPECT_EQ(app->s.UndoBuf[0], UndoRecordText(UndoCells, 21, 0, 0, 0, ""));
  SetUndo(*app, UndoCells, 22, 0, 0, 0, "");
  EXPECT_EQ(app->s.UndoBuf[20], UndoRecordText(UndoCells, 2, 0, 0, 0, ""));
  EXPECT_TRUE(app->frmMain.mnuEditUndo.Enabled);
  ClearUndo(app->s);
  for (const auto& rec : app->s.UndoBuf) EXPECT_EQ(rec, "");
  EXPECT_TRUE(app->frmMain.mnuEditUndo.Enabled);  // the caller decides
}

}  // namespace
}  // namespace krv
