// The binder list on the main window: switching to another data file of the
// binder, and "<追加作成>" for a new one.
#include <gtest/gtest.h>

#include <cerrno>

#include "binder_fixture.h"

namespace krv::test {
namespace {

using ui::Answer;

// Asked ahead of a switch when the sheet is modified. Yes saves first, No drops the changes, and
// Cancel stays on the open file.
const std::string kSaveQuestion = "編集中のデータファイルを保存しますか？";
// Yes empties the marks but keeps the students, No asks for settings and starts without students,
// Cancel gives the new file up.
const std::string kSameRoster = "同じ名簿でデータファイルを作成しますか？";

// Tests start with math.KRV open and unmodified, its first mark 80, in a binder that also lists
// sci.KRV with first mark 60.
class BinderSwitchTest : public BinderFixture {
 protected:
  void SetUp() override {
    BinderFixture::SetUp();
    // The files and the binder have to exist before the open, which fills the list from them.
    // Making them leaves the sheet empty, so math.KRV is opened last.
    MathAndScienceBinder();
    OpenSheet("math.KRV");
  }
};

TEST_F(BinderSwitchTest, TheBinderListShowsTheFilesAndAddNew) {
  EXPECT_TRUE(m.cmbBinder.Visible.get());
  EXPECT_EQ(m.cmbBinder.List(), (std::vector<std::string>{"math.KRV", "sci.KRV", "<追加作成>"}));
  EXPECT_EQ(m.cmbBinder.Text.get(), "math.KRV");
}

TEST_F(BinderSwitchTest, AnUnmodifiedSheetSwitchesWithoutAQuestion) {
  ChooseInList("sci.KRV");
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(s.Head.Title, "理科");
  EXPECT_EQ(FirstMark(), 60);
  EXPECT_EQ(m.Grid1.TextMatrix(2, 4), "青木");
  // Where a data column stands in the grid depends on the columns shown, so its place is looked
  // up, not fixed. Row 2 is the first student.
  EXPECT_EQ(m.Grid1.TextMatrix(2, GridColumnOf(9)), "60");
  EXPECT_EQ(s.DataFileName, "sci.KRV");
  EXPECT_EQ(s.DataFileNo, 1);
  EXPECT_EQ(s.BindFileNo, 1) << "the binder stays open";
  EXPECT_EQ(m.Caption.get(), kTitle + " - sci.KRV");
  EXPECT_EQ(m.cmbBinder.Text.get(), "sci.KRV");
  EXPECT_EQ(m.cmbBinder.ListIndex.get(), 1) << "the open file is the one selected";
  EXPECT_EQ(m.cmbBinder.ListCount(), 3);
  EXPECT_EQ(s.Modified, 0);
}

TEST_F(BinderSwitchTest, AModifiedSheetIsOfferedForSavingFirst) {
  // One row per way out of the save question. The sheet holds 95 and the file 80, so `mathOnDisk`
  // is 95 only where the save went through; a failed save counts like Cancel and must not switch.
  struct Case {
    Answer answer;
    bool failWrite;
    float mathOnDisk;  // the first mark of math.KRV afterwards
    bool switched;
  } cases[] = {
      {Answer::Yes, false, 95, true},
      {Answer::No, false, 80, true},
      {Answer::Cancel, false, 80, false},
      {Answer::Yes, true, 80, false},
  };
  for (const auto& c : cases) {
    // Ten times the answer plus the failure flag, so the two Yes rows get different traces.
    SCOPED_TRACE(static_cast<int>(c.answer) * 10 + c.failWrite);
    // Earlier rows can leave 95 in math.KRV, through Yes or through the save after Cancel, so each
    // row writes the file afresh with 80 and opens it again.
    SubjectFile("math.KRV", "数学", 80);
    OpenSheet("math.KRV");
    s.Student[s.RowIdx[1]].Score[0][0][1] = 95;
    s.Modified = 1;
    // The hook fails whichever write step comes first. It is taken off right after the choice so
    // that it covers the switch alone.
    if (c.failWrite) Files(*app).failHook = [](WriteStep) { return EIO; };
    host.answers = {c.answer};

    ChooseInList("sci.KRV");
    Files(*app).failHook = nullptr;

    ASSERT_FALSE(host.messages.empty());
    // Only the first message is compared, since a failed save may add one of its own.
    EXPECT_EQ(host.messages[0].text, kSaveQuestion);
    EXPECT_EQ(host.messages[0].buttons, ui::Buttons::YesNoCancel);
    // Read through a second App, so the mark comes from the disk and not from the sheet under
    // test.
    EXPECT_EQ(ReadBack("math.KRV").firstMark, c.mathOnDisk);
    if (c.switched) {
      EXPECT_EQ(s.Head.Title, "理科");
      EXPECT_EQ(s.Modified, 0);
    } else {
      EXPECT_EQ(s.Head.Title, "数学");
      EXPECT_EQ(FirstMark(), 95) << "the changes stay";
      EXPECT_EQ(s.Modified, 1);
      EXPECT_EQ(s.DataFileName, "math.KRV");
      EXPECT_EQ(m.cmbBinder.Text.get(), "math.KRV");
      EXPECT_EQ(m.cmbBinder.ListIndex.get(), 0) << "the chosen item is not left selected";
    }
    // A cancelled switch must not have closed or renamed anything: a plain Save then writes the 95
    // without a message.
    if (c.answer == Answer::Cancel) {
      EXPECT_EQ(s.DataFileNo, 1) << "still tied to its file";
      host.messages.clear();
      mnuFileSave_Click(*app);
      EXPECT_TRUE(host.messages.empty());
      EXPECT_EQ(ReadBack("math.KRV").firstMark, 95);
    }
    host.messages.clear();
  }
}

TEST_F(BinderSwitchTest, AnEntryThatCannotBeReadLeavesTheSheetInPlace) {
  WriteFile(Path("text.KRV"), "not a data file\r\n");
  const std::string sci = ReadFile(Path("sci.KRV"));
  WriteFile(Path("cut.KRV"), sci.substr(0, sci.size() - 100));  // inside the last student
  std::filesystem::create_directory(dir / "sub");
  // The bytes are those of a good data file, so its refusal below comes from the folder in the
  // entry and not from the contents.
  WriteFile(Path("sub/other.KRV"), ReadFile(Path("sci.KRV")));
  WriteBinder({"math.KRV", "gone.KRV", "text.KRV", "cut.KRV", "sub/other.KRV", "../sci.KRV"});
  // The binder was rewritten while open, so the sheet is opened again to bring the new entries
  // into the list; ChooseInList fails on an item it does not find.
  OpenSheet("math.KRV");
  struct Case {
    const char* entry;
    std::string message;
  } cases[] = {
      {"gone.KRV", "データファイルを正常に読み込めません。 0\nFileName : gone.KRV"},
      {"text.KRV", "不正なデータファイルです。(2)"},
      {"cut.KRV", "データファイルを正常に読み込めません。 10\nFileName : cut.KRV"},
      {"sub/other.KRV", "データファイルを正常に読み込めません。 0\nFileName : sub/other.KRV"},
      {"../sci.KRV", "データファイルを正常に読み込めません。 0\nFileName : ../sci.KRV"},
  };
  s.Student[s.RowIdx[1]].Score[0][0][1] = 95;
  // With the sheet modified, a save question would come if the entry could be read. The exact
  // message list below shows that reading is tried before asking.
  s.Modified = 1;
  // The sheet is not reloaded between rows, so each one also relies on the failures before it
  // having left the 95 and the open file alone.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    host.messages.clear();
    ChooseInList(c.entry);
    EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{c.message}) << "no save question before it";
    EXPECT_EQ(s.Head.Title, "数学");
    EXPECT_EQ(FirstMark(), 95);
    EXPECT_EQ(s.Modified, 1);
    EXPECT_EQ(s.DataFileName, "math.KRV");
    EXPECT_EQ(s.DataFileNo, 1);
    EXPECT_EQ(m.cmbBinder.Text.get(), "math.KRV");
    EXPECT_EQ(m.Caption.get(), kTitle + " - math.KRV");
  }
}

