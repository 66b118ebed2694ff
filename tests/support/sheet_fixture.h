// The set-up most sheet tests share: a fresh App on a test host, the steps
// the start-up takes before the first display, students added at the end of
// the roster, and the grid column of a data column.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "sheet/app.h"
#include "sheet/frm_main.h"
#include "sheet/sheet.h"
#include "support/fake_host.h"

namespace krv::test {

// A 602-row grid and a fresh sheet.
void FreshSheet(App& app);
// The View menu's freeze ticks, taken from the sheet as the start-up takes them.
void TickFreezesFromSheet(App& app);
// The row numbers and the columns of the present view.
void LayOutRowsAndColumns(App& app);
// The start-up's steps before the first display: a fresh sheet, the freeze
// ticks, the row numbers and the columns.
void StartUpSheet(App& app);

// Appends a student at the end of the roster; returns its slot.
int AppendStudent(Sheet& s, int kumi, int sex, int number, const std::string& name);

// The grid column that shows data column d, -1 when it is not shown.
int ShownColumn(const Sheet& s, int d);

// A fresh App per test on a host of type HostT, kept on the heap, with short
// names for its sheet and its main window.
template <class HostT>
class AppTest : public ::testing::Test {
 protected:
  HostT host;
  std::unique_ptr<App> app = std::make_unique<App>(host);
  Sheet& s = app->s;
  FrmMain& m = app->frmMain;
};

using SheetTest = AppTest<FakeHost>;

}  // namespace krv::test
