// The print dialog's view: margins, copies, the print method and the
// options in their frames, the four buttons and the status bar. Modeless.
#pragma once

#include "qt/form_dialog.h"

namespace krv {
class FrmPrint;
}

namespace krv::qt {

// The window frame's close box asks the form.
class PrintView : public FormDialog {
  Q_OBJECT
 public:
  PrintView(FrmPrint& form, QWidget* parent);

 protected:
  // Esc presses ｷｬﾝｾﾙ.
  ui::CommandButton* cancelButton() override;
  void changeEvent(QEvent* event) override;

 private:
  QWidget* marginFrame();
  QWidget* copiesFrame();
  QWidget* methodFrame();
  QWidget* optionFrame();
  QWidget* numberBox(ui::TextBox& model, QWidget* frame);

  FrmPrint& form_;
};

}  // namespace krv::qt
