/*
 * Joins a Qt dialog to a form model it holds by reference, so state lives in the models and the
 * widgets mirror it. Model changes reach widgets through listeners that run a sync step; user
 * actions reach the models through Qt signals, the window's own events and an event filter on the
 * text boxes. Since either direction can set off the other, the code compares values or raises a
 * flag to stop echoes. Callbacks that may outlive a widget hold it by QPointer, and work that must
 * follow the widget's own handling is put off with a zero timer.
 */
#include "qt/form_dialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "qt/keys.h"
#include "qt/option_accessible.h"
#include "qt/units.h"
#include "qt/widget_binding.h"

namespace krv::qt {

FormDialog::FormDialog(ui::Form& form, QWidget* parent) : QDialog(parent), formModel_(form) {}

void FormDialog::reject() {
  // A loaded form stays open unless its button's handler unloads it. The close in bindClose()
  // therefore uses done(), which does not come back through here.
  if (formModel_.IsLoaded())
    escape();
  else
    QDialog::reject();
}

void FormDialog::escape() {
  ui::CommandButton* b = cancelButton();
  if (b && b->Cancel && b->Enabled && b->Click) b->Click();
}

void FormDialog::closeEvent(QCloseEvent* event) {
  // QDialog::closeEvent calls reject(), which leads to escape() while the form is loaded, and
  // ignores the event if the dialog is still visible afterwards.
  if (!frameCloseAsksForm()) {
    QDialog::closeEvent(event);
    return;
  }
  if (formModel_.IsLoaded()) {
    // Form_QueryUnload receives this by reference; setting it to true keeps both form and window
    // open.
    bool cancel = false;
    formModel_.Form_QueryUnload(cancel, 0);
    if (cancel) {
      event->ignore();
      return;
    }
    formModel_.Unload();
  }
  event->accept();
}

void FormDialog::moveEvent(QMoveEvent* event) {
  QDialog::moveEvent(event);
  // Moves made before the window is shown are not the user's and must not overwrite the stored
  // position.
  if (!following_ || !isVisible()) return;
  const double dpi = DpiOf(this);
  // Left and Top are written one after the other, and a write can run the sync of followForm().
  // For a drag from (100,100) to (120,130), a sync after the first write would see (120,100) and
  // pull the window back; the flag makes it skip the move.
  placing_ = true;
  formModel_.Left = ToTwips(pos().x(), dpi);
  formModel_.Top = ToTwips(pos().y(), dpi);
  placing_ = false;
}

void FormDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!following_) return;
  // A stored position off every screen (another monitor set-up) would leave
  // the dialog out of reach: centre it over its owner instead.
  if (!QGuiApplication::screenAt(frameGeometry().topLeft() + QPoint(40, 10))) {
    const QWidget* owner = parentWidget();
    const QRect area = owner ? owner->frameGeometry() : QGuiApplication::primaryScreen()->availableGeometry();
    // Half the dialog's size is taken off the centre: a centre of (500,400) and a 300 by 200
    // dialog give (350,300).
    move(area.center() - QPoint(width() / 2, height() / 2));
  }
}

void FormDialog::bindClose(DialogCode result) {
  // The callbacks are stored in the form, which may still call them after the dialog is gone; they
  // then do nothing. A later bindClose() replaces both.
  QPointer<FormDialog> self(this);
  formModel_.onClose = [self, result] {
    if (self) self->done(result);
  };
  formModel_.onRepaint = [self] {
    if (self) self->repaint();
  };
}

void FormDialog::followForm() {
  following_ = true;
  QPointer<FormDialog> self(this);
  auto sync = [this, self] {
    if (!self) return;
    setWindowTitle(Q(formModel_.Caption));
    if (placing_) return;
    const double dpi = DpiOf(this);
    const QPoint pos(ToPixels(formModel_.Left, dpi), ToPixels(formModel_.Top, dpi));
    // Skipping an equal position avoids a needless move and the moveEvent that would write it back
    // to the form.
    if (pos != this->pos()) move(pos);
  };
  sync();
  listen(this, formModel_, sync);
  // This installs the default result, so a view that wants another must call bindClose(result)
  // after followForm().
  bindClose();
}

void FormDialog::watchTextBox(QWidget& box, ui::TextBox& model, BoxHooks hooks) {
  // The entry is keyed by the widget's address, and watching the same box again replaces its model
  // and hooks. The model is kept as a bare pointer and must outlive its use here.
  boxes_[&box] = Box{&model, std::move(hooks)};
  box.installEventFilter(this);
}

