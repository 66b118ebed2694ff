// An entry still being typed is part of the sheet for every command of the
// main window: each menu item, toolbar button, the binder list and the close
// box commits it as Enter does before it runs, and does not run at all when
// the entry is refused.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/commands.h"
#include "app/startup.h"
#include "editing/commit.h"
#include "editing/editing_fixture.h"
#include "files/data_file_fixture.h"
#include "files/file_menu.h"
#include "files/startup_file.h"
#include "settings/frm_settei.h"

namespace krv::test {
namespace {

// The commands that read nothing of the sheet: the Help menu and the
// clearing of the recent-file list.
const std::set<std::string> kLeaveEntryOpen = {
    "mnuHelpContents", "mnuHelpSearch", "mnuHP", "mnuUsersHP", "mnuHelpAbout", "mnuFileMRUClr",
};

const std::string kEntry = "yamada";

struct Command {
  std::string name;  // the item's name and caption, the button's key, or the control
  std::function<void(App&)> run;
};

ui::MenuItem& ItemAt(App& a, const std::vector<size_t>& path) {
  ui::MenuItem* item = a.frmMain.MenuBar[path[0]];
  for (size_t i = 1; i < path.size(); ++i) item = item->items[path[i]];
  return *item;
}

void CollectItems(ui::MenuItem& menu, std::vector<size_t> path, std::vector<Command>& commands,
                  std::vector<Command>& leaving) {
  for (size_t i = 0; i < menu.items.size(); ++i) {
    ui::MenuItem* item = menu.items[i];
    std::vector<size_t> here = path;
    here.push_back(i);
    if (!item->items.empty()) {
      CollectItems(*item, here, commands, leaving);
    } else if (!item->Separator && item->Click) {
      Command c{item->Name + " " + item->Caption.get(), [here](App& a) { ItemAt(a, here).Click(); }};
      (kLeaveEntryOpen.count(item->Name) ? leaving : commands).push_back(std::move(c));
    }
  }
}

void PressButton(ui::Toolbar& bar, const std::string& key) { bar.ButtonClick(*bar.Button(key)); }

// A program with the editor and a stand-in for the keyboard focus.
struct Program {
  EditingHost host;
  std::unique_ptr<App> app = std::make_unique<App>(host);
  FocusSim focus;
  int slot = 0;  // the record of the student whose name is typed
};

class OpenEntry : public DataFileTest {
 protected:
  // A saved sheet of three students; the edit is typed into the first
  // student's name.
  void SetUp() override {
    DataFileTest::SetUp();
    const char* names[] = {"青木", "伊藤", "上田"};
    for (int i = 0; i < 3; ++i) s.Student[AddStudent(1, 1, i + 1, names[i])].Score[0][0][1] = 70.0f + i;
    m.mnuView1.Checked = true;
    m.mnuView1i.Checked = true;
    base_ = Path("base.KRV");
    ASSERT_EQ(SaveAs(base_), 1);
  }

  // A program started on a copy of the base file, the settings dialog
  // answered with OK.
  std::unique_ptr<Program> Start() {
    std::filesystem::copy_file(base_, Work(), std::filesystem::copy_options::overwrite_existing);
    auto run = std::make_unique<Program>();
    App& a = *run->app;
    StartUpSheet(a);
    a.s.BindVerNow = "KRVBIND100";
    a.s.DataDir = dir.string() + "/";
    BindMainCommands(a);
    run->focus.Attach(a);
    run->host.focus = &run->focus;
    a.frmMain.MarkLoaded(true);
    a.s.DataFileName = Work();
    EXPECT_EQ(LoadData2(a, 1), 1);
    ShowOpenedSheet(a);
    run->slot = a.s.RowIdx[1];
    run->host.onModal = [](ui::Form& f) {
      if (f.Name == "frmSettei") static_cast<FrmSettei&>(f).cmdOK_Click();
    };
    return run;
  }

