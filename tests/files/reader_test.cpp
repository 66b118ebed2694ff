// Reading a data file: the failures of each step with their exact message,
// hostile values, and what a good load leaves on the main window.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "data_file_fixture.h"
#include "sheet/config.h"
#include "sheet/undo.h"

namespace krv::test {
namespace {

// The tests build the bytes of a data file in memory, damage or adjust them, write them to the
// test folder and load them. EmptyImage produces the starting bytes: with all texts empty, every
// block has a known length, so offsets can be worked out from the kEmpty constants. A failed load
// is checked by its exact message, which names the step, and by ExpectEmptySheetAfterFailure. The
// later tests follow good loads through to the window, the sheet's slots and the next save.
const std::string kTitle = config::ApplicationTitle;

class ReaderTest : public DataFileTest {
 protected:
  // The image of a sheet whose texts are all empty, with `students` empty
  // students, after `edit`.
  static std::string EmptyImage(int students, const std::function<void(Sheet&)>& edit = {}) {
    auto sheet = std::make_unique<Sheet>();
    EmptyAllTexts(*sheet);
    for (int i = 1; i <= students; ++i) {
      ResetStudent(sheet->Student[i]);
      sheet->Student[i].InUse = 1;
      // Student i sits in slot i and is shown in row i; element 0 of RowIdx holds the count.
      sheet->RowIdx[i] = static_cast<int16_t>(i);
    }
    sheet->RowIdx[0] = static_cast<int16_t>(students);
    sheet->Head.StudentNum = static_cast<int16_t>(students);
    // Runs after the defaults are in place, so a test can override any of them, including the
    // student count.
    if (edit) edit(*sheet);
    // Row heights are not part of Sheet and are passed separately, one for each student.
    std::vector<float> heights(static_cast<std::size_t>(students), 300.0f);
    return BuildDataFileImage(*sheet, heights);
  }

  std::string ReadMessage(int step, const std::string& name) const {
    // A step that is not negative gets a blank where the minus sign would stand: 0 gives " 0" and
    // -1 gives "-1".
    return "データファイルを正常に読み込めません。" + std::string(step < 0 ? "" : " ") + std::to_string(step) +
           "\nFileName : " + name;
  }

  void ExpectEmptySheetAfterFailure() {
    EXPECT_EQ(s.DataFileNo, 0);
    EXPECT_EQ(s.DataFileName, "");
    EXPECT_EQ(s.RowIdx[0], 0);
    EXPECT_EQ(m.Caption.get(), kTitle);
    // The ASSERT leaves this helper at the first slot in use, which avoids a failure line for
    // every slot.
    for (int slot = 1; slot <= kMaxStudents; ++slot) ASSERT_EQ(s.Student[slot].InUse, 0) << slot;
  }
};

TEST_F(ReaderTest, MissingFileFailsAtStep0) {
  const std::string path = Path("none.KRV");
  EXPECT_EQ(Load(path), 0);
  EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{ReadMessage(0, path)});
  ExpectEmptySheetAfterFailure();
}

TEST_F(ReaderTest, EachCutBlockNamesItsStep) {
  // A file with a two-character user name and one student, so that every
  // block has bytes to cut inside.
  const std::string image = EmptyImage(1, [](Sheet& sh) { sh.UserName = "AB"; });
  // Each offset is the previous one plus that block's length. The user name takes 6 bytes, a
  // two-byte count and two for each character of "AB"; the absent password is a count alone.
  const std::size_t user = kEmptyHead, password = user + 6, disp = password + 2, fonts = disp + kEmptyDisp,
                    colors = fonts + kEmptyFonts, print = colors + kColors, hyouka = print + kPrint,
                    students = hyouka + kEmptyHyouka;
  // Guards the sums above: with a wrong offset, the cuts below would fall into other blocks than
  // intended.
  ASSERT_EQ(image.size(), students + kEmptyStudent);
  struct Case {
    std::size_t length;
    int step;
  } cases[] = {
      {0, 1},
      {20, 1},
      {user + 3, 2},
      {password + 1, 3},
      {disp + 100, 4},
      {fonts + 3, 5},
      {colors + 2000, 6},
      {print + 33, 7},
      {hyouka + 885, 8},
      {students + 1000, 10},
      {students, 10},
  };
  // A cut at password + 1 splits the count itself and fails at step 3. A cut exactly at students
  // leaves every sheet block whole, but the head still promises one student, so step 10 fails.
  for (const auto& c : cases) {
    host.messages.clear();
    const std::string path = Path("cut.KRV");
    WriteFile(path, image.substr(0, c.length));
    EXPECT_EQ(Load(path), 0) << c.length;
    EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{ReadMessage(c.step, path)}) << c.length;
    ExpectEmptySheetAfterFailure();
    EXPECT_EQ(ReadFile(path), image.substr(0, c.length)) << "the file is left as it was";
  }
}

