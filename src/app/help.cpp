/*
 * Numbers the menu items for context help and carries out the Help menu's commands.
 * SetMenuHelpTopics stores a number in each item; MenuItemHelp takes such a number and opens its
 * topic. The help-file commands share showHelp, which falls back to a message box, while the two
 * web commands share openAddress.
 */
#include "app/help.h"

#include <initializer_list>

#include "app/about.h"
#include "sheet/app.h"
#include "sheet/config.h"

namespace krv {

namespace {

using ui::Host;

// The item and everything beneath it.
void setTopic(MenuItem& item, int topic) {
  // Overwrites whatever number the branch held, so a call for a parent item undoes earlier calls
  // for items beneath it.
  item.HelpContextID = topic;
  for (MenuItem* sub : item.items) setTopic(*sub, topic);
}

void setTopic(std::initializer_list<MenuItem*> items, int topic) {
  for (MenuItem* item : items) setTopic(*item, topic);
}

// Shows the help file, or says that there is none. The message speaks of the
// contents whichever command asked.
void showHelp(App& app, Host::HelpCommand command, int topic) {
  // An empty HelpFile skips the host call; a false result from the host leads to the same message.
  if (!app.HelpFile.empty() && app.host.ShowHelp(app.HelpFile, command, topic, "", &app.frmMain)) return;
  app.host.MsgBox("ﾍﾙﾌﾟの目次を表示できません。 このﾌﾟﾛｼﾞｪｸﾄに関連付けられたﾍﾙﾌﾟが存在しません。", ui::Buttons::OK,
                  ui::Icon::Information, app.frmMain.Caption);
}

void openAddress(App& app, const char* address) {
  if (*address) app.host.OpenUrl(address);
}

}  // namespace

void SetMenuHelpTopics(FrmMain& m) {
  // Broad numbers come before narrow ones: if mnuFileNew lies beneath mnuFile, it first gets 10
  // and then keeps 100. Reversed, it would end with 10.
  setTopic(m.mnuFile, 10);
  setTopic(m.mnuFileNew, 100);
  setTopic(m.mnuSettei, 110);
  setTopic({&m.mnuFileOpen, &m.mnuFileMRUClr}, 114);
  setTopic(m.mnuBinder, 120);
  setTopic({&m.mnuFileClose, &m.mnuFileSave, &m.mnuFileSaveAs}, 130);
  setTopic(m.mnuProtect, 140);
  setTopic(m.mnuFilePageSetup, 150);
  setTopic(m.mnuFilePrintPreview, 160);
  setTopic(m.mnuFilePrint, 170);

  setTopic(m.mnuEdit, 200);

  setTopic(m.mnuView, 300);
  setTopic(m.mnuColAlignment, 310);
  setTopic(m.mnuFormat, 314);
  setTopic(m.mnuLock, 316);
  setTopic(m.mnuColWidthW, 320);
  setTopic(m.mnuRowHeightM, 330);
  setTopic(m.mnuFontM, 340);
  setTopic(m.mnuColorM, 350);
  setTopic(m.mnuColDefSet, 358);
  setTopic({&m.mnuColFix, &m.mnuRowFix, &m.mnuAutoFix}, 360);
  setTopic({&m.mnuViewToolBar, &m.mnuViewToolBar1, &m.mnuViewToolBar2, &m.mnuViewStatusBar}, 370);

  setTopic(m.mnuHyoukaM, 400);
  setTopic({&m.mnuSort[0], &m.mnuSort[1], &m.mnuSortM}, 440);

  setTopic(m.mnuHelp, 10);
  // Topic 0 makes MenuItemHelp ignore F1 here; it must follow the mnuHelp call, which numbers the
  // whole branch.
  setTopic({&m.mnuHP, &m.mnuUsersHP}, 0);
}

void mnuHelpContents_Click(App& app) { showHelp(app, Host::HelpCommand::Contents, 0); }

void mnuHelpSearch_Click(App& app) { showHelp(app, Host::HelpCommand::Search, 0); }

void mnuHP_Click(App& app) { openAddress(app, config::HomePageAddress); }

void mnuUsersHP_Click(App& app) { openAddress(app, config::ForumAddress); }

void MenuItemHelp(App& app, int topic) {
  if (topic > 0) showHelp(app, Host::HelpCommand::Topic, topic);
}

void BindHelpCommands(App& app) {
  FrmMain& m = app.frmMain;
  // The handlers hold app by reference, so it must outlive them.
  m.mnuHelpContents.Click = [&app] { mnuHelpContents_Click(app); };
  m.mnuHelpSearch.Click = [&app] { mnuHelpSearch_Click(app); };
  m.mnuHP.Click = [&app] { mnuHP_Click(app); };
  m.mnuUsersHP.Click = [&app] { mnuUsersHP_Click(app); };
  m.mnuHelpAbout.Click = [&app] { mnuHelpAbout_Click(app); };
}

}  // namespace krv
