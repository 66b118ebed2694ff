#include "qt/widget_binding.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <memory>
#include <utility>

#include "qt/fonts.h"
#include "qt/icons.h"
#include "qt/units.h"
#include "ui/text.h"

namespace krv::qt {

namespace {

// Holds one model listener for the life of the object that mirrors the model:
// deleted with its parent, it disconnects the listener.
class ListenerLink : public QObject {
 public:
  ListenerLink(QObject* owner, ui::Connection connection) : QObject(owner), connection_(std::move(connection)) {}

 private:
  ui::Connection connection_;
};

void syncAction(ui::MenuItem& m, QAction& a) {
  a.setText(Q(m.Caption));
  a.setVisible(m.Visible);
  a.setEnabled(m.Enabled);
  // Only a ticked item shows its mark, as on Windows; the others show no box.
  a.setCheckable(m.Checked);
  a.setChecked(m.Checked);
}

QAction* bindItem(ui::MenuItem& m, QMenu& into, bool withShortcuts);

void fillMenu(ui::MenuItem& menu, QMenu& qmenu, bool withShortcuts) {
  for (ui::MenuItem* item : menu.items) bindItem(*item, qmenu, withShortcuts);
}

QAction* bindItem(ui::MenuItem& m, QMenu& into, bool withShortcuts) {
  QAction* a = nullptr;
  if (m.Separator) {
    a = into.addSeparator();
  } else if (!m.items.empty()) {
    QMenu* sub = into.addMenu(Q(m.Caption));
    fillMenu(m, *sub, withShortcuts);
    a = sub->menuAction();
  } else {
    a = into.addAction(Q(m.Caption));
    if (withShortcuts && !m.Shortcut.empty()) {
      // Delete belongs to the grid's own key handling, so the menu only shows it.
      if (m.Shortcut == "Del")
        a->setShortcut(QKeySequence(Qt::Key_Delete)), a->setShortcutContext(Qt::WidgetShortcut);
      else
        a->setShortcut(QKeySequence(Q(m.Shortcut)));
    }
    QObject::connect(a, &QAction::triggered, a, [&m, a] {
      a->setChecked(m.Checked);  // the tick is the model's to change
      if (m.Click) m.Click();
    });
  }
  a->setData(m.HelpContextID);
  syncAction(m, *a);
  QPointer<QAction> guard(a);
  Listen(a, m, [&m, guard](ui::Control&, const ui::Notice&) {
    if (guard) syncAction(m, *guard);
  });
  return a;
}

// Ends the line edit's current undo step, as its own paste does before and
// after the text goes in. A caret move is what ends a step, so the caret
// moves away and back, keeping the selection and its direction.
void CloseUndoStep(QLineEdit& e) {
  if (e.text().isEmpty()) return;
  const int caret = e.cursorPosition();
  const int start = e.selectionStart(), length = static_cast<int>(e.selectedText().size());
  e.setCursorPosition(caret == 0 ? 1 : caret - 1);
  if (length == 0) {
    e.setCursorPosition(caret);
    return;
  }
  const int anchor = caret == start ? start + length : start;
  e.setSelection(anchor, caret - anchor);
}

// Sends a line edit's paste, by key or by its context menu, to its model's
// Paste while the model has one.
class PasteRoute : public QObject {
 public:
  PasteRoute(ui::TextBox& model, QLineEdit& edit) : QObject(&edit), model_(model), edit_(edit) {}

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (model_.PasteText && pasteByMouse(e)) return true;
    if (!model_.Paste) return false;
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->matches(QKeySequence::Paste)) {
      if (!edit_.isReadOnly()) model_.Paste();
      return true;
    }
    if (e->type() == QEvent::ContextMenu) {
      LineEditMenu(edit_, model_)->popup(static_cast<QContextMenuEvent*>(e)->globalPos());
      return true;
    }
    return false;
  }

 private:
  // The middle button's release pastes the X selection at the caret its
  // press put there; a text dropped from elsewhere lands where it is dropped.
  // A line that does not keep the focus (the input line outside an edit
  // sends it back to its grid) takes nothing: the text would sit in it,
  // shown but never entered.
  bool pasteByMouse(QEvent* e) {
    if (edit_.isReadOnly()) return false;
    if (e->type() == QEvent::MouseButtonRelease) {
      const auto* mouse = static_cast<QMouseEvent*>(e);
      if (mouse->button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection()) return false;
      if (!edit_.hasFocus()) return true;
      edit_.deselect();
      model_.PasteText(S(QGuiApplication::clipboard()->text(QClipboard::Selection)));
      return true;
    }
    if (e->type() == QEvent::Drop) {
      auto* drop = static_cast<QDropEvent*>(e);
      if (drop->source() == &edit_ || !drop->mimeData()->hasText()) return false;
      if (!edit_.hasFocus()) {
        drop->ignore();
        return true;
      }
      edit_.deselect();
      edit_.setCursorPosition(edit_.cursorPositionAt(drop->position().toPoint()));
      model_.PasteText(S(drop->mimeData()->text()));
      drop->acceptProposedAction();
      return true;
    }
    return false;
  }

