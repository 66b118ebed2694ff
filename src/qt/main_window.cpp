#include "qt/main_window.h"

#include "qt/qt_host.h"
#include "sheet/app.h"

namespace krv::qt {

MainWindow::MainWindow(App& app, QtHost& host) : app_(app) {
  host.SetWidgetOf(app.frmMain, this);
  resize(900, 600);
}

}  // namespace krv::qt
