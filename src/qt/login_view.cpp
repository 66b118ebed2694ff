#include "qt/login_view.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "files/frm_login.h"
#include "qt/bind.h"

namespace krv::qt {

LoginView::LoginView(FrmLogin& form, QWidget* parent) : QDialog(parent), form_(form) {
  setWindowTitle(Q(form.Caption));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  auto* userLabel = new QLabel(Q(form.lblLabels[0].Caption), this);
  auto* passwordLabel = new QLabel(Q(form.lblLabels[1].Caption), this);
  auto* user = new QLineEdit(this);
  auto* password = new QLineEdit(this);
  password_ = password;
  auto* ok = new QPushButton(Q(form.cmdOK.Caption), this);
  auto* cancel = new QPushButton(Q(form.cmdCancel.Caption), this);
  ok->setDefault(form.cmdOK.Default);
  ok->setAutoDefault(true);
  cancel->setAutoDefault(false);

  auto* grid = new QGridLayout(this);
  grid->addWidget(userLabel, 0, 0);
  grid->addWidget(user, 0, 1);
  grid->addWidget(passwordLabel, 1, 0);
  grid->addWidget(password, 1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  grid->addLayout(buttons, 2, 0, 1, 2);
  setMinimumWidth(320);
  setTabOrder(user, password);
  setTabOrder(password, ok);
  setTabOrder(ok, cancel);

  BindLineEdit(form.txtUserName, *user);
  BindLineEdit(form.txtPassword, *password);
  password->installEventFilter(this);

  connect(ok, &QPushButton::clicked, this, [this] {
    if (form_.cmdOK.Click) form_.cmdOK.Click();
  });
  connect(cancel, &QPushButton::clicked, this, [this] {
    if (form_.cmdCancel.Click) form_.cmdCancel.Click();
  });
  QPointer<LoginView> self(this);
  form.onClose = [self] {
    if (self) self->done(QDialog::Rejected);
  };
  form.onRepaint = [self] {
    if (self) self->repaint();
  };
}

void LoginView::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (activated_) return;
  activated_ = true;
  // After the window system has given the dialog its first focus.
  QPointer<LoginView> self(this);
  QTimer::singleShot(0, this, [self] {
    if (self && self->form_.IsLoaded()) self->form_.Form_Activate();
  });
}

bool LoginView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == password_ && event->type() == QEvent::FocusIn && form_.txtPassword.GotFocus)
    form_.txtPassword.GotFocus();
  return QDialog::eventFilter(watched, event);
}

void LoginView::reject() {
  if (form_.IsLoaded())
    form_.cmdCancel_Click();
  else
    QDialog::reject();
}

}  // namespace krv::qt
