// The real window typed into: keys go to whichever widget has the focus, as
// on the keyboard, and must reach the records, the totals and the cells.
#include "qt/qt_fixture.h"
#include "sheet/view_menu.h"

namespace krv::qt {
namespace {

using TypingE2E = WindowTest;

TEST_F(TypingE2E, ANameMarksAndAWeightReachTheRecordsAndTotals) {
  mnuView1_Click(*app);
  mnuView1i_Click(*app);
  auto& g = app->frmMain.Grid1;
  const Sheet& s = app->s;
  int item1 = -1;
  for (int c = 0; c < s.ColCount; ++c)
    if (s.ColMap[c] == ColItem(0, 0, 1)) item1 = c;
  ASSERT_GT(item1, 0);

  goTo(2, 4);
  type("sato");
  key(Qt::Key_Return);
  ASSERT_EQ(s.RowIdx[0], 1);
  const StudentRec& rec = s.Student[s.RowIdx[1]];
  EXPECT_EQ(rec.Simei, "sato");
  EXPECT_EQ(rec.Kumi, 1);
  EXPECT_EQ(rec.Bangou, 1);

  goTo(2, item1);
  type("80");
  key(Qt::Key_Tab);
  type("7");
  key(Qt::Key_Tab);
  type("5");
  key(Qt::Key_Return);
  EXPECT_EQ(rec.Score[0][0][1], 80.0f);
  EXPECT_EQ(rec.Score[0][0][3], 5.0f);
  EXPECT_EQ(rec.Score[0][0][0], 92.0f);  // the viewpoint subtotal follows
  EXPECT_EQ(g.TextMatrix(2, item1 + 1), "7");

  goTo(0, item1);  // the weights row
  type("2");
  key(Qt::Key_Return);
  EXPECT_EQ(s.Disp.ColWeight[ColItem(0, 0, 1)], 2.0f);
  EXPECT_EQ(rec.Score[0][0][0], 172.0f);

  // Ctrl+Z takes the weight back.
  key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(g.TextMatrix(0, item1), "1");
  EXPECT_EQ(s.Disp.ColWeight[ColItem(0, 0, 1)], 1.0f);
  EXPECT_EQ(rec.Score[0][0][0], 92.0f);
}

}  // namespace
}  // namespace krv::qt

namespace krv::qt {
namespace {

// Characters with no key of their own (a layout or tool typing kanji
// directly) arrive with key code 0 and must still reach the entry.
TEST_F(TypingE2E, CharactersWithoutAKeyCodeAreTyped) {
  goTo(2, 4);
  for (const QString& c : {QString("田"), QString("中"), QString("花")}) key(0, Qt::NoModifier, c);
  key(Qt::Key_Return);
  ASSERT_EQ(app->s.RowIdx[0], 1);
  EXPECT_EQ(app->s.Student[app->s.RowIdx[1]].Simei, "田中花");
}

}  // namespace
}  // namespace krv::qt

namespace krv::qt {
namespace {

// The main keyboard's "-" and "." begin a mark as the keypad's do.
TEST_F(TypingE2E, MinusAndPointOfTheMainKeyboardBeginAMark) {
  mnuView1_Click(*app);
  mnuView1i_Click(*app);
  const Sheet& s = app->s;
  int item1 = -1;
  for (int c = 0; c < s.ColCount; ++c)
    if (s.ColMap[c] == ColItem(0, 0, 1)) item1 = c;
  ASSERT_GT(item1, 0);
  goTo(2, item1);
  key(Qt::Key_Minus, Qt::NoModifier, "-");
  type("5");
  key(Qt::Key_Tab, Qt::NoModifier, "\t");
  type(".5");
  key(Qt::Key_Return, Qt::NoModifier, "\r");
  const StudentRec& rec = s.Student[s.RowIdx[1]];
  EXPECT_EQ(rec.Score[0][0][1], -5.0f);
  EXPECT_EQ(rec.Score[0][0][2], 0.5f);
}

}  // namespace
}  // namespace krv::qt
