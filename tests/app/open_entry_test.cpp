// An entry still being typed is part of the sheet for every command of every
// window: each menu item, toolbar button, the binder list, the close box and
// the buttons of the modeless windows beside the sheet (the print dialog, the
// preview) commits it as Enter does before it runs, and does not run at all
// when the entry is refused.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "printing/frm_preview.h"
#include "printing/frm_print.h"
#include "settings/frm_settei.h"
#include "support/recording_canvas.h"
#include "ui/text.h"

namespace krv::test {
namespace {

// The commands that read nothing of the sheet: the Help menu and the
// clearing of the recent-file list.
const std::set<std::string> kLeaveEntryOpen = {
    "mnuHelpContents", "mnuHelpSearch", "mnuHP", "mnuUsersHP", "mnuHelpAbout", "mnuFileMRUClr",
};

// The buttons of the modeless windows that read nothing of the sheet:
// printer setup and closing.
const std::set<std::string> kButtonsLeavingEntryOpen = {
    "frmPrint.cmdPrinterSet",
    "frmPrint.cmdCancel",
    "frmPreview.cmdClose",
};

const std::string kEntry = "yamada";

struct Command {
  std::string name;  // the item's name and caption, the button's key, or the control
  std::function<void(App&)> run;
  // Opens the window whose button the command is, before the entry is typed;
  // a preview draws on `paper`.
  std::function<void(App&, ui::PictureCanvas& paper)> open = nullptr;
};

// The modeless windows that stay open beside the sheet, each opened as its
// command opens it (without the commit, which comes with the typing after).
struct ModelessWindow {
  std::function<ui::Form&(App&)> form;
};
const ModelessWindow kModeless[] = {
    {[](App& a) -> ui::Form& { return a.Dialog<FrmPrint>(); }},
    {[](App& a) -> ui::Form& { return a.Dialog<FrmPreview>(); }},
};

std::vector<ui::Control*> ControlsOf(ui::Form& form) {
  if (auto* print = dynamic_cast<FrmPrint*>(&form)) return print->Controls();
  return static_cast<FrmPreview&>(form).Controls();
}

// Every command button of the modeless windows, by the window's name and
// the button's.
void CollectButtons(App& probe, std::vector<Command>& commands, std::vector<Command>& leaving) {
  for (const ModelessWindow& w : kModeless) {
    ui::Form& form = w.form(probe);
    const std::vector<ui::Control*> controls = ControlsOf(form);
    for (size_t i = 0; i < controls.size(); ++i) {
      auto* button = dynamic_cast<ui::CommandButton*>(controls[i]);
      if (!button || !button->Click) continue;
      const std::string name = form.Name + "." + button->Name;
      Command c{name + " " + button->Caption.get(),
                [w, i](App& a) { static_cast<ui::CommandButton*>(ControlsOf(w.form(a))[i])->Click(); },
                [w](App& a, ui::PictureCanvas& paper) {
                  ui::Form& f = w.form(a);
                  if (auto* preview = dynamic_cast<FrmPreview*>(&f)) preview->Paper = &paper;
                  a.host.ShowModeless(f, &a.frmMain);
                  f.ScaleWidth = 12000;
                  f.ScaleHeight = 9000;
                  f.Form_Resize();
                }};
      (kButtonsLeavingEntryOpen.count(name) ? leaving : commands).push_back(std::move(c));
    }
  }
}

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
  RecordingCanvas paper;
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
    const size_t mainCommands = commands.size();
    CollectButtons(a, commands, leaving);
    ASSERT_GT(mainCommands, 80u);
    ASSERT_EQ(commands.size() - mainCommands, 6u);  // print, preview; next, first, print..., printer setup
    ASSERT_EQ(leaving.size(), kLeaveEntryOpen.size() + kButtonsLeavingEntryOpen.size());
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

// Opens the command's window, then types the entry.
void Prepare(Program& run, const Command& command) {
  if (command.open) {
    command.open(*run.app, run.paper);
    run.host.shownForms.clear();
  }
}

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
    Prepare(*run, command);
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
    if (command.name.rfind("frmPrint.cmdPrint ", 0) == 0) {
      // The page printed shows what was typed.
      ASSERT_EQ(run->host.printJobs.size(), 1u);
      const std::vector<std::string> texts = run->host.printJobs[0]->Texts(0);
      EXPECT_NE(std::find(texts.begin(), texts.end(), kEntry), texts.end());
    }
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
    Prepare(*run, command);
    TypeEntry(*run);
    command.run(a);
    EXPECT_EQ(run->host.MessageTexts(), std::vector<std::string>{kColumnLockedText});
    EXPECT_TRUE(run->host.shownForms.empty());
    EXPECT_TRUE(run->host.fileDialogs.empty());
    EXPECT_TRUE(run->host.printJobs.empty());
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
    Prepare(*run, command);
    TypeEntry(*run);
    AnswerAnyCommand(run->host);
    command.run(a);
    AnswersTaken(run->host);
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

// A command during an input method's composition, or a click on another
// cell during one on the grid, takes what is being composed as the input
// method hands it over: fcitx5 commits its pre-edit (the commit string of
// one input-method event, the pre-edit emptied) to the control with the
// focus. Where nothing is handed over, the cell keeps its text; in an F2
// edit the part already confirmed is kept.
TEST_F(OpenEntry, ACommandDuringACompositionTakesWhatTheInputMethodHandsOver) {
  struct Case {
    const char* name;
    bool mark;              // the first mark, else the name
    bool f2;                // composed in the input line of an F2 edit, else on the grid
    const char* confirmed;  // committed before the command (on the grid)
    const char* preedit;
    bool handedOver;
    const char* expected;  // the name, or the mark as text
  };
  const Case cases[] = {
      {"name composed, handed over", false, false, "", "かと", true, "かと"},
      {"name composed, kept back", false, false, "", "かと", false, "青木"},
      {"name partly confirmed", false, false, "山田", "たろう", true, "山田たろう"},
      {"name partly confirmed, kept back", false, false, "山田", "たろう", false, "山田"},
      {"mark composed", true, false, "", "８５", true, "85"},
      {"mark composed, kept back", true, false, "", "８５", false, "70"},
      {"F2, handed over", false, true, "", "かと", true, "青木かと"},
      {"F2, kept back", false, true, "", "かと", false, "青木"},
  };
  struct Way {
    const char* name;
    std::function<void(App&)> run;
    bool saves;
    bool onTheGrid = false;  // only for a composition on the grid, which keeps the focus
  };
  const Way ways[] = {
      {"toolbar save", [](App& a) { PressButton(a.frmMain.ToolBar1, "Save"); }, true},
      {"sort button", [](App& a) { PressButton(a.frmMain.ToolBar1, "SortO"); }, false},
      {"close box, yes",
       [](App& a) {
         MainForm_Unload(a, DataFileHooks{OpenStartupFile, ClosingPrompt, CloseOpenFiles});
       },
       true},
      // The press is told before it chooses the cell.
      {"a click on another cell",
       [](App& a) {
         ui::Grid& g = a.frmMain.Grid1;
         ASSERT_TRUE(g.events->MousePressing(1));
         g.Select(4, 4, 4, 4);
         g.events->MouseDown(1, 0, 0, 0);
         g.events->MouseUp(1, 0, 0, 0);
         EXPECT_EQ(g.Row(), 4);
       },
       false, true},
  };
  for (const Way& way : ways) {
    for (const Case& c : cases) {
      if (way.onTheGrid && c.f2) continue;
      SCOPED_TRACE(std::string(way.name) + ": " + c.name);
      auto run = Start();
      App& a = *run->app;
      auto& m = a.frmMain;
      int col = 4;
      for (int k = 0; k < a.s.ColCount; ++k)
        if (c.mark && a.s.ColMap[k] == ColItem(0, 0, 1)) col = k;
      m.Grid1.Select(2, col, 2, col);
      if (c.f2) {
        int f2 = ui::vk::F2;
        m.Grid1.events->KeyDown(f2, 0);
        ASSERT_EQ(run->focus.current, Focus::Input);
        m.txtInput.Composition(c.preedit);
        run->host.onFinishComposition = [&m, &c] {
          if (c.handedOver) m.txtInput.ReplaceSel(c.preedit);
          m.txtInput.Composition("");
        };
      } else {
        if (*c.confirmed) m.Grid1.events->Composition(c.confirmed, "");
        m.Grid1.events->Composition("", c.preedit);
        run->host.onFinishComposition = [&m, &c] { m.Grid1.events->Composition(c.handedOver ? c.preedit : "", ""); };
      }
      ASSERT_TRUE(Editor(a)->IsEditing());
      run->host.answers = {ui::Answer::Yes};
      way.run(a);
      run->host.answers.clear();
      EXPECT_EQ(run->host.compositionsFinished, 1);
      EXPECT_FALSE(Editor(a)->IsEditing());
      const StudentRec& student = a.s.Student[run->slot];
      EXPECT_EQ(c.mark ? ui::PlainNumberText(student.Score[0][0][1]) : student.Simei, c.expected);
      if (!way.saves) continue;
      FakeHost otherHost;
      App other(otherHost);
      FreshSheet(other);
      other.s.DataFileName = Work();
      ASSERT_EQ(LoadData2(other, 1), 1);
      const StudentRec& saved = other.s.Student[other.s.RowIdx[1]];
      EXPECT_EQ(c.mark ? ui::PlainNumberText(saved.Score[0][0][1]) : saved.Simei, c.expected);
    }
  }
}

}  // namespace
}  // namespace krv::test
