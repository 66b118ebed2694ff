#include "qt/login_view.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <memory>

#include "files/frm_login.h"
#include "qt/widget_binding.h"

namespace krv::qt {

namespace {

// Mirrors a text box model into a line edit: its text, its mask, a
// selection the model asks for and the focus; typing goes back into the
// model. The view's own writes to the model are not mirrored back, so the
// cursor stays where the typing left it.
void MirrorTextBox(ui::TextBox& model, QLineEdit& edit) {
  BindAccessibleName(model, edit);
  QPointer<QLineEdit> guard(&edit);
  auto busy = std::make_shared<bool>(false);
  auto sync = [&model, guard, busy](const ui::Notice& n) {
    if (!guard || *busy) return;
    if (n == ui::Control::kFocus) {
      guard->setFocus();
      return;
    }
    const QString text = Q(model.Text);
    if (guard->text() != text) guard->setText(text);
    guard->setEchoMode(model.PasswordChar.get().empty() ? QLineEdit::Normal : QLineEdit::Password);
    if (model.SelLength > 0) guard->setSelection(model.SelStart, model.SelLength);
  };
  sync(ui::Notice{});
  Listen(&edit, model, [sync](ui::Control&, const ui::Notice& n) { sync(n); });
  QObject::connect(&edit, &QLineEdit::textEdited, &edit, [&model, busy](const QString& t) {
    *busy = true;
    model.Text = S(t);
    model.SelLength = 0;
    *busy = false;
  });
}

}  // namespace

LoginView::LoginView(FrmLogin& form, QWidget* parent) : FormDialog(form, parent), form_(form) {
  setWindowTitle(Q(form.Caption));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  auto* userLabel = new QLabel(Q(form.lblLabels[0].Caption), this);
  auto* passwordLabel = new QLabel(Q(form.lblLabels[1].Caption), this);
  auto* user = new QLineEdit(this);
  auto* password = new QLineEdit(this);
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

  MirrorTextBox(form.txtUserName, *user);
  MirrorTextBox(form.txtPassword, *password);
  watchTextBox(*password, form.txtPassword);

  connect(ok, &QPushButton::clicked, this, [this] {
    if (form_.cmdOK.Click) form_.cmdOK.Click();
  });
  connect(cancel, &QPushButton::clicked, this, [this] {
    if (form_.cmdCancel.Click) form_.cmdCancel.Click();
  });
  bindClose();
}

void LoginView::showEvent(QShowEvent* event) {
  FormDialog::showEvent(event);
  if (activated_) return;
  activated_ = true;
  // After the window system has given the dialog its first focus.
  QPointer<LoginView> self(this);
  QTimer::singleShot(0, this, [self] {
    if (self && self->form_.IsLoaded()) self->form_.Form_Activate();
  });
}

void LoginView::escape() { form_.cmdCancel_Click(); }

}  // namespace krv::qt
