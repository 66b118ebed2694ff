/*
 * Builds a small fixed-size dialog whose widgets are placed by Qt layouts instead of their models'
 * coordinates. Apart from the push buttons, each helper syncs its widget once, then listens for
 * the model's notices; user input is stored in the model before the form's handler runs. Whatever
 * the handler changes comes back as a notice, so the view itself decides nothing about the values.
 */
#include "qt/format_view.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "qt/widget_binding.h"
#include "settings/frm_format.h"

namespace krv::qt {

namespace {

// The widgets here are placed by layouts and follow their models' Enabled;
// each listens to every notice of its model while it lives.
void listenAll(QObject* owner, ui::Control& model, std::function<void(const ui::Notice&)> fn) {
  Listen(owner, model, [fn = std::move(fn)](ui::Control&, const ui::Notice& n) { fn(n); });
}

// Unlike FormDialog::checkBox(), takes no place from the model and follows its Enabled.
QCheckBox* laidOutCheckBox(ui::CheckBox& model, QWidget* parent) {
  auto* w = new QCheckBox(Q(model.Caption), parent);
  QPointer<QCheckBox> guard(w);
  auto sync = [&model, guard](const ui::Notice&) {
    if (!guard) return;
    guard->setChecked(model.Value != 0);
    guard->setEnabled(model.Enabled);
  };
  sync(ui::Notice{});
  listenAll(w, model, sync);
  OnUserToggle(
      *w, [&model] { return model.Value != 0; },
      [&model](bool checked) {
        model.Value = checked ? 1 : 0;
        if (model.Click) model.Click();
      });
  return w;
}

QLineEdit* laidOutLineEdit(ui::TextBox& model, QWidget* parent) {
  auto* w = new QLineEdit(parent);
  BindAccessibleName(model, *w);
  QPointer<QLineEdit> guard(w);
  auto sync = [&model, guard](const ui::Notice& n) {
    if (!guard) return;
    // A focus notice is a request, not a changed property, so it returns before the text is
    // touched.
    if (n == ui::Control::kFocus) {
      guard->setFocus();
      guard->selectAll();
      return;
    }
    // setText() would send the cursor to the end. While the user types, the model already equals
    // the box when the notice arrives: a 5 typed into the middle of "12" gives "152" and the
    // cursor stays after the 5.
    if (guard->text() != Q(model.Text)) guard->setText(Q(model.Text));
    guard->setEnabled(model.Enabled);
  };
  // Relies on a default Notice differing from kFocus, so the first run copies text and state
  // without taking the focus.
  sync(ui::Notice{});
  listenAll(w, model, sync);
  // textEdited is emitted for the user's edits only, so a setText() from the model raises no
  // Change.
  QObject::connect(w, &QLineEdit::textEdited, w, [&model](const QString& text) {
    model.Text = S(text);
    if (model.Change) model.Change();
  });
  return w;
}

// Spin arrows: up raises the value by 1 within its range.
QWidget* laidOutSpinButton(ui::SpinButton& model, QWidget* parent) {
  auto* w = new QWidget(parent);
  auto* box = new QVBoxLayout(w);
  box->setContentsMargins(0, 0, 0, 0);
  box->setSpacing(0);
  for (int delta : {1, -1}) {
    auto* arrow = new QToolButton(w);
    arrow->setArrowType(delta > 0 ? Qt::UpArrow : Qt::DownArrow);
    arrow->setAutoRepeat(true);
    arrow->setFocusPolicy(Qt::NoFocus);
    arrow->setFixedSize(16, 11);
    QObject::connect(arrow, &QToolButton::clicked, arrow, [&model, delta] {
      const int v = model.Value + delta;
      // A step past either end is ignored, not clamped: at Max the up arrow changes nothing and
      // raises no Change.
      if (!model.Enabled || v < model.Min || v > model.Max) return;
      model.Value = v;
      if (model.Change) model.Change();
    });
    box->addWidget(arrow);
  }
  QPointer<QWidget> guard(w);
  auto sync = [&model, guard](const ui::Notice&) {
    // Disabling the container disables both arrows in it.
    if (guard) guard->setEnabled(model.Enabled);
  };
  sync(ui::Notice{});
  listenAll(w, model, sync);
  return w;
}

QPushButton* laidOutButton(ui::CommandButton& model, QWidget* parent) {
  auto* w = new QPushButton(Q(model.Caption), parent);
  w->setDefault(model.Default);
  // Set along with the default flag, so that a button not marked Default does not answer Enter
  // merely by having the focus.
  w->setAutoDefault(model.Default);
  QObject::connect(w, &QPushButton::clicked, w, [&model] {
    if (model.Click) model.Click();
  });
  return w;
}

}  // namespace

FormatView::FormatView(FrmFormat& form, QWidget* parent) : FormDialog(form, parent), form_(form) {
  // CustomizeWindowHint drops the usual frame decorations, leaving the title and close box named
  // here.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setWindowTitle(Q(form.Caption));

  auto* places = new QHBoxLayout;
  places->addSpacing(20);
  places->addWidget(new QLabel(Q(form.Label1.Caption), this));
  auto* text = laidOutLineEdit(form.txtSyousuu, this);
  text->setFixedWidth(40);
  places->addWidget(text);
  places->addWidget(laidOutSpinButton(form.spbSyousuu, this));
  places->addStretch(1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(laidOutButton(form.cmdOK, this));
  buttons->addWidget(laidOutButton(form.cmdCancel, this));

  // The rows above have no parent until addLayout() hands them to this layout.
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(laidOutCheckBox(form.chkSyousuuKeta, this));
  layout->addLayout(places);
  layout->addWidget(laidOutCheckBox(form.chkKonma, this));
  layout->addLayout(buttons);
  // Holds the dialog at its layout's size hint, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // followForm() is not used: the caption is read once above, and moves are not written to the
  // form's Left and Top.
  bindClose();
}

// Esc presses this button through escape(), which still tests its Cancel and Enabled.
ui::CommandButton* FormatView::cancelButton() { return &form_.cmdCancel; }

}  // namespace krv::qt
