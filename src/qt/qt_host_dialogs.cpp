// The host's input box, colour dialog and text measure.
#include <QApplication>
#include <QColorDialog>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QInputDialog>
#include <QRegularExpression>
#include <QScreen>

#include "qt/fonts.h"
#include "qt/qt_host.h"
#include "ui/grid.h"

namespace krv::qt {

std::optional<std::string> QtHost::InputBox(const std::string& prompt, const std::string& title,
                                            const std::string& defaultText) {
  QInputDialog dialog(dialogParent());
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setWindowTitle(QString::fromStdString(title));
  dialog.setLabelText(QString::fromStdString(prompt));
  dialog.setTextValue(QString::fromStdString(defaultText));
  dialog.setOkButtonText(QStringLiteral("OK"));
  dialog.setCancelButtonText(QStringLiteral("ｷｬﾝｾﾙ"));
  // The pointer is an arrow while the teacher types.
  if (hourglass_) QApplication::restoreOverrideCursor();
  const bool accepted = dialog.exec() == QDialog::Accepted;
  if (hourglass_) QApplication::setOverrideCursor(Qt::WaitCursor);
  if (!accepted) return std::nullopt;
  return dialog.textValue().toStdString();
}

std::optional<uint32_t> QtHost::ChooseColor(uint32_t preset) {
  if (hourglass_) QApplication::restoreOverrideCursor();
  const QColor chosen = QColorDialog::getColor(ToQColor(preset), dialogParent());
  if (hourglass_) QApplication::setOverrideCursor(Qt::WaitCursor);
  if (!chosen.isValid()) return std::nullopt;
  return static_cast<uint32_t>(chosen.red()) | static_cast<uint32_t>(chosen.green()) << 8 |
         static_cast<uint32_t>(chosen.blue()) << 16;
}

// Measured on the screen at its logical resolution, converted to twips: the
// widths compare with the grid's column widths whether a printer is
// installed or not.
double QtHost::MeasureText(const ui::Font& font, const std::string& text) {
  const QFontMetricsF metrics(ToQFont(font));
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
  double widest = 0;
  const QStringList lines = QString::fromStdString(text).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
  for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest * 1440.0 / (dpi > 0 ? dpi : 96.0);
}

}  // namespace krv::qt