bool FormDialog::eventFilter(QObject* watched, QEvent* event) {
  auto it = boxes_.find(watched);
  // Before loading and after unloading, events go straight to the widget without touching the
  // model.
  if (it != boxes_.end() && formModel_.IsLoaded() && handleBoxEvent(watched, it->second, event)) return true;
  return QDialog::eventFilter(watched, event);
}

// True where the model's handler took the event.
bool FormDialog::handleBoxEvent(QObject* watched, Box& box, QEvent* event) {
  ui::TextBox& model = *box.model;
  const BoxHooks& hooks = box.hooks;
  switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
      // A menu or another window taking the keyboard for a moment is no
      // change of control.
      const auto reason = static_cast<QFocusEvent*>(event)->reason();
      if (!windowFocusReachesBoxes() && (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason))
        break;
      const bool in = event->type() == QEvent::FocusIn;
      // With the default setting, opening a context menu over the box and closing it again calls
      // neither handler.
      auto& handler = in ? model.GotFocus : model.LostFocus;
      if (handler) handler();
      if (!in || !focusShowsModelSelection()) break;
      // After the box's own focus handling, which may select its text.
      if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
        QPointer<QLineEdit> guard(edit);
        ui::TextBox* m = &model;
        QTimer::singleShot(0, edit, [guard, m] {
          // The focus may have moved on, or the box been deleted, by the time the timer fires.
          if (!guard || !guard->hasFocus()) return;
          if (m->SelLength > 0)
            guard->setSelection(m->SelStart, m->SelLength);
          else
            guard->setCursorPosition(m->SelStart);
        });
      }
      break;
    }
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      int code = ToVirtualKey(*key);
      // KeyDown gets the code by reference and may set it to 0 to swallow the key; returning true
      // then keeps it from the widget. A key that has no code to begin with is not offered to the
      // handler.
      if (code != 0 && model.KeyDown) {
        model.KeyDown(code, ShiftMask(key->modifiers()));
        if (code == 0) return true;
      }
      break;
    }
    case QEvent::KeyRelease: {
      auto* key = static_cast<QKeyEvent*>(event);
      // Qt sends a release for every repeat of a held key; only the final one counts.
      if (key->isAutoRepeat() || !hooks.keyUp) break;
      // After the line has taken the key's character.
      int code = ToVirtualKey(*key);
      hooks.keyUp(code, ShiftMask(key->modifiers()));
      break;
    }
    case QEvent::InputMethod: {
      // Text an input method hands over comes without key releases; the
      // box's form follows it as it follows a typed key (the IME's key code).
      if (!hooks.keyUp) break;
      // The filter runs before the box has inserted the text, so the hook is called later, from a
      // copy that does not depend on the entry in boxes_.
      auto keyUp = hooks.keyUp;
      QPointer<QObject> guard(watched);
      QTimer::singleShot(0, this, [this, guard, keyUp] {
        if (!guard || !formModel_.IsLoaded()) return;
        int code = 229;
        keyUp(code, 0);
      });
      break;
    }
    case QEvent::MouseButtonRelease:
      if (hooks.click && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // After the box has taken the focus the press gave it.
        auto click = hooks.click;
        QTimer::singleShot(0, this, [this, click] {
          if (formModel_.IsLoaded()) click();
        });
      }
      break;
    default: break;
  }
  // Apart from a swallowed key press, the widget still handles the event itself.
  return false;
}

void FormDialog::listen(QObject* owner, ui::Control& model, std::function<void()> fn) {
  ListenToProperties(owner, model, std::move(fn));
}

QTabWidget* FormDialog::tabControl(ui::TabControl& model, const std::vector<QWidget*>& pages) {
  auto* tabs = new QTabWidget(this);
  for (size_t i = 0; i < pages.size(); ++i) tabs->addTab(pages[i], Q(model.TabCaption.at(i)));
  QPointer<QTabWidget> guard(tabs);
  auto sync = [&model, guard] {
    if (guard && guard->currentIndex() != model.Tab) guard->setCurrentIndex(model.Tab);
  };
  // Runs before the signal is connected, so showing the initial page does not count as a choice by
  // the user.
  sync();
  listen(tabs, model, sync);
  connect(tabs, &QTabWidget::currentChanged, this, [this, &model](int index) {
    // When the model changes the page, Tab already equals index and no Click follows. When the
    // user goes from page 0 to page 2, Tab becomes 2 first and Click then receives 0.
    const int previous = model.Tab;
    if (previous == index || !formModel_.IsLoaded()) return;
    model.Tab = index;
    if (model.Click) model.Click(previous);
  });
  return tabs;
}

