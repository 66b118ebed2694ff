// The host's printer, web-page and help services.
#include <QDesktopServices>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRect>
#include <QScreen>
#include <QStringList>
#include <QUrl>
#include <algorithm>

#include "qt/help_window.h"
#include "qt/qt_host.h"

namespace krv::qt {

// Asks the system's default printer through a temporary QPrinter, not the host's current one, so
// orientations set by SetPrinterProperty do not show here. Without a default printer the answer is
// 1, portrait.
int QtHost::PrinterOrientation() {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) return 1;
  QPrinter printer(info);
  return printer.pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
}

void QtHost::OpenUrl(const std::string& address) {
  if (address.empty()) return;
  QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
}

// An unset variable and an empty one both give an empty string.
std::string QtHost::EnvironmentValue(const std::string& name) {
  return qEnvironmentVariable(name.c_str()).toStdString();
}

// The first element is the program, the rest its arguments, passed without a shell, so spaces need
// no quoting. Returns only after the program has ended; true means it started, whatever its exit
// code.
bool QtHost::RunProgram(const std::vector<std::string>& command) {
  if (command.empty()) return false;
  QStringList arguments;
  for (size_t i = 1; i < command.size(); ++i) arguments << QString::fromStdString(command[i]);
  QProcess process;
  process.setStandardOutputFile(QProcess::nullDevice());
  process.setStandardErrorFile(QProcess::nullDevice());
  process.start(QString::fromStdString(command[0]), arguments);
  if (!process.waitForStarted(-1)) return false;
  process.waitForFinished(-1);
  return true;
}

namespace {

// Centres a window that is not shown yet over `owner`, within the free area
// of the owner's screen.
void PlaceOver(QWidget& window, const QWidget& owner) {
  const QRect area = owner.screen() ? owner.screen()->availableGeometry() : QRect();
  QRect frame(QPoint(), window.size());
  frame.moveCenter(owner.frameGeometry().center());
  if (area.isValid()) {
    // Right and bottom come first so that left and top win when the window is too big. In an area
    // from 0 to 999, a window 1200 wide is moved to -200 by the right edge, then to 0 by the left.
    frame.moveRight(std::min(frame.right(), area.right()));
    frame.moveBottom(std::min(frame.bottom(), area.bottom()));
    frame.moveLeft(std::max(frame.left(), area.left()));
    frame.moveTop(std::max(frame.top(), area.top()));
  }
  window.move(frame.topLeft());
}

}  // namespace

bool QtHost::ShowHelp(const std::string& helpFile, HelpCommand command, int topic, const std::string& keyword,
                      ui::Form* owner) {
  const QString path = QString::fromStdString(helpFile);
  const QFileInfo info(path);
  if (!info.isFile() || !info.isReadable()) return false;
  // help_ is a QPointer and becomes null when the closed window is deleted, so the next call makes
  // a new one.
  if (!help_) {
    // A window of its own, placed over the window that asked for it: a
    // window manager centres only dialogs over their owner.
    QWidget* over = WidgetOf(owner);
    help_ = new HelpWindow(over);
    help_->setAttribute(Qt::WA_DeleteOnClose);
    if (over) PlaceOver(*help_, *over);
  }
  // A file already loaded is not read again. When loading fails the window is closed, even one
  // that was showing another file.
  if (help_->File() != info.absoluteFilePath() && !help_->Load(info.absoluteFilePath())) {
    help_->close();
    return false;
  }
  switch (command) {
    case HelpCommand::Contents: help_->ShowContents(); break;
    case HelpCommand::Topic: help_->ShowTopic(topic); break;
    case HelpCommand::Search: help_->ShowSearch(QString::fromStdString(keyword)); break;
  }
  help_->show();
  help_->raise();
  help_->activateWindow();
  return true;
}

void QtHost::CloseHelp() {
  if (help_) help_->close();
}

}  // namespace krv::qt