TEST_F(ReaderTest, StudentCountBeyondThePoolOrTheRecordsFailsAtStep10) {
  // 601 is more than the pool holds, -1 is no count, and 2 is a valid count for which the image
  // has only one record.
  for (int16_t count : {601, -1, 2}) {
    host.messages.clear();
    std::string image = EmptyImage(1);
    // The offset is 22: 8 bytes of version text, two fields of 2 bytes, and five empty names of 2
    // bytes each. It holds only while those names are empty.
    PutI16(image, 8 + 2 + 2 + 10, count);  // StudentNum follows the five viewpoint names
    const std::string path = Path("count.KRV");
    WriteFile(path, image);
    EXPECT_EQ(Load(path), 0);
    EXPECT_EQ(LastMessage(), ReadMessage(10, path)) << count;
  }
}

TEST_F(ReaderTest, OtherVersionsAreRefusedWithoutTheReadMessage) {
  for (const std::string& bytes :
       {std::string("This is a text file,\r\nnot a sheet.\r\n"), std::string("\x06\x00KRV", 5),
        std::string("\x06\x00KRV201", 8), std::string("\x06\x00krv200") + EmptyImage(0).substr(8)}) {
    host.messages.clear();
    const std::string path = Path("text.DAT");
    WriteFile(path, bytes);
    EXPECT_EQ(Load(path), 0);
    // The text names neither step nor file. Even the five-byte input, which ends within the
    // version text, gets it, whereas an empty file fails at step 1.
    EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{"不正なデータファイルです。(2)"});
    ExpectEmptySheetAfterFailure();
  }
}

TEST_F(ReaderTest, EarlierVersionGoesToTheImporter) {
  const std::string path = Path("old.KRV");
  // The length 10 is explicit because the bytes contain zeros, which would end a plain C string
  // early.
  WriteFile(path, std::string("\x06\x00KRV100\x00\x00", 10));
  EXPECT_EQ(Load(path), 0);
  EXPECT_EQ(s.DataFileNo, 0);
  // rfind from position 0 tests only whether the text begins with this prefix. Which messages the
  // importer shows, or whether it shows one, is left open.
  for (const auto& text : host.MessageTexts())
    EXPECT_NE(text.rfind("データファイルを正常に読み込めません。 ", 0), 0u) << "not this reader's message";
}

