// Binding the commands that change the sheet's structure and order: Edit/挿入
// and the three sort items of the evaluation menu.
#pragma once

namespace krv {

struct App;

void BindStructureCommands(App& app);

}  // namespace krv
