// Where a benchmark run keeps its files: one folder of its own under
// $TMPDIR (/tmp when it is not set), made at the start of the run under a
// name of its own and removed at its end. The program's settings and state
// folders point into it for the run, so a run touches none of the user's.
#pragma once

#include <string>

namespace krv::bench {

// Makes the run's folder and points XDG_CONFIG_HOME, XDG_STATE_HOME and,
// when it is not set, XDG_RUNTIME_DIR into it. Call once, before anything
// reads them; false when the folder could not be made.
bool MakeWorkFolder();
// Removes the run's folder and everything in it.
void RemoveWorkFolder();

// A new empty folder inside the run's folder, for one benchmark's files.
std::string NewFolder();

}  // namespace krv::bench
