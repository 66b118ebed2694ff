// Wiring the sheet editing subsystem onto the main window's controls.
#pragma once

namespace krv {

struct App;

// Installs the cell editor as Grid1's event handler, sets the input line's
// and the overlay's callbacks, and binds Edit/Undo.
void InstallEditing(App& app);

}  // namespace krv
