// What a save and an open do with recovery copies (files/recovery.h), for
// data files and binders alike: the copy is written before a write in place
// and removed once the file is whole; at open, it is offered only for the
// file it was made for, in the state it was made in, and any other copy is
// set aside where the teacher can still open it.
#pragma once

#include <string>

#include "files/messages.h"
#include "files/safe_write.h"

namespace krv {

struct App;

// Before a save into the file `path` (shown as `name`), open as `fd`: a
// recovery copy that is not of the content in the file now (changed since,
// replaced, another file) is set aside with a message, so that this save
// neither overwrites nor removes it. Returns 0, or the error number that
// stops the save (the copy could not be set aside).
int SettleEarlierCopy(App& app, SavedFile kind, const std::string& path, int fd, const std::string& name);

// Around a write in place of `path`: the new image goes whole into the
// recovery copy first, which stays while the file may be part old, part new.
InPlaceGuard RecoveryGuard(App& app, const std::string& path);

// At the open of `path` (shown as `name`), open as `fd`: a copy of the file's
// own new bytes is removed, a copy that is not the file's is set aside with
// a message, and a save cut short asks whether to take the copy, saying
// whether the file is intact or damaged. True when the teacher takes it.
bool OfferRecoveryCopy(App& app, SavedFile kind, const std::string& path, int fd, const std::string& name);

// The message of a save refused or failed, with `name` for the file and the
// state folder named when it was refused.
std::string SaveFailedText(App& app, SavedFile kind, int err, const std::string& name);

}  // namespace krv