TEST_F(BinderSwitchTest, NoItemChosenIsReported) {
  // Set by hand because ChooseInList can only pick an item that is in the list.
  m.cmbBinder.ListIndex = -1;
  cmbBinder_Click(*app);
  EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{"データファイルを選択してください。"});
  EXPECT_EQ(s.DataFileName, "math.KRV");
}

TEST_F(BinderSwitchTest, AddNewWithTheSameRosterIsAddedToTheBinderAtItsFirstSave) {
  // One answer is enough: the sheet is unmodified, so the save question does not come before the
  // roster question.
  host.answers = {Answer::Yes};
  ChooseInList("<追加作成>");

  EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{kSameRoster});
  EXPECT_EQ(host.messages[0].buttons, ui::Buttons::YesNoCancel);
  EXPECT_EQ(ShownNames(), kRoster);
  // Checked as "no score" and not as 0, which would be a real mark.
  EXPECT_TRUE(IsNoScore(FirstMark()));
  EXPECT_EQ(m.Grid1.TextMatrix(2, GridColumnOf(9)), "") << "marks empty";
  EXPECT_EQ(s.DataFileName, "");
  EXPECT_EQ(s.DataFileNo, 0);
  EXPECT_EQ(s.Modified, 1);
  // The new file has no name to list yet, so the sheet only notes that it is to be added, and the
  // binder takes it at the save below.
  EXPECT_EQ(s.BindAddPending, 1);
  EXPECT_EQ(s.Head.BindName, kBinder);
  EXPECT_EQ(m.cmbBinder.Text.get(), kUnnamed);
  // The placeholder text is not an item of the list, so nothing can be selected.
  EXPECT_EQ(m.cmbBinder.ListIndex.get(), -1);
  EXPECT_EQ(m.Caption.get(), kTitle + " - ");
  EXPECT_EQ(ReadBack("math.KRV").firstMark, 80) << "the old file is untouched";

  // Without a file name, Save has to ask for one; this is the answer.
  host.fileAnswers = {Path("eng.KRV")};
  mnuFileSave_Click(*app);
  EXPECT_EQ(BinderBytes(), BuildBinderImage({"math.KRV", "sci.KRV", "eng.KRV"}));
  EXPECT_EQ(m.cmbBinder.List(), (std::vector<std::string>{"math.KRV", "sci.KRV", "eng.KRV", "<追加作成>"}));
  EXPECT_EQ(m.cmbBinder.Text.get(), "eng.KRV");
  EXPECT_EQ(ReadBack("eng.KRV").bindName, kBinder);
  EXPECT_EQ(ReadBack("eng.KRV").bindFlag, 1);
}

