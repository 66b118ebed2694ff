/*
 * Checks which keys end an edit and which stay with the text in the input line. The table test
 * asks InputLineKeyAction directly, while the fixture tests send keys to the real line and watch
 * the focus, the overlay and the stored name. The answer depends on the edit mode for the four
 * arrow keys alone.
 */
#include "editing/edit_keys.h"

#include "editing_fixture.h"

namespace krv::test {
namespace {

// These are virtual key codes. kShift is the Shift key itself, unlike ui::vk::kShift below, which
// is a flag in the shift state.
constexpr int kBackSpace = 8, kHome = 36, kEnd = 35, kMenu = 93, kShift = 16;

TEST(InputLineKeys, OnlyTheSheetsKeysEndAnEdit) {
  using A = EditKeyAction;
  struct Case {
    int key;
    A typed, f2;  // in a typed edit (mode 1), in an F2 or double-click edit (mode 2)
  };
  const Case cases[] = {
      {ui::vk::Return, A::Commit, A::Commit},
      {ui::vk::Separator, A::Commit, A::Commit},
      {ui::vk::Tab, A::Commit, A::Commit},
      {ui::vk::Escape, A::Discard, A::Discard},
      {ui::vk::Left, A::Commit, A::Text},
      {ui::vk::Right, A::Commit, A::Text},
      {ui::vk::Up, A::Commit, A::Text},
      {ui::vk::Down, A::Commit, A::Text},
      {kBackSpace, A::Text, A::Text},
      {ui::vk::Delete, A::Text, A::Text},
      {kHome, A::Text, A::Text},
      {kEnd, A::Text, A::Text},
      {'A', A::Text, A::Text},
      {'C', A::Text, A::Text},
      {'V', A::Text, A::Text},
      {'X', A::Text, A::Text},
      {'Z', A::Text, A::Text},
      {kMenu, A::Text, A::Text},
      {kShift, A::Text, A::Text},
      {ui::vk::F2, A::Text, A::Text},
      {'7', A::Text, A::Text},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InputLineKeyAction(c.key, 1), c.typed) << "key " << c.key << " in a typed edit";
    EXPECT_EQ(InputLineKeyAction(c.key, 2), c.f2) << "key " << c.key << " in an F2 edit";
  }
}

class EditKeysTest : public EditingTest {
 protected:
  void SetUp() override {
    EditingTest::SetUp();
    AddStudents(3);
  }
};

// The keys a text box owns stay in the input line, with any Shift state; the
// ending keys are swallowed there and hand the text over.
TEST_F(EditKeysTest, TextKeysStayInTheLineWhateverTheShiftState) {
  Goto(2, 4);
  Key(ui::vk::F2);
  for (int shift : {0, ui::vk::kShift, ui::vk::kCtrl, ui::vk::kShift | ui::vk::kCtrl}) {
    for (int key : {kBackSpace, int{ui::vk::Delete}, kHome, kEnd, int{'A'}, int{'C'}, int{'V'}, int{'X'}, int{'Z'},
                    int{ui::vk::Left}, int{ui::vk::Right}}) {
      // KeyDown may change the code it is given to swallow a key, so each call gets its own copy.
      // The arrows belong in this list only because F2 opened the edit in mode 2.
      int code = key;
      app->frmMain.txtInput.KeyDown(code, shift);
      EXPECT_EQ(code, key) << "key " << key << " shift " << shift;
      EXPECT_EQ(focus.current, Focus::Input);
    }
  }
  Key(ui::vk::Escape);
  EXPECT_EQ(focus.current, Focus::Grid);
}

TEST_F(EditKeysTest, ThePreeditShowsInTheOverlayAtTheCaret) {
  Goto(2, 4);
  Key(ui::vk::F2);  // 生徒1
  // Puts the caret between 生徒 and 1, where the overlay must insert the unfinished text.
  app->frmMain.txtInput.SelStart = 2;
  Compose("", "ふ");
  EXPECT_EQ(app->frmMain.GText1.Text.get(), "生徒ふ1");
  int enter = ui::vk::Return;
  app->frmMain.txtInput.KeyDown(enter, 0);
  EXPECT_EQ(enter, ui::vk::Return) << "an Enter during the composition is the input method's";
  EXPECT_EQ(focus.current, Focus::Input);
  // An empty composition ends the input method's hold on the keys, so the next Return commits. The
  // unfinished ふ was never part of the entry.
  Compose("", "");
  EXPECT_EQ(app->frmMain.GText1.Text.get(), "生徒1");
  Key(ui::vk::Return);
  EXPECT_EQ(sheet().Student[1].Simei, "生徒1");
}

}  // namespace
}  // namespace krv::test
