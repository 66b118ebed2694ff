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
#include "support/fake_host.h"

namespace krv::test {

class SyncTest : public ::testing::Test {
 protected:
  FakeHost host;
  std::unique_ptr<App> app = std::make_unique<App>(host);
  Sheet& s = app->s;
  FrmMain& m = app->frmMain;
  ui::Grid& grid = m.Grid1;
  // Every text the status bar was asked to paint, in order.
  std::vector<std::string> statusLog;

  void SetUp() override {
    m.StatusBar1.onRefresh = [this] { statusLog.push_back(m.StatusPanel1.Text); };
    grid.SetRows(kGridRows);
    InitData(*app, 0);
    m.mnuRowFix.Checked = s.Disp.ViewCheck[0][1] != 0;
    m.mnuColFix.Checked = s.Disp.ViewCheck[0][2] != 0;
    m.mnuAutoFix.Checked = s.Disp.ViewCheck[0][5] != 0;
    SetRowNum(*app);
    SetItem(*app);
    grid.Select(2, grid.FixedCols(), 2, grid.FixedCols());
    DispData(*app, 0);
    statusLog.clear();
  }

  // Appends a student at the end of the roster; returns its slot.
  int AddStudent(int kumi, int sex, int number, const std::string& name) {
    const int slot = TakeFreeSlot(s);
    auto& rec = s.Student[slot];
    rec.Kumi = static_cast<int16_t>(kumi);
    rec.Seibetu = static_cast<int16_t>(sex);
    rec.Bangou = static_cast<int16_t>(number);
    rec.Simei = name;
    s.RowIdx[++s.RowIdx[0]] = static_cast<int16_t>(slot);
    return slot;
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
  int GridCol(int d) const {
    for (int c = 0; c < s.ColCount; ++c)
      if (s.ColMap[c] == d) return c;
    return -1;
  }
  const std::string& Cell(int row, int d) const { return grid.TextMatrix(row, GridCol(d)); }
  void SetCell(int row, int d, const std::string& text) { grid.SetTextMatrix(row, GridCol(d), text); }

  std::vector<int> ColumnIds() const { return {s.ColMap.begin(), s.ColMap.begin() + s.ColCount}; }
};

}  // namespace krv::test