  // Types the entry into the first student's name cell, as keys on the grid
  // and then in the input line, and ends with no key.
  static void TypeEntry(Program& run) {
    App& a = *run.app;
    auto& m = a.frmMain;
    m.Grid1.Select(2, 4, 2, 4);
    for (char ch : kEntry) {
      int code = ch - 'a' + 'A';
      std::string text(1, ch);
      if (run.focus.current == Focus::Grid) {
        m.Grid1.events->KeyDown(code, 0);
        m.Grid1.events->KeyPress(text);
      } else {
        m.txtInput.KeyDown(code, 0);
        m.txtInput.Text = m.txtInput.Text.get() + text;
        m.txtInput.SelStart = m.txtInput.SelStart.get() + 1;
        m.txtInput.Change();
      }
    }
    ASSERT_EQ(m.txtInput.Text.get(), kEntry);
    ASSERT_TRUE(Editor(a)->IsEditing());
  }

  // Every command reaching the sheet, and the ones that leave the entry open.
  void Collect(std::vector<Command>& commands, std::vector<Command>& leaving) {
    auto probe = Start();
    App& a = *probe->app;
    const auto& bar = a.frmMain.MenuBar;
    for (size_t i = 0; i < bar.size(); ++i) CollectItems(*bar[i], {i}, commands, leaving);
    for (ui::ToolButton* b : a.frmMain.ToolBar1.Buttons)
      if (b->style != ui::ToolButton::kSeparator && b->Enabled)
        commands.push_back({"toolbar " + b->Key, [key = b->Key](App& x) { PressButton(x.frmMain.ToolBar1, key); }});
    for (ui::ToolButton* b : a.frmMain.Toolbar2.Buttons)
      if (b->style != ui::ToolButton::kSeparator)
        commands.push_back(
            {"data toolbar " + b->Key, [key = b->Key](App& x) { PressButton(x.frmMain.Toolbar2, key); }});
    commands.push_back({"binder list", [](App& x) { x.frmMain.cmbBinder.Click(); }});
    commands.push_back({"close box", [](App& x) {
                          MainForm_Unload(x, DataFileHooks{OpenStartupFile, ClosingPrompt, CloseOpenFiles});
                        }});
    ASSERT_GT(commands.size(), 80u);
    ASSERT_EQ(leaving.size(), kLeaveEntryOpen.size());
  }

  // Answers for whichever command runs: Yes to every question, so that each
  // does what it offers, and its file, font, colour and printer dialogs and
  // input box cancelled. A command takes those it asks for; AnswersTaken
  // forgets the rest.
  static void AnswerAnyCommand(FakeHost& h) {
    h.answers.assign(4, ui::Answer::Yes);
    h.fileAnswers.assign(2, std::nullopt);
    h.inputAnswers = {std::nullopt};
    h.fontAnswers = {std::nullopt};
    h.colorAnswers = {std::nullopt};
    h.printerDialogAnswers = {std::nullopt};
  }
  static void AnswersTaken(FakeHost& h) {
    h.answers.clear();
    h.fileAnswers.clear();
    h.inputAnswers.clear();
    h.fontAnswers.clear();
    h.colorAnswers.clear();
    h.printerDialogAnswers.clear();
  }

