// The selection keys inside a cell edit of the real window give what they
// give in a plain text box: the caret, the anchor and the selected part, and
// the text that typing over the selection leaves, from either end of the text.
#include <QLineEdit>
#include <string>
#include <vector>

#include "qt/qt_fixture.h"

namespace krv::qt {
namespace {

struct K {
  int key;
  Qt::KeyboardModifiers mods;
};

constexpr auto kShift = Qt::ShiftModifier;
constexpr auto kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;
const K kHome{Qt::Key_Home, Qt::NoModifier};
const K kShiftLeft{Qt::Key_Left, kShift}, kShiftRight{Qt::Key_Right, kShift};
const K kShiftHome{Qt::Key_Home, kShift}, kShiftEnd{Qt::Key_End, kShift};
const K kWordLeft{Qt::Key_Left, kCtrlShift}, kWordRight{Qt::Key_Right, kCtrlShift};

struct SelectionCase {
  const char* name;
  std::vector<K> keys;  // after F2, which puts the caret at the end
};

void PrintTo(const SelectionCase& c, std::ostream* os) { *os << c.name; }

// What a box shows of its selection: caret, selection start, selected text.
struct Shown {
  int caret;
  int start;
  QString selected;
  bool operator==(const Shown&) const = default;
};

Shown ShownBy(const QLineEdit& e) {
  return {e.cursorPosition(), e.hasSelectedText() ? e.selectionStart() : e.cursorPosition(), e.selectedText()};
}

void PrintTo(const Shown& s, std::ostream* os) {
  *os << "caret " << s.caret << ", start " << s.start << ", \"" << s.selected.toStdString() << '"';
}

class EditSelectionE2E : public WindowTest, public ::testing::WithParamInterface<SelectionCase> {
 protected:
  QLineEdit* line(const char* name) { return window->findChild<QLineEdit*>(name); }
};

constexpr char kCellText[] = "ab cd 85";

TEST_P(EditSelectionE2E, ActsAsInAPlainTextBox) {
  const SelectionCase& c = GetParam();
  auto& g = app->frmMain.Grid1;
  goTo(2, 4);
  type(kCellText);
  key(Qt::Key_Return);
  goTo(2, 4);

  QLineEdit plain;
  plain.setText(kCellText);
  plain.setCursorPosition(plain.text().size());

  key(Qt::Key_F2);
  for (const K& k : c.keys) {
    QKeyEvent e(QEvent::KeyPress, k.key, k.mods);
    QApplication::sendEvent(&plain, &e);
    key(k.key, k.mods);
  }
  QLineEdit* input = line("txtInput");
  ASSERT_EQ(QApplication::focusWidget(), input);
  EXPECT_EQ(ShownBy(*input), ShownBy(plain));
  // The overlay shows the selection of the line.
  QLineEdit* overlay = line("GText1");
  EXPECT_EQ(overlay->selectedText().toStdString(), plain.selectedText().toStdString());

  // Typing replaces the selection, and the entry holds what the box holds.
  for (const char* typed : {"9", "0"}) {
    QKeyEvent e(QEvent::KeyPress, Qt::Key_0 + (typed[0] - '0'), Qt::NoModifier, typed);
    QApplication::sendEvent(&plain, &e);
    type(typed);
  }
  EXPECT_EQ(overlay->text().toStdString(), plain.text().toStdString());
  key(Qt::Key_Return, Qt::NoModifier, "\r");
  EXPECT_EQ(g.TextMatrix(2, 4), plain.text().toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, EditSelectionE2E,
    ::testing::Values(SelectionCase{"ShiftLeftTwice", {kShiftLeft, kShiftLeft}},
                      SelectionCase{"ShiftLeftThenShiftRight", {kShiftLeft, kShiftLeft, kShiftRight}},
                      SelectionCase{"ShiftHome", {kShiftHome}},
                      SelectionCase{"ShiftHomeThenShiftRight", {kShiftHome, kShiftRight, kShiftRight}},
                      SelectionCase{"WordLeft", {kWordLeft}},
                      SelectionCase{"WordLeftTwiceThenWordRight", {kWordLeft, kWordLeft, kWordRight}},
                      SelectionCase{"FromTheStartShiftRightTwice", {kHome, kShiftRight, kShiftRight}},
                      SelectionCase{"FromTheStartShiftRightThenLeft", {kHome, kShiftRight, kShiftRight, kShiftLeft}},
                      SelectionCase{"FromTheStartShiftEnd", {kHome, kShiftEnd}},
                      SelectionCase{"FromTheStartShiftEndThenShiftLeft", {kHome, kShiftEnd, kShiftLeft}},
                      SelectionCase{"FromTheStartWordRight", {kHome, kWordRight, kWordRight}},
                      SelectionCase{"FromTheStartWordRightThenWordLeft", {kHome, kWordRight, kWordRight, kWordLeft}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace krv::qt
