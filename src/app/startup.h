// Start-up and shut-down: the splash, loading the main window (placement,
// recent files, an empty sheet), and unloading it (placement and recent files
// written back).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sheet/sheet.h"

namespace krv {

struct App;

// What the data-file layer adds to the start-up and the shut-down. An empty
// hook does nothing.
struct DataFileHooks {
  // The main window's last load step: opens and shows the data file named on
  // the command line (the arguments after the program's name).
  std::function<void(App&, const std::vector<std::string>& args)> openStartupFile;
  // The first unload step: offers to save a modified sheet. False keeps the
  // window open (the sheet the teacher chose to save was not saved).
  std::function<bool(App&)> closingPrompt;
  // Closes the data file and the binder file.
  std::function<void(App&)> closeFiles;
};

// The real main window, which the start-up makes and shows.
struct MainWindowHooks {
  // Makes the main window without showing it, before its load runs.
  std::function<void()> create;
  // Shows it with the placement its load has set.
  std::function<void()> show;
};

// The program's start: shows the splash, makes and loads the main window
// hidden, takes the splash down two seconds after the load, sets DataDir (the
// program's folder unless the start-up file set it) and BindVerNow, shows the
// main window.
void Main(App& app, const std::vector<std::string>& args, const DataFileHooks& files, const MainWindowHooks& window);

// The main window's load. Leaves in frmMain: WindowState (0 normal, 1
// minimised, 2 maximised) and Left/Top/Width/Height in twips, the normal-state
// placement, read from the settings store; the recent-file entries; an empty
// sheet laid out with no term shown; the caption.
void MainForm_Load(App& app, const std::vector<std::string>& args, const DataFileHooks& files = {});

// The main window's unload. Expects frmMain's WindowState and, in the normal
// state, Left/Top/Width/Height to hold the window's present placement in
// twips. False when the closing prompt keeps the window open: then nothing
// else has run and the window stays loaded.
bool MainForm_Unload(App& app, const DataFileHooks& files = {});

// Removes the later repeats of every recent-file path (case-sensitive) from
// entries 0..5: the entries after a repeat move up and entry 5 becomes empty.
// Empty entries are not compared.
void RemoveRepeatedFileMRU(Arr<std::string, kMruSize>& mru);

}  // namespace krv
