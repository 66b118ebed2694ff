/*
 * Builds the state sheet tests start from, in the order StartUpSheet shows: data first, then the
 * menu ticks read from it, then row numbers and columns.
 */
#include "support/sheet_fixture.h"

#include "sheet/init.h"
#include "sheet/sync.h"

namespace krv::test {

void FreshSheet(App& app) {
  app.frmMain.Grid1.SetRows(kGridRows);
  InitData(app, 0);
}

void TickFreezesFromSheet(App& app) {
  const auto& check = app.s.Disp.ViewCheck[0];
  auto& m = app.frmMain;
  m.mnuRowFix.Checked = check[1] != 0;
  m.mnuColFix.Checked = check[2] != 0;
  m.mnuAutoFix.Checked = check[5] != 0;
}

void LayOutRowsAndColumns(App& app) {
  SetRowNum(app);
  SetItem(app);
}

void StartUpSheet(App& app) {
  FreshSheet(app);
  TickFreezesFromSheet(app);
  LayOutRowsAndColumns(app);
}

int AppendStudent(Sheet& s, int kumi, int sex, int number, const std::string& name) {
  const int slot = TakeFreeSlot(s);
  auto& rec = s.Student[slot];
  rec.Kumi = static_cast<int16_t>(kumi);
  rec.Seibetu = static_cast<int16_t>(sex);
  rec.Bangou = static_cast<int16_t>(number);
  rec.Simei = name;
  // RowIdx[0] holds the number of students and the entries after it their slots. With three
  // students the count becomes 4 and the new slot goes into RowIdx[4]. There is no check for a
  // full roster.
  s.RowIdx[++s.RowIdx[0]] = static_cast<int16_t>(slot);
  return slot;
}

int ShownColumn(const Sheet& s, int d) {
  // Only the first ColCount entries describe shown columns; the leftmost match wins.
  for (int c = 0; c < s.ColCount; ++c)
    if (s.ColMap[c] == d) return c;
  return -1;
}

}  // namespace krv::test
