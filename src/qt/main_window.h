// The main window's view: menus, toolbars, input line, binder list, the sheet
// grid and the status bar, each mirroring its model in FrmMain. Controls sit
// where the window's layout logic puts them, in twips.
#pragma once

#include <QMainWindow>
#include <functional>
#include <vector>

#include "ui/signal.h"

class QComboBox;
class QContextMenuEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QStatusBar;
class QToolBar;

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

  GridWidget& Grid() { return *grid_; }
  QLineEdit& InputLine() { return *txtInput_; }
  QLineEdit& Overlay() { return *gtext_; }

  // The window's logic: layout on resize, and the close request
  // (return false to keep the window open).
  std::function<void()> onResize;
  std::function<bool()> onCloseRequest;

 protected:
  bool event(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void buildClient();
  void layoutBars();
  void placeGrid();
  bool contextMenu(QLineEdit& edit, QContextMenuEvent& e);

  App& app_;
  QWidget* client_ = nullptr;
  // The main window's own listeners to its models, dropped with the window.
  std::vector<ui::Connection> listening_;
  QToolBar* toolBar1_ = nullptr;
  QToolBar* toolBar2_ = nullptr;
  bool painted_ = false;  // the window has painted once
  QLineEdit* txtInput_ = nullptr;
  QLineEdit* gtext_ = nullptr;
  QComboBox* cmbBinder_ = nullptr;
  GridWidget* grid_ = nullptr;
  QStatusBar* statusBar_ = nullptr;
  QLabel* status1_ = nullptr;
  QString refreshedStatus_;  // the status text last painted at once
  QMenu* context_ = nullptr;
};

}  // namespace krv::qt
