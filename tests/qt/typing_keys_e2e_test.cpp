// Keys a text box owns, pressed inside a cell edit of the real window, with
// the key texts X11 gives them ("\b" for BackSpace, "\x7f" for Delete, the
// control characters of Ctrl+letter).
#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <string>
#include <vector>

#include "qt/qt_fixture.h"
#include "qt/widget_binding.h"

namespace krv::qt {
namespace {

struct K {
  int key;
  Qt::KeyboardModifiers mods;
  std::string text;
};

const K kBackSpace{Qt::Key_Backspace, Qt::NoModifier, "\b"};
const K kDelete{Qt::Key_Delete, Qt::NoModifier, "\x7f"};
const K kHome{Qt::Key_Home, Qt::NoModifier, ""};
const K kEnd{Qt::Key_End, Qt::NoModifier, ""};
const K kLeft{Qt::Key_Left, Qt::NoModifier, ""};
const K kShiftHome{Qt::Key_Home, Qt::ShiftModifier, ""};
const K kF2{Qt::Key_F2, Qt::NoModifier, ""};
const K kEnter{Qt::Key_Return, Qt::NoModifier, "\r"};
// Ctrl+letter: X11 gives the control character of the letter as its text.
K Ctrl(char letter) { return {Qt::Key_A + (letter - 'A'), Qt::ControlModifier, std::string(1, letter - 'A' + 1)}; }
K Char(char c) {
  const int key = c >= '0' && c <= '9' ? Qt::Key_0 + (c - '0') : Qt::Key_A + (c - 'a');
  return {key, Qt::NoModifier, std::string(1, c)};
}

struct KeysCase {
  const char* name;
  const char* cellBefore;  // the name cell of the first student
  std::vector<K> keys;
  const char* cellAfter;
  const char* clipboard;  // after the keys; nullptr: not looked at
};

// A failure or a listing names the case, not its bytes.
void PrintTo(const KeysCase& c, std::ostream* os) { *os << c.name; }

class TypingKeysE2E : public WindowTest, public ::testing::WithParamInterface<KeysCase> {
 protected:
  static void send(const K& k) { key(k.key, k.mods, QString::fromStdString(k.text)); }
};

TEST_P(TypingKeysE2E, ActOnTheTextOfTheEdit) {
  const KeysCase& c = GetParam();
  auto& g = app->frmMain.Grid1;
  g.Select(2, 4, 2, 4);
  if (*c.cellBefore) {
    for (char ch : std::string(c.cellBefore)) send(Char(ch));
    send(kEnter);
    g.Select(2, 4, 2, 4);
  }
  QApplication::clipboard()->clear();
  for (const K& k : c.keys) send(k);
  send(kEnter);
  EXPECT_EQ(g.TextMatrix(2, 4), c.cellAfter);
  EXPECT_EQ(app->s.Student[app->s.RowIdx[1]].Simei, c.cellAfter);
  if (c.clipboard) {
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), c.clipboard);
  }
  EXPECT_EQ(QApplication::focusWidget(), gridWidget());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TypingKeysE2E,
    ::testing::Values(
        KeysCase{"BackSpaceInATypedEdit", "", {Char('1'), Char('2'), kBackSpace}, "1", nullptr},
        KeysCase{"BackSpaceAfterF2", "85", {kF2, kBackSpace}, "8", nullptr},
        KeysCase{"HomeThenDelete", "85", {kF2, kHome, kDelete}, "5", nullptr},
        KeysCase{"LeftMovesTheCaretAfterF2", "85", {kF2, kLeft, kBackSpace}, "5", nullptr},
        KeysCase{"HomeKeepsATypedEditOpen", "", {Char('7'), kHome, Char('1')}, "17", nullptr},
        KeysCase{"ShiftHomeSelectsWhatTypingReplaces", "85", {kF2, kShiftHome, Char('6')}, "6", nullptr},
        KeysCase{"SelectAllCopyPaste", "85", {kF2, Ctrl('A'), Ctrl('C'), kEnd, Ctrl('V')}, "8585", "85"},
        KeysCase{"CutThenPasteTwice", "85", {kF2, Ctrl('A'), Ctrl('X'), Ctrl('V'), Ctrl('V')}, "8585", "85"},
        KeysCase{"CutLeavesTheCellEmpty", "85", {kF2, Ctrl('A'), Ctrl('X')}, "", "85"},
        KeysCase{"UndoTakesBackABackSpace", "", {Char('1'), Char('2'), kBackSpace, Ctrl('Z')}, "12", nullptr},
        // A typed edit's first key is typing too: undo goes back to the empty line.
        KeysCase{
            "UndoInATypedEditGoesBackToTheEmptyLine", "85", {Char('x'), Char('y'), Char('z'), Ctrl('Z')}, "", nullptr},
        KeysCase{"UndoTwiceInATypedEditStaysEmpty", "85", {Char('x'), Char('y'), Ctrl('Z'), Ctrl('Z')}, "", nullptr},
        KeysCase{"TypingAfterUndoStartsAfresh", "85", {Char('x'), Ctrl('Z'), Char('7')}, "7", nullptr},
        KeysCase{"UndoAfterF2KeepsTheCellsText", "85", {kF2, Char('1'), Ctrl('Z'), Ctrl('Z')}, "85", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// A paste inside an edit takes the clipboard's text up to its first TAB or
// line end: a cell holds one line.
struct PasteCase {
  const char* name;
  const char* clipboard;  // as another program puts it there (LF line ends)
  const char* cellAfter;  // after F2 on "85", Home, Ctrl+V, Enter
};

void PrintTo(const PasteCase& c, std::ostream* os) { *os << c.name; }

class LinePasteE2E : public WindowTest, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(LinePasteE2E, InsertsTheFirstLinesFirstField) {
  const PasteCase& c = GetParam();
  auto& g = app->frmMain.Grid1;
  goTo(2, 4);
  for (const K& k : {Char('8'), Char('5'), kEnter}) key(k.key, k.mods, QString::fromStdString(k.text));
  goTo(2, 4);
  QApplication::clipboard()->setText(QString::fromUtf8(c.clipboard));
  for (const K& k : {kF2, kHome, Ctrl('V'), kEnter}) key(k.key, k.mods, QString::fromStdString(k.text));
  EXPECT_EQ(g.TextMatrix(2, 4), c.cellAfter);
  EXPECT_EQ(app->s.Student[app->s.RowIdx[1]].Simei, c.cellAfter);
}

// A text dropped into the edit follows the same rule; dropped at the line's
// left end, it goes before the text as Home and Ctrl+V put it. (The middle
// button's X selection is pasted by the same code; the offscreen platform
// has no selection to try it with.)
TEST_P(LinePasteE2E, ADropInsertsTheFirstLinesFirstField) {
  const PasteCase& c = GetParam();
  auto& g = app->frmMain.Grid1;
  goTo(2, 4);
  for (const K& k : {Char('8'), Char('5'), kEnter}) key(k.key, k.mods, QString::fromStdString(k.text));
  goTo(2, 4);
  key(kF2.key, kF2.mods, QString());
  auto* line = window->findChild<QLineEdit*>("txtInput");
  ASSERT_EQ(QApplication::focusWidget(), line);
  QMimeData data;
  data.setText(QString::fromUtf8(c.clipboard));
  const QPoint at(1, line->height() / 2);
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(line, &enter);
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(line, &drop);
  EXPECT_TRUE(drop.isAccepted());
  key(kEnter.key, kEnter.mods, QString::fromStdString(kEnter.text));
  EXPECT_EQ(g.TextMatrix(2, 4), c.cellAfter);
  EXPECT_EQ(app->s.Student[app->s.RowIdx[1]].Simei, c.cellAfter);
}

// Outside an edit the input line gives the focus back to the grid, so a text
// the mouse brings to it goes nowhere: it would sit in the line, shown over
// a cell that never gets it.
TEST_F(WindowTest, ADropOnTheInputLineOutsideAnEditLeavesTheLineEmpty) {
  auto& g = app->frmMain.Grid1;
  goTo(2, 4);
  for (const K& k : {Char('8'), Char('5'), kEnter}) key(k.key, k.mods, QString::fromStdString(k.text));
  goTo(2, 4);
  auto* line = window->findChild<QLineEdit*>("txtInput");
  ASSERT_NE(QApplication::focusWidget(), line);
  QMimeData data;
  data.setText("80\n75");
  const QPoint at(1, line->height() / 2);
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(line, &enter);
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(line, &drop);
  EXPECT_EQ(line->text().toStdString(), "");
  EXPECT_EQ(app->frmMain.txtInput.Text.get(), "");
  key(kEnter.key, kEnter.mods, QString::fromStdString(kEnter.text));
  EXPECT_EQ(g.TextMatrix(2, 4), "85");
}

INSTANTIATE_TEST_SUITE_P(
    Clipboards, LinePasteE2E,
    ::testing::Values(PasteCase{"OneLine", "山田", "山田85"}, PasteCase{"ALineEnd", "山田太郎\n", "山田太郎85"},
                      PasteCase{"ACrLf", "山田太郎\r\n", "山田太郎85"}, PasteCase{"AColumn", "80\n75\n90", "8085"},
                      PasteCase{"ARow", "80\t75\t90", "8085"}, PasteCase{"AnEmptyFirstField", "\t75", "85"}),
    [](const auto& info) { return std::string(info.param.name); });

class CellPasteE2E : public WindowTest {
 protected:
  void send(const std::vector<K>& keys) {
    for (const K& k : keys) key(k.key, k.mods, QString::fromStdString(k.text));
  }
};

// Ctrl+C on a cell copies it with its line end; pasted into another cell's
// edit it is the cell's text, by key and by the line's context menu, and
// the line's undo takes the paste back.
TEST_F(CellPasteE2E, ACopiedCellPastesAsItsText) {
  auto& g = app->frmMain.Grid1;
  goTo(2, 4);
  send({Char('a'), Char('b'), kEnter});
  goTo(2, 4);
  send({Ctrl('C')});
  ASSERT_EQ(QApplication::clipboard()->text().toStdString(), "ab\r\n");

  goTo(3, 4);
  send({kF2, Ctrl('V'), kEnter});
  EXPECT_EQ(g.TextMatrix(3, 4), "ab");

  goTo(4, 4);
  send({kF2, Ctrl('V'), Ctrl('V'), Ctrl('Z'), kEnter});
  EXPECT_EQ(g.TextMatrix(4, 4), "ab");

  goTo(5, 4);
  send({kF2});
  auto* line = window->findChild<QLineEdit*>("txtInput");
  ASSERT_EQ(QApplication::focusWidget(), line);
  QMenu* menu = LineEditMenu(*line, app->frmMain.txtInput);
  // The line's own paste item, captioned by the toolkit in the user's language.
  const QString caption = QCoreApplication::translate("QLineEdit", "&Paste");
  QAction* paste = nullptr;
  for (QAction* item : menu->actions())
    if (item->text().startsWith(caption)) paste = item;
  ASSERT_NE(paste, nullptr);
  paste->trigger();
  delete menu;
  send({kEnter});
  EXPECT_EQ(g.TextMatrix(5, 4), "ab");
}

}  // namespace
}  // namespace krv::qt