  ui::TextBox& model_;
  QLineEdit& edit_;
};

}  // namespace

void Listen(QObject* owner, ui::Control& model, std::function<void(ui::Control&, const ui::Notice&)> fn) {
  new ListenerLink(owner, model.Changed.Connect(std::move(fn)));
}

void ListenToProperties(QObject* owner, ui::Control& model, std::function<void()> fn) {
  Listen(owner, model, [fn = std::move(fn)](ui::Control&, const ui::Notice& n) {
    if (n == ui::Notice::kProperty) fn();
  });
}

void Listen(QObject* owner, ui::Grid& grid, std::function<void(unsigned what)> fn) {
  new ListenerLink(owner, grid.Changed.Connect(std::move(fn)));
}

namespace {

template <class Button>
void onUserToggle(Button& button, std::function<bool()> modelState, std::function<void(bool)> act) {
  QObject::connect(&button, &Button::toggled, &button,
                   [modelState = std::move(modelState), act = std::move(act)](bool checked) {
                     if (checked != modelState()) act(checked);
                   });
}

}  // namespace

void OnUserToggle(QAbstractButton& button, std::function<bool()> modelState, std::function<void(bool)> act) {
  onUserToggle(button, std::move(modelState), std::move(act));
}

void OnUserToggle(QAction& action, std::function<bool()> modelState, std::function<void(bool)> act) {
  onUserToggle(action, std::move(modelState), std::move(act));
}

QMenu* BindMenu(ui::MenuItem& menu, QWidget* parent) {
  auto* q = new QMenu(Q(menu.Caption), parent);
  fillMenu(menu, *q, true);
  return q;
}

void BindMenuBar(const std::vector<ui::MenuItem*>& menus, QMenuBar& bar) {
  for (ui::MenuItem* m : menus) {
    QMenu* q = BindMenu(*m, &bar);
    QAction* a = bar.addMenu(q);
    QPointer<QAction> guard(a);
    Listen(a, *m, [m, guard](ui::Control&, const ui::Notice&) {
      if (guard) {
        guard->setText(Q(m->Caption));
        guard->setVisible(m->Visible);
        guard->setEnabled(m->Enabled);
      }
    });
  }
}

QMenu* BindPopup(ui::MenuItem& menu, QWidget* parent) {
  auto* q = new QMenu(parent);
  fillMenu(menu, *q, false);
  return q;
}

void BindToolbar(ui::Toolbar& model, QToolBar& bar) {
  bar.setIconSize(QSize(18, 18));
  for (ui::ToolButton* b : model.Buttons) {
    if (b->style == ui::ToolButton::kSeparator) {
      bar.addSeparator();
      continue;
    }
    QAction* a = bar.addAction(ToolIcon(b->Key), QString());
    // A click must not take the keyboard from an open cell edit.
    if (auto* w = bar.widgetForAction(a)) w->setFocusPolicy(Qt::NoFocus);
    // A toggle is a checkable button (a check box to assistive tools), a
    // command a plain push button.
    const bool toggle = b->style == ui::ToolButton::kCheck;
    a->setCheckable(toggle);
    auto sync = [b, a] {
      // The text names the button in the bar's overflow menu and to assistive
      // tools; a viewpoint name in it reads as typed.
      a->setText(Q(ui::MenuCaptionText(b->ToolTipText.get())));
      a->setToolTip(Q(b->ToolTipText));
      a->setVisible(b->Visible);
      a->setEnabled(b->Enabled);
      a->setChecked(b->Value);
    };
    sync();
    if (toggle) {
      // A toggle's pressed state follows the model only.
      OnUserToggle(
          *a, [b] { return b->Value != 0; },
          [&model, b, a](bool) {
            {
              const QSignalBlocker block(a);
              a->setChecked(b->Value != 0);
            }
            if (model.ButtonClick) model.ButtonClick(*b);
          });
    } else {
      QObject::connect(a, &QAction::triggered, a, [&model, b] {
        if (model.ButtonClick) model.ButtonClick(*b);
      });
    }
    QPointer<QAction> guard(a);
    Listen(a, *b, [guard, sync](ui::Control&, const ui::Notice&) {
      if (guard) sync();
    });
  }
  QPointer<QToolBar> guard(&bar);
  Listen(&bar, model, [&model, guard](ui::Control&, const ui::Notice&) {
    if (guard) guard->setVisible(model.Visible);
  });
  bar.setVisible(model.Visible);
}

void BindAccessibleName(const ui::Control& model, QWidget& widget) {
  if (!model.AccessibleName.empty()) widget.setAccessibleName(Q(model.AccessibleName));
}

void BindGeometry(ui::Control& model, QWidget& widget) {
  BindAccessibleName(model, widget);
  QPointer<QWidget> guard(&widget);
  auto place = [&model, guard] {
    if (!guard) return;
    const double dpi = DpiOf(guard);
    if (model.Width > 0 && model.Height > 0)
      guard->setGeometry(ToPixels(model.Left, dpi), ToPixels(model.Top, dpi), ToPixels(model.Width, dpi),
                         ToPixels(model.Height, dpi));
    guard->setVisible(model.Visible);
    guard->setEnabled(model.Enabled);
  };
  place();
  Listen(&widget, model, [guard, place](ui::Control&, const ui::Notice& n) {
    if (!guard) return;
    if (n == ui::Control::kFocus)
      guard->setFocus();
    else
      place();
  });
}

