// The one way the program writes a file: the whole new content goes into a
// fresh temporary copy beside the file (a new name from mkostemp, never a
// link followed, never waited on), is flushed to disk and renamed over the
// file, and the folder is flushed; a crash, a full disk or a failing write
// leaves either the old content or the new one. Where the folder refuses a
// new file, a file held open can be written in place instead.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>

namespace ui {

// The steps of a safe write, named to the failure hook.
enum class WriteStep { CreateTemp, Write, Sync, Rename, SyncFolder, WriteInPlace, Reserve, Cut, RecoveryCopy };

// For tests: asked before each step; a non-zero error number makes that step
// fail with it.
using WriteHook = std::function<int(WriteStep)>;

// Makes `image` the content of the file named `target` (the name itself is
// replaced; a link there is not followed). The new file takes the replaced
// file's permissions and, where allowed, owner; a new file gets `mode`.
// Copies that earlier writes of the file left behind are removed first. With
// `keptFd`, the new file stays open for reading and writing and its
// descriptor is put there. Returns 0, or the error number of the failing
// step (the copy removed, the file as it was). When the folder cannot be
// flushed after the rename, the new file is in place (and, with `keptFd`,
// open there) but may not survive a crash: its error is returned all the
// same, for the write is not known to be on disk.
int ReplaceWhole(const std::string& target, std::string_view image, mode_t mode, const WriteHook& hook,
                 int* keptFd = nullptr);

// The error of ReplaceWhole when the folder does not let a new file be made.
bool FolderRefusesNewFile(int err);

// Writes `image` into the open file `fd` from its first byte: the space for a
// longer image is reserved first, so that a full disk leaves the old file
// untouched; after the write is flushed the file is cut to the image's
// length and flushed again. `touched` tells whether a byte of the file may
// have changed. Returns 0 or the error number.
int WriteInPlace(int fd, std::string_view image, const WriteHook& hook, bool& touched);

// Writes a file that the program does not hold open (settings of the
// desktop, recovery copies): ReplaceWhole of `path`, or of a link's target
// when a link stands there, so that a linked file stays linked.
int WriteFileSafely(const std::string& path, std::string_view image, mode_t mode, const WriteHook& hook = {});

}  // namespace ui
