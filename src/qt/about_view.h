// The about box's view.
#pragma once

#include <QDialog>

namespace krv {
class FrmAbout;
}

namespace krv::qt {

class AboutView : public QDialog {
  Q_OBJECT
 public:
  AboutView(FrmAbout& form, QWidget* parent);

  // Esc and the window frame close the box as its OK button does.
  void reject() override;

 private:
  FrmAbout& form_;
};

}  // namespace krv::qt
