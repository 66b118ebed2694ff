// The data file writer: writes the whole sheet into the open data file.
#pragma once

namespace krv {

struct App;

// 1 when the whole sheet was written, 0 when no file is open or the write
// failed (a message has been shown; the file on disk is as it was before).
int SaveData(App& app);

}  // namespace krv
