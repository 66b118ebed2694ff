// Every menu item and toolbar button, each run on the same saved sheet: the
// sheet counts as modified after it exactly when what Save writes has
// changed, so nothing a command did can be dropped unasked at closing, and
// nothing that changed nothing asks to be saved.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/commands.h"
#include "editing/sort.h"
#include "files/data_file_fixture.h"
#include "files/file_menu.h"
#include "settings/frm_settei.h"

namespace krv::test {
namespace {

// The commands that give up, replace or choose the sheet's file: their
// questions and outcomes are the File menu's own (tested with it).
const std::set<std::string> kFileCommands = {
    "mnuFileNew", "mnuFileOpen", "mnuFileClose", "mnuFileSave", "mnuFileSaveAs", "mnuFileExit",
    "mnuFileMRU", "mnuBinder",   "New",          "Open",        "Save",
};

// Commands that mark the sheet by their own rule although what they change
// is not saved (or they change nothing): the status bar's switch, and the
// protection command, which marks the sheet in every case.
const std::set<std::string> kMarkedByRule = {"mnuViewStatusBar", "mnuProtect"};

std::string BaseName(const std::string& name) { return name.substr(0, name.find('(')); }

// One command as the teacher reaches it: a menu item or a toolbar button.
struct Command {
  std::string name;  // the item's name (with its index) and caption, or the button's key
  std::function<void(App&)> run;
};

// The item reached from the menu bar by `path` (menu, then entry indexes).
ui::MenuItem& ItemAt(App& a, const std::vector<size_t>& path) {
  ui::MenuItem* item = a.frmMain.MenuBar[path[0]];
  for (size_t i = 1; i < path.size(); ++i) item = item->items[path[i]];
  return *item;
}

void CollectItems(ui::MenuItem& menu, std::vector<size_t> path, std::vector<Command>& out) {
  for (size_t i = 0; i < menu.items.size(); ++i) {
    ui::MenuItem* item = menu.items[i];
    std::vector<size_t> here = path;
    here.push_back(i);
    if (!item->items.empty()) {
      CollectItems(*item, here, out);
    } else if (!item->Separator && item->Click && !kFileCommands.count(BaseName(item->Name))) {
      out.push_back({item->Name + " " + item->Caption.get(), [here](App& a) { ItemAt(a, here).Click(); }});
    }
  }
}

class ModifiedTable : public DataFileTest {
 protected:
  // A saved sheet on which every command has something to do: three
  // students out of roster order, whose second marks sort differently both
  // ways; the second mark column left-aligned with one decimal; a coloured
  // column and one locked column in each term, outside the selection.
  std::string BaseFile() {
    const char* names[] = {"青木", "伊藤", "上田"};
    const int numbers[] = {2, 3, 1};
    const float marks[] = {70, 60, 90};
    for (int i = 0; i < 3; ++i) {
      const int slot = AddStudent(1, 1, numbers[i], names[i]);
      s.Student[slot].Score[0][0][1] = static_cast<float>(60 + 10 * i);
      s.Student[slot].Score[0][0][2] = marks[i];
      s.Student[slot].Memo = "メモ";
    }
    s.Disp.ColAlign[10] = 1;
    s.Disp.ColNumFmt[10] = 20;
    s.Colors.ColForeColor[30] = 0x0000FF;
    for (int t = 0; t < kTerms; ++t) s.Disp.ColLocked[108 * t + 30] = 1;
    m.mnuView1.Checked = true;
    m.mnuView1i.Checked = true;
    const std::string path = Path("base.KRV");
    EXPECT_EQ(SaveAs(path), 1);
    return path;
  }

  // What a command needs beyond the base sheet to change anything: the
  // column unlock finds a locked column in the selection, and the undo a
  // sort made before the sheet was last saved.
  static void Prepare(App& a, const std::string& command) {
    if (command.rfind("mnuCLock(1)", 0) == 0) a.s.Disp.ColLocked[11] = 1;
    if (command.rfind("mnuEditUndo", 0) == 0 || command == "toolbar Undo") mnuSortM_Click(a);
  }

