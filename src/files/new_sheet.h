// Starting a new sheet: the settings dialog, and the reset that keeps what
// the teacher chose there.
#pragma once

namespace krv {

struct App;

// The settings dialog for a new sheet, shown after the factory settings
// were put in (BackupSettei, DefaultSettei). False when it
// was cancelled: the settings are then restored.
bool AskNewSheetSettings(App& app);

// The sheet reset of a new data file (InitData with keepRoster), keeping the
// item counts and the hidden class and sex columns that the settings dialog
// chose, and the viewpoint names on the menus.
void ResetForNewSheet(App& app, int keepRoster);

// Shows the sheet just reset as a new data file of the binder: no file name
// yet, the grid laid out and redrawn, added to the binder at its first save.
void ShowNewFileOfBinder(App& app);

}  // namespace krv
