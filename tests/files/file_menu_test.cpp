// The File menu: New, Open, Close, Save, Save As, Exit and the recent-file
// entries, with their questions, captions and what each leaves open.
#include <gtest/gtest.h>

#include <cerrno>

#include "file_menu_fixture.h"
#include "files/recent_files.h"
#include "ui/path_parts.h"
#include "ui/text.h"

namespace krv::test {
namespace {

using ui::Answer;

// Calls the File menu's click handlers directly and checks the questions, dialogs, captions, sheet
// state and bytes on disk they leave behind. A handler runs its message boxes and dialogs inside
// the call, so host.answers, host.fileAnswers and the settings script have to be queued before the
// click. SavedSheet leaves its file open and Modified at 0, so a test that wants the save question
// raises Modified itself. Grid text set with SetTextMatrix is not yet in the student records, and
// reloading the file afterwards shows whether it was stored.
const std::string kSaveQuestion = "ファイルを保存しますか。";

// --- New

TEST_F(FileMenuTest, NewWithOkGivesAnEmptySheetWithTheChosenViewpoints) {
  const std::string path = SavedSheet("old.KRV", {"青木", "伊藤"});
  const std::string before = ReadFile(path);
  s.Modified = 1;
  host.answers = {Answer::No};
  OnSettei(
      [this](FrmSettei& d) {
        // Type also runs the box's Change handler, as real typing would; assigning Text alone
        // might leave the dialog unaware of the new value. Five differs from the sheet's starting
        // four, so the check on MKantenNum below cannot pass by default.
        Type(d.txtMKantenNum, "5");
        Type(d.txtTitle, "２年 理科");
        // v runs from 0 to 4 and the names from 観1 to 観5, so the box at index 4 holds 観5, the
        // value expected in Kanten[4].
        for (int v = 0; v < 5; ++v) Type(d.txtKanten[v], std::string("観") + std::to_string(v + 1));
        Type(d.txtKantenNum[0], "3");  // term 1, viewpoint 1
        // Check box 1 governs column 2: ColWid[2] is expected to become 0 while ColWid[1] keeps a
        // width.
        Click(d.chkViewCol[1]);        // the sex column hidden
      },
      true);

  mnuFileNew_Click(*app);

  // Questions() leaves out boxes that have just an OK button. The assertion stops the test here if
  // nothing was asked, since messages[0] is read next.
  ASSERT_EQ(Questions().size(), 1u);
  EXPECT_EQ(host.messages[0].text, kSaveQuestion);
  EXPECT_EQ(host.messages[0].buttons, ui::Buttons::YesNoCancel);
  EXPECT_EQ(host.messages[0].title, "KRV");
  // Byte comparison with the copy read before the click, so even a rewrite that changed a single
  // byte would show.
  EXPECT_EQ(ReadFile(path), before) << "No saves nothing";
  EXPECT_EQ(s.DataFileNo, 0);
  EXPECT_EQ(s.DataFileName, "");
  EXPECT_EQ(m.Caption.get(), kTitle + " - ");
  EXPECT_EQ(s.RowIdx[0], 0);
  EXPECT_EQ(m.Grid1.TextMatrix(2, 4), "");
  // Slots 1 and 2 held the two students; clearing the row index alone would leave them marked as
  // in use.
  for (int slot = 1; slot <= 2; ++slot) EXPECT_EQ(s.Student[slot].InUse, 0);
  EXPECT_EQ(s.Modified, 1) << "New leaves the flag as it was";
  // What the dialog chose reaches the sheet, the View menu and the toolbar.
  EXPECT_EQ(s.Head.Title, "２年 理科");
  EXPECT_EQ(s.Head.MKantenNum, 5);
  EXPECT_EQ(s.Head.Kanten[4], "観5");
  EXPECT_EQ(m.mnuView2g.Caption.get(), "観3(&G)");
  EXPECT_TRUE(m.mnuView35.Visible.get());
  EXPECT_EQ(m.Toolbar2.ButtonAt(2)->ToolTipText.get(), "観1のデータを表示");
  // Both arguments count from 0: term 0 and viewpoint 1 give the subtotal of the second viewpoint,
  // hence 観2計.
  EXPECT_EQ(s.Disp.ColName[ColSubtotal(0, 1)], "観2計");
  EXPECT_EQ(s.Disp.KantenNum[0][0], 3);
  // Viewpoint 2 of the same term was not edited and stays at 5, which shows that the 3 typed for
  // its neighbour went to one entry.
  EXPECT_EQ(s.Disp.KantenNum[0][1], 5);
  EXPECT_EQ(s.Disp.ColWid[2], 0);
  EXPECT_GT(s.Disp.ColWid[1], 0);
  EXPECT_EQ(m.mnuProtect.Caption.get(), "保護(&P)");
}

TEST_F(FileMenuTest, NewCancelledKeepsTheOldSheetWithItsSettingsButNoFile) {
  SavedSheet("old.KRV", {"青木", "伊藤"});
  s.Head.Title = "旧";
  // SavedSheet does not refresh the caption, so it is read here and compared with itself after the
  // click rather than with a fixed text.
  const std::string caption = m.Caption.get();
  OnSettei(
      [this](FrmSettei& d) {
        Type(d.txtMKantenNum, "3");
        // Losing the focus puts the 3 into the sheet while the dialog is still open. Cancel
        // therefore has something to undo, which the expected 4 further down checks.
        d.txtMKantenNum_LostFocus();  // written at once, before OK
        Type(d.txtTitle, "新");
      },
      false);

  mnuFileNew_Click(*app);

  EXPECT_TRUE(host.messages.empty()) << "an unmodified sheet is not asked about";
  EXPECT_EQ(host.shownForms, std::vector<std::string>{"frmSettei"});
  EXPECT_EQ(s.Head.Title, "旧");
  EXPECT_EQ(s.Head.MKantenNum, 4);
  EXPECT_EQ(s.Head.Kanten[1], "思考");
  EXPECT_EQ(ShownNames(), (std::vector<std::string>{"青木", "伊藤"}));
  // The old file is closed before the settings dialog comes up, and Cancel does not open it again.
  // The students stay on screen, but the sheet has neither a file nor a name.
  EXPECT_EQ(s.DataFileNo, 0);
  EXPECT_EQ(s.DataFileName, "");
  EXPECT_EQ(m.Caption.get(), caption);
}

TEST_F(FileMenuTest, NewStopsOnCancelAndWhenTheChosenSaveDidNotHappen) {
  // Cancel: nothing closed, no dialog.
  SavedSheet("old.KRV", {"青木"});
  s.Modified = 1;
  // Cancel has to end the command before the file is closed, so DataFileNo is still 1 afterwards.
  host.answers = {Answer::Cancel};
  mnuFileNew_Click(*app);
  EXPECT_TRUE(host.shownForms.empty());
  EXPECT_EQ(s.DataFileNo, 1);
  EXPECT_EQ(s.DataFileName, "old.KRV");

  // Yes on a sheet never saved, and the save dialog cancelled: the sheet
  // the teacher wanted to keep stays.
  CloseDataFile(*app);
  // With the file closed and the name empty, the sheet counts as never saved, and Yes has to go
  // through the Save As dialog. Modified is still 1 from the first half, so the question comes
  // again.
  s.DataFileName.clear();
  host.messages.clear();
  host.answers = {Answer::Yes};
  // An empty optional stands for a file dialog that was cancelled.
  host.fileAnswers = {std::nullopt};
  mnuFileNew_Click(*app);
  ASSERT_EQ(host.fileDialogs.size(), 1u);
  EXPECT_EQ(host.fileDialogs[0].title, "ファイル名を付けて保存");
  // The forms list has been empty since the start of the test: neither half got as far as the
  // settings dialog.
  EXPECT_TRUE(host.shownForms.empty());
  EXPECT_EQ(ShownNames(), std::vector<std::string>{"青木"});
  EXPECT_EQ(s.Modified, 1);
}

TEST_F(FileMenuTest, NewWithYesSavesThePendingGridTextFirst) {
  const std::string path = SavedSheet("old.KRV", {"青木"});
  // Row 2 is the first student and column 4 the name. The record still says 青木, so a save that
  // skipped the grid would write the old name.
  m.Grid1.SetTextMatrix(2, 4, "青山");  // typed, not yet in the records
  s.Modified = 1;
  host.answers = {Answer::Yes};
  // With an empty edit function the script just clicks OK.
  OnSettei({}, true);
  mnuFileNew_Click(*app);
  EXPECT_EQ(s.RowIdx[0], 0);
  // New has emptied the sheet by now, so the name is read back from the disk, where slot 1 is the
  // first student of the file.
  ASSERT_EQ(Load(path), 1);
  EXPECT_EQ(s.Student[1].Simei, "青山");
}

// --- Open

TEST_F(FileMenuTest, OpenOfAnUnchangedSheetAsksNothingAndShowsTheFile) {
  // The other file has to be written first: OtherFile ends by emptying the sheet, and would take
  // mine.KRV's student with it if called second.
  const std::string other = OtherFile("other.KRV", {"上田", "江藤", "小野"});
  SavedSheet("mine.KRV", {"青木"});
  // Cursor and scroll position are moved away from the top so that their return to the first free
  // cell after the open can be seen.
  m.Grid1.SetRow(20);
  m.Grid1.SetTopRow(15);
  host.fileAnswers = {other};
  host.currentDir = "/srv/組";

  mnuFileOpen_Click(*app);

  EXPECT_TRUE(host.messages.empty());
  ASSERT_EQ(host.fileDialogs.size(), 1u);
  // The dialog starts in the current folder: the folder of the file chosen
  // last, or of the command line's file.
  EXPECT_EQ(host.fileDialogs[0].initialDir, "/srv/組");
  EXPECT_EQ(s.Modified, 0);
  EXPECT_EQ(s.DataFileName, "other.KRV");
  EXPECT_EQ(m.Caption.get(), kTitle + " - other.KRV");
  EXPECT_EQ(ShownNames(), (std::vector<std::string>{"上田", "江藤", "小野"}));
  // Rows and columns count from 0, so the first cell outside the fixed ones has the index
  // FixedRows() or FixedCols().
  EXPECT_EQ(m.Grid1.Row(), m.Grid1.FixedRows());
  EXPECT_EQ(m.Grid1.Col(), m.Grid1.FixedCols());
  EXPECT_EQ(m.Grid1.TopRow(), m.Grid1.FixedRows());
  EXPECT_EQ(s.FileMRU[0], other);

  // Cancelled: the file open before stays open and nothing changes.
  host.fileAnswers = {std::nullopt};
  mnuFileOpen_Click(*app);
  // The second dialog starts in the folder of the file just opened and no longer in /srv/組, so the
  // open has moved the current folder.
  EXPECT_EQ(host.fileDialogs[1].initialDir, ui::FolderOf(other));
  EXPECT_EQ(s.DataFileNo, 1);
  EXPECT_EQ(s.DataFileName, "other.KRV");
  EXPECT_EQ(ShownNames().size(), 3u);
}

// A modified sheet is offered for saving before the open dialog, with the
// outcomes of New: Cancel, or a save that did not happen, keeps the sheet.
TEST_F(FileMenuTest, OpenOfAModifiedSheetAsksToSaveFirst) {
  // One answer to the save question with what must follow. A failing save goes with Yes alone,
  // because the other answers do not save.
  struct Case {
    Answer answer;
    bool saveFails;
    bool opens;        // the open dialog is shown and the other file read
    const char* kept;  // the name in mine.KRV afterwards
  };
  for (const Case& c : {Case{Answer::Cancel, false, false, "青木"}, Case{Answer::No, false, true, "青木"},
                        Case{Answer::Yes, false, true, "青山"}, Case{Answer::Yes, true, false, "青木"}}) {
    // The trace number differs for each case: the answer times ten, plus one when the save fails.
    SCOPED_TRACE(static_cast<int>(c.answer) * 10 + c.saveFails);
    const std::string other = OtherFile("other.KRV", {"上田"});
    const std::string mine = SavedSheet("mine.KRV", {"青木"});
    m.Grid1.SetTextMatrix(2, 4, "青山");  // typed, not saved
    s.Modified = 1;
    // The list of dialogs grows over the loop; without clearing it the count checked below would
    // include earlier rounds.
    host.fileDialogs.clear();
    host.answers = {c.answer};
    host.fileAnswers = {other};
    // The hook's return value is taken as the error of a write step. It fails at every step here,
    // so mine.KRV has to keep its earlier content.
    if (c.saveFails) Files(*app).failHook = [](WriteStep) { return ENOSPC; };

    mnuFileOpen_Click(*app);
    // Taken off at once, since the next round needs working saves to set up its two files.
    Files(*app).failHook = nullptr;

    // A failed save adds its own message after the question, so the test looks at the first
    // message instead of the count.
    ASSERT_FALSE(host.messages.empty());
    EXPECT_EQ(host.messages[0].text, "ファイルを保存しますか。");
    EXPECT_EQ(host.messages[0].buttons, ui::Buttons::YesNoCancel);
    EXPECT_EQ(host.fileDialogs.size(), c.opens ? 1u : 0u);
    // ShownNames reads the grid. When nothing was opened it must still show the typed 青山, whatever
    // the file contains.
    EXPECT_EQ(ShownNames(), std::vector<std::string>{c.opens ? "上田" : "青山"});
    if (!c.opens) {
      EXPECT_EQ(s.Modified, 1);
    }
    // A round that stops early leaves its file answer in the queue, where a later dialog would
    // pick it up.
    host.fileAnswers.clear();
    host.messages.clear();
    ASSERT_EQ(Load(mine), 1);
    // Read from the disk: 青山 is there after a Yes that worked, 青木 in the other three cases.
    EXPECT_EQ(s.Student[1].Simei, c.kept);
    // The sheet is put back to empty for the next round. Otherwise SavedSheet would append its
    // student behind the one just loaded and the expected name lists would not match.
    CloseDataFile(*app);
    s.DataFileName.clear();
    InitData(*app, 0);
    s.RowIdx.fill(0);
    s.Modified = 0;
  }
}

// --- Save and Save As

TEST_F(FileMenuTest, SaveWritesHeaderRowsAndPendingTextAndClearsModified) {
  const std::string path = SavedSheet("mine.KRV", {"青木"});
  m.Grid1.SetTextMatrix(2, 4, "青山");
  // Row 1 is the header. Its text belongs to Disp.ColName, so Save has to collect it separately
  // from the student rows.
  m.Grid1.SetTextMatrix(1, 4, "なまえ");
  s.Modified = 1;
  mnuFileSave_Click(*app);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_TRUE(host.fileDialogs.empty());
  EXPECT_EQ(s.Modified, 0);
  ASSERT_EQ(Load(path), 1);
  EXPECT_EQ(s.Student[1].Simei, "青山");
  EXPECT_EQ(s.Disp.ColName[4], "なまえ");
}

TEST_F(FileMenuTest, SaveWithoutANameIsSaveAsIntoTheChosenFolder) {
  AddStudent(1, 1, 1, "青木");
  DispData(*app, DispMode::AllColumns);
  s.Modified = 1;
  const std::filesystem::path sub = dir / "組";
  std::filesystem::create_directory(sub);
  const std::string target = (sub / "1組.KRV").string();
  host.fileAnswers = {target};

  mnuFileSave_Click(*app);

  ASSERT_EQ(host.fileDialogs.size(), 1u);
  const ui::FileDialogSpec& request = host.fileDialogs[0];
  EXPECT_EQ(request.title, "ファイル名を付けて保存");
  // The dialog starts in the sheet's data folder, which SetUp sets with a trailing slash.
  EXPECT_EQ(request.initialDir, dir.string() + "/");
  EXPECT_EQ(request.defaultExt, "KRV");
  EXPECT_TRUE(request.confirmOverwrite);
  ASSERT_EQ(request.filters.size(), 2u);
  EXPECT_EQ(request.filters[0].patterns, "*.KRV *.krv");
  EXPECT_EQ(request.fileName, "");

  EXPECT_TRUE(host.messages.empty());
  // The name is kept bare, the path in full, and both the data folder and the current folder move
  // to where the file was saved.
  EXPECT_EQ(s.DataFileName, "1組.KRV");
  EXPECT_EQ(s.DataPath, target);
  EXPECT_EQ(s.DataDir, sub.string() + "/");
  EXPECT_EQ(host.currentDir, sub.string() + "/");
  EXPECT_EQ(s.DataFileNo, 1);
  EXPECT_EQ(s.Modified, 0);
  EXPECT_EQ(m.Caption.get(), kTitle + " - 1組.KRV");
  EXPECT_EQ(s.FileMRU[0], target);

  // The file stays open: the next Save writes into it without a dialog.
  m.Grid1.SetTextMatrix(2, 4, "青山");
  // Modified was checked as 0 above and the test does not raise it again, so this also shows that
  // Save does not depend on the flag.
  mnuFileSave_Click(*app);
  EXPECT_EQ(host.fileDialogs.size(), 1u);
  ASSERT_EQ(Load("1組.KRV"), 1) << "a bare name is found in the data folder";
  EXPECT_EQ(s.Student[1].Simei, "青山");
}

TEST_F(FileMenuTest, SaveAsCancelledOrUnwritableKeepsTheSheet) {
  SavedSheet("mine.KRV", {"青木"});
  s.Modified = 1;
  host.fileAnswers = {std::nullopt};
  mnuFileSaveAs_Click(*app);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(s.DataFileName, "mine.KRV");
  EXPECT_EQ(s.DataFileNo, 1);
  EXPECT_EQ(s.Modified, 1);

  // A folder that does not exist: the save's failure message, the sheet
  // named with no file open, still modified.
  host.fileAnswers = {Path("none/x.KRV")};
  mnuFileSaveAs_Click(*app);
  EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{"データファイルを保存できませんでした。 2"});
  // The old file was given up before the new one failed, so no file is open although the sheet
  // already carries the new name. Modified stays 1 because nothing was stored.
  EXPECT_EQ(s.DataFileNo, 0);
  EXPECT_EQ(s.DataFileName, "x.KRV");
  EXPECT_EQ(s.Modified, 1);
  EXPECT_EQ(m.Caption.get(), kTitle + " - x.KRV");
}

// --- Close

TEST_F(FileMenuTest, CloseWithoutAFileSaysSo) {
  mnuFileClose_Click(*app);
  EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{"ファイルは開かれていません。"});
  EXPECT_EQ(host.messages[0].buttons, ui::Buttons::OK);
}