// Values that would index or size the sheet beyond what it holds.
TEST_F(ReaderTest, HostileValuesFailAtTheirBlock) {
  // NaN compares false with every number, so a check that looks only for values too large would
  // let it pass.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* what;
    std::function<void(Sheet&)> edit;
    int step;
  } cases[] = {
      {"item count 17", [](Sheet& sh) { sh.Disp.KantenNum[1][2] = 17; }, 4},
      {"item count 0", [](Sheet& sh) { sh.Disp.KantenNum[0][0] = 0; }, 4},
      {"header height NaN", [nan](Sheet& sh) { sh.Disp.HeaderRowHeight[1] = nan; }, 4},
      {"column width huge", [](Sheet& sh) { sh.Disp.ColWid[40] = 2000000000; }, 4},
      {"sheet font size infinite", [](Sheet& sh) { sh.Fonts.DefFontSize = INFINITY; }, 5},
      {"term evaluated 3", [](Sheet& sh) { sh.Hyouka.HyoukaGakki = 3; }, 8},
      {"grade method -1", [](Sheet& sh) { sh.Hyouka.HtHouhou = -1; }, 8},
      {"stages 13", [](Sheet& sh) { sh.Hyouka.KtDankai = 13; }, 8},
      {"row height NaN", [](Sheet&) {}, 10},
  };
  for (const auto& c : cases) {
    host.messages.clear();
    std::string image = EmptyImage(1, c.edit);
    // The row height lies outside Sheet and no edit can reach it, so it is patched into the
    // finished image, two bytes into the first student's part.
    if (c.step == 10) PutF32(image, kEmptySheetBytes + 2, nan);
    const std::string path = Path("hostile.KRV");
    WriteFile(path, image);
    EXPECT_EQ(Load(path), 0) << c.what;
    EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{ReadMessage(c.step, path)}) << c.what;
    ExpectEmptySheetAfterFailure();
  }
}

// The largest lengths a file may hold load and lay out without overflow.
TEST_F(ReaderTest, LargestAcceptedLengthsLoadAndLayOut) {
  std::string image = EmptyImage(2, [](Sheet& sh) {
    // 2 to the power 24 is accepted for one column, but 128 such widths already add up to 2 to the
    // power 31, beyond a 32-bit int. Sums over columns are what this test strains.
    sh.Disp.ColWid.fill(1 << 24);
    sh.Disp.HeaderRowHeight = {1 << 24, 1 << 24};
    // Ticking the terms and the items of term 1 makes their wide columns take part in the layout.
    sh.Disp.ViewCheck[1][0] = sh.Disp.ViewCheck[2][0] = sh.Disp.ViewCheck[3][0] = -1;
    for (int code = 1; code <= 7; ++code) sh.Disp.ViewCheck[1][code] = -1;
    sh.Fonts.DefFontSize = 1638;
  });
  PutF32(image, kEmptySheetBytes + 2, 1 << 24);
  const std::string path = Path("large.KRV");
  WriteFile(path, image);
  ASSERT_EQ(Load(path), 1);
  // The layout is repeated from an empty grid: rows first, then columns, then data, then fitting
  // to the window.
  m.Grid1.Clear();
  SetRowNum(*app);
  SetItem(*app);
  DispData(*app, DispMode::AllColumns);
  Form_Resize(*app);
  // Rows 0 and 1 are headers, so row 2 is the first student. The height passes through a float
  // unchanged because 2 to the power 24 is exact there.
  EXPECT_EQ(m.Grid1.RowHeight(2), 1 << 24);
}

TEST_F(ReaderTest, AFailedLoadLeavesNothingOfTheFileBehind) {
  s.Head.Title = "before";
  const std::string image = EmptyImage(3, [](Sheet& sh) {
    sh.Head.Title = "damaged";
    sh.Student[1].Simei = "花子";
  });
  const std::string path = Path("damaged.KRV");
  // Only the end of the third student is missing, so the head and two students are readable by the
  // time the load fails.
  WriteFile(path, image.substr(0, image.size() - 10));
  EXPECT_EQ(Load(path), 0);
  // The readable title "damaged" must not have replaced the one in memory: a load that fails late
  // changes as little as one that fails early.
  EXPECT_EQ(s.Head.Title, "before");
  EXPECT_EQ(s.Student[1].Simei, "");
  ExpectEmptySheetAfterFailure();
}

