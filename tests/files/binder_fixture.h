// A scratch folder holding a binder of one class and its data files (one per
// subject), with the main window as the start-up leaves it.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "file_menu_fixture.h"
#include "files/binder.h"
#include "files/binder_file.h"
#include "files/binder_switch.h"
#include "files/frm_bind.h"

namespace krv::test {

class BinderFixture : public FileMenuTest {
 protected:
  const std::string kBinder = "class.BND";
  const std::vector<std::string> kRoster = {"青木", "伊藤", "上田"};
  // What the binder list shows for a sheet not saved yet.
  const std::string kUnnamed = "ファイル名未定 : 保存時に更新します";

  // A data file of the class roster naming the binder: its title is the
  // subject and the first student's first mark is `mark`. The sheet is empty
  // again afterwards.
  std::string SubjectFile(const std::string& name, const std::string& subject, float mark, bool linked = true) {
    EmptySheet();
    for (const auto& student : kRoster) AddStudent(1, 1, s.RowIdx[0] + 1, student);
    s.Head.Title = subject;
    s.Student[s.RowIdx[1]].Score[0][0][1] = mark;
    s.Head.BindFlag = linked ? 1 : 0;
    s.Head.BindName = linked ? kBinder : "";
    m.cmbBinder.Visible = linked;  // the save keeps the link only while the list is shown
    m.mnuView1.Checked = true;     // term one's first viewpoint shown, where the mark is
    m.mnuView1i.Checked = true;
    const std::string path = Path(name);
    EXPECT_EQ(SaveAs(path), 1);
    EmptySheet();
    host.messages.clear();
    return path;
  }

  // No file, no binder, no student.
  void EmptySheet() {
    CloseDataFile(*app);
    CloseBinderFile(*app);
    s.DataFileName.clear();
    s.BindAddPending = 0;
    s.Modified = 0;
    InitData(*app, 0);
    s.RowIdx.fill(0);
    m.Grid1.Clear();
    m.cmbBinder.ClearList();
    m.cmbBinder.Visible = false;
  }

  void WriteBinder(const std::vector<std::string>& names) { WriteFile(Path(kBinder), BuildBinderImage(names)); }

  // The binder of math.KRV (数学, first mark 80) and sci.KRV (理科, 60).
  void MathAndScienceBinder() {
    SubjectFile("math.KRV", "数学", 80);
    SubjectFile("sci.KRV", "理科", 60);
    WriteBinder({"math.KRV", "sci.KRV"});
  }
  std::string BinderBytes() const { return ReadFile(Path(kBinder)); }

  // Opens a data file of the folder as File/Open does; the binder list follows.
  void OpenSheet(const std::string& name) {
    s.DataFileName = name;
    ASSERT_EQ(LoadData2(*app, 1), 1);
    ShowOpenedSheet(*app);
    host.messages.clear();
  }

  // Chooses an item of the binder list as the user does.
  void ChooseInList(const std::string& item) {
    const auto& items = m.cmbBinder.List();
    const auto it = std::find(items.begin(), items.end(), item);
    ASSERT_NE(it, items.end()) << item;
    m.cmbBinder.ListIndex = static_cast<int>(it - items.begin());
    m.cmbBinder.Text = item;
    cmbBinder_Click(*app);
  }

  // The grid column showing a data column (-1 when it is not shown).
  int GridColumnOf(int id) const { return ShownColumn(s, id); }

  float FirstMark() const { return s.Student[s.RowIdx[1]].Score[0][0][1]; }

  // What the file on disk holds: its title, binder link and first mark.
  struct OnDisk {
    std::string title;
    int16_t bindFlag;
    std::string bindName;
    float firstMark;
  };
  OnDisk ReadBack(const std::string& name) {
    FakeHost otherHost;
    auto other = std::make_unique<App>(otherHost);
    FreshSheet(*other);
    other->s.DataDir = dir.string() + "/";
    other->s.DataFileName = name;
    EXPECT_EQ(LoadData2(*other, 1), 1) << name;
    const Sheet& o = other->s;
    return {o.Head.Title, o.Head.BindFlag, o.Head.BindName, o.Student[o.RowIdx[1]].Score[0][0][1]};
  }

  // The settings dialog answered OK or Cancel; `binder` runs in the binder dialog.
  void OnDialogs(const std::function<void(FrmBind&)>& binder, bool setteiOk = true) {
    host.onModal = [binder, setteiOk](ui::Form& f) {
      if (f.Name == "frmBind" && binder) binder(static_cast<FrmBind&>(f));
      if (f.Name == "frmSettei") {
        auto& d = static_cast<FrmSettei&>(f);
        if (setteiOk)
          d.cmdOK_Click();
        else
          d.cmdCancel_Click();
      }
    };
  }

  static void Select(FrmBind& d, const std::string& item) {
    const auto& items = d.lstBinder.List();
    const auto it = std::find(items.begin(), items.end(), item);
    ASSERT_NE(it, items.end()) << item;
    d.lstBinder.ListIndex = static_cast<int>(it - items.begin());
  }
};

}  // namespace krv::test