TEST_F(FileMenuTest, CloseAsksItsOwnQuestionSavesAsSaveDoesAndEmptiesTheSheet) {
  const std::string path = SavedSheet("mine.KRV", {"青木"});
  m.Grid1.SetTextMatrix(2, 4, "青山");
  // Switched to its other wording first, so that the return to 保護 after the close is a visible
  // change.
  m.mnuProtect.Caption = "保護解除(&P)";
  s.Modified = 1;
  host.answers = {Answer::Yes};

  mnuFileClose_Click(*app);

  ASSERT_EQ(host.messages.size(), 1u);
  // This text lacks the full stop of kSaveQuestion and comes without a Cancel button, so the
  // constant cannot be used here.
  EXPECT_EQ(host.messages[0].text, "ファイルを保存しますか");
  EXPECT_EQ(host.messages[0].buttons, ui::Buttons::YesNo);
  EXPECT_EQ(s.DataFileNo, 0);
  EXPECT_EQ(s.DataFileName, "");
  EXPECT_EQ(s.Modified, 0);
  // Close leaves the bare title, whereas New leaves the title followed by " - ".
  EXPECT_EQ(m.Caption.get(), kTitle);
  EXPECT_EQ(s.RowIdx[0], 0);
  EXPECT_EQ(m.Grid1.TextMatrix(2, 4), "");
  EXPECT_FALSE(m.cmbBinder.Visible.get());
  EXPECT_EQ(m.mnuProtect.Caption.get(), "保護(&P)");
  ASSERT_EQ(Load(path), 1);
  EXPECT_EQ(s.Student[1].Simei, "青山") << "the typed name was stored first";
}

