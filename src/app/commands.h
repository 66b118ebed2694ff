// Binds the main window's menu items and toolbar buttons to their commands.
#pragma once

namespace krv {

struct App;

void BindMainCommands(App& app);

}  // namespace krv
