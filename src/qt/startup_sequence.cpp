/*
 * Starts the program, runs its event loop and ends it. RunStartup hands Main two hooks, one that
 * creates the window and one that shows it, then enters the loop. From then on ShutdownFilter,
 * installed on that window, decides whether a close goes through.
 */
#include "qt/startup_sequence.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>

#include "app/help.h"
#include "qt/placement.h"
#include "qt/qt_host.h"
#include "sheet/app.h"

namespace krv::qt {

namespace {

// Runs the shut-down work once, when the main window is about to close.
class ShutdownFilter : public QObject {
 public:
  ShutdownFilter(App& app, QtHost& host, QWidget& window, const DataFileHooks& files)
      : QObject(&window), app_(app), host_(host), window_(window), files_(files) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::Close && !done_) {
      // Read on each close attempt, so a refused close also updates frmMain.
      ReadPlacement(window_, app_.frmMain);
      // The closing prompt may keep the window open.
      if (!MainForm_Unload(app_, files_)) {
        event->ignore();
        return true;
      }
      // Later close events then pass straight through, without a second unload.
      done_ = true;
      host_.CloseHelp();
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w != &window_ && w->isVisible()) w->close();
    }
    return false;
  }

 private:
  App& app_;
  QtHost& host_;
  QWidget& window_;
  DataFileHooks files_;
  bool done_ = false;
};

}  // namespace

std::vector<std::string> CommandArguments() {
  std::vector<std::string> args;
  const QStringList all = QCoreApplication::arguments();
  for (qsizetype i = 1; i < all.size(); ++i) args.push_back(all[i].toStdString());
  return args;
}

int RunStartup(App& app, QtHost& host, const std::function<std::unique_ptr<QWidget>()>& makeMainWindow,
               const std::vector<std::string>& args, const DataFileHooks& files) {
  // Must precede the create hook: bindItem copies HelpContextID into its action once and does not
  // refresh it.
  SetMenuHelpTopics(app.frmMain);

  std::unique_ptr<QWidget> window;
  MainWindowHooks hooks;
  hooks.create = [&] {
    window = makeMainWindow();
    if (!window) return;
    host.SetWidgetOf(app.frmMain, window.get());
    // The window is the filter's parent and deletes it.
    window->installEventFilter(new ShutdownFilter(app, host, *window, files));
    if (!app.frmMain.onClose) {
      // onClose outlives the window, so the guard turns a late call into a no-op.
      QPointer<QWidget> guard(window.get());
      app.frmMain.onClose = [guard] {
        if (guard) guard->close();
      };
    }
  };
  hooks.show = [&] {
    if (!window) return;
    ApplyPlacement(*window, app.frmMain);
    window->show();
  };
  Main(app, args, files, hooks);
  if (!window) return 1;
  const int code = QApplication::exec();
  // Destroys the window while app and host, which its filter references, still exist.
  window.reset();
  return code;
}

}  // namespace krv::qt
