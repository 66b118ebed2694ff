// The main window's view: menus, toolbars, input line, binder list, the sheet
// grid and the status bar, each mirroring its model in FrmMain.
#pragma once

#include <QMainWindow>

namespace krv {
struct App;
}

namespace krv::qt {

class QtHost;
class GridWidget;

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  MainWindow(App& app, QtHost& host);

 private:
  App& app_;
  GridWidget* grid_ = nullptr;
};

}  // namespace krv::qt
