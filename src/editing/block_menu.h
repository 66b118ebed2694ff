// Binding the Edit menu's block commands: cut, copy, paste, clear and the
// two fills.
#pragma once

namespace krv {

struct App;

void BindBlockCommands(App& app);

}  // namespace krv
