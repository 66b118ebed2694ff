// The temporary copies a safe write makes beside the file it replaces. Each
// is named after its file (".NAME.krv-save-XXXXXX", hidden, in the same
// folder) and locked by the copy of the program that writes it, so that a
// copy left behind by a crash can be told from one being written and removed
// later.
#pragma once

#include <functional>
#include <string>

namespace ui {

// Takes or gives up a lock on an open file, as flock(2) does: 0, or -1 with
// errno set. Tests put a file system's own behaviour in its place.
using LockCall = std::function<int(int fd, int operation)>;
int SystemLock(int fd, int operation);

// The file a write of `path` replaces when a link there is followed: the
// link's target, so that the link stays; `path` itself when it cannot be
// resolved.
std::string LinkTarget(const std::string& path);

// Makes a new, empty temporary copy file for the file `name` in `folder`
// (ending in "/", or empty for the current folder): a fresh name from
// mkostemp, never a link followed, open for reading and writing and locked.
// Returns 0 with its path and descriptor, or the error number.
int CreateSaveTemp(const std::string& folder, const std::string& name, std::string& tempPath, int& fd);

// Removes the temporary copies of the file `path` (as named, no link
// followed) that no running copy of the program holds (left by a write that
// was killed). A copy is taken as held only while someone holds its lock; it
// is locked through a descriptor open for writing where it can be, since
// NFS grants an exclusive lock only on such a descriptor. Nothing else is
// touched; a copy that cannot be removed stays.
void RemoveStaleSaveTemps(const std::string& path, const LockCall& lock = SystemLock);

}  // namespace ui