// Saved into another folder, the new file is not a file of the binder: the
// binder there keeps its list, the file names no binder, and nothing is
// reported about a binder the other folder does not have.
TEST_F(BinderSwitchTest, AddNewSavedIntoAnotherFolderStaysOutOfTheBinder) {
  host.answers = {Answer::Yes};
  ChooseInList("<追加作成>");
  ASSERT_EQ(s.BindAddPending, 1);
  const std::string before = BinderBytes();
  const std::filesystem::path elsewhere = dir / "別の組";
  std::filesystem::create_directory(elsewhere);
  host.messages.clear();
  host.fileAnswers = {(elsewhere / "eng.KRV").string()};

  mnuFileSave_Click(*app);

  // The text after << is evaluated only when the check fails, so `messages[0]` is not read from an
  // empty list.
  EXPECT_TRUE(host.messages.empty()) << host.messages[0].text;
  EXPECT_EQ(BinderBytes(), before);
  EXPECT_EQ(s.Modified, 0);
  // The pending addition is dropped along with the binder, otherwise the second save below could
  // still add the file.
  EXPECT_EQ(s.BindAddPending, 0);
  EXPECT_EQ(s.BindFileNo, 0);
  EXPECT_FALSE(m.cmbBinder.Visible.get());
  EXPECT_EQ(ReadBack((elsewhere / "eng.KRV").string()).bindFlag, 0);
  EXPECT_EQ(ReadBack((elsewhere / "eng.KRV").string()).title, s.Head.Title);

  // A later save lands in the same place and still leaves the binder alone.
  mnuFileSave_Click(*app);
  EXPECT_EQ(BinderBytes(), before);
}