TEST_F(FileMenuTest, CloseStopsWhenItsSaveFails) {
  SavedSheet("mine.KRV", {"青木"});
  // SavedSheet does not set the caption. It is set here so that the last check can tell whether
  // the stopped close changed it.
  SetMainCaption(*app, true);
  s.Modified = 1;
  Files(*app).failHook = [](WriteStep) { return ENOSPC; };
  host.answers = {Answer::Yes};
  mnuFileClose_Click(*app);
  Files(*app).failHook = nullptr;
  // The question comes first, then the failure; 28 is the value of ENOSPC on Linux.
  EXPECT_EQ(host.MessageTexts(),
            (std::vector<std::string>{"ファイルを保存しますか", "データファイルを保存できませんでした。 28"}));
  EXPECT_EQ(s.DataFileName, "mine.KRV");
  EXPECT_EQ(s.Modified, 1);
  EXPECT_EQ(ShownNames(), std::vector<std::string>{"青木"});
  EXPECT_EQ(m.Caption.get(), kTitle + " - mine.KRV");
}

// --- recent files

class RecentEntryTest : public FileMenuTest {
 protected:
  // Fills in the menu item and leaves s.FileMRU alone, so a click can find the path only through
  // the caption. The text goes in without doubling any ampersand, which suits paths that have
  // none.
  void Entry(int i, const std::string& path) {
    m.mnuFileMRU[i].Caption = path;
    m.mnuFileMRU[i].Visible = true;
  }
};

