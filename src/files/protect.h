// The File menu's protection command.
#pragma once

namespace krv {

struct App;

// "保護(&P)" asks for a user name and a new password and protects the sheet;
// "保護解除(&P)" removes the protection without a question. The file follows
// at the next save.
void mnuProtect_Click(App& app);

}  // namespace krv
