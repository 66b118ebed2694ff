// A main window as the start-up leaves it (a 602-row grid, a fresh sheet, its
// columns), with helpers to add students and to find a data column's cell.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "sheet/app.h"
#include "sheet/init.h"
#include "sheet/sheet.h"
#include "sheet/sync.h"
#include "support/sheet_fixture.h"

namespace krv::test {

class SyncTest : public SheetTest {
 protected:
  ui::Grid& grid = m.Grid1;
  // Every text the status bar was asked to paint, in order.
  std::vector<std::string> statusLog;

  void SetUp() override {
    m.StatusBar1.onRefresh = [this] { statusLog.push_back(m.StatusPanel1.Text); };
    StartUpSheet(*app);
    grid.Select(2, grid.FixedCols(), 2, grid.FixedCols());
    DispData(*app, DispMode::AllColumns);
    statusLog.clear();
  }

  // Appends a student at the end of the roster; returns its slot.
  int AddStudent(int kumi, int sex, int number, const std::string& name) {
    return AppendStudent(s, kumi, sex, number, name);
  }

  // Ticks every View item (all terms, viewpoints, evaluations and the memo).
  void TickEveryView(bool on = true) {
    for (auto* item : m.ViewItems()) item->Checked = on;
  }

  // Five viewpoints of `items` items in every term.
  void SetItemCounts(int viewpoints, int items) {
    s.Head.MKantenNum = static_cast<int16_t>(viewpoints);
    for (auto& term : s.Disp.KantenNum) term.fill(static_cast<int16_t>(items));
  }

  // The grid column that shows data column d, -1 when it is not shown.
  int GridCol(int d) const { return ShownColumn(s, d); }
  const std::string& Cell(int row, int d) const { return grid.TextMatrix(row, GridCol(d)); }
  void SetCell(int row, int d, const std::string& text) { grid.SetTextMatrix(row, GridCol(d), text); }

  std::vector<int> ColumnIds() const { return {s.ColMap.begin(), s.ColMap.begin() + s.ColCount}; }
};

}  // namespace krv::test
