// Binds the View menu's formatting, lock and freeze items to their commands.
#pragma once

namespace krv {

struct App;

void BindFormattingCommands(App& app);

}  // namespace krv
