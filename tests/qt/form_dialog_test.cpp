// The rules every dialog view shares: the frame's close box asks the form,
// Esc presses the cancel button, a text box's focus reaches its model, and a
// stored position off every screen is brought back on show.
#include "qt/form_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <memory>

#include "qt/units.h"

namespace krv::qt {
namespace {

class TestForm : public ui::Form {
 public:
  TestForm() : ui::Form("frmTest") {
    cmdCancel.Cancel = true;
    cmdCancel.Click = [this] { ++cancelClicks; };
    txtName.GotFocus = [this] { ++gotFocus; };
  }
  void Form_QueryUnload(bool& cancel, int unloadMode) override {
    asked.push_back(unloadMode);
    cancel = keepOpen;
  }

  ui::CommandButton cmdCancel{"cmdCancel"};
  ui::TextBox txtName{"txtName"};
  bool keepOpen = false;
  std::vector<int> asked;
  int cancelClicks = 0;
  int gotFocus = 0;
};

class TestView : public FormDialog {
 public:
  explicit TestView(TestForm& form) : FormDialog(form, nullptr), form_(form) {
    name = lineEdit(form.txtName, this);
    button(form.cmdCancel, this);
    followForm();
  }
  QLineEdit* name = nullptr;

 protected:
  ui::CommandButton* cancelButton() override { return &form_.cmdCancel; }

 private:
  TestForm& form_;
};

struct FormDialogTest : ::testing::Test {
  void open() {
    view = std::make_unique<TestView>(form);
    form.MarkLoaded(true);
    view->show();
  }
  void pressEscape() {
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(view.get(), &esc);
  }
  TestForm form;
  std::unique_ptr<TestView> view;
};

TEST_F(FormDialogTest, TheFrameCloseAsksTheFormWhichMayKeepTheWindow) {
  open();
  form.keepOpen = true;
  EXPECT_FALSE(view->close());
  EXPECT_TRUE(form.IsLoaded());
  EXPECT_TRUE(view->isVisible());

  form.keepOpen = false;
  EXPECT_TRUE(view->close());
  EXPECT_FALSE(form.IsLoaded());
  EXPECT_FALSE(view->isVisible());
  EXPECT_EQ(form.asked, (std::vector<int>{0, 0}));  // both times from the frame
}

TEST_F(FormDialogTest, EscapePressesAnEnabledCancelButtonOnly) {
  open();
  pressEscape();
  EXPECT_EQ(form.cancelClicks, 1);
  EXPECT_TRUE(view->isVisible());  // the button's handler decides

  form.cmdCancel.Enabled = false;
  pressEscape();
  EXPECT_EQ(form.cancelClicks, 1);

  // With the form gone Esc just closes the window.
  form.MarkLoaded(false);
  pressEscape();
  EXPECT_FALSE(view->isVisible());
  EXPECT_TRUE(form.asked.empty());
}

TEST_F(FormDialogTest, ATextBoxFocusReachesItsModelButAnotherWindowsDoesNot) {
  open();
  const struct {
    Qt::FocusReason reason;
    int calls;
  } cases[] = {
      {Qt::TabFocusReason, 1}, {Qt::MouseFocusReason, 1}, {Qt::ActiveWindowFocusReason, 0}, {Qt::PopupFocusReason, 0}};
  for (const auto& c : cases) {
    form.gotFocus = 0;
    QFocusEvent in(QEvent::FocusIn, c.reason);
    QApplication::sendEvent(view->name, &in);
    EXPECT_EQ(form.gotFocus, c.calls) << c.reason;
  }
  // Not once the form is unloaded.
  form.gotFocus = 0;
  form.MarkLoaded(false);
  QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(view->name, &in);
  EXPECT_EQ(form.gotFocus, 0);
}

TEST_F(FormDialogTest, AStoredPositionOffEveryScreenIsBroughtBackOnShow) {
  form.Left = 2000000;
  form.Top = 2000000;
  open();
  EXPECT_NE(QGuiApplication::screenAt(view->frameGeometry().topLeft() + QPoint(40, 10)), nullptr);
  // The place it was brought to is the form's now.
  const double dpi = DpiOf(view.get());
  EXPECT_EQ(ToPixels(form.Left, dpi), view->pos().x());
  EXPECT_EQ(ToPixels(form.Top, dpi), view->pos().y());
}

TEST_F(FormDialogTest, AStoredPositionOnScreenIsKept) {
  form.Left = 1500;
  form.Top = 1200;
  open();
  const double dpi = DpiOf(view.get());
  EXPECT_EQ(view->pos(), QPoint(ToPixels(1500, dpi), ToPixels(1200, dpi)));
  EXPECT_EQ(form.Left.get(), 1500);
}

}  // namespace
}  // namespace krv::qt
