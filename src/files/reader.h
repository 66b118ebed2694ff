// The data file reader: opens a data file and makes it the sheet.
#pragma once

#include <string>

namespace krv {

struct App;

// mode 0: the user chooses the file in the open dialog; mode 1: the file
// named by DataFileName (a full path, or a bare name in DataDir). Result 1:
// the file was read and is the open data file; 0: nothing was loaded (the
// sheet has been reset, no data file is open); -1: the open dialog was
// cancelled and nothing changed. The caller then rebuilds the main window.
int LoadData2(App& app, int mode);

// The end of a failed load, after its message: no data or binder file open,
// no file name, the empty sheet laid out, the bare caption.
void ResetAfterFailedLoad(App& app);

}  // namespace krv
