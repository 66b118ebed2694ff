// The binder dialog's view: a fixed dialog laid out by the model's twips.
#pragma once

#include <QDialog>

namespace krv {
class FrmBind;
}

namespace krv::qt {

class BindView : public QDialog {
  Q_OBJECT
 public:
  BindView(FrmBind& form, QWidget* parent);

  // Esc closes the dialog as its frame does: without an action.
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // Leaving the binder name box goes to the model.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void bindForm();

  FrmBind& form_;
  QWidget* nameBox_ = nullptr;
  bool placing_ = false;
};

}  // namespace krv::qt
