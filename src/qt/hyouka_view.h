// The evaluation dialog's view: a fixed dialog whose widgets stand where the
// model places them (twips), three tabs, two settings grids drawn by the
// sheet's grid widget, each with its input line and in-cell overlay.
#pragma once

#include "qt/form_dialog.h"

namespace krv {
class FrmHyouka;
}

namespace krv::qt {

// The window frame's close box asks the form (it acts as 閉じる).
class HyoukaView : public FormDialog {
  Q_OBJECT
 public:
  HyoukaView(FrmHyouka& form, QWidget* parent);

 protected:
  // Esc acts as 閉じる.
  ui::CommandButton* cancelButton() override;

 private:
  QWidget* htPage();
  QWidget* kojinPage();
  QWidget* ktPage();

  FrmHyouka& form_;
};

}  // namespace krv::qt
