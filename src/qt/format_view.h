// The number-format dialog's view: a check box with the decimal places and
// their spin arrows, the thousands check box, OK and ｷｬﾝｾﾙ.
#pragma once

#include <QDialog>

namespace krv {
class FrmFormat;
}

namespace krv::qt {

class FormatView : public QDialog {
  Q_OBJECT
 public:
  FormatView(FrmFormat& form, QWidget* parent);

  // Esc presses ｷｬﾝｾﾙ.
  void reject() override;

 protected:
  // The window frame's close box: the form decides.
  void closeEvent(QCloseEvent* event) override;

 private:
  FrmFormat& form_;
};

}  // namespace krv::qt
