// The password dialog's view.
#pragma once

#include <QDialog>

namespace krv {
class FrmLogin;
}

namespace krv::qt {

class LoginView : public QDialog {
  Q_OBJECT
 public:
  LoginView(FrmLogin& form, QWidget* parent);

  // Esc and the window frame close the dialog as its ｷｬﾝｾﾙ button does.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  FrmLogin& form_;
  QWidget* password_ = nullptr;
  bool activated_ = false;
};

}  // namespace krv::qt
