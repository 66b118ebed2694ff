// The Help menu: the help file's contents and keyword search, the two web
// pages, and F1 on a highlighted menu item.
#pragma once

namespace krv {

struct App;
class FrmMain;

// Gives every item of the main window's menus its help topic number.
void SetMenuHelpTopics(FrmMain& m);

void mnuHelpContents_Click(App& app);
void mnuHelpSearch_Click(App& app);
void mnuHP_Click(App& app);
void mnuUsersHP_Click(App& app);

// F1 on a highlighted menu item: opens the item's topic; topic 0 has none.
void MenuItemHelp(App& app, int topic);

// Binds the Help menu's items to the commands above and the about box.
void BindHelpCommands(App& app);

}  // namespace krv