// A file of the binder saved as a copy into another folder: the copy names
// no binder (it would find none there) and opens on its own; the original
// keeps its place in the binder, which is left as it was.
TEST_F(BinderSwitchTest, ACopySavedIntoAnotherFolderLeavesTheBinder) {
  s.Student[s.RowIdx[1]].Score[0][0][1] = 85;
  s.Modified = 1;
  mnuFileSave_Click(*app);
  ASSERT_EQ(ReadBack("math.KRV").bindFlag, 1) << "saved in its place, the file stays in the binder";
  // Taken after the save, which has just rewritten math.KRV with 85; from here on neither file may
  // change.
  const std::string binder = BinderBytes(), original = ReadFile(Path("math.KRV"));
  const std::filesystem::path elsewhere = dir / "別の組";
  std::filesystem::create_directory(elsewhere);
  // The same file name on purpose, so that only the folder tells the copy from the original.
  const std::string copy = (elsewhere / "math.KRV").string();
  host.fileAnswers = {copy};

  mnuFileSaveAs_Click(*app);

  EXPECT_TRUE(host.messages.empty()) << host.messages[0].text;
  EXPECT_EQ(BinderBytes(), binder);
  EXPECT_EQ(ReadFile(Path("math.KRV")), original);
  EXPECT_EQ(s.BindFileNo, 0);
  EXPECT_FALSE(m.cmbBinder.Visible.get());
  const OnDisk saved = ReadBack(copy);
  EXPECT_EQ(saved.bindFlag, 0);
  EXPECT_EQ(saved.bindName, "");
  EXPECT_EQ(saved.title, "数学");
  EXPECT_EQ(saved.firstMark, 85);

  EmptySheet();
  s.DataDir = elsewhere.string() + "/";
  s.DataFileName = copy;
  // Loaded step by step and not with OpenSheet, which would clear the messages the next check
  // needs to see.
  ASSERT_EQ(LoadData2(*app, 1), 1);
  ShowOpenedSheet(*app);
  EXPECT_TRUE(host.messages.empty()) << host.messages[0].text;
  EXPECT_FALSE(m.cmbBinder.Visible.get());

  EmptySheet();
  // OpenSheet gives a bare name, so the data folder has to point back to the binder's folder
  // first.
  s.DataDir = dir.string() + "/";
  OpenSheet("math.KRV");
  EXPECT_TRUE(m.cmbBinder.Visible.get());
  EXPECT_EQ(m.cmbBinder.List(), (std::vector<std::string>{"math.KRV", "sci.KRV", "<追加作成>"}));
}

// A copy into another folder that cannot be written (a full disk) keeps the
// binder: the sheet leaves it only once the copy is written.
TEST_F(BinderSwitchTest, ACopyThatFailsToBeWrittenKeepsTheBinder) {
  const std::string binder = BinderBytes();
  const std::filesystem::path elsewhere = dir / "別の組";
  std::filesystem::create_directory(elsewhere);
  Files(*app).failHook = [](WriteStep) { return ENOSPC; };
  host.fileAnswers = {(elsewhere / "math.KRV").string()};

  mnuFileSaveAs_Click(*app);

  Files(*app).failHook = nullptr;
  // The number at the end is the error the hook returned: ENOSPC is 28 on Linux.
  EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{"データファイルを保存できませんでした。 28"});
  EXPECT_EQ(s.BindFileNo, 1);
  EXPECT_EQ(s.Head.BindFlag, 1);
  EXPECT_EQ(s.Head.BindName, kBinder);
  EXPECT_TRUE(m.cmbBinder.Visible.get());
  EXPECT_EQ(m.cmbBinder.List(), (std::vector<std::string>{"math.KRV", "sci.KRV", "<追加作成>"}));
  EXPECT_EQ(BinderBytes(), binder);

  // Saved back into the binder's folder, the file is still the binder's.
  host.messages.clear();
  host.fileAnswers = {Path("math.KRV")};
  mnuFileSaveAs_Click(*app);
  EXPECT_TRUE(host.messages.empty()) << host.messages[0].text;
  EXPECT_EQ(ReadBack("math.KRV").bindFlag, 1);
  EXPECT_EQ(ReadBack("math.KRV").bindName, kBinder);
  EXPECT_TRUE(m.cmbBinder.Visible.get());
}

