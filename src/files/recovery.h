// Recovery copies. Where a data file must be written in place (its folder
// lets it be changed but refuses a new file), a crash during the write could
// leave it part old and part new. So the whole new image is first put into a
// recovery copy in the user's own state folder ($XDG_STATE_HOME/KRV, else
// ~/.local/state/KRV), private to the user and named after the file it
// belongs to; it is removed once the file is whole again. A copy that is
// still there when the file is opened is offered instead of the file.
#pragma once

#include <string>
#include <string_view>

namespace ui {
class Host;
}

namespace krv {

// Where the recovery copy of the data file `dataPath` lives; empty when the
// user has no state folder (neither variable gives one).
std::string RecoveryCopyPath(ui::Host& host, const std::string& dataPath);

// Writes `image` as the recovery copy of `dataPath` (mode 0600, flushed),
// making the state folder when it is missing. Returns 0 or the error number.
int WriteRecoveryCopy(ui::Host& host, const std::string& dataPath, std::string_view image);

// Removes the recovery copy of `dataPath`, if there is one.
void RemoveRecoveryCopy(ui::Host& host, const std::string& dataPath);

}  // namespace krv
