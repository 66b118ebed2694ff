// A main window as the start-up leaves it (a 602-row grid, a fresh sheet laid
// out), and a way to run the settings dialog with a script.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "settings/frm_settei.h"
#include "sheet/app.h"
#include "sheet/init.h"
#include "sheet/sheet.h"
#include "sheet/sync.h"
#include "sheet/view_menu.h"
#include "support/sheet_fixture.h"

namespace krv::test {

class SettingsTest : public SheetTest {
 protected:
  ui::Grid& grid = m.Grid1;

  void SetUp() override {
    StartUpSheet(*app);
    DispData(*app, DispMode::AllColumns);
    Toolbar2View(*app);
  }

  // Appends a student of class 1, with no sex or number, at the end of the
  // roster; returns its slot.
  int AddStudent(const std::string& name) { return AppendStudent(s, 1, 0, 0, name); }

  // Shows the settings dialog; `script` works its controls while it is open.
  // A script that does not close it leaves it to the window frame.
  void RunDialog(const std::function<void(FrmSettei&)>& script) {
    host.onModal = [script](ui::Form& f) { script(static_cast<FrmSettei&>(f)); };
    ShowSettei(*app);
    host.onModal = nullptr;
  }

  // Types a text into a box, as the user would.
  static void Type(ui::TextBox& box, const std::string& text) {
    box.Text = text;
    if (box.Change) box.Change();
  }
  static void Leave(ui::TextBox& box) {
    if (box.LostFocus) box.LostFocus();
  }
  static void Click(ui::CheckBox& box) {
    box.Value = box.Value != 0 ? 0 : 1;
    if (box.Click) box.Click();
  }
};

}  // namespace krv::test
