// Recovery copies. Where a data file or a binder must be written in place
// (its folder lets it be changed but refuses a new file), a crash during the
// write could leave it part old and part new. So the whole new image is
// first put into a recovery copy in the user's own state folder
// ($XDG_STATE_HOME/KRV, else ~/.local/state/KRV), private to the user and
// named after the file it belongs to; it is removed once the file is whole
// again.
//
// The copy holds the new image, then the old content it was to replace and
// the file's device and inode, so that the next open can tell whether the
// file is still the one the copy was made for: the old content intact, or a
// mix of old and new that the write left. Only then is the copy offered in
// the file's place. The new image comes first, so a copy opened as a data
// file reads as the sheet it saved.
#pragma once

#include <string>
#include <string_view>

namespace ui {
class Host;
}

namespace krv {

// The error of a write in place refused because the state folder is not the
// user's own (another user's, or one that others may write).
inline constexpr int kStateFolderRefused = -1;

// Where the recovery copy of the file `path` lives; empty when the user has
// no state folder (neither variable gives one).
std::string RecoveryCopyPath(ui::Host& host, const std::string& path);

// The state folder (ending in "/"); empty when there is none.
std::string RecoveryFolder(ui::Host& host);

// Writes `image` as the recovery copy of the file `path`, open as `fd` with
// the content it is to replace (mode 0600, flushed), making the state folder
// when it is missing. Returns 0, kStateFolderRefused, or the error number.
int WriteRecoveryCopy(ui::Host& host, const std::string& path, int fd, std::string_view image);

// What the file is, next to the recovery copy left for it.
enum class CopyState {
  None,   // no copy (or none from a folder that is the user's own)
  Same,   // the file begins with the copy's whole new image: the write had ended
  Old,    // the file's old content, intact: the write changed none of it
  Mixed,  // old and new bytes mixed: the write was cut short
  Other,  // changed since, replaced, or another file: not the copy's file
};

// Looks at the recovery copy of the file `path`, open as `fd`, and says what
// the file is next to it. Temporary copies that a killed write of the copy
// left beside it are removed first.
CopyState ExamineRecoveryCopy(ui::Host& host, const std::string& path, int fd);

// The new image the recovery copy of `path` holds. Returns 0 or the error.
int ReadRecoveryImage(ui::Host& host, const std::string& path, std::string& image);

// Moves the recovery copy of `path` out of the file's way, to a new name in
// the state folder made of the file's own ("c.KRV" becomes
// "c-中断した保存.KRV", then "c-中断した保存2.KRV" ...), where the teacher
// can open it as a data file. Returns 0 with that path, or the error number
// (the copy where it was).
int SetRecoveryCopyAside(ui::Host& host, const std::string& path, std::string& aside);

// Removes the recovery copy of `path`, if there is one.
void RemoveRecoveryCopy(ui::Host& host, const std::string& path);

}  // namespace krv
