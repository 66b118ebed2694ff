#include "qt/main_window.h"

#include "qt/qt_host.h"
#include "sheet/app.h"

namespace krv::qt {

MainWindow::MainWindow(App& app, QtHost& host) : app_(app) { host.SetWidgetOf(app.frmMain, this); }
void MainWindow::resizeEvent(QResizeEvent* e) { QMainWindow::resizeEvent(e); }
void MainWindow::closeEvent(QCloseEvent* e) { QMainWindow::closeEvent(e); }
bool MainWindow::eventFilter(QObject*, QEvent*) { return false; }
void MainWindow::buildClient() {}
void MainWindow::layoutBars() {}
void MainWindow::placeGrid() {}

}  // namespace krv::qt
