// What assistive tools hear when the focus comes back to the sheet: at
// start-up, after a mark and Enter, and after a message box or a file dialog,
// the current cell's focus is the last they are told, after the table's; and
// the window a file dialog was opened over is active again when it closes.
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAbstractButton>
#include <QAccessible>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <vector>

#include "qt/qt_fixture.h"

namespace krv::qt {
namespace {

struct FocusTold {
  QObject* object;
  int child;  // -1: the object itself
};

std::vector<FocusTold>* told = nullptr;

void Record(QAccessibleEvent* event) {
  if (told && event->type() == QAccessible::Focus) told->push_back({event->object(), event->child()});
}

// Runs `step` on the modal window once it is shown.
void WhenModal(std::function<void(QWidget&)> step) {
  QTimer::singleShot(0, [step = std::move(step)] {
    QWidget* modal = QApplication::activeModalWidget();
    ASSERT_NE(modal, nullptr);
    step(*modal);
  });
}

// Switches assistive tools on or off as a screen reader on the bus does; on
// the offscreen platform only its platform interface can.
void SetAccessibilityActive(bool active) {
  QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(active);
}

class AccessibleFocusE2E : public WindowTest {
 protected:
  void SetUp() override {
    wasActive_ = QAccessible::isActive();
    SetAccessibilityActive(true);
    previous_ = QAccessible::installUpdateHandler(&Record);
    told = &events;
    WindowTest::SetUp();
  }
  void TearDown() override {
    told = nullptr;
    QAccessible::installUpdateHandler(previous_);
    SetAccessibilityActive(wasActive_);
  }

  // The last focus told since `from` is the current cell's.
  void expectCellToldLast(size_t from = 0) {
    ASSERT_GT(events.size(), from);
    const auto& g = app->frmMain.Grid1;
    const FocusTold& last = events.back();
    EXPECT_EQ(last.object, gridWidget());
    EXPECT_EQ(last.child, g.Row() * g.Cols() + g.Col()) << "row " << g.Row() << ", column " << g.Col();
  }
  // Whether the table's own focus was told since `from`.
  bool tableTold(size_t from) {
    for (size_t i = from; i < events.size(); ++i)
      if (events[i].object == gridWidget() && events[i].child == -1) return true;
    return false;
  }

  std::vector<FocusTold> events;

 private:
  bool wasActive_ = false;
  QAccessible::UpdateHandler previous_ = nullptr;
};

TEST_F(AccessibleFocusE2E, AtStartUpTheCellIsToldAfterTheTable) {
  QApplication::processEvents();
  EXPECT_TRUE(tableTold(0));
  expectCellToldLast();
}

TEST_F(AccessibleFocusE2E, AfterAMarkAndEnterTheNewCellIsToldLast) {
  goTo(2, 5);
  const size_t from = events.size();
  type("80");
  key(Qt::Key_Return, Qt::NoModifier, "\r");
  ASSERT_EQ(app->frmMain.Grid1.Row(), 3);
  EXPECT_TRUE(tableTold(from));
  expectCellToldLast(from);
}

TEST_F(AccessibleFocusE2E, AfterAMessageBoxTheCellIsToldLast) {
  goTo(4, 6);
  const size_t from = events.size();
  WhenModal([](QWidget& w) { dynamic_cast<QMessageBox&>(w).button(QMessageBox::Ok)->click(); });
  host.MsgBox("数値で入力してください。", ui::Buttons::OK, ui::Icon::Exclamation, "KRV");
  // The window manager gives the activation back to the window.
  window->activateWindow();
  QApplication::processEvents();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), gridWidget());
  EXPECT_TRUE(tableTold(from));
  expectCellToldLast(from);
}

// Another window taking the activation while the dialog is up stands for a
// window manager that activates none when it closes.
TEST_F(AccessibleFocusE2E, AFileDialogGivesTheActivationBackToItsWindow) {
  goTo(3, 5);
  const size_t from = events.size();
  QWidget other;
  WhenModal([&other](QWidget& w) {
    auto& dialog = dynamic_cast<QFileDialog&>(w);
    other.show();
    other.activateWindow();
    QApplication::processEvents();
    dialog.reject();
  });
  ui::FileDialogSpec request;
  request.title = "開く";
  EXPECT_FALSE(host.OpenFileDialog(request));
  QApplication::processEvents();
  QApplication::processEvents();
  EXPECT_EQ(QApplication::activeWindow(), window.get());
  ASSERT_EQ(QApplication::focusWidget(), gridWidget());
  EXPECT_TRUE(tableTold(from));
  expectCellToldLast(from);
}

}  // namespace
}  // namespace krv::qt
