/*
 * Qt's accessibility layer asks the installed factory for an interface, and radio buttons get one
 * that reads name, access key and checked state live from the widget. Actions go back through the
 * button itself, so nothing is cached here.
 */
#include "qt/option_accessible.h"

#include <QKeySequence>
#include <QRadioButton>

namespace krv::qt {

namespace {

// A null result lets Qt try its other factories for the object.
QAccessibleInterface* Factory(const QString&, QObject* object) {
  if (auto* b = qobject_cast<QRadioButton*>(object)) return new OptionButtonAccessible(b);
  return nullptr;
}

// A caption without its access-key marks: "縦(&O)" reads "縦(O)", "&&" "&".
QString WithoutAccessKeyMarks(const QString& caption) {
  QString out;
  for (int i = 0; i < caption.size(); ++i) {
    // Skipping the mark copies the next character unexamined, so "&&" yields one "&"; a lone "&"
    // at the end stays.
    if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
    out += caption[i];
  }
  return out;
}

}  // namespace

void InstallOptionButtonAccessibility() {
  // The static initialiser runs on the first call only, so repeated calls do not register the
  // factory again.
  static const bool installed = [] {
    QAccessible::installFactory(&Factory);
    return true;
  }();
  (void)installed;
}

OptionButtonAccessible::OptionButtonAccessible(QRadioButton* button)
    : QAccessibleWidget(button, QAccessible::RadioButton) {
  addControllingSignal(QStringLiteral("toggled(bool)"));
}

QRadioButton* OptionButtonAccessible::button() const { return static_cast<QRadioButton*>(widget()); }

QString OptionButtonAccessible::text(QAccessible::Text t) const {
  // An accessible name set on the widget takes precedence over the caption.
  if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return WithoutAccessKeyMarks(button()->text());
  if (t == QAccessible::Accelerator) {
    const QKeySequence key = QKeySequence::mnemonic(button()->text());
    if (!key.isEmpty()) return key.toString(QKeySequence::NativeText);
  }
  return QAccessibleWidget::text(t);
}

QAccessible::State OptionButtonAccessible::state() const {
  QAccessible::State s = QAccessibleWidget::state();
  s.checkable = true;
  s.checked = button()->isChecked();
  return s;
}

QStringList OptionButtonAccessible::actionNames() const {
  QStringList names;
  if (widget()->isEnabled()) names << toggleAction() << pressAction();
  return names + QAccessibleWidget::actionNames();
}

void OptionButtonAccessible::doAction(const QString& actionName) {
  if (!widget()->isEnabled()) return;
  if (actionName == toggleAction() || actionName == pressAction()) {
    // click() emits clicked() as a user's press does; setChecked() would not.
    button()->click();
    return;
  }
  QAccessibleWidget::doAction(actionName);
}

}  // namespace krv::qt
