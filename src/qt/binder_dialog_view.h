// The binder dialog's view: a fixed dialog laid out by the model's twips.
#pragma once

#include "qt/form_dialog.h"

namespace krv {
class FrmBind;
}

namespace krv::qt {

class BinderDialogView : public FormDialog {
  Q_OBJECT
 public:
  BinderDialogView(FrmBind& form, QWidget* parent);

 protected:
  // Esc closes the dialog without an action.
  void escape() override;

 private:
  FrmBind& form_;
};

}  // namespace krv::qt
