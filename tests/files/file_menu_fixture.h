// A main window as the start-up leaves it, with data files written in a
// scratch folder, for the File menu and the start-up file.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "data_file_fixture.h"
#include "files/file_menu.h"
#include "settings/frm_settei.h"
#include "sheet/config.h"
#include "sheet/view_menu.h"

namespace krv::test {

class FileMenuTest : public DataFileTest {
 protected:
  const std::string kTitle = config::ApplicationTitle;

  // A saved file of the given students (names, in class 1), left open as the
  // sheet's file with the students shown; Modified is 0.
  std::string SavedSheet(const std::string& name, std::initializer_list<const char*> students) {
    for (const char* student : students) AddStudent(1, 1, s.RowIdx[0] + 1, student);
    DispData(*app, DispMode::AllColumns);
    const std::string path = Path(name);
    EXPECT_EQ(SaveAs(path), 1);
    host.messages.clear();
    return path;
  }

  // A saved file that is not the sheet's: the sheet is empty again afterwards.
  std::string OtherFile(const std::string& name, std::initializer_list<const char*> students) {
    const std::string path = SavedSheet(name, students);
    CloseDataFile(*app);
    s.DataFileName.clear();
    InitData(*app, 0);
    s.RowIdx.fill(0);
    m.Grid1.Clear();
    DispData(*app, DispMode::AllColumns);
    return path;
  }

  // The settings dialog's script: `edit` works its controls, then OK or Cancel.
  void OnSettei(const std::function<void(FrmSettei&)>& edit, bool ok) {
    host.onModal = [edit, ok](ui::Form& f) {
      if (f.Name != "frmSettei") return;
      auto& d = static_cast<FrmSettei&>(f);
      if (edit) edit(d);
      if (ok) {
        d.cmdOK_Click();
      } else {
        d.cmdCancel_Click();
      }
    };
  }

  static void Type(ui::TextBox& box, const std::string& text) {
    box.Text = text;
    if (box.Change) box.Change();
  }
  static void Click(ui::CheckBox& box) {
    box.Value = box.Value != 0 ? 0 : 1;
    if (box.Click) box.Click();
  }

  // The names shown in the name column, top to bottom, of the roster rows.
  std::vector<std::string> ShownNames() const {
    std::vector<std::string> names;
    for (int i = 1; i <= s.RowIdx[0]; ++i) names.push_back(m.Grid1.TextMatrix(i + 1, 4));
    return names;
  }

  std::vector<ShownMessage> Questions() const {
    std::vector<ShownMessage> q;
    for (const auto& msg : host.messages)
      if (msg.buttons != ui::Buttons::OK) q.push_back(msg);
    return q;
  }
};

}  // namespace krv::test
