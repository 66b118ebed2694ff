// The evaluation dialog's view: a fixed dialog whose widgets stand where the
// model places them (twips), three tabs, two settings grids drawn by the
// sheet's grid widget, each with its input line and in-cell overlay.
#pragma once

#include <QDialog>
#include <functional>
#include <unordered_map>

namespace krv {
class FrmHyouka;
}

namespace ui {
class TextBox;
}

class QLineEdit;

namespace krv::qt {

class HyoukaView : public QDialog {
  Q_OBJECT
 public:
  HyoukaView(FrmHyouka& form, QWidget* parent);

  // Esc acts as 閉じる.
  void reject() override;

 protected:
  // The window frame's close box: the form decides (it acts as 閉じる).
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // Focus, keys and clicks of the text boxes go to their models.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // What a text box hands to its form beyond its model's own events.
  struct BoxHooks {
    ui::TextBox* model = nullptr;
    std::function<void(int&, int)> keyUp;
    std::function<void()> click;
  };
  QWidget* htPage();
  QWidget* kojinPage();
  QWidget* ktPage();
  QLineEdit* lineEdit(ui::TextBox& model, QWidget* parent);
  QLineEdit* lineEdit(ui::TextBox& model, QWidget* parent, BoxHooks hooks);
  void bindForm();

  FrmHyouka& form_;
  std::unordered_map<QObject*, BoxHooks> boxes_;
  bool placing_ = false;
};

}  // namespace krv::qt
