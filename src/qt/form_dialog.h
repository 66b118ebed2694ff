// The behaviour every dialog view shares: Esc and the frame's close box go to
// the form, the form's position and caption follow the window, text boxes hand
// their focus and keys to their models, and the widgets that mirror the
// common control models.
#pragma once

#include <QDialog>
#include <functional>
#include <unordered_map>
#include <vector>

#include "ui/controls.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace krv::qt {

class FormDialog : public QDialog {
  Q_OBJECT
 public:
  FormDialog(ui::Form& form, QWidget* parent);

  // Esc: while the form is loaded, escape() decides; otherwise the dialog
  // just closes.
  void reject() override;

  // Calls fn on each property change of a model while `owner` lives.
  static void listen(QObject* owner, ui::Control& model, std::function<void()> fn);
  // Widgets at their models' places, mirroring them.
  static QLabel* label(ui::Label& model, QWidget* parent);
  static QPushButton* button(ui::CommandButton& model, QWidget* parent);
  static QCheckBox* checkBox(ui::CheckBox& model, QWidget* parent);
  // The model keeps the buttons of a frame exclusive and may relabel them.
  static QRadioButton* optionButton(ui::OptionButton& model, QWidget* parent);
  // A spin bar: an up and a down arrow; up raises the value by 1 within its
  // range. The arrows are 16 by 11 pixels, or share the bar's height.
  static QWidget* spinButton(ui::SpinButton& model, QWidget* parent, bool arrowsFillBar = false);
  static QGroupBox* frame(ui::Frame& model, QWidget* parent);
  // The tabbed pages of the form, captioned from the model; a page chosen
  // while the form is loaded is the model's Tab and its Click.
  QTabWidget* tabControl(ui::TabControl& model, const std::vector<QWidget*>& pages);

 protected:
  // What a text box hands to its form beyond its model's own events.
  struct BoxHooks {
    std::function<void(int& keyCode, int shift)> keyUp;
    std::function<void()> click;
  };

  // The button Esc presses (it must be a Cancel button, enabled, with a
  // handler); none by default.
  virtual ui::CommandButton* cancelButton() { return nullptr; }
  // What Esc does while the form is loaded: presses cancelButton().
  virtual void escape();
  // Whether the frame's close box asks the form (Form_QueryUnload, then
  // Unload) or acts as Esc does.
  virtual bool frameCloseAsksForm() const { return true; }
  // Whether a focus change that only comes from another window or a menu
  // taking the keyboard for a moment reaches the text boxes' models.
  virtual bool windowFocusReachesBoxes() const { return false; }
  // Whether a line edit taking the focus shows its model's selection rather
  // than the one the widget's own focus handling made.
  virtual bool focusShowsModelSelection() const { return false; }

  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  // The form's Unload closes the dialog with `result`; its Refresh repaints.
  void bindClose(DialogCode result = Rejected);
  // bindClose(), and the title follows the form's Caption and the window's
  // position its Left/Top (twips) both ways; a stored position off every
  // screen is brought back over the owner on show.
  void followForm();
  // Hands the box's focus, keys (and the hooks) to its model.
  void watchTextBox(QWidget& box, ui::TextBox& model, BoxHooks hooks = {});

  // A line edit bound to its model and watched (watchTextBox). With a click
  // hook the box is reached by clicking only and stands above its siblings.
  QLineEdit* lineEdit(ui::TextBox& model, QWidget* parent, BoxHooks hooks = {});

 private:
  struct Box {
    ui::TextBox* model = nullptr;
    BoxHooks hooks;
  };
  bool handleBoxEvent(QObject* watched, Box& box, QEvent* event);

  ui::Form& formModel_;
  std::unordered_map<QObject*, Box> boxes_;
  bool following_ = false;
  bool placing_ = false;
};

}  // namespace krv::qt
