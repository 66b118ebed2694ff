// A text box's selection replaced as typing replaces it, by characters.
#include <gtest/gtest.h>

#include "ui/controls.h"

namespace ui {
namespace {

// Positions and lengths count characters, not bytes: "山田" is 2 long although it takes six bytes in
// UTF-8. The caret ends up behind the inserted text.
struct ReplaceCase {
  const char* name;
  const char* text;
  int selStart, selLength;
  const char* inserted;
  const char* textAfter;
  int caretAfter;
};

// Makes GoogleTest show a failing case by its name instead of as raw bytes.
void PrintTo(const ReplaceCase& c, std::ostream* os) { *os << c.name; }

class ReplaceSelTest : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplaceSelTest, ReplacesTheSelectedCharacters) {
  const ReplaceCase& c = GetParam();
  TextBox box;
  box.Text = c.text;
  box.SelStart = c.selStart;
  box.SelLength = c.selLength;
  box.ReplaceSel(c.inserted);
  EXPECT_EQ(box.Text.get(), c.textAfter);
  EXPECT_EQ(box.SelStart.get(), c.caretAfter);
  EXPECT_EQ(box.SelLength.get(), 0);
}

// In the last case the start 9 is drawn back to the end of "85", which is 2, so "1" is appended
// and the caret stands at 2 + 1 = 3.
INSTANTIATE_TEST_SUITE_P(Cases, ReplaceSelTest,
                         ::testing::Values(ReplaceCase{"IntoAnEmptyBox", "", 0, 0, "x", "x", 1},
                                           ReplaceCase{"AtTheEnd", "山田", 2, 0, "太郎", "山田太郎", 4},
                                           ReplaceCase{"TwoCharactersByTwo", "山田花子", 2, 2, "太郎", "山田太郎", 4},
                                           ReplaceCase{"DeletesBySelectingOne", "85", 0, 1, "", "5", 0},
                                           ReplaceCase{"AStartPastTheEndAppends", "85", 9, 0, "1", "851", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// A view that shows the box takes the replacement over.
TEST(ReplaceSelTest, AViewThatShowsTheBoxDoesIt) {
  TextBox box;
  std::string seen;
  bool step = false;
  // Returning true tells the box that the replacement has been dealt with.
  box.onReplaceSel = [&](const std::string& text, bool ownUndoStep) {
    seen = text;
    step = ownUndoStep;
    return true;
  };
  box.ReplaceSel("80", true);
  EXPECT_EQ(seen, "80");
  EXPECT_TRUE(step);
  // The box leaves its own Text alone once the callback has accepted the replacement; otherwise it
  // would read "80" here.
  EXPECT_EQ(box.Text.get(), "");
}

}  // namespace
}  // namespace ui
