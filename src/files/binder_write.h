// Writing the open binder, as safely as a data file: through the safe
// writer, with a recovery copy around a write in place, and a binder whose
// last save was cut short offered back from its copy when it is opened.
#pragma once

#include <string>

namespace krv {

struct App;

// Makes `image` the content of the open binder. False after a message (the
// binder as it was, or recoverable from its copy).
bool WriteOpenBinder(App& app, const std::string& image);

// Right after the binder was opened: a save of it that was cut short is
// offered back from its recovery copy (the question says whether the binder
// is intact or damaged), and Yes writes the copy's list into it; a copy that
// is not this binder's is set aside with a message.
void RecoverOpenBinder(App& app);

}  // namespace krv
