// The binder command and its dialog: choosing or creating a binder, and the
// five actions with the binder file's bytes after each.
#include <gtest/gtest.h>

#include <cerrno>

#include "binder_fixture.h"

namespace krv::test {
namespace {

using ui::Answer;

// Runs the binder command against a binder of two files and checks the binder file byte for byte,
// along with the sheet, the binder list and the link stored in each data file. A script given to
// OnDialogs works the dialog while mnuBinder_Click is still running, so file answers and message
// answers are queued first and results are checked after the call returns. RunOverMath puts these
// steps in order with math.KRV open. Checks made inside a script see the dialog before it closes.
const std::string kNewBinder = "バインダが見つかりません。\n新規バインダですか？";

class FrmBindTest : public BinderFixture {
 protected:
  void SetUp() override {
    // The base set-up comes first because it makes the window and the scratch folder that the
    // binder is written into.
    BinderFixture::SetUp();
    MathAndScienceBinder();
  }
  // Runs the command over the open sheet math.KRV of the binder.
  void RunOverMath(const std::function<void(FrmBind&)>& script, bool setteiOk = true) {
    OpenSheet("math.KRV");
    // Registered before the click, since the command shows its dialogs and waits for them inside
    // the call.
    OnDialogs(script, setteiOk);
    mnuBinder_Click(*app);
  }
};

TEST_F(FrmBindTest, ANewBinderIsNamedInTheFileDialogAndGetsItsFirstFile) {
  SubjectFile("eng.KRV", "英語", 70, false);
  // A folder other than the scratch one, so that the later check on DataDir proves that choosing
  // the binder moved it.
  s.DataDir = "/";
  // Used in order: the first answer names the binder, the second is taken by cmdSet_Click for the
  // data file.
  host.fileAnswers = {Path("new.BND"), Path("eng.KRV")};
  host.answers = {Answer::Yes};  // a new binder
  OnDialogs([](FrmBind& d) {
    EXPECT_EQ(d.txtBinderFileName.Text.get(), "new.BND");
    EXPECT_EQ(d.lstBinder.ListCount(), 0);
    d.cmdSet_Click();
  });

  mnuBinder_Click(*app);

  ASSERT_EQ(host.fileDialogs.size(), 2u);
  EXPECT_EQ(host.fileDialogs[0].title, "バインダを開く");
  EXPECT_EQ(host.fileDialogs[1].title, "データファイルの登録");
  // The binder dialog's file dialogs stand over it.
  EXPECT_EQ(host.fileDialogs[1].owner, &app->Dialog<FrmBind>());
  EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{kNewBinder});
  EXPECT_EQ(host.messages[0].buttons, ui::Buttons::YesNo);
  // The image holds one entry, and the name is stored without its folder.
  EXPECT_EQ(ReadFile(Path("new.BND")), BuildBinderImage({"eng.KRV"}));
  EXPECT_EQ(s.DataDir, dir.string() + "/");
  EXPECT_EQ(host.currentDir, dir.string() + "/");
  EXPECT_EQ(s.DataFileName, "eng.KRV");
  EXPECT_EQ(s.Head.Title, "英語");
  EXPECT_EQ(s.Modified, 0);
  // The last line of the list is not a file but the entry for making another one.
  EXPECT_EQ(m.cmbBinder.List(), (std::vector<std::string>{"eng.KRV", "<追加作成>"}));
  // Read from the disk rather than from the sheet, to show that the link to the binder was saved
  // into the data file too.
  const OnDisk disk = ReadBack("eng.KRV");
  EXPECT_EQ(disk.bindFlag, 1);
  EXPECT_EQ(disk.bindName, "new.BND");
  // Closing the dialog stores its position, even on its first use.
  EXPECT_EQ(host.settings.count("KRV/Settings/BindLeft"), 1u);
}

TEST_F(FrmBindTest, ANewBinderDeclinedIsNotMade) {
  host.fileAnswers = {Path("new.BND")};
  host.answers = {Answer::No};
  // Starts as true, so the false expected below can come only from the script having run and found
  // an empty list.
  bool listed = true;
  OnDialogs([&listed](FrmBind& d) { listed = d.lstBinder.ListCount() > 0; });
  mnuBinder_Click(*app);
  EXPECT_FALSE(std::filesystem::exists(Path("new.BND")));
  EXPECT_FALSE(listed);
  EXPECT_EQ(s.BindFileNo, 0);
}

TEST_F(FrmBindTest, OpenSwitchesToTheChosenFile) {
  const std::string before = BinderBytes();
  RunOverMath([](FrmBind& d) {
    EXPECT_EQ(d.lstBinder.List(), (std::vector<std::string>{"math.KRV", "sci.KRV"}));
    // math.KRV is both the open file and the first entry, and it is selected without any action of
    // the script.
    EXPECT_EQ(d.lstBinder.ListIndex.get(), 0);
    Select(d, "sci.KRV");
    d.cmdOpen_Click();
  });
  // Opening an entry is a matter for the sheet alone; the binder file must not change by a byte.
  EXPECT_EQ(BinderBytes(), before);
  EXPECT_EQ(s.Head.Title, "理科");
  EXPECT_EQ(s.DataFileName, "sci.KRV");
  EXPECT_EQ(m.Caption.get(), kTitle + " - sci.KRV");
  EXPECT_EQ(m.cmbBinder.Text.get(), "sci.KRV");
  // Grid row 3 is the second student, as the roster starts at row 2.
  EXPECT_EQ(m.Grid1.TextMatrix(3, 4), "伊藤");
}

TEST_F(FrmBindTest, NewFromARosterIsAddedToTheBinderAtItsFirstSave) {
  const std::string before = BinderBytes();
  RunOverMath([](FrmBind& d) {
    // The selected file supplies the roster; its marks must not come along, which the check for an
    // empty first mark covers.
    Select(d, "sci.KRV");
    d.cmdNew_Click();
  });
  EXPECT_EQ(BinderBytes(), before);
  EXPECT_EQ(host.shownForms, (std::vector<std::string>{"frmBind", "frmSettei"}));
  EXPECT_EQ(ShownNames(), kRoster);
  EXPECT_TRUE(IsNoScore(FirstMark()));
  EXPECT_EQ(s.DataFileName, "");
  EXPECT_EQ(s.DataFileNo, 0);
  // The new sheet exists in memory only. The flag is up so that leaving it brings the save
  // question, and the binder gets its entry when a name is chosen.
  EXPECT_EQ(s.Modified, 1);
  EXPECT_EQ(m.cmbBinder.Text.get(), kUnnamed);
  EXPECT_EQ(m.Caption.get(), kTitle + " - ");
  EXPECT_EQ(ReadBack("sci.KRV").firstMark, 60) << "the roster's file is untouched";

  // The sheet has no name, so Save asks for one. That answer becomes the third entry, behind the
  // two existing ones.
  host.fileAnswers = {Path("eng.KRV")};
  mnuFileSave_Click(*app);
  EXPECT_EQ(BinderBytes(), BuildBinderImage({"math.KRV", "sci.KRV", "eng.KRV"}));
  EXPECT_EQ(ReadBack("eng.KRV").bindName, kBinder);
}

TEST_F(FrmBindTest, NewWithTheSettingsCancelledShowsTheRostersFile) {
  RunOverMath(
      [](FrmBind& d) {
        Select(d, "sci.KRV");
        d.cmdNew_Click();
      },
      false);
  EXPECT_EQ(s.Head.Title, "理科");
  EXPECT_EQ(s.DataFileName, "sci.KRV");
  EXPECT_EQ(s.DataFileNo, 1);
  EXPECT_EQ(FirstMark(), 60);
  // The records and the grid are checked separately, because the grid could still show the emptied
  // marks while the record already holds 60.
  EXPECT_EQ(m.Grid1.TextMatrix(2, GridColumnOf(9)), "60") << "the grid shows the file that is the sheet";
}

TEST_F(FrmBindTest, RegisterAddsTheFileAndLinksIt) {
  SubjectFile("eng.KRV", "英語", 70, false);
  host.fileAnswers = {Path("eng.KRV")};
  RunOverMath([](FrmBind& d) { d.cmdSet_Click(); });
  EXPECT_EQ(BinderBytes(), BuildBinderImage({"math.KRV", "sci.KRV", "eng.KRV"}));
  EXPECT_EQ(s.DataFileName, "eng.KRV");
  EXPECT_EQ(m.cmbBinder.List(), (std::vector<std::string>{"math.KRV", "sci.KRV", "eng.KRV", "<追加作成>"}));
  // Registering changes two files: the binder gains the entry and the data file gains the flag and
  // the binder's name.
  EXPECT_EQ(ReadBack("eng.KRV").bindFlag, 1);
  EXPECT_EQ(ReadBack("eng.KRV").bindName, kBinder);
}

TEST_F(FrmBindTest, RegisterRefusesWhatCannotBeAnEntry) {
  std::filesystem::create_directory(dir / "sub");
  // A copy of a valid data file, so its folder is the one thing wrong with it.
  WriteFile(Path("sub/eng.KRV"), ReadFile(Path("sci.KRV")));
  WriteFile(Path("notes.KRV"), "text\r\n");
  struct Case {
    std::string chosen;
    std::string message;
  } cases[] = {
      {Path("sub/eng.KRV"), "バインダと同じフォルダにあるデータファイルだけを登録できます。"},
      {Path("sci.KRV"), "すでに登録されています。"},
      {Path("notes.KRV"), "不正なデータファイルです。(2)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chosen);
    const std::string before = BinderBytes();
    host.fileAnswers = {c.chosen};
    bool stayedOpen = false;
    RunOverMath([&stayedOpen](FrmBind& d) {
      d.cmdSet_Click();
      // Read inside the script, because the dialog is gone by the time the command returns.
      stayedOpen = d.IsLoaded();
    });  // then closed by its frame
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{c.message});
    EXPECT_EQ(BinderBytes(), before);
    EXPECT_EQ(s.DataFileName, "math.KRV");
    EXPECT_EQ(s.DataFileNo, 1) << "the sheet keeps its file";
    EXPECT_EQ(s.BindFileNo, 1);
    // Two files and the entry for making another, so the list has not grown.
    EXPECT_EQ(m.cmbBinder.ListCount(), 3);
  }
}

TEST_F(FrmBindTest, AFailedBinderWriteLeavesTheBinderAndTheList) {
  SubjectFile("eng.KRV", "英語", 70, false);
  const std::string before = BinderBytes();
  std::vector<std::string> listAfter;
  host.fileAnswers = {Path("eng.KRV")};
  RunOverMath([this, &listAfter](FrmBind& d) {
    // The steps before the rename succeed, so the failure comes at the moment the new content
    // would replace the old binder. The hook is set inside the script so that opening math.KRV
    // beforehand is not affected.
    Files(*app).failHook = [](WriteStep step) { return step == WriteStep::Rename ? EIO : 0; };
    d.cmdSet_Click();
    Select(d, "sci.KRV");
    d.cmdRemove_Click();
    // Removed before the script ends, so that nothing done after the dialog runs into it.
    Files(*app).failHook = nullptr;
    listAfter = d.lstBinder.List();
  });
  // One message for the failed registration and one for the failed removal; 5 is the value of EIO.
  EXPECT_EQ(host.MessageTexts(),
            (std::vector<std::string>{"バインダを保存できませんでした。 5", "バインダを保存できませんでした。 5"}));
  EXPECT_EQ(BinderBytes(), before);
  EXPECT_EQ(listAfter, (std::vector<std::string>{"math.KRV", "sci.KRV"}));
  EXPECT_EQ(s.DataFileName, "math.KRV");
  // The data file must not point to a binder that does not list it.
  EXPECT_EQ(ReadBack("eng.KRV").bindFlag, 0);
}

TEST_F(FrmBindTest, RemoveTakesTheFileOutAndUnlinksIt) {
  RunOverMath([](FrmBind& d) {
    Select(d, "sci.KRV");
    d.cmdRemove_Click();
  });
  EXPECT_EQ(BinderBytes(), BuildBinderImage({"math.KRV"}));
  // The file taken out becomes the sheet, and as it no longer belongs to a binder, the binder is
  // closed and its list hidden.
  EXPECT_EQ(s.DataFileName, "sci.KRV");
  EXPECT_EQ(s.BindFileNo, 0);
  EXPECT_FALSE(m.cmbBinder.Visible.get());
  EXPECT_EQ(s.Modified, 0);
  EXPECT_EQ(ReadBack("sci.KRV").bindFlag, 0);
  EXPECT_EQ(ReadBack("sci.KRV").bindName, "");

  // The last one out leaves an empty binder, which the dialog opens as such.
  RunOverMath([](FrmBind& d) { d.cmdRemove_Click(); });
  EXPECT_EQ(BinderBytes(), BuildBinderImage({}));
  host.messages.clear();
  host.fileAnswers = {Path(kBinder)};
  // Starts at -1, so a 0 afterwards means that the script ran and saw an empty list.
  int listed = -1;
  OnDialogs([&listed](FrmBind& d) { listed = d.lstBinder.ListCount(); });
  mnuBinder_Click(*app);
  EXPECT_EQ(listed, 0);
  // An empty binder raises neither the question about a new binder nor the one about its version.
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(FrmBindTest, CloseEmptiesTheSheetAndClosesEverything) {
  const std::string before = BinderBytes();
  OpenSheet("math.KRV");
  s.Modified = 1;
  host.answers = {Answer::No};
  OnDialogs([](FrmBind& d) { d.cmdCancel_Click(); });
  mnuBinder_Click(*app);
  EXPECT_EQ(BinderBytes(), before);
  EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{"ファイルを保存しますか。"});
  EXPECT_EQ(s.DataFileNo, 0);
  EXPECT_EQ(s.DataFileName, "");
  EXPECT_EQ(s.BindFileNo, 0);
  EXPECT_EQ(s.BindPath, "");
  EXPECT_EQ(s.RowIdx[0], 0);
  EXPECT_EQ(m.Grid1.TextMatrix(2, 4), "");
  EXPECT_FALSE(m.cmbBinder.Visible.get());
  EXPECT_EQ(m.Caption.get(), kTitle + " - ");
  // The sheet was emptied, not the file: the first mark is still 80 on the disk.
  EXPECT_EQ(ReadBack("math.KRV").firstMark, 80);
}

TEST_F(FrmBindTest, ClosingByTheFrameDoesNothingAfterAnEarlierAction) {
  RunOverMath([](FrmBind& d) {
    Select(d, "sci.KRV");
    d.cmdOpen_Click();
  });
  ASSERT_EQ(s.DataFileName, "sci.KRV");
  // Another binder looked at in the dialog, then the dialog closed by its frame.
  std::filesystem::create_directory(dir / "other");
  // The x.KRV it names does not exist. Listing a binder's entries must work without it.
  WriteFile(Path("other/x.BND"), BuildBinderImage({"x.KRV"}));
  const std::string before = BinderBytes();
  const std::string folderBefore = host.currentDir;
  // An unsaved mark in the first student's record. Reading sci.KRV again would bring back 60, so
  // the 99 expected below shows that the sheet was left alone.
  s.Student[s.RowIdx[1]].Score[0][0][1] = 99;
  s.Modified = 1;
  host.answers = {Answer::No};
  host.fileAnswers = {Path("other/x.BND")};
  OnDialogs([](FrmBind& d) {
    d.cmdBinderOpen_Click();
    EXPECT_EQ(d.lstBinder.List(), std::vector<std::string>{"x.KRV"});
  });
  mnuBinder_Click(*app);

  // The first run ended with Open on the same dialog; none of that may be left over to be carried
  // out again.
  EXPECT_EQ(s.BindAction, 0);
  EXPECT_EQ(s.DataFileName, "sci.KRV");
  EXPECT_EQ(s.DataFileNo, 1);
  EXPECT_EQ(FirstMark(), 99);
  EXPECT_EQ(s.Modified, 1);
  EXPECT_EQ(s.DataDir, dir.string() + "/");
  EXPECT_EQ(host.currentDir, folderBefore);
  EXPECT_EQ(s.Head.BindName, kBinder);
  // Looking at x.BND must not replace the binder the sheet belongs to, or later changes would go
  // to the wrong file.
  EXPECT_EQ(Files(*app).bindPath, Path(kBinder));
  EXPECT_EQ(BinderBytes(), before);
  // The binder list still switches within the sheet's own binder.
  host.answers = {Answer::No};
  // Modified is still 1, so switching asks first, and the No queued above answers it.
  ChooseInList("math.KRV");
  EXPECT_EQ(s.Head.Title, "数学");
}

TEST_F(FrmBindTest, ABinderOfAnotherVersionIsRemadeOnlyOnYes) {
  // The length is given because the text contains zero bytes, at the first of which a plain C
  // string would end. Its version differs from the KRVBIND100 that the fixture sets as current.
  const std::string old = std::string("\x0A\x00KRVBIND099\x01\x00\x00\x00\x08\x00math.KRV", 26);
  for (Answer answer : {Answer::No, Answer::Yes}) {
    SCOPED_TRACE(static_cast<int>(answer));
    // Written afresh in each round, so that the result of one answer cannot carry over into the
    // other.
    WriteFile(Path(kBinder), old);
    EmptySheet();
    host.messages.clear();
    host.answers = {answer};
    host.fileAnswers = {Path(kBinder)};
    OnDialogs(nullptr);
    mnuBinder_Click(*app);
    EXPECT_EQ(host.MessageTexts(),
              std::vector<std::string>{"バインダのバージョンが異なります。\nバインダを作成し直しますか？"});
    // No keeps the old bytes; Yes replaces them with an empty binder, so the math.KRV entry is
    // lost with the old version.
    EXPECT_EQ(BinderBytes(), answer == Answer::Yes ? BuildBinderImage({}) : old);
    EXPECT_EQ(s.BindFileNo, 0);
  }
}

TEST_F(FrmBindTest, TheBinderNameBoxTakesBareNamesOnly) {
  std::vector<std::string> listed;
  OnDialogs([&listed](FrmBind& d) {
    // The ending is added even to a name that is then refused, and the list stays empty.
    d.txtBinderFileName.Text = "../class";
    d.txtBinderFileName_LostFocus();
    EXPECT_EQ(d.txtBinderFileName.Text.get(), "../class.BND");
    EXPECT_EQ(d.lstBinder.ListCount(), 0);
    // The blanks around the name are dropped and .BND is added, which leads to the existing binder
    // and its two files.
    d.txtBinderFileName.Text = " class ";
    d.txtBinderFileName_LostFocus();
    listed = d.lstBinder.List();
  });
  host.fileAnswers = {Path("other.BND")};
  host.answers = {Answer::No};  // other.BND is not made
  mnuBinder_Click(*app);
  // The question about other.BND comes before the dialog and the note on the folder from inside
  // it, hence this order.
  EXPECT_EQ(host.MessageTexts(),
            (std::vector<std::string>{kNewBinder, "バインダファイル名はフォルダを含めずに指定してください。"}));
  EXPECT_EQ(listed, (std::vector<std::string>{"math.KRV", "sci.KRV"}));
}

TEST_F(FrmBindTest, ButtonsThatNeedAChoiceSaySo) {
  // The two notes, and the note on 作成, which has OK and Cancel and does
  // nothing either way.
  host.answers = {Answer::OK, Answer::OK, Answer::OK};
  RunOverMath([](FrmBind& d) {
    // -1 means that no entry is selected; it has to be set because the dialog opens with one.
    d.lstBinder.ListIndex = -1;
    d.cmdOpen_Click();
    d.cmdRemove_Click();
    d.cmdNew_Click();
    // A button that lacks its selection must leave the dialog open so that the user can still
    // choose.
    EXPECT_TRUE(d.IsLoaded());
  });
  EXPECT_EQ(host.MessageTexts(),
            (std::vector<std::string>{"データファイルを選択してください。", "データファイルを選択してください。",
                                      "同じ名簿で作成したいデータファイルを、\n"
                                      "データファイルリストから選択してから\n"
                                      "作成ボタンを押す必要があります。"}));
  EXPECT_EQ(s.DataFileName, "math.KRV");
}

TEST_F(FrmBindTest, TheDialogOpensWhereItWasLastClosed) {
  // Just the left position is stored. The top has no setting and falls back to 1500.
  host.settings["KRV/Settings/BindLeft"] = "2400";
  int32_t left = 0, top = 0;
  RunOverMath([&](FrmBind& d) {
    left = d.Left;
    top = d.Top;
    // Moved while the dialog is open, so the 3000 stored at closing is the position at the end and
    // not the one it opened with.
    d.Left = 3000;
  });
  EXPECT_EQ(left, 2400);
  EXPECT_EQ(top, 1500);
  EXPECT_EQ(host.settings["KRV/Settings/BindLeft"], "3000");
  EXPECT_EQ(host.settings["KRV/Settings/BindTop"], "1500");
}

}  // namespace
}  // namespace krv::test
