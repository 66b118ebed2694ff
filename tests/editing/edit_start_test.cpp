#include <string>
#include <vector>

#include "editing/commit.h"
#include "editing/undo_replay.h"
#include "editing_fixture.h"
#include "sheet/undo.h"

namespace krv::test {
namespace {

class EditStartTest : public EditingTest {
 protected:
  void SetUp() override {
    EditingTest::SetUp();
    AddStudents(5);
    // Roster rows begin at grid row 2, so row 3 is Student[2]; column 8 shows its Score[0][0][1].
    Goto(3, 8);
  }
  // Needs the focus in the input line as well as a mode, so it is false for an input method edit
  // that leaves the focus on the grid.
  bool Editing() { return focus.current == Focus::Input && editor().EditMode != 0; }
};

struct StartKeyCase {
  int vk, shift;
  const char* text;
  bool starts;
  const char* seed;
};

TEST_F(EditStartTest, WhichKeysStartATypedEdit) {
  const StartKeyCase cases[] = {
      {'7', 0, "7", true, "7"}, {'A', 1, "A", true, "A"}, {'A', 0, "a", true, "a"}, {ui::vk::Space, 0, " ", true, ""},
      {109, 0, "-", true, "-"}, {106, 0, "*", true, "*"}, {110, 0, ".", true, "."}, {'5', 1, "%", true, "%"},
      {189, 0, "-", true, "-"}, {190, 0, ".", true, "."}, {186, 0, ":", false, ""}, {'C', 2, "\x03", false, ""},
      {'F', 4, "f", false, ""}, {112, 0, "", false, ""},  {188, 0, ",", false, ""},
  };
  for (const StartKeyCase& c : cases) {
    Key(c.vk, c.shift, c.text);
    EXPECT_EQ(Editing(), c.starts) << "key " << c.vk << " shift " << c.shift;
    if (c.starts) {
      EXPECT_EQ(app->frmMain.txtInput.Text.get(), c.seed) << "key " << c.vk;
    }
    Key(ui::vk::Escape);
    ASSERT_EQ(focus.current, Focus::Grid);
    EXPECT_EQ(editor().EditMode, 0);
  }
  EXPECT_TRUE(sheet().UndoBuf[0].empty());
}

// The main keyboard's - and . keys start an edit with their character, so
// that a negative mark or a fraction keeps its sign or its point.
TEST_F(EditStartTest, MinusAndPointOfTheMainKeyboardBeginANumber) {
  const struct {
    int vk;
    const char* first;
    float stored;
  } cases[] = {{189, "-", -5.0f}, {190, ".", 0.5f}, {109, "-", -5.0f}, {110, ".", 0.5f}};
  for (const auto& c : cases) {
    Goto(3, 8);
    Key(c.vk, 0, c.first);
    Type("5");
    Key(ui::vk::Return);
    EXPECT_EQ(sheet().Student[2].Score[0][0][1], c.stored) << "key " << c.vk;
  }
}

TEST_F(EditStartTest, SpaceThenEnterWritesAnEmptyEntry) {
  sheet().Student[2].Score[0][0][1] = 40;
  DispData(*app, DispMode::AllColumns);
  Type(" ");
  EXPECT_EQ(app->frmMain.GText1.Text.get(), "");
  Key(ui::vk::Return);
  EXPECT_EQ(grid().TextMatrix(3, 8), "");
  EXPECT_TRUE(IsNoScore(sheet().Student[2].Score[0][0][1]));
}

TEST_F(EditStartTest, DoubleClickEditsTheCurrentCell) {
  grid().SetTextMatrix(3, 8, "55");
  app->frmMain.Grid1.events->DblClick();
  EXPECT_EQ(editor().EditMode, 2);
  EXPECT_EQ(app->frmMain.txtInput.Text.get(), "55");
  EXPECT_EQ(app->frmMain.txtInput.SelStart.get(), 2);
  EXPECT_EQ(app->frmMain.txtInput.SelLength.get(), 0);
}

TEST_F(EditStartTest, ClickOnTheOverlaySwitchesArrowsToTheCaret) {
  Type("8");
  focus.Move(Focus::Overlay);
  EXPECT_EQ(focus.current, Focus::Input);
  EXPECT_EQ(editor().EditMode, 2);
  EXPECT_EQ(app->frmMain.txtInput.Text.get(), "8");
  EXPECT_TRUE(app->frmMain.GText1.Visible.get());
  int key = ui::vk::Right;
  app->frmMain.txtInput.KeyDown(key, 0);
  EXPECT_EQ(key, ui::vk::Right);
  EXPECT_EQ(focus.current, Focus::Input);
}

// A click on another cell ends the edit as Enter would: the entry reaches its
// own cell (also when its first character was %, &, ' or (), the cursor does
// not move on its own, and the click then makes its cell current. In a locked
// column the message is shown and nothing is written.
TEST_F(EditStartTest, ClickingAnotherCellCommitsTheEntryFirst) {
  for (bool locked : {false, true}) {
    for (const char* first : {"8", "%", "&", "'", "("}) {
      const std::string what = std::string(first) + (locked ? " locked" : "");
      host.messages.clear();
      grid().SetTextMatrix(3, 4, "");
      sheet().Disp.ColLocked[sheet().ColMap[4]] = locked ? 1 : 0;
      Goto(3, 4);
      Key(first[0] >= '0' && first[0] <= '9' ? first[0] : '5', first[0] >= '0' && first[0] <= '9' ? 0 : 1, first);
      ASSERT_TRUE(Editing()) << what;
      focus.Move(Focus::Grid);  // the click gives the grid the focus
      EXPECT_EQ(grid().Row(), 3) << what;
      EXPECT_EQ(grid().Col(), 4) << what;
      Goto(4, 9);
      EXPECT_EQ(grid().TextMatrix(3, 4), locked ? "" : first) << what;
      EXPECT_EQ(host.MessageTexts(), locked ? std::vector<std::string>{kColumnLockedText} : std::vector<std::string>{})
          << what;
      EXPECT_FALSE(Editing()) << what;
      EXPECT_FALSE(app->frmMain.GText1.Visible.get()) << what;
    }
  }
}

TEST_F(EditStartTest, FocusPutIntoTheInputLineDirectlyGoesBack) {
  focus.Move(Focus::Input);
  EXPECT_EQ(focus.current, Focus::Grid);
  EXPECT_EQ(editor().EditMode, 0);
  EXPECT_FALSE(app->frmMain.GText1.Visible.get());
  // Second round with queued requests: Move itself still acts at once, but the handler's request
  // to return to the grid takes effect only in Pump.
  focus.deferred = true;
  focus.Move(Focus::Input);
  focus.Pump();
  EXPECT_EQ(focus.current, Focus::Grid);
  EXPECT_EQ(editor().EditMode, 0);
}

TEST_F(EditStartTest, InputMethodTextStartsAnEditWithAllOfIt) {
  Goto(3, 4);
  // A key that only feeds the input method (VK_PROCESSKEY) starts nothing.
  int key = ui::vk::ProcessKey;
  app->frmMain.Grid1.events->KeyDown(key, 0);
  EXPECT_FALSE(Editing());
  ImeCommit("加藤");
  EXPECT_TRUE(editor().IsEditing());
  EXPECT_EQ(focus.current, Focus::Grid) << "the grid keeps the focus while the input method works";
  EXPECT_EQ(app->frmMain.txtInput.Text.get(), "加藤");
  EXPECT_EQ(app->frmMain.txtInput.SelStart.get(), 2);
  EXPECT_EQ(app->frmMain.GText1.Text.get(), "加藤");
  ImeCommit("君");
  Key(ui::vk::Return);
  EXPECT_EQ(sheet().Student[2].Simei, "加藤君");
}

TEST_F(EditStartTest, CharactersTypedBeforeTheFocusArrivesAreKept) {
  focus.deferred = true;
  Type("85");  // both reach the grid before the input line has the focus
  focus.Pump();
  EXPECT_EQ(app->frmMain.txtInput.Text.get(), "85");
  Type("3");
  Key(ui::vk::Return);
  focus.Pump();
  EXPECT_EQ(grid().TextMatrix(3, 8), "853");
}

// A click on another cell before the input line has the focus commits what
// was typed so far, as a click during the edit does, then the clicked cell
// becomes current.
TEST_F(EditStartTest, AClickBeforeTheInputLineHasTheFocusCommitsTheEntry) {
  for (bool f2 : {false, true}) {
    SCOPED_TRACE(f2 ? "F2" : "typed");
    grid().SetTextMatrix(3, 8, "7");
    Goto(3, 8);
    focus.deferred = true;
    if (f2) Key(ui::vk::F2);
    Type("85");
    ASSERT_TRUE(editor().IsEditing());
    ASSERT_TRUE(grid().events->MousePressing(1));
    Goto(5, 8);
    grid().events->MouseDown(1, 0, 0, 0);
    grid().events->MouseUp(1, 0, 0, 0);
    focus.Pump();
    focus.deferred = false;
    EXPECT_EQ(grid().TextMatrix(3, 8), f2 ? "785" : "85");
    EXPECT_FALSE(editor().IsEditing());
    EXPECT_EQ(grid().Row(), 5);
    EXPECT_EQ(focus.current, Focus::Grid);
  }
}

TEST_F(EditStartTest, CharacterTypedRightAfterF2JoinsTheCellText) {
  grid().SetTextMatrix(3, 8, "7");
  focus.deferred = true;
  Key(ui::vk::F2);
  Type("5");
  focus.Pump();
  EXPECT_EQ(app->frmMain.txtInput.Text.get(), "75");
  EXPECT_EQ(editor().EditMode, 2);
}

TEST_F(EditStartTest, TheDeleteKeyOfAStartingEditIsTheEditsNotTheSheets) {
  int cleared = 0;
  app->frmMain.mnuEditDel.Click = [&] { ++cleared; };
  focus.deferred = true;
  Type("7");
  Key(ui::vk::Delete);  // still reaching the grid: the edit's, not the sheet's
  EXPECT_EQ(cleared, 0);
  focus.Pump();
  EXPECT_EQ(app->frmMain.txtInput.Text.get(), "7");
}

TEST_F(EditStartTest, OverlayLiesOverTheCurrentCellWithTheGridFont) {
  auto& m = app->frmMain;
  ui::Font gridFont;
  gridFont.name = "ＭＳ ゴシック";
  gridFont.size = 12;
  grid().SetGridFont(gridFont);
  // The column gets a font name unlike the grid's, so the font check below can tell which of the
  // two the overlay took.
  sheet().Fonts.ColFontName[ColItem(0, 0, 1)] = "ＭＳ 明朝";
  SetItem(*app);
  grid().SetLeft(0);
  grid().SetTop(1125);
  grid().SetFixedRows(2);
  grid().SetFixedCols(5);
  grid().SetRowHeight(3, 400);
  grid().SetTopRow(3);  // row 2 scrolled away
  Goto(4, 8);
  Type("1");
  // Columns 0 to 7 all lie left of the cell. Downward, only fixed rows 0 and 1 and row 3 with its
  // 400 count, since row 2 is scrolled out.
  int32_t left = 40;
  for (int c = 0; c < 8; ++c) left += grid().ColWidth(c);
  EXPECT_EQ(m.GText1.Top.get(), 1125 + 20 + grid().RowHeight(0) + grid().RowHeight(1) + 400);
  EXPECT_EQ(m.GText1.Left.get(), left);
  EXPECT_EQ(m.GText1.Width.get(), grid().ColWidth(8));
  EXPECT_EQ(m.GText1.Height.get(), grid().RowHeight(4));
  EXPECT_EQ(m.GText1.TextFont.get(), gridFont);
  EXPECT_TRUE(m.GText1.Visible.get());
}

TEST_F(EditStartTest, ToolbarFollowsTheCurrentColumn) {
  // Item 2 is shown in column 9 and column 8 stays plain, so the button must go on and then off
  // again.
  sheet().Fonts.ColFontBold[ColItem(0, 0, 2)] = 1;
  Goto(3, 9);
  EXPECT_TRUE(app->frmMain.ToolBar1.Button("Bold")->Value.get());
  Goto(3, 8);
  EXPECT_FALSE(app->frmMain.ToolBar1.Button("Bold")->Value.get());
}

}  // namespace
}  // namespace krv::test
