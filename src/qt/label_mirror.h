// Mirrors a label model into a QLabel.
#pragma once

#include <QLabel>
#include <QPointer>

#include "qt/widget_binding.h"
#include "ui/controls.h"

namespace krv::qt {

// An empty caption hides the label even while the model is Visible, so each sync sets text and
// visibility together; the first runs at once.
inline void MirrorLabel(ui::Label& model, QLabel& label) {
  QPointer<QLabel> guard(&label);
  auto sync = [&model, guard] {
    if (!guard) return;
    guard->setText(QString::fromStdString(model.Caption));
    guard->setVisible(model.Visible && !model.Caption.get().empty());
  };
  sync();
  ListenToProperties(&label, model, sync);
}

}  // namespace krv::qt