  // A program started on a copy of the base file, with the cursor on the
  // first mark and two marks of two students selected, and the settings
  // dialog changing the title and pressing OK.
  struct Run {
    FakeHost host;
    std::unique_ptr<App> app = std::make_unique<App>(host);
  };
  std::unique_ptr<Run> Start(const std::string& base) {
    const std::string work = Path("work.KRV");
    std::filesystem::copy_file(base, work, std::filesystem::copy_options::overwrite_existing);
    auto run = std::make_unique<Run>();
    App& a = *run->app;
    StartUpSheet(a);
    a.s.BindVerNow = "KRVBIND100";
    a.s.DataDir = dir.string() + "/";
    BindMainCommands(a);
    a.s.DataFileName = work;
    EXPECT_EQ(LoadData2(a, 1), 1);
    ShowOpenedSheet(a);
    const int c = ShownColumn(a.s, 10);
    a.frmMain.Grid1.Select(2, c, 3, c + 1);
    FakeHost& h = run->host;
    h.clipboard = "55\r\n";
    h.onModal = [](ui::Form& f) {
      if (f.Name == "frmSettei") {
        auto& d = static_cast<FrmSettei&>(f);
        d.txtTitle.Text = "別の題";
        d.cmdOK_Click();
      }
    };
    return run;
  }

  static ui::Font ChosenFont() {
    ui::Font font;
    font.name = "IPAGothic";
    font.size = 14;
    return font;
  }

  // Answers for whichever command runs, so that each does the work it
  // offers: a font, a row height, a colour, and Yes to every question; the
  // printer setup is cancelled. A command takes those its dialogs ask for;
  // AnswersTaken forgets the rest.
  static void AnswerAnyCommand(FakeHost& h) {
    h.fontAnswers = {ChosenFont()};
    h.inputAnswers = {"12"};
    h.answers.assign(4, ui::Answer::Yes);
    h.colorAnswers = {0x123456};
    h.printerDialogAnswers = {std::nullopt};
  }
  static void AnswersTaken(FakeHost& h) {
    h.fontAnswers.clear();
    h.inputAnswers.clear();
    h.answers.clear();
    h.colorAnswers.clear();
    h.printerDialogAnswers.clear();
  }

  // What Save writes now, as the file holds it afterwards.
  std::string Saved(App& a) {
    EXPECT_EQ(FileSave(a), 1);
    return ReadFile(Path("work.KRV"));
  }
};

TEST_F(ModifiedTable, ModifiedIsSetExactlyWhenWhatSaveWritesHasChanged) {
  const std::string base = BaseFile();
  std::vector<Command> commands;
  {
    auto probe = Start(base);
    const auto& bar = probe->app->frmMain.MenuBar;
    for (size_t i = 0; i < bar.size(); ++i) CollectItems(*bar[i], {i}, commands);
    for (ui::ToolButton* b : probe->app->frmMain.ToolBar1.Buttons) {
      if (b->style == ui::ToolButton::kSeparator || !b->Enabled || kFileCommands.count(b->Key)) continue;
      const std::string key = b->Key;
      commands.push_back({"toolbar " + key, [key](App& a) {
                            auto& bar = a.frmMain.ToolBar1;
                            bar.ButtonClick(*bar.Button(key));
                          }});
    }
  }
  ASSERT_GT(commands.size(), 60u);

  for (const Command& command : commands) {
    SCOPED_TRACE(command.name);
    auto run = Start(base);
    App& a = *run->app;
    Prepare(a, command.name);
    const std::string before = Saved(a);
    ASSERT_EQ(a.s.Modified, 0);
    AnswerAnyCommand(run->host);
    command.run(a);
    const bool marked = a.s.Modified != 0;
    const bool changed = Saved(a) != before;
    AnswersTaken(run->host);
    if (kMarkedByRule.count(BaseName(command.name.substr(0, command.name.find(' '))))) {
      EXPECT_TRUE(marked);
      continue;
    }
    EXPECT_EQ(marked, changed) << (changed ? "changes what is saved without marking the sheet"
                                           : "marks the sheet without changing what is saved");
  }
}

// The whole-sheet font command changes the sheet font, not the grid's own
// font; the save keeps the command's font, and the file read back shows it.
TEST_F(ModifiedTable, TheWholeSheetFontIsWhatTheFileKeeps) {
  auto run = Start(BaseFile());
  App& a = *run->app;
  run->host.fontAnswers = {ChosenFont()};
  const ui::Font before = a.frmMain.Grid1.GridFont();
  a.frmMain.mnuFont[0].Click();
  ASSERT_EQ(a.s.Fonts.DefFontName, "IPAGothic");
  EXPECT_EQ(a.frmMain.Grid1.GridFont(), before);
  Saved(a);
  a.s.DataFileName = Path("work.KRV");
  ASSERT_EQ(LoadData2(a, 1), 1);
  EXPECT_EQ(a.s.Fonts.DefFontName, "IPAGothic");
  EXPECT_EQ(a.s.Fonts.DefFontSize, 14.0f);
  EXPECT_EQ(a.frmMain.Grid1.GridFont().name, "IPAGothic");
}

}  // namespace
}  // namespace krv::test
