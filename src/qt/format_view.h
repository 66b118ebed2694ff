// The number-format dialog's view: a check box with the decimal places and
// their spin arrows, the thousands check box, OK and ｷｬﾝｾﾙ.
#pragma once

#include "qt/form_dialog.h"

namespace krv {
class FrmFormat;
}

namespace krv::qt {

// The window frame's close box asks the form.
class FormatView : public FormDialog {
  Q_OBJECT
 public:
  FormatView(FrmFormat& form, QWidget* parent);

 protected:
  // Esc presses ｷｬﾝｾﾙ.
  ui::CommandButton* cancelButton() override;

 private:
  FrmFormat& form_;
};

}  // namespace krv::qt