  std::string Work() const { return Path("work.KRV"); }
  std::string base_;
};

bool Holds(const std::string& text) { return text.find(kEntry) != std::string::npos; }

// The entry reached the sheet before the command ran: the record holds it,
// or what the command did with it shows it (the save a prompt made, the
// clipboard of a cut, the undo record of a paste over it).
bool EntryReachedTheSheet(const Program& run, const std::string& onDisk) {
  const App& a = *run.app;
  if (a.s.Student[run.slot].Simei == kEntry || Holds(onDisk) || Holds(run.host.clipboard)) return true;
  for (const std::string& record : a.s.UndoBuf)
    if (Holds(record)) return true;
  return false;
}

TEST_F(OpenEntry, EveryCommandCommitsItFirst) {
  std::vector<Command> commands, leaving;
  Collect(commands, leaving);
  for (const Command& command : commands) {
    SCOPED_TRACE(command.name);
    auto run = Start();
    App& a = *run->app;
    TypeEntry(*run);
    AnswerAnyCommand(run->host);
    command.run(a);
    AnswersTaken(run->host);
    EXPECT_FALSE(Editor(a)->IsEditing());
    EXPECT_FALSE(a.frmMain.GText1.Visible.get());
    if (command.name.find("Undo") != std::string::npos) {
      // The entry was written, and is what the undo took back.
      EXPECT_EQ(a.s.Student[run->slot].Simei, "青木");
      EXPECT_EQ(a.s.Modified, 1);
      continue;
    }
    EXPECT_TRUE(EntryReachedTheSheet(*run, ReadFile(Work())));
  }
}

TEST_F(OpenEntry, ARefusedEntryStaysOpenAndNoCommandRuns) {
  std::vector<Command> commands, leaving;
  Collect(commands, leaving);
  for (const Command& command : commands) {
    SCOPED_TRACE(command.name);
    auto run = Start();
    App& a = *run->app;
    a.s.Disp.ColLocked[4] = 1;  // the name column
    ASSERT_EQ(FileSave(a), 1);
    const std::string before = ReadFile(Work());
    TypeEntry(*run);
    command.run(a);
    EXPECT_EQ(run->host.MessageTexts(), std::vector<std::string>{kColumnLockedText});
    EXPECT_TRUE(run->host.shownForms.empty());
    EXPECT_TRUE(run->host.fileDialogs.empty());
    EXPECT_TRUE(a.frmMain.IsLoaded());
    EXPECT_TRUE(Editor(a)->IsEditing());
    EXPECT_EQ(run->focus.current, Focus::Input);
    EXPECT_EQ(a.frmMain.txtInput.Text.get(), kEntry);
    EXPECT_EQ(a.frmMain.GText1.Text.get(), kEntry);
    EXPECT_EQ(a.s.Modified, 0);
    EXPECT_EQ(a.s.Student[run->slot].Simei, "青木");
    EXPECT_TRUE(a.s.UndoBuf[0].empty());
    // Given up with Esc, the entry leaves the sheet as it was saved.
    int esc = ui::vk::Escape;
    a.frmMain.txtInput.KeyDown(esc, 0);
    EXPECT_FALSE(Editor(a)->IsEditing());
    ASSERT_EQ(FileSave(a), 1);
    EXPECT_EQ(ReadFile(Work()), before);
  }
}

TEST_F(OpenEntry, HelpAndTheRecentListsClearingLeaveItOpen) {
  std::vector<Command> commands, leaving;
  Collect(commands, leaving);
  for (const Command& command : leaving) {
    SCOPED_TRACE(command.name);
    auto run = Start();
    App& a = *run->app;
    TypeEntry(*run);
    command.run(a);
    EXPECT_TRUE(Editor(a)->IsEditing());
    EXPECT_EQ(a.frmMain.txtInput.Text.get(), kEntry);
    EXPECT_EQ(a.s.Student[run->slot].Simei, "青木");
    EXPECT_EQ(a.s.Modified, 0);
  }
}

// Leaving the program with an entry open: the committed entry marks the
// sheet, so the question is asked, and Yes saves the entry.
TEST_F(OpenEntry, LeavingAsksAboutTheEntryAndSavesIt) {
  struct Case {
    const char* name;
    std::function<void(App&)> leave;
    std::string question;
    bool ends;  // the program ends
  } cases[] = {
      {"close box",
       [](App& a) {
         MainForm_Unload(a, DataFileHooks{OpenStartupFile, ClosingPrompt, CloseOpenFiles});
       },
       "ファイルを保存しますか。", true},
      {"終了", [](App& a) { a.frmMain.mnuFileExit.Click(); }, "ファイルを保存しますか。", true},
      {"閉じる", [](App& a) { a.frmMain.mnuFileClose.Click(); }, "ファイルを保存しますか", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto run = Start();
    App& a = *run->app;
    TypeEntry(*run);
    run->host.answers = {ui::Answer::Yes};
    c.leave(a);
    ASSERT_FALSE(run->host.messages.empty());
    EXPECT_EQ(run->host.messages[0].text, c.question);
    EXPECT_EQ(a.frmMain.IsLoaded(), !c.ends);

    FakeHost otherHost;
    App other(otherHost);
    FreshSheet(other);
    other.s.DataFileName = Work();
    ASSERT_EQ(LoadData2(other, 1), 1);
    EXPECT_EQ(other.s.Student[other.s.RowIdx[1]].Simei, kEntry);
  }
}

}  // namespace
}  // namespace krv::test