// A path is shown as typed: its "&" is no access key, and the entry opens it.
TEST_F(RecentEntryTest, APathWithAnAmpersandShowsAsTypedAndOpens) {
  const std::string path = OtherFile("x&y.KRV", {"上田"});
  PromoteFileMRU(*app, path);
  EXPECT_EQ(m.mnuFileMRU[0].Caption.get(), ui::MenuCaptionText(path));
  // A doubled ampersand is drawn as one, while a single one would turn the next letter into an
  // access key. The click has to undo the doubling to get the real path.
  EXPECT_NE(m.mnuFileMRU[0].Caption.get().find("x&&y.KRV"), std::string::npos);
  mnuFileMRU_Click(*app, 0);
  EXPECT_EQ(s.DataFileName, path);
  EXPECT_EQ(ShownNames(), std::vector<std::string>{"上田"});
  EXPECT_EQ(s.FileMRU[0], path);
}

TEST_F(RecentEntryTest, EntryAsksThenOpensItsFileFromItsFolder) {
  const std::filesystem::path sub = dir / "別";
  std::filesystem::create_directory(sub);
  const std::string other = (sub / "b.krv").string();
  {
    // OtherFile writes into the scratch folder itself and closes the file, so it can then be moved
    // into the subfolder.
    const std::string p = OtherFile("b.krv", {"上田"});
    std::filesystem::rename(p, other);
  }
  SavedSheet("mine.KRV", {"青木"});
  // Entry 2 instead of 0, so that the index passed to the click matters.
  Entry(2, other);
  s.Modified = 1;

  host.answers = {Answer::Cancel};
  mnuFileMRU_Click(*app, 2);
  EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{kSaveQuestion});
  EXPECT_EQ(s.DataFileName, "mine.KRV");
  EXPECT_EQ(s.DataFileNo, 1);

  host.messages.clear();
  host.answers = {Answer::No};
  mnuFileMRU_Click(*app, 2);
  EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{kSaveQuestion});
  // A recent file keeps its full path as the sheet's name and in the caption, unlike the Open
  // dialog, which leaves the bare name.
  EXPECT_EQ(s.DataFileName, other);
  EXPECT_EQ(s.DataPath, other);
  EXPECT_EQ(s.DataDir, sub.string() + "/");
  EXPECT_EQ(host.currentDir, sub.string() + "/");
  EXPECT_EQ(m.Caption.get(), kTitle + " - " + other);
  EXPECT_EQ(ShownNames(), std::vector<std::string>{"上田"});
  EXPECT_EQ(s.Modified, 1) << "a recent file leaves the flag as it was";
  EXPECT_EQ(s.FileMRU[0], other);
}

