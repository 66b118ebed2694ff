#include "files/safe_write.h"

#include <unistd.h>

#include <cerrno>

#include "ui/regular_file.h"
#include "ui/temp_files.h"

namespace krv {

int ReplaceFileContents(const std::string& path, bool followLink, int& fd, std::string_view image,
                        const ui::WriteHook& failHook, const InPlaceGuard& guard) {
  // The link is resolved once: the file checked is the file replaced.
  const std::string target = followLink ? ui::LinkTarget(path) : path;
  if (fd >= 0 && !ui::NameRefersTo(target, fd)) return kFileReplaced;
  int fresh = -1;
  int err = ui::ReplaceWhole(target, image, 0644, failHook, &fresh);
  if (fresh >= 0) {
    // The new file, open for reading and writing, is the file from now on.
    if (fd >= 0) ::close(fd);
    fd = fresh;
  }
  if (!err || fresh >= 0 || !ui::FolderRefusesNewFile(err) || fd < 0) return err;

  if (guard.before)
    if (const int kept = guard.before(fd, image)) return kept;
  bool touched = false;
  err = ui::WriteInPlace(fd, image, failHook, touched);
  if (guard.after) guard.after(err == 0 || !touched);
  return err;
}

}  // namespace krv
