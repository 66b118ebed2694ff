// The real main window on the offscreen platform, with keys and input-method
// events sent to whichever widget has the focus, as the window system does.
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <memory>

#include "app/commands.h"
#include "app/startup.h"
#include "qt/grid_widget.h"
#include "qt/main_window.h"
#include "qt/qt_host.h"
#include "sheet/app.h"

namespace krv::qt {

class WindowTest : public ::testing::Test {
 protected:
  QTemporaryDir config_;
  void SetUp() override {
    // The settings store of this test alone, removed with it.
    qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
    app = std::make_unique<App>(host);
    BindMainCommands(*app);
    window = std::make_unique<MainWindow>(*app, host);
    MainForm_Load(*app, {});
    window->resize(900, 600);
    window->show();
    window->activateWindow();
    window->Grid().setFocus();
    QApplication::processEvents();
  }

  static void sendToFocus(QEvent& e) {
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QApplication::sendEvent(target, &e);
    QApplication::processEvents();
  }
  // Press and release.
  static void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {}) {
    press(k, mods, text);
    release(k, mods, text);
  }
  static void press(int k, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {}) {
    QKeyEvent e(QEvent::KeyPress, k, mods, text);
    sendToFocus(e);
  }
  static void release(int k, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {}) {
    QKeyEvent e(QEvent::KeyRelease, k, mods, text);
    sendToFocus(e);
  }
  void goTo(int row, int col) {
    app->frmMain.Grid1.Select(row, col, row, col);
    QApplication::processEvents();
  }
  QWidget* gridWidget() { return &window->Grid(); }

  QtHost host;
  std::unique_ptr<App> app;
  std::unique_ptr<MainWindow> window;
};

}  // namespace krv::qt
