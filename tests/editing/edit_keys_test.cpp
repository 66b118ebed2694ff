/*
 * Checks which keys end an edit and which stay with the text, first by asking InputLineKeyAction
 * for both edit modes, then by sending events to txtInput through the fixture. The fixture tests
 * need a filled sheet, a selected cell and an F2 edit, in that order, before the input line gets a
 * key.
 */
#include "editing/edit_keys.h"

#include "editing_fixture.h"

namespace krv::test {
namespace {

constexpr int kBackSpace = 8, kHome = 36, kEnd = 35, kMenu = 93, kShift = 16;

TEST(InputLineKeys, OnlyTheSheetsKeysEndAnEdit) {
  using A = EditKeyAction;
  struct Case {
    int key;
    A typed, f2;  // in a typed edit (mode 1), in an F2 or double-click edit (mode 2)
  };
  // Only the four arrows differ between the modes: they commit a typed edit but move the caret in
  // mode 2.
  const Case cases[] = {
      {vk::Return, A::Commit, A::Commit},
      {vk::Separator, A::Commit, A::Commit},
      {vk::Tab, A::Commit, A::Commit},
      {vk::Escape, A::Discard, A::Discard},
      {vk::Left, A::Commit, A::Text},
      {vk::Right, A::Commit, A::Text},
      {vk::Up, A::Commit, A::Text},
      {vk::Down, A::Commit, A::Text},
      {kBackSpace, A::Text, A::Text},
      {vk::Delete, A::Text, A::Text},
      {kHome, A::Text, A::Text},
      {kEnd, A::Text, A::Text},
      {'A', A::Text, A::Text},
      {'C', A::Text, A::Text},
      {'V', A::Text, A::Text},
      {'X', A::Text, A::Text},
      {'Z', A::Text, A::Text},
      {kMenu, A::Text, A::Text},
      {kShift, A::Text, A::Text},
      {vk::F2, A::Text, A::Text},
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
  Key(vk::F2);
  for (int shift : {0, vk::kShift, vk::kCtrl, vk::kShift | vk::kCtrl}) {
    // The int{...} wrappers give the braced list one element type, without which the loop could
    // not deduce it.
    for (int key : {kBackSpace, int{vk::Delete}, kHome, kEnd, int{'A'}, int{'C'}, int{'V'}, int{'X'}, int{'Z'},
                    int{vk::Left}, int{vk::Right}}) {
      // KeyDown takes the code by reference and sets it to 0 to swallow the key, so each pass
      // needs a fresh copy; an unchanged code means the text box keeps the key.
      int code = key;
      app->frmMain.txtInput.KeyDown(code, shift);
      EXPECT_EQ(code, key) << "key " << key << " shift " << shift;
      EXPECT_EQ(focus.current, Focus::Input);
    }
  }
  Key(vk::Escape);
  EXPECT_EQ(focus.current, Focus::Grid);
}

TEST_F(EditKeysTest, ThePreeditShowsInTheOverlayAtTheCaret) {
  Goto(2, 4);
  Key(vk::F2);  // 生徒1
  // The caret counts characters, not UTF-8 bytes: 2 lies between 生徒 and 1, where the pre-edit must
  // appear.
  app->frmMain.txtInput.SelStart = 2;
  Compose("", "ふ");
  EXPECT_EQ(app->frmMain.GText1.Text.get(), "生徒ふ1");
  int enter = vk::Return;
  app->frmMain.txtInput.KeyDown(enter, 0);
  EXPECT_EQ(enter, vk::Return) << "an Enter during the composition is the input method's";
  EXPECT_EQ(focus.current, Focus::Input);
  // An empty pre-edit with nothing committed ends the composition, so the overlay shows the plain
  // text again and the next Return commits.
  Compose("", "");
  EXPECT_EQ(app->frmMain.GText1.Text.get(), "生徒1");
  Key(vk::Return);
  EXPECT_EQ(sheet().Student[1].Simei, "生徒1");
}

}  // namespace
}  // namespace krv::test
