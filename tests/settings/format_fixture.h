// The main window with the first term and its first viewpoint's items shown
// and three students with marks, for the formatting commands.
#pragma once

#include <string>

#include "editing/undo_replay.h"
#include "settings_fixture.h"

namespace krv::test {

class FormatTest : public SettingsTest {
 protected:
  void SetUp() override {
    SettingsTest::SetUp();
    m.mnuView1.Checked = true;
    m.mnuView1i.Checked = true;
    for (const char* name : {"青木", "井上", "上田"}) {
      const int slot = AddStudent(name);
      s.Student[slot].Score[0][0][1] = 70.25f;
    }
    SetItem(*app);
    Calc(*app);
    DispData(*app, DispMode::AllColumns);
    s.Modified = 0;
  }

  // The grid column that shows a data column; -1 when none does.
  int GridCol(int dataColumn) const { return ShownColumn(s, dataColumn); }
  // Selects grid columns c0..c1 (c0 the current column) in a student row.
  void SelectCols(int c0, int c1, int row = 2) { grid.Select(row, c0, row, c1); }
  void SelectData(int d0, int d1) { SelectCols(GridCol(d0), GridCol(d1)); }

  std::string TopRecord() const { return s.UndoBuf[0]; }
  int UndoCount() const {
    int n = 0;
    while (n < kUndoDepth && !s.UndoBuf[n].empty()) ++n;
    return n;
  }
  void UndoOnce() { Undo(*app); }
};

}  // namespace krv::test
