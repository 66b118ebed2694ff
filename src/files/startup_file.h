// What the data files add to the program's start and end: the data file
// named on the command line, the save question when the main window closes,
// and closing the open files.
#pragma once

#include <string>
#include <vector>

namespace krv {

struct App;

// The path the command line names: the arguments after the program's name
// joined by blanks, without the surrounding double quotes when both are
// there, made absolute against the current folder when relative. Empty when
// it names no data file (its text has no ".krv" or ".KRV" after the first
// character).
std::string StartupFilePath(App& app, const std::vector<std::string>& args);

// The main window's last load step: the command-line file becomes the sheet,
// its folder the data folder and the current folder. A file that cannot be
// read is reported by the reader and leaves the empty sheet.
void OpenStartupFile(App& app, const std::vector<std::string>& args);

// The first step of closing the main window: a modified sheet is offered for
// saving (Yes/No). False keeps the window open: the answer was Yes and the
// sheet was not saved (the save failed or its dialog was cancelled).
bool ClosingPrompt(App& app);

// Closes the data file and the binder file.
void CloseOpenFiles(App& app);

}  // namespace krv
