// The settings dialog's view: a fixed dialog with three tabs mirroring the
// controls of FrmSettei.
#pragma once

#include <QDialog>

namespace krv {
class FrmSettei;
}

namespace ui {
class TextBox;
}

namespace krv::qt {

class SetteiView : public QDialog {
  Q_OBJECT
 public:
  SetteiView(FrmSettei& form, QWidget* parent);

  // Esc presses ｷｬﾝｾﾙ.
  void reject() override;

 protected:
  // The window frame's close box: the form decides (it acts as Cancel).
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // Focus and keys of the text boxes go to their models.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* filePage();
  QWidget* kantenPage();
  QWidget* otherPage();
  QWidget* lineEdit(ui::TextBox& model, int widthChars);
  QWidget* titleEdit();
  void bindForm();

  FrmSettei& form_;
  bool placing_ = false;
};

}  // namespace krv::qt
