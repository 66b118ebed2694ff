// Replay of view and appearance changes (kinds 10 to 16).
#include "editing/undo_payload.h"
#include "editing/undo_replay_kinds.h"
#include "sheet/app.h"
#include "sheet/sync.h"
#include "sheet/view_menu.h"

namespace krv::replay {

namespace {

bool ValidDataColumn(int d) { return d >= 0 && d < kColumnIds; }

// For grid columns a3..a4 of the record: reads one field each and hands it
// to `put` with the column's data column. Stops where the text ends.
template <class Put>
bool EachColumn(App& app, const UndoRecord& rec, Put put) {
  // Checked before any field is read, so a false return leaves the sheet as it was and the callers
  // can pass it straight on.
  if (!GridColumnsFit(app, rec.a[3], rec.a[4])) return false;
  PayloadReader reader(rec.payload);
  std::string field;
  // A field is consumed even for a column that maps to no data column; otherwise the following
  // values would land one column too early.
  for (int j = rec.a[3]; j <= rec.a[4] && reader.Next(field); ++j)
    if (ValidDataColumn(app.s.ColMap[j])) put(app.s.ColMap[j], field);
  return true;
}

// One line of five font fields into the given targets.
struct FontRef {
  // References, so ReadFontLine writes straight into the sheet, whether into one column's entries
  // or into the default font.
  std::string& name;
  float& size;
  int16_t& bold;
  int16_t& italic;
  int16_t& underline;
};

void ReadFontLine(PayloadReader& reader, FontRef f) {
  std::string field[5];
  for (auto& x : field) {
    // Before the first field, LineEnded still speaks of the previous line, so it is not consulted
    // there. Later it stops a short line from taking fields of the next one; the fields not read
    // stay empty.
    if (reader.LineEnded() && &x != &field[0]) break;
    reader.Next(x);
  }
  reader.SkipRestOfLine();
  f.name = field[0];
  f.size = FloatField(field[1]);
  f.bold = Int16Field(field[2]);
  f.italic = Int16Field(field[3]);
  f.underline = Int16Field(field[4]);
}

FontRef ColumnFont(Sheet& s, int d) {
  auto& f = s.Fonts;
  return {f.ColFontName[d], f.ColFontSize[d], f.ColFontBold[d], f.ColFontItalic[d], f.ColFontUnderline[d]};
}

}  // namespace

// A view change is undone by flipping the same check mark again. For example a[1] = 2 and a[2] = 3
// flip the third sub-item of the second term, and a[1] = 4 flips the memo view.
bool View(App& app, const UndoRecord& rec) {
  auto& m = app.frmMain;
  const int term = rec.a[1], code = rec.a[2];
  if (term >= 1 && term <= 3) {
    // Cleared before the flip below, so with code 0 the term's own item always ends up checked.
    if (rec.a[3] != 0) m.TermItem(term - 1).Checked = false;
    MenuItem* item = nullptr;
    if (code == 0)
      item = &m.TermItem(term - 1);
    else if (code >= 1 && code <= 7)
      item = m.TermSubItems(term - 1)[code - 1];
    if (item) item->Checked = !item->Checked;
  } else if (term == 4) {
    m.mnuViewMemo.Checked = !m.mnuViewMemo.Checked;
  } else {
    return false;
  }
  SetItem(app);
  DispData(app, DispMode::AfterRoster);
  Toolbar2View(app);
  return true;
}

bool Align(App& app, const UndoRecord& rec) {
  if (!EachColumn(app, rec, [&](int d, const std::string& f) { app.s.Disp.ColAlign[d] = Int16Field(f); })) return false;
  SetItem(app);
  return true;
}

bool ColWidth(App& app, const UndoRecord& rec) {
  if (!EachColumn(app, rec, [&](int d, const std::string& f) { app.s.Disp.ColWid[d] = Int32Field(f); })) return false;
  SetItem(app);
  return true;
}

// Heights go directly to the grid, not into the sheet, so the range is tested against the grid's
// rows and no SetItem follows. Row 0 is allowed.
bool RowHeight(App& app, const UndoRecord& rec) {
  ui::Grid& g = app.frmMain.Grid1;
  const int r0 = rec.a[1], r1 = rec.a[2];
  if (r0 < 0 || r1 < r0 || r1 >= g.Rows()) return false;
  PayloadReader reader(rec.payload);
  std::string field;
  g.SetRedraw(false);
  for (int r = r0; r <= r1 && reader.Next(field); ++r) g.SetRowHeight(r, Int32Field(field));
  g.SetRedraw(true);
  return true;
}

// With a[1] = 1 the payload holds one line per grid column a[3]..a[4]; otherwise the default font
// comes first, then the data columns from 1 upward.
bool Font(App& app, const UndoRecord& rec) {
  Sheet& s = app.s;
  PayloadReader reader(rec.payload);
  if (rec.a[1] == 1) {
    if (!GridColumnsFit(app, rec.a[3], rec.a[4])) return false;
    for (int j = rec.a[3]; j <= rec.a[4] && !reader.AtEnd(); ++j) ReadFontLine(reader, ColumnFont(s, s.ColMap[j]));
  } else {
    auto& f = s.Fonts;
    // Without this test an empty payload would overwrite the default font with empty fields.
    if (reader.AtEnd()) return false;
    ReadFontLine(reader, {f.DefFontName, f.DefFontSize, f.DefFontBold, f.DefFontItalic, f.DefFontUnderline});
    for (int d = 1; d < kColumnIds && !reader.AtEnd(); ++d) ReadFontLine(reader, ColumnFont(s, d));
  }
  SetItem(app);
  return true;
}

bool Color(App& app, const UndoRecord& rec) {
  auto& c = app.s.Colors;
  if (rec.a[1] == 1 || rec.a[1] == 2) {
    // Kinds 1 and 2 restore one colour list for a range of grid columns; other values restore both
    // lists for the data columns from 1 on.
    auto& target = rec.a[1] == 1 ? c.ColForeColor : c.ColBackColor;
    if (!EachColumn(app, rec, [&](int d, const std::string& f) { target[d] = ColorField(f); })) return false;
  } else {
    PayloadReader reader(rec.payload);
    std::string fore, back;
    // Both halves of a pair are read before either is stored, so a lone foreground field at the
    // end changes nothing.
    for (int d = 1; d < kColumnIds && reader.Next(fore) && reader.Next(back); ++d) {
      c.ColForeColor[d] = ColorField(fore);
      c.ColBackColor[d] = ColorField(back);
    }
  }
  SetItem(app);
  return true;
}

bool NumFormat(App& app, const UndoRecord& rec) {
  if (!EachColumn(app, rec, [&](int d, const std::string& f) { app.s.Disp.ColNumFmt[d] = Int16Field(f); }))
    return false;
  // A number format alters the shown text but not the column layout, so the cells are redisplayed
  // without SetItem.
  DispData(app, DispMode::AfterRoster);
  return true;
}

}  // namespace krv::replay
