// The password dialog's view mirrors its model and hands typing and buttons
// back to it.
#include "qt/login_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "files/frm_login.h"
#include "files/password.h"
#include "qt/qt_fixture.h"
#include "sheet/app.h"
#include "support/fake_host.h"
#include "ui/text.h"

namespace krv::qt {
namespace {

// Both tests build an App on a fake host, take the login form from it, show a real view over that
// form, and then act on the view's widgets while checking the form and the app state. LoginMode is
// set before the view is shown: 0 checks a stored password with the typing masked, 1 takes a first
// entry in plain sight.
TEST(LoginView, CheckModeMasksTypingAndOkClosesOnTheRightPassword) {
  test::FakeHost host;
  auto app = std::make_unique<App>(host);
  app->s.UserName = "担任";
  app->s.LoginMode = 0;
  // The stored value is derived from the CP932 bytes of "ok", so "ng" brings one message and
  // leaves the form loaded, while "ok" is accepted.
  app->s.Password = EarlierPassword(ui::ToCp932("ok"));
  FrmLogin& form = app->Dialog<FrmLogin>();
  auto view = ShowView<LoginView>(form);

  auto edits = view->findChildren<QLineEdit*>();
  // The order of the two boxes matters below: index 0 is the user name, index 1 the password.
  ASSERT_EQ(edits.size(), 2);
  EXPECT_EQ(edits[0]->text(), QString::fromStdString("担任"));
  EXPECT_EQ(edits[1]->echoMode(), QLineEdit::Password);
  Type(edits[1], "ng");
  EXPECT_EQ(form.txtPassword.Text.get(), "ng");

  QPushButton* ok = nullptr;
  for (auto* b : view->findChildren<QPushButton*>())
    if (b->text() == "OK") ok = b;
  ASSERT_NE(ok, nullptr);
  ok->click();
  EXPECT_EQ(host.MessageTexts().size(), 1u);
  EXPECT_TRUE(form.IsLoaded());

  // Box and model are both emptied, so the second try is "ok" alone and not "ngok".
  edits[1]->clear();
  form.txtPassword.Text = std::string();
  Type(edits[1], "ok");
  ok->click();
  EXPECT_EQ(app->s.LoginOK, -1);
  EXPECT_FALSE(form.IsLoaded());
  EXPECT_EQ(edits[1]->text(), QString()) << "nothing of the password stays in the box";
}

TEST(LoginView, EscapeClosesAsCancel) {
  test::FakeHost host;
  auto app = std::make_unique<App>(host);
  app->s.LoginMode = 1;
  FrmLogin& form = app->Dialog<FrmLogin>();
  auto view = ShowView<LoginView>(form);
  EXPECT_EQ(view->findChildren<QLineEdit*>()[1]->echoMode(), QLineEdit::Normal) << "the first entry is shown";
  // QDialog answers Escape by calling reject(), so the test calls it directly.
  view->reject();
  EXPECT_FALSE(form.IsLoaded());
  EXPECT_EQ(app->s.LoginOK, 0);
}

}  // namespace
}  // namespace krv::qt
