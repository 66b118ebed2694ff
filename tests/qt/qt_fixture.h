// What the Qt tests share: typing as the keyboard sends it, a dialog's view
// shown over its loaded form, the real host with a settings store and
// message boxes of its own behind an empty main window, and the real main
// window on the offscreen platform, with keys and input-method events sent
// to whichever widget has the focus, as the window system does.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QWidget>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/commands.h"
#include "app/startup.h"
#include "files/open_files.h"
#include "qt/grid_widget.h"
#include "qt/main_window.h"
#include "qt/qt_host.h"
#include "sheet/app.h"
#include "sheet/sync.h"
#include "support/sheet_fixture.h"

namespace krv::qt {

// --- typing

// Qt's key code of a character typed on the keyboard: an ASCII character's
// code is its upper-case code (Key_A, Key_0, Key_Period, Key_Space); others
// come with no key code, only their text.
inline int KeyOf(QChar c) { return c.unicode() < 128 ? c.toUpper().unicode() : 0; }

// Types the text into one widget, a key press for each character.
inline void Type(QWidget* w, const QString& text) {
  for (QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, KeyOf(c), Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &press);
  }
}

// --- a dialog's view

// A new view of type ViewT over `form`, shown after the form has loaded.
template <class ViewT, class FormT>
std::unique_ptr<ViewT> ShowView(FormT& form) {
  auto view = std::make_unique<ViewT>(form, nullptr);
  form.MarkLoaded(true);
  form.Form_Load();
  view->show();
  return view;
}

// --- dialogs over an empty main window

class TestHost : public QtHost {
 public:
  std::map<std::string, std::string> settings;
  std::vector<std::string> messages;
  std::string GetSetting(const std::string& app, const std::string& section, const std::string& key,
                         const std::string& fallback) override {
    auto it = settings.find(app + "/" + section + "/" + key);
    return it == settings.end() ? fallback : it->second;
  }
  void SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                   const std::string& value) override {
    settings[app + "/" + section + "/" + key] = value;
  }
  ui::Answer MsgBox(const std::string& text, ui::Buttons, ui::Icon, const std::string&) override {
    messages.push_back(text);
    return ui::Answer::OK;
  }
};

class DialogOverMainTest : public test::AppTest<TestHost> {
 protected:
  // The sheet started up and the main window shown at this size.
  void ShowMainWindow(int width, int height) {
    test::StartUpSheet(*app);
    main = std::make_unique<QWidget>();
    main->resize(width, height);
    host.SetWidgetOf(m, main.get());
    main->show();
  }
  std::unique_ptr<QWidget> main;
};

// --- the real main window

class WindowTest : public ::testing::Test {
 protected:
  QTemporaryDir config_;
  // The main window loaded, shown and given the focus on its grid, as the
  // program starts it.
  void SetUp() override {
    // The settings store of this test alone, removed with it.
    qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
    app = std::make_unique<App>(host);
    BindMainCommands(*app);
    window = std::make_unique<MainWindow>(*app, host);
    window->onResize = [this] { Form_Resize(*app); };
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
  // Types the text where the focus is, a key pressed and released for each
  // character.
  static void type(const QString& text) {
    for (QChar c : text) key(KeyOf(c), Qt::NoModifier, QString(c));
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

// The main window with a folder of the test's own, removed with it.
class FolderWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    char templ[] = "/tmp/krv-e2e-XXXXXX";
    ASSERT_NE(::mkdtemp(templ), nullptr);
    dir = templ;
    WindowTest::SetUp();
  }
  void TearDown() override {
    window.reset();
    app.reset();
    std::filesystem::remove_all(dir);
  }
  // Opens (and creates) the data file class.KRV of the folder.
  std::string openNewFile() {
    Sheet& s = app->s;
    const std::string path = (dir / "class.KRV").string();
    s.DataDir = dir.string() + "/";
    s.DataPath = path;
    s.DataFileName = "class.KRV";
    EXPECT_EQ(OpenDataFile(*app, path, true), 0);
    return path;
  }

  std::filesystem::path dir;
};

}  // namespace krv::qt
