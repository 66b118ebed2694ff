// The password dialog's view.
#pragma once

#include "qt/form_dialog.h"

namespace krv {
class FrmLogin;
}

namespace krv::qt {

class LoginView : public FormDialog {
  Q_OBJECT
 public:
  LoginView(FrmLogin& form, QWidget* parent);

 protected:
  // Esc and the window frame close the dialog as its ｷｬﾝｾﾙ button does.
  void escape() override;
  bool frameCloseAsksForm() const override { return false; }
  // The password box hears of every focus it takes.
  bool windowFocusReachesBoxes() const override { return true; }
  void showEvent(QShowEvent* event) override;

 private:
  FrmLogin& form_;
  bool activated_ = false;
};

}  // namespace krv::qt
