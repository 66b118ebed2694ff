// Writing a whole file image so that a crash, a full disk or a failing write
// never leaves a file that is neither the old content nor the new one.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "files/open_files.h"

namespace krv {

// Makes `image` the content of the file named `path`, which is open as `fd`:
// the image goes into a new, locked temporary copy in the same folder (the
// folder of a symlink's target), is flushed to disk and renamed over the
// file, and the folder is flushed; `fd` then refers to the new file and the
// old descriptor is closed. On a failure the copy is removed and the old
// file and `fd` stay as they were. Copies that earlier saves of the file left
// behind are removed first.
// Where the folder refuses a new file, the image is written into `fd` from
// its first byte instead: the space for a longer image is reserved first, so
// that a full disk leaves the old file untouched; after the write is flushed
// the file is cut to the image's length. A crash during that write can still
// leave a damaged file.
// Returns 0, or the error number of the failing step.
int ReplaceFileContents(const std::string& path, int& fd, std::string_view image,
                        const std::function<int(WriteStep)>& failHook);

}  // namespace krv
