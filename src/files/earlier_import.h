// Opening a data file of the earlier version ("KRV100") as the sheet.
#pragma once

#include <cstdint>

namespace krv {

struct App;

// Imports the file named by DataPath (DataFileName when DataPath is empty)
// into the sheet: asks for the password of a protected file, converts every
// block, brings the menus, the data toolbar and the grid's rows and font in
// line, recomputes the totals and keeps the file open for reading and writing
// as the sheet's data file, still in the earlier format until the next save.
// The file is only read. The import fills a sheet of its own, which becomes
// the sheet only when everything was read; a failure shows its message with
// the load step and leaves an empty sheet and no file open. Returns 1 when
// the file was imported, else 0.
int16_t LoadData(App& app);

}  // namespace krv
