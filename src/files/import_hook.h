// The hand-off of a data file of the earlier version ("KRV100") to its
// importer. The reader has closed the file; DataFileName and DataPath name it.
#pragma once

#include <cstdint>

namespace krv {

struct App;

// Imports the file named by DataFileName into the sheet; 1 when it was
// imported and is the open data file, else 0 (the importer has reported why
// and reset the sheet). mode is passed by the reader as 1 and not used.
int LoadData(App& app, int16_t& mode);

}  // namespace krv
