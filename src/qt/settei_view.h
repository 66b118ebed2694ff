// The settings dialog's view: a fixed dialog with three tabs mirroring the
// controls of FrmSettei.
#pragma once

#include "qt/form_dialog.h"

namespace krv {
class FrmSettei;
}

namespace krv::qt {

// The window frame's close box asks the form (it acts as Cancel).
class SetteiView : public FormDialog {
  Q_OBJECT
 public:
  SetteiView(FrmSettei& form, QWidget* parent);

 protected:
  // Esc presses ｷｬﾝｾﾙ.
  ui::CommandButton* cancelButton() override;
  // Every focus change reaches the text boxes, and a line edit taking the
  // focus shows its model's selection.
  bool windowFocusReachesBoxes() const override { return true; }
  bool focusShowsModelSelection() const override { return true; }

 private:
  QWidget* filePage();
  QWidget* kantenPage();
  QWidget* otherPage();
  QWidget* lineEdit(ui::TextBox& model, int widthChars, QWidget* page);
  QWidget* titleEdit(QWidget* page);

  FrmSettei& form_;
};

}  // namespace krv::qt
