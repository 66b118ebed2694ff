// A file-size limit (ulimit -f, set by an administrator) ends a process that
// writes past it with SIGXFSZ unless the signal is ignored; ignored, the
// write fails with EFBIG and is reported like a full disk.
#pragma once

namespace ui {

// Ignores SIGXFSZ for the rest of the process.
void IgnoreFileSizeSignal();

}  // namespace ui