TEST_F(RecentEntryTest, EntryWithAnotherEndingIsNotOpenedButTheOldFileIsClosed) {
  // Mixed case matches neither .KRV nor .krv, the two endings used for the files that do open.
  const std::string odd = OtherFile("odd.Krv", {"上田"});
  SavedSheet("mine.KRV", {"青木"});
  Entry(0, odd);
  mnuFileMRU_Click(*app, 0);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(s.DataFileNo, 0);
  // The name is already that of the refused file while the students are still those of mine.KRV,
  // with no file open.
  EXPECT_EQ(s.DataFileName, odd);
  EXPECT_EQ(ShownNames(), std::vector<std::string>{"青木"});
}

TEST_F(RecentEntryTest, EntryOfAMissingFileIsReportedByTheReader) {
  const std::string gone = Path("gone.KRV");
  Entry(0, gone);
  mnuFileMRU_Click(*app, 0);
  EXPECT_EQ(host.MessageTexts(),
            std::vector<std::string>{"データファイルを正常に読み込めません。 0\nFileName : " + gone});
  // The name is cleared after the failed read, so a later Save would not go to the missing path.
  EXPECT_EQ(s.DataFileName, "");
  EXPECT_EQ(m.Caption.get(), kTitle);
}

TEST_F(RecentEntryTest, EntryStopsWhenTheChosenSaveFails) {
  const std::string other = OtherFile("b.KRV", {"上田"});
  SavedSheet("mine.KRV", {"青木"});
  Entry(0, other);
  s.Modified = 1;
  // Set after both files were written, because the hook would make those saves fail as well.
  Files(*app).failHook = [](WriteStep) { return ENOSPC; };
  host.answers = {Answer::Yes};
  mnuFileMRU_Click(*app, 0);
  Files(*app).failHook = nullptr;
  EXPECT_EQ(host.MessageTexts(),
            (std::vector<std::string>{kSaveQuestion, "データファイルを保存できませんでした。 28"}));
  EXPECT_EQ(ShownNames(), std::vector<std::string>{"青木"});
  EXPECT_EQ(s.DataFileName, "mine.KRV");
}

}  // namespace
}  // namespace krv::test
