/*
 * Checks the help commands, the help topics of the menu items, the web-page commands and the about
 * box against a fake host that records what it is asked for. A command called directly leaves its
 * trace in the host's help requests, opened addresses or messages, and the tests compare these.
 * Commands reached through a menu item's Click need BindHelpCommands first, and the topic numbers
 * are on the items only after SetMenuHelpTopics.
 */
#include "app/help.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/about.h"
#include "sheet/app.h"
#include "sheet/config.h"
#include "support/sheet_fixture.h"

namespace krv {
namespace {

using HelpCommand = ui::Host::HelpCommand;

constexpr const char* kNoHelp = "ﾍﾙﾌﾟの目次を表示できません。 このﾌﾟﾛｼﾞｪｸﾄに関連付けられたﾍﾙﾌﾟが存在しません。";

class HelpTest : public test::SheetTest {
 protected:
  void SetUp() override {
    app->HelpFile = "/opt/krv/krv-help.html";
    m.Caption = "KRV 観点別評価 - 1組.KRV";
  }
};

TEST_F(HelpTest, ContentsAndSearchOpenTheHelpFile) {
  mnuHelpContents_Click(*app);
  mnuHelpSearch_Click(*app);
  ASSERT_EQ(host.helpRequests.size(), 2u);
  EXPECT_EQ(host.helpRequests[0].file, "/opt/krv/krv-help.html");
  EXPECT_EQ(host.helpRequests[0].command, HelpCommand::Contents);
  EXPECT_EQ(host.helpRequests[1].command, HelpCommand::Search);
  EXPECT_EQ(host.helpRequests[1].keyword, "");
  EXPECT_TRUE(host.messages.empty());
}

// Two ways to have no help give the same message. First the file is set but the host cannot read
// it, which still records one request; then the file name is empty. The caption changes in
// between, so the two titles show that each message takes the caption of its moment.
TEST_F(HelpTest, MissingHelpGivesTheContentsMessageTitledByTheCaption) {
  host.helpReadable = false;
  mnuHelpSearch_Click(*app);
  app->HelpFile.clear();
  m.Caption = config::ApplicationTitle;
  mnuHelpContents_Click(*app);
  ASSERT_EQ(host.messages.size(), 2u);
  for (const auto& msg : host.messages) {
    EXPECT_EQ(msg.text, kNoHelp);
    EXPECT_EQ(msg.buttons, ui::Buttons::OK);
    EXPECT_EQ(msg.icon, ui::Icon::Information);
  }
  EXPECT_EQ(host.messages[0].title, "KRV 観点別評価 - 1組.KRV");
  EXPECT_EQ(host.messages[1].title, config::ApplicationTitle);
  EXPECT_EQ(host.helpRequests.size(), 1u);  // no file set: the host is not asked
}

// Topic 316 is passed on as it is, while topic 0 neither reaches the host nor shows a message.
// With unreadable help a real topic ends in the same message as the contents command.
TEST_F(HelpTest, F1OpensTheItemsTopic) {
  MenuItemHelp(*app, 316);
  ASSERT_EQ(host.helpRequests.size(), 1u);
  EXPECT_EQ(host.helpRequests[0].command, HelpCommand::Topic);
  EXPECT_EQ(host.helpRequests[0].topic, 316);
  MenuItemHelp(*app, 0);  // the web-page items have no topic
  EXPECT_EQ(host.helpRequests.size(), 1u);
  host.helpReadable = false;
  MenuItemHelp(*app, 100);
  EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{kNoHelp});
}

TEST_F(HelpTest, MenuItemsCarryTheirTopics) {
  SetMenuHelpTopics(m);
  const struct {
    // A reference, so the table looks at the window's own items, including single elements of the
    // indexed menus such as mnuFileMRU[3].
    const MenuItem& item;
    int topic;
  } cases[] = {
      {m.mnuFile, 10},           {m.mnuFileMRU[3], 10},
      {m.mnuFileExit, 10},       {m.mnuHelp, 10},
      {m.mnuHelpContents, 10},   {m.mnuHelpSearch, 10},
      {m.mnuHelpAbout, 10},      {m.mnuFileNew, 100},
      {m.mnuSettei, 110},        {m.mnuFileOpen, 114},
      {m.mnuFileMRUClr, 114},    {m.mnuBinder, 120},
      {m.mnuFileClose, 130},     {m.mnuFileSave, 130},
      {m.mnuFileSaveAs, 130},    {m.mnuProtect, 140},
      {m.mnuFilePageSetup, 150}, {m.mnuFilePrintPreview, 160},
      {m.mnuFilePrint, 170},     {m.mnuEdit, 200},
      {m.mnuEditPaste, 200},     {m.mnuFillAdd, 200},
      {m.mnuView, 300},          {m.mnuViewTerm[1], 300},
      {m.mnuView3K, 300},        {m.mnuViewMemo, 300},
      {m.mnuColAlignment, 310},  {m.mnuColAlign[4], 310},
      {m.mnuFormat, 314},        {m.mnuLock, 316},
      {m.mnuGLock[5], 316},      {m.mnuColWidthJust, 320},
      {m.mnuRowHeight, 330},     {m.mnuFont[1], 340},
      {m.mnuColor[2], 350},      {m.mnuColDefSet, 358},
      {m.mnuColFix, 360},        {m.mnuAutoFix, 360},
      {m.mnuViewToolBar, 370},   {m.mnuViewToolBar2, 370},
      {m.mnuViewStatusBar, 370}, {m.mnuHyoukaM, 400},
      {m.mnuHyouka, 400},        {m.mnuSort[1], 440},
      {m.mnuSortM, 440},         {m.mnuHP, 0},
      {m.mnuUsersHP, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(c.item.HelpContextID, c.topic) << c.item.Name;
}

TEST_F(HelpTest, EmptyWebAddressesOpenNothing) {
  mnuHP_Click(*app);
  mnuUsersHP_Click(*app);
  // Worked out from the configured addresses, so the test holds whether or not they are set: each
  // non-empty one adds 1, and with both empty nothing may be opened.
  const size_t expected = (*config::HomePageAddress ? 1u : 0u) + (*config::ForumAddress ? 1u : 0u);
  EXPECT_EQ(host.openedUrls.size(), expected);
  EXPECT_TRUE(host.messages.empty());
}

// --- the about box

TEST_F(HelpTest, AboutBoxShowsTheVersionLineAndRights) {
  FrmAbout& about = app->Dialog<FrmAbout>();
  about.Form_Load();
  EXPECT_EQ(about.lblVersion.Caption.get(), "krv  Version 2.1.2");
  EXPECT_EQ(about.lblCopyright.Caption.get(), config::RightsText);
  EXPECT_EQ(about.lblTitle.Caption.get(), config::ApplicationTitle);
  EXPECT_EQ(about.lblDescription.Caption.get(), "");
  EXPECT_EQ(about.lblDisclaimer.Caption.get(), "");
  EXPECT_EQ(about.Caption.get(), "ﾊﾞｰｼﾞｮﾝ情報 KRV");
  // OK is both the default and the cancel button, so Enter and Esc each close the box.
  EXPECT_TRUE(about.cmdOK.Default && about.cmdOK.Cancel);
}

TEST_F(HelpTest, AboutCommandShowsTheBoxModallyAndRepaints) {
  int repaints = 0;
  m.onRepaint = [&] { ++repaints; };
  bool closedByOK = false;
  // Runs while the box is shown, standing in for the user. The repaint count must still be 0 here
  // and 1 at the end, which places the single repaint after the box has closed.
  host.onModal = [&](ui::Form& form) {
    auto& about = static_cast<FrmAbout&>(form);
    EXPECT_EQ(repaints, 0);
    about.cmdOK.Click();
    // Read inside the hook, so it is the OK click that unloads the box and not the command's
    // return.
    closedByOK = !about.IsLoaded();
  };
  BindHelpCommands(*app);
  m.mnuHelpAbout.Click();
  EXPECT_EQ(host.shownForms, std::vector<std::string>{"frmAbout"});
  EXPECT_TRUE(closedByOK);
  EXPECT_EQ(repaints, 1);
}

}  // namespace
}  // namespace krv
