// The about box's view.
#pragma once

#include "qt/form_dialog.h"

namespace krv {
class FrmAbout;
}

namespace krv::qt {

class AboutView : public FormDialog {
  Q_OBJECT
 public:
  AboutView(FrmAbout& form, QWidget* parent);

 protected:
  // Esc and the window frame close the box as its OK button does.
  void escape() override;
  bool frameCloseAsksForm() const override { return false; }

 private:
  FrmAbout& form_;
};

}  // namespace krv::qt
