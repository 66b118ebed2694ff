// Writing a whole data or binder file image into the file the sheet holds
// open, so that a crash, a full disk or a failing write never leaves a file
// that is neither the old content nor the new one.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "ui/safe_write.h"

namespace krv {

// What is done around a write in place, where a crash could leave the file
// part old and part new: `before` is given the file still holding its old
// content, open as `fd`, and puts the whole new image where the crash cannot
// reach it (0, or an error number that stops the save before the file is
// touched); `after` is told, once the write has ended, whether the file is
// whole (the new image, or the old content untouched).
struct InPlaceGuard {
  std::function<int(int fd, std::string_view image)> before;
  std::function<void(bool fileWhole)> after;
};

// The error number of a save refused because the name no longer refers to
// the file that was opened.
inline constexpr int kFileReplaced = ESTALE;

// Makes `image` the content of the file named `path`, which is open as `fd`:
// the name (or, when the file was reached through a link, `followLink`, the
// file the link leads to now) must still be `fd` itself, else kFileReplaced
// and nothing is written. The image replaces the file whole (the link's
// target when `followLink`), and `fd` then refers to the new file; `fd` < 0
// makes a new file. Where the folder refuses a new file, the image is
// written into `fd` in place, inside `guard`. Returns 0, or the error number
// of the failing step (the old file and `fd` as they were, unless the new
// file was in place already and only the folder's flush failed).
int ReplaceFileContents(const std::string& path, bool followLink, int& fd, std::string_view image,
                        const ui::WriteHook& failHook, const InPlaceGuard& guard = {});

}  // namespace krv