TEST_F(BinderSwitchTest, AddNewWithANewRosterIsAnEmptySheetOutsideTheBinderAfterItsSave) {
  host.answers = {Answer::No};
  OnSettei([](FrmSettei& d) { Type(d.txtTitle, "新しい名簿"); }, true);
  ChooseInList("<追加作成>");

  EXPECT_EQ(host.shownForms, std::vector<std::string>{"frmSettei"});
  EXPECT_EQ(s.RowIdx[0], 0);
  EXPECT_EQ(m.Grid1.TextMatrix(2, 4), "");
  EXPECT_EQ(s.Head.Title, "新しい名簿");
  // The header names no binder, yet the addition is pending. The two are separate: the save below
  // adds new.KRV to the binder, while the list disappears because the sheet itself is not linked.
  EXPECT_EQ(s.Head.BindFlag, 0);
  EXPECT_EQ(s.BindAddPending, 1);
  EXPECT_EQ(s.Modified, 1);
  EXPECT_EQ(m.cmbBinder.Text.get(), kUnnamed);

  host.fileAnswers = {Path("new.KRV")};
  mnuFileSave_Click(*app);
  EXPECT_EQ(BinderBytes(), BuildBinderImage({"math.KRV", "sci.KRV", "new.KRV"}));
  EXPECT_FALSE(m.cmbBinder.Visible.get()) << "the sheet names no binder";
}

TEST_F(BinderSwitchTest, AddNewGivenUpLeavesTheSheetTiedToItsFile) {
  // Answers are used up in order. With one answer it goes to the roster question; with two, the
  // first goes to the save question.
  struct Case {
    std::deque<Answer> answers;
    bool setteiOk;
  } cases[] = {
      {{Answer::Cancel}, true},
      {{Answer::No}, false},
      {{Answer::No, Answer::Cancel}, true},  // the save declined, then the new file given up
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.answers.size() * 10 + c.setteiOk);
    OpenSheet("math.KRV");
    const std::string before = BinderBytes();
    // Only a modified sheet gets the save question, so the row with two answers needs the flag.
    // The others keep it at 0 although the mark differs from the file.
    const bool modified = c.answers.size() == 2;
    // The file holds 80, so a 95 afterwards proves the sheet was neither emptied nor read again.
    s.Student[s.RowIdx[1]].Score[0][0][1] = 95;
    s.Modified = modified ? 1 : 0;
    host.answers = c.answers;
    OnSettei(nullptr, c.setteiOk);

    ChooseInList("<追加作成>");

    EXPECT_EQ(s.Head.Title, "数学");
    EXPECT_EQ(FirstMark(), 95);
    EXPECT_EQ(s.Modified, modified ? 1 : 0);
    EXPECT_EQ(s.DataFileName, "math.KRV");
    EXPECT_EQ(s.DataFileNo, 1);
    EXPECT_EQ(s.BindAddPending, 0);
    EXPECT_EQ(m.cmbBinder.Text.get(), "math.KRV");
    EXPECT_EQ(BinderBytes(), before);
    host.messages.clear();
    // No file answer is given here: Save must still know its file and write the 95 there.
    mnuFileSave_Click(*app);
    EXPECT_TRUE(host.messages.empty()) << "the next Save works";
    EXPECT_EQ(ReadBack("math.KRV").firstMark, 95);
    // Puts the 80 back for the next row and leaves the sheet empty, which is why each row begins
    // by opening math.KRV.
    SubjectFile("math.KRV", "数学", 80);
  }
}

}  // namespace
}  // namespace krv::test
