// The program's start and end on the real window system: the splash, the main
// window loaded hidden and then shown with its stored placement, the event
// loop, and the shut-down work when the main window closes.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/startup.h"

namespace krv {
struct App;
}

namespace krv::qt {

class QtHost;

// The arguments after the program's name, as UTF-8.
std::vector<std::string> CommandArguments();

// With the windows' views registered with the host (RegisterViews), gives
// the menu items their help topics, makes the main window through
// `makeMainWindow` (hidden; the menus may be built there, after the topics
// are set), runs its load, keeps the splash up two seconds, shows the main window with the stored placement and
// runs the event loop. Closing the main window (by its frame, or by
// app.frmMain.Unload(), which closes it) reads its placement into frmMain,
// runs MainForm_Unload, closes the help window and every other window left,
// and the program ends; when the closing prompt keeps the window open, the
// close is refused and the program goes on. Returns the event loop's exit code.
int RunStartup(App& app, QtHost& host, const std::function<std::unique_ptr<QWidget>()>& makeMainWindow,
               const std::vector<std::string>& args, const DataFileHooks& files = {});

}  // namespace krv::qt
