// An entry still being typed into the sheet grid is part of the sheet for
// every command of every window: a command that reads or replaces the sheet
// has it committed first, as Enter commits it (the lock test and its message
// included), and does not run when the entry is refused.
#pragma once

#include <functional>

namespace krv {

struct App;

// Commits the open entry, if any. True when none is open or it was written;
// false when it was refused (a message has said why): the edit stays open.
bool OpenEntryCommitted(App& app);

// `command` bound as a command of the sheet: it runs only once the open
// entry has been committed.
std::function<void()> SheetCommand(App& app, std::function<void()> command);

}  // namespace krv
