// The option buttons of the dialogs as assistive tools should know them: radio
// buttons. The views keep each option's checked state from its model, so
// their QRadioButtons are not auto-exclusive, and Qt reports such a button as
// a check box; this interface reports it as what it is.
#pragma once

#include <QAccessibleWidget>

class QRadioButton;

namespace krv::qt {

// Registers the factory that gives every QRadioButton this interface; once.
void InstallOptionButtonAccessibility();

class OptionButtonAccessible : public QAccessibleWidget {
 public:
  explicit OptionButtonAccessible(QRadioButton* button);

  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;
  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;

 private:
  QRadioButton* button() const;
};

}  // namespace krv::qt