TEST_F(ReaderTest, BytesAfterTheLastStudentAreIgnored) {
  const std::string path = Path("tail.KRV");
  // The student count in the head decides where reading stops, not the end of the file.
  WriteFile(path, EmptyImage(2) + std::string(5000, '\x7F'));
  EXPECT_EQ(Load(path), 1);
  EXPECT_EQ(s.RowIdx[0], 2);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(ReaderTest, CancelledOpenDialogKeepsTheOpenFile) {
  const std::string path = Path("open.KRV");
  WriteFile(path, EmptyImage(1));
  ASSERT_EQ(Load(path), 1);
  host.fileAnswers = {std::nullopt};
  // -1 means cancelled, as distinct from 0 for a failed load and 1 for a good one.
  EXPECT_EQ(LoadData2(*app, 0), -1);
  ASSERT_EQ(host.fileDialogs.size(), 1u);
  EXPECT_EQ(host.fileDialogs[0].title, "ファイルを開く");
  EXPECT_EQ(host.fileDialogs[0].filters[0].patterns, "*.KRV *.krv *.DAT *.dat");
  EXPECT_EQ(s.DataFileNo, 1);
  AddStudent(1, 1, 2, "次郎");
  // The save goes to the file opened before the dialog, which shows that cancelling did not close
  // it.
  EXPECT_EQ(SaveData(*app), 1);
  EXPECT_EQ(ReadFile(path).size(), kEmptySheetBytes + 2 * kEmptyStudent + 4);  // "次郎": four bytes
}

TEST_F(ReaderTest, OpenDialogSetsTheFileAndItsFolder) {
  const std::string path = Path("chosen.KRV");
  WriteFile(path, EmptyImage(0));
  host.fileAnswers.push_back(path);
  EXPECT_EQ(LoadData2(*app, 0), 1);
  EXPECT_EQ(s.DataPath, path);
  EXPECT_EQ(s.DataFileName, "chosen.KRV");
  EXPECT_EQ(s.DataDir, dir.string() + "/");
  // A file chosen in the dialog appears by its bare name in the title, while Load with a path
  // shows the whole path.
  EXPECT_EQ(m.Caption.get(), kTitle + " - chosen.KRV");
  EXPECT_EQ(s.FileMRU[0], path);
}

TEST_F(ReaderTest, GoodLoadBringsTheWindowInLine) {
  // The sheet before: 40 students, an undo record, a pending binder entry.
  for (int i = 1; i <= 40; ++i) AddStudent(1, 1, i, "前の生徒");
  SetUndo(*app, UndoCells, 0, 0, 0, 0, "x");
  s.BindAddPending = 1;
  s.Modified = 1;
  const std::string image = EmptyImage(30, [](Sheet& sh) {
    // The file says 7, but 4 is expected after loading: the value is not taken over as it stands.
    sh.Head.MKantenNum = 7;
    // The blanks around the first name must be gone from the menu caption and the tooltip.
    sh.Head.Kanten = {" 関心 ", "思考", "技能", "知識", "表現"};
    sh.Head.ViewNumFix = 1;
    sh.Disp.ViewCheck[1][0] = -1;
    sh.Disp.ViewCheck[1][7] = -1;
    // Ticked in the file, yet expected unticked below because the evaluation mode hides this item;
    // the same item of term 3 stays ticked.
    sh.Disp.ViewCheck[3][7] = 1;
    sh.Disp.ViewCheck[0][4] = 0;  // the data toolbar hidden
    sh.Disp.HeaderRowHeight = {400.4f, 310.5f};
    sh.Fonts.DefFontName = "IPAGothic";
    sh.Fonts.DefFontSize = 11;
    // An empty name and a size of 0.5 are both replaced by the sheet's default font, while column
    // 10 has usable values and keeps them.
    sh.Fonts.ColFontName[9] = "";
    sh.Fonts.ColFontSize[9] = 0.5f;
    sh.Fonts.ColFontName[10] = "Other";
    sh.Fonts.ColFontSize[10] = 12;
    sh.Student[5].InUse = 0;  // loaded all the same
  });
  const std::string path = Path("good.KRV");
  WriteFile(path, image);
  ASSERT_EQ(Load(path), 1);
  EXPECT_TRUE(host.messages.empty());

  EXPECT_EQ(m.Caption.get(), kTitle + " - " + path);
  EXPECT_EQ(m.mnuProtect.Caption.get(), "保護(&P)");
  EXPECT_EQ(s.Head.MKantenNum, 4);
  EXPECT_TRUE(m.mnuView2t.Visible);
  EXPECT_FALSE(m.mnuView25.Visible);
  EXPECT_EQ(m.mnuView1i.Caption.get(), "関心(&I)");
  EXPECT_EQ(m.Toolbar2.ButtonAt(2)->ToolTipText.get(), "関心のデータを表示");
  // Evaluation mode 0: the viewpoint-grade items of terms 1 and 2 hidden and unticked.
  EXPECT_FALSE(m.mnuView1b.Visible);
  EXPECT_FALSE(m.mnuView1b.Checked);
  EXPECT_TRUE(m.mnuView3b.Checked);
  EXPECT_TRUE(m.mnuView1.Checked);
  EXPECT_FALSE(m.mnuViewToolBar2.Checked);
  EXPECT_FALSE(m.Toolbar2.Visible);
  // Grid: 30 students with a fixed row count.
  EXPECT_EQ(m.Grid1.Rows(), 34);
  // The 34 grid rows are the two header rows plus these 32.
  EXPECT_EQ(s.Head.ViewNum, 32);
  EXPECT_EQ(m.Grid1.RowHeight(0), 400);
  // 310.5 lies midway between 310 and 311 and goes to the even one; always rounding halves up
  // would give 311.
  EXPECT_EQ(m.Grid1.RowHeight(1), 310);  // half to even
  EXPECT_EQ(m.Grid1.RowHeight(2), 300);
  EXPECT_EQ(m.Grid1.GridFont().name, "IPAGothic");
  EXPECT_EQ(s.Fonts.ColFontName[9], "IPAGothic");
  EXPECT_EQ(s.Fonts.ColFontSize[9], 11.0f);
  EXPECT_EQ(s.Fonts.ColFontName[10], "Other");
  // Students 1..30 in slots 1..30, the rest freed.
  EXPECT_EQ(s.RowIdx[0], 30);
  EXPECT_EQ(s.RowIdx[30], 30);
  EXPECT_EQ(s.RowIdx[31], 0);
  EXPECT_EQ(s.Student[5].InUse, 1);
  for (int slot = 31; slot <= 40; ++slot) EXPECT_EQ(s.Student[slot].InUse, 0);
  // The first free slot follows directly after the loaded students, so the freed slots can be used
  // again.
  EXPECT_EQ(TakeFreeSlot(s), 31);
  // Undo emptied, the modified flag untouched, the binder entry forgotten.
  EXPECT_TRUE(s.UndoBuf[0].empty());
  EXPECT_FALSE(m.mnuEditUndo.Enabled);
  // The flag was set to 1 before loading; the load itself does not clear it.
  EXPECT_EQ(s.Modified, 1);
  EXPECT_EQ(s.BindAddPending, 0);
  EXPECT_EQ(s.FileMRU[0], path);
  EXPECT_EQ(s.DataFileNo, 1);
}

TEST_F(ReaderTest, BareNameIsFoundInTheDataFolder) {
  WriteFile(Path("bare.KRV"), EmptyImage(0));
  s.DataFileName = "bare.KRV";
  // With mode 1 the name comes from DataFileName and no dialog answer is needed; the bare name is
  // completed to a full path in DataPath.
  EXPECT_EQ(LoadData2(*app, 1), 1);
  EXPECT_EQ(s.DataPath, Path("bare.KRV"));
}

}  // namespace
}  // namespace krv::test