void BindLineEdit(ui::TextBox& model, QLineEdit& edit) {
  QPointer<QLineEdit> guard(&edit);
  // The caret the widget last reported: a model value equal to it is no
  // request to move the caret.
  auto reported = std::make_shared<std::pair<int, int>>(0, 0);
  // While the caret is reported the widget may hold text that its textEdited
  // signal has yet to hand over (an input method's commit moves the caret
  // first): the model's older text must not overwrite it then. Nor is the
  // report written back as a caret: the model's start and length do not say
  // at which end of a selection the caret is, and the widget knows already.
  auto reporting = std::make_shared<bool>(false);
  auto sync = [&model, guard, reported, reporting] {
    if (!guard || *reporting) return;
    const QString text = Q(model.Text);
    if (guard->text() != text) guard->setText(text);
    guard->setEchoMode(model.PasswordChar.get().empty() ? QLineEdit::Normal : QLineEdit::Password);
    guard->setReadOnly(model.Locked);
    guard->setFont(ToQFont(model.TextFont));
    if (model.MaxLength > 0) guard->setMaxLength(model.MaxLength);
    const int start = model.SelStart, len = model.SelLength;
    if (std::make_pair(start, len) == *reported) return;
    *reported = {start, len};
    if (len > 0)
      guard->setSelection(start, len);
    else
      guard->setCursorPosition(start);
  };
  sync();
  ListenToProperties(&edit, model, sync);
  BindGeometry(model, edit);
  auto report = [&model, guard, reported, reporting] {
    if (!guard) return;
    const int start = guard->hasSelectedText() ? guard->selectionStart() : guard->cursorPosition();
    const int len = static_cast<int>(guard->selectedText().size());
    *reported = {start, len};
    *reporting = true;
    model.SelStart = start;
    model.SelLength = len;
    *reporting = false;
  };
  QObject::connect(&edit, &QLineEdit::textEdited, &edit, [&model, report](const QString& t) {
    report();
    model.Text = S(t);
    if (model.Change) model.Change();
  });
  QObject::connect(&edit, &QLineEdit::cursorPositionChanged, &edit, [report](int, int) { report(); });
  QObject::connect(&edit, &QLineEdit::selectionChanged, &edit, report);
  model.onReplaceSel = [&model, guard, report](const std::string& text, bool ownUndoStep) {
    if (!guard) return false;
    if (ownUndoStep) CloseUndoStep(*guard);
    guard->insert(Q(text));  // as typed: the widget's undo takes it back
    if (ownUndoStep) CloseUndoStep(*guard);
    report();
    model.Text = S(guard->text());
    return true;
  };
  edit.installEventFilter(new PasteRoute(model, edit));
}

QMenu* LineEditMenu(QLineEdit& edit, ui::TextBox& model) {
  QMenu* menu = edit.createStandardContextMenu();
  // The paste item is the one the menu connected to the widget's paste (by
  // name or by member, as the toolkit's version has it).
  const auto wasPaste = [&edit](QAction* item) {
    return QObject::disconnect(item, SIGNAL(triggered()), &edit, SLOT(paste())) ||
           QObject::disconnect(item, &QAction::triggered, &edit, &QLineEdit::paste);
  };
  for (QAction* item : menu->actions()) {
    if (!model.Paste || !wasPaste(item)) continue;
    QObject::connect(item, &QAction::triggered, item, [&model] {
      if (model.Paste) model.Paste();
    });
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  return menu;
}

void BindComboBox(ui::ComboBox& model, QComboBox& combo) {
  QPointer<QComboBox> guard(&combo);
  auto sync = [&model, guard] {
    if (!guard) return;
    QStringList items;
    for (const auto& s : model.List()) items << Q(s);
    QStringList current;
    for (int i = 0; i < guard->count(); ++i) current << guard->itemText(i);
    const QSignalBlocker block(guard.data());
    if (current != items) {
      guard->clear();
      guard->addItems(items);
    }
    guard->setCurrentIndex(model.ListIndex);
    // With no entry chosen the box shows the model's own text, as a
    // drop-down list with a text of its own does.
    guard->setPlaceholderText(model.ListIndex < 0 ? Q(model.Text) : QString());
  };
  sync();
  ListenToProperties(&combo, model, sync);
  BindGeometry(model, combo);
  QObject::connect(&combo, QOverload<int>::of(&QComboBox::activated), &combo, [&model](int index) {
    model.ListIndex = index;
    if (index >= 0 && index < model.ListCount()) model.Text = model.List()[index];
    if (model.Click) model.Click();
  });
}

void BindLabel(ui::Panel& model, QLabel& label) {
  QPointer<QLabel> guard(&label);
  label.setText(Q(model.Text));
  Listen(&label, model, [&model, guard](ui::Control&, const ui::Notice&) {
    if (guard) guard->setText(Q(model.Text));
  });
}

}  // namespace krv::qt
