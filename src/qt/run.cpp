/*
 * Sets up the host, the application, the views and the commands, then hands over to RunStartup,
 * whose result becomes Run's. The main window is built through a callback, when RunStartup asks
 * for it. The App is made on the host and declared after it, so it is destroyed first.
 */
#include "qt/run.h"

#include <QApplication>

#include "app/commands.h"
#include "files/startup_file.h"
#include "qt/main_window.h"
#include "qt/qt_host.h"
#include "qt/startup_sequence.h"
#include "qt/views.h"
#include "sheet/app.h"
#include "sheet/sync.h"

namespace krv::qt {

namespace {

std::unique_ptr<QWidget> makeMainWindow(App& app, QtHost& host) {
  auto window = std::make_unique<MainWindow>(app, host);
  window->onResize = [&app] { Form_Resize(app); };
  return window;
}

}  // namespace

int Run(QApplication& qapp) {
  (void)qapp;
  QtHost host;
  auto app = std::make_unique<App>(host);
  RegisterViews(host);
  BindMainCommands(*app);
  return RunStartup(
      *app, host, [&] { return makeMainWindow(*app, host); }, CommandArguments(),
      DataFileHooks{OpenStartupFile, ClosingPrompt, CloseOpenFiles});
}

}  // namespace krv::qt
