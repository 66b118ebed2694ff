// Ctrl+S on the real window while a name is still being typed: the shortcut
// reaches the File menu from the input line, the entry is committed and
// saved; a refused entry keeps its edit open, with the focus back in the
// input line, and nothing is saved.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "editing/cell_editor.h"
#include "files/open_files.h"
#include "files/reader.h"
#include "qt/qt_fixture.h"
#include "sheet/open_entry.h"
#include "support/fake_host.h"

namespace krv::qt {
namespace {

class OpenEntryE2E : public FolderWindowTest {
 protected:
  void SetUp() override {
    FolderWindowTest::SetUp();
    path = openNewFile();
    goTo(2, 4);
    type("aoki");
    key(Qt::Key_Return);
    ctrlS();
    ASSERT_EQ(app->s.Modified, 0);
  }
  static void ctrlS() { key(Qt::Key_S, Qt::ControlModifier, "\x13"); }
  QWidget* inputLine() { return window->findChild<QLineEdit*>("txtInput"); }
  std::string onDisk() const {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The first student's name as a fresh program reads it from the file.
  std::string firstName() const {
    test::FakeHost otherHost;
    App other(otherHost);
    other.frmMain.Grid1.SetRows(kGridRows);
    other.s.DataFileName = path;
    if (LoadData2(other, 1) != 1) return "(not read)";
    return other.s.Student[other.s.RowIdx[1]].Simei;
  }

  // A left click on a cell, pressed and released, as the window system
  // delivers it: the press gives the grid the focus first.
  void clickCell(int row, int col) {
    QWidget* viewport = window->Grid().viewport();
    window->Grid().setFocus(Qt::MouseFocusReason);
    const QPointF at(window->Grid().CellPixelRect(row, col).center());
    QMouseEvent press(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(viewport, &release);
    QApplication::processEvents();
  }

  std::string path;
};

// A click on another cell ends the edit as Enter would and then makes the
// clicked cell current; in a locked column the message says why nothing was
// written.
TEST_F(OpenEntryE2E, AClickOnAnotherCellCommitsTheEntryFirst) {
  for (bool locked : {true, false}) {
    SCOPED_TRACE(locked ? "locked" : "open");
    app->s.Disp.ColLocked[4] = locked ? 1 : 0;
    goTo(2, 4);
    type("yamada");
    ASSERT_EQ(QApplication::focusWidget(), inputLine());
    std::string shown;
    if (locked) {
      QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = box->text().toStdString();
        box->buttons().front()->click();
      });
    }
    clickCell(3, 5);
    // The offscreen platform gives the window no activation back by itself.
    window->activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(shown, locked ? "この列にはロックがかかっています。" : "");
    EXPECT_EQ(app->frmMain.Grid1.TextMatrix(2, 4), locked ? "aoki" : "yamada");
    EXPECT_EQ(app->s.Student[app->s.RowIdx[1]].Simei, locked ? "aoki" : "yamada");
    EXPECT_FALSE(Editor(*app)->IsEditing());
    EXPECT_EQ(app->frmMain.Grid1.Row(), 3);
    EXPECT_EQ(app->frmMain.Grid1.Col(), 5);
  }
}

// A key that reaches the grid while its window is not active (an input
// method hands keys back late, when the teacher may already be in another
// window) starts an edit whose input line gets the focus only with the
// window: the edit goes on then with that key, and a click on another cell
// before it commits it.
TEST_F(OpenEntryE2E, AnEditBegunWhileTheWindowIsNotActiveGoesOnWithIt) {
  for (bool click : {false, true}) {
    SCOPED_TRACE(click ? "click" : "typed on");
    goTo(3, 4);
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QApplication::processEvents();
    QKeyEvent s(QEvent::KeyPress, Qt::Key_S, Qt::NoModifier, "s");
    QApplication::sendEvent(&window->Grid(), &s);
    ASSERT_TRUE(Editor(*app)->IsEditing());
    if (click) {
      clickCell(5, 5);
    } else {
      other.hide();
      window->activateWindow();
      QApplication::processEvents();
      ASSERT_EQ(QApplication::focusWidget(), inputLine());
      EXPECT_EQ(app->frmMain.txtInput.Text.get(), "s");
      EXPECT_TRUE(app->frmMain.GText1.Visible.get());
      type("ato");
      key(Qt::Key_Return);
    }
    EXPECT_EQ(app->frmMain.Grid1.TextMatrix(3, 4), click ? "s" : "sato");
    EXPECT_FALSE(Editor(*app)->IsEditing());
    EXPECT_EQ(app->frmMain.Grid1.Row(), click ? 5 : 4);
  }
}

// A command of another window commits the entry while the main window is
// not active, which moves the focus there from the input line to the grid
// without telling either: the next edit still begins in the input line.
TEST_F(OpenEntryE2E, AnEntryCommittedFromAnotherWindowLeavesEditingAsBefore) {
  goTo(3, 4);
  type("ab");
  ASSERT_EQ(QApplication::focusWidget(), inputLine());
  QWidget other;
  other.show();
  QApplication::setActiveWindow(&other);
  QApplication::processEvents();
  ASSERT_TRUE(OpenEntryCommitted(*app));
  EXPECT_EQ(app->frmMain.Grid1.TextMatrix(3, 4), "ab");
  other.hide();
  window->activateWindow();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), gridWidget());
  goTo(4, 4);
  type("cd");
  ASSERT_EQ(QApplication::focusWidget(), inputLine());
  EXPECT_EQ(app->frmMain.txtInput.Text.get(), "cd");
  EXPECT_TRUE(app->frmMain.GText1.Visible.get());
  key(Qt::Key_Return);
  EXPECT_EQ(app->frmMain.Grid1.TextMatrix(4, 4), "cd");
}

TEST_F(OpenEntryE2E, CtrlSDuringAnEditSavesTheEntry) {
  goTo(2, 4);
  type("yamada");
  ASSERT_EQ(QApplication::focusWidget(), inputLine());
  ctrlS();
  EXPECT_EQ(app->s.Modified, 0);
  EXPECT_EQ(firstName(), "yamada");
  EXPECT_EQ(QApplication::focusWidget(), gridWidget());
  EXPECT_FALSE(Editor(*app)->IsEditing());
  EXPECT_EQ(app->frmMain.Grid1.TextMatrix(2, 4), "yamada");
  EXPECT_EQ(app->frmMain.Grid1.Row(), 2) << "the cursor stays on the cell";
}

TEST_F(OpenEntryE2E, ARefusedEntryStaysInItsEditAndNothingIsSaved) {
  app->s.Disp.ColLocked[4] = 1;
  const std::string before = onDisk();
  goTo(2, 4);
  type("yamada");
  std::string shown;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    shown = box->text().toStdString();
    box->buttons().front()->click();
  });
  press(Qt::Key_S, Qt::ControlModifier, "\x13");
  // The offscreen platform gives the window no activation back by itself.
  window->activateWindow();
  QApplication::processEvents();
  release(Qt::Key_S, Qt::ControlModifier, "\x13");
  EXPECT_EQ(shown, "この列にはロックがかかっています。");
  EXPECT_EQ(onDisk(), before);
  EXPECT_EQ(QApplication::focusWidget(), inputLine());
  EXPECT_TRUE(Editor(*app)->IsEditing());
  EXPECT_EQ(app->frmMain.txtInput.Text.get(), "yamada");
  EXPECT_EQ(app->frmMain.GText1.Text.get(), "yamada");
  EXPECT_EQ(app->frmMain.Grid1.TextMatrix(2, 4), "aoki");
}

}  // namespace
}  // namespace krv::qt