QLabel* FormDialog::label(ui::Label& model, QWidget* parent) {
  auto* w = new QLabel(Q(model.Caption), parent);
  BindGeometry(model, *w);
  QPointer<QLabel> guard(w);
  listen(w, model, [&model, guard] {
    if (guard) guard->setText(Q(model.Caption));
  });
  return w;
}

QPushButton* FormDialog::button(ui::CommandButton& model, QWidget* parent) {
  auto* w = new QPushButton(Q(model.Caption), parent);
  // Otherwise QDialog could treat the button as its default and press it on Enter in a text box.
  w->setAutoDefault(false);
  BindGeometry(model, *w);
  // Click is looked up at each press, so the handler may be set or replaced after the button is
  // made.
  QObject::connect(w, &QPushButton::clicked, w, [&model] {
    if (model.Click) model.Click();
  });
  return w;
}

QCheckBox* FormDialog::checkBox(ui::CheckBox& model, QWidget* parent) {
  auto* w = new QCheckBox(Q(model.Caption), parent);
  BindGeometry(model, *w);
  QPointer<QCheckBox> guard(w);
  auto sync = [&model, guard] {
    if (guard) guard->setChecked(model.Value != 0);
  };
  sync();
  listen(w, model, sync);
  OnUserToggle(
      *w, [&model] { return model.Value != 0; },
      [&model](bool checked) {
        // Stored before Click, so the handler reads the new state.
        model.Value = checked ? 1 : 0;
        if (model.Click) model.Click();
      });
  return w;
}

QRadioButton* FormDialog::optionButton(ui::OptionButton& model, QWidget* parent) {
  InstallOptionButtonAccessibility();
  auto* w = new QRadioButton(Q(model.Caption), parent);
  w->setAutoExclusive(false);  // the model decides which option is set
  BindGeometry(model, *w);
  QPointer<QRadioButton> guard(w);
  auto sync = [&model, guard] {
    if (!guard) return;
    guard->setChecked(model.Value);
    guard->setText(Q(model.Caption));
  };
  sync();
  listen(w, model, sync);
  OnUserToggle(
      *w, [&model] { return model.Value.get(); },
      [&model, guard](bool) {
        // The toggle is not written to the model: Click decides, and the widget is then set to
        // whatever Value holds. Without a handler that changes Value, the button goes back to its
        // former state. The guard covers a Click that destroys the button.
        if (model.Click) model.Click();
        if (guard) guard->setChecked(model.Value);
      });
  return w;
}

QWidget* FormDialog::spinButton(ui::SpinButton& model, QWidget* parent, bool arrowsFillBar) {
  auto* w = new QWidget(parent);
  auto* box = new QVBoxLayout(w);
  box->setContentsMargins(0, 0, 0, 0);
  box->setSpacing(0);
  auto step = [&model](int delta) {
    const int v = model.Value + delta;
    // A step out of range is dropped without wrapping or calling Change: with Max 10, up from 10
    // gives 11 and nothing happens.
    if (v < model.Min || v > model.Max) return;
    model.Value = v;
    if (model.Change) model.Change();
  };
  for (int delta : {1, -1}) {
    auto* arrow = new QToolButton(w);
    arrow->setArrowType(delta > 0 ? Qt::UpArrow : Qt::DownArrow);
    arrow->setAutoRepeat(true);
    // Pressing an arrow leaves the focus where it is, so a text box beside it gets no LostFocus.
    arrow->setFocusPolicy(Qt::NoFocus);
    if (arrowsFillBar)
      arrow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    else
      arrow->setFixedSize(16, 11);
    QObject::connect(arrow, &QToolButton::clicked, arrow, [step, delta] { step(delta); });
    box->addWidget(arrow);
  }
  BindGeometry(model, *w);
  return w;
}

QGroupBox* FormDialog::frame(ui::Frame& model, QWidget* parent) {
  auto* w = new QGroupBox(Q(model.Caption), parent);
  BindGeometry(model, *w);
  return w;
}

QLineEdit* FormDialog::lineEdit(ui::TextBox& model, QWidget* parent, BoxHooks hooks) {
  auto* edit = new QLineEdit(parent);
  BindLineEdit(model, *edit);
  // The grids' input lines and overlays are reached by the grid, not by Tab.
  if (hooks.click) {
    edit->setFocusPolicy(Qt::ClickFocus);
    edit->raise();
  }
  // The hooks are moved away here, so the test of hooks.click has to come first.
  watchTextBox(*edit, model, std::move(hooks));
  return edit;
}

}  // namespace krv::qt
