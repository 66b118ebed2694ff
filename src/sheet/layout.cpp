// The column layout of the current view and the main toolbar's format
// buttons.
#include <algorithm>

#include "sheet/app.h"
#include "sheet/hourglass.h"
#include "sheet/message.h"
#include "sheet/sync.h"
#include "ui/text.h"

namespace krv {

namespace {

// The View menu's ticks, read once at the start of a layout.
struct ViewFlags {
  Arr<bool, kTerms> term{};
  Arr2<bool, kTerms, 7> sub{};  // viewpoints 1..5, intra-individual, viewpoint grade
  bool memo = false;
};

ViewFlags ReadViewFlags(FrmMain& m) {
  ViewFlags f;
  for (int t = 0; t < kTerms; ++t) {
    f.term[t] = m.TermItem(t).Checked;
    const auto items = m.TermSubItems(t);
    for (int k = 0; k < 7; ++k) f.sub[t][k] = items[k]->Checked;
  }
  f.memo = m.mnuViewMemo.Checked;
  return f;
}

// The grid columns of a view in order: data column id, and whether the
// weights row shows its weight.
struct Layout {
  Arr<int16_t, kColumnIds> id{};
  Arr<bool, kColumnIds> weighted{};
  int count = 0;
  void place(int d, bool weight) {
    id[count] = static_cast<int16_t>(d);
    weighted[count] = weight;
    ++count;
  }
};

Layout BuildLayout(Sheet& s, const ViewFlags& f) {
  Layout l;
  for (int g = 0; g <= 4; ++g) l.place(g, false);
  const int m = s.ViewpointCount();
  for (int t = 0; t < kTerms; ++t) {
    const int o = TermOffset(t);
    l.place(o + 5, false);  // the term's grade is always shown
    if (!f.term[t]) continue;
    if (t == 1 && s.GOption() == 1.0f) {
      if (ui::Trim(s.Disp.ColName[ColTotal12]).empty()) s.Disp.ColName[ColTotal12] = "12計";
      l.place(ColTotal12, false);
    }
    if (t == 2) l.place(ColGrandTotal, false);
    l.place(ColTermTotal(t), true);
    for (int v = 0; v < m; ++v) {
      l.place(ColSubtotal(t, v), true);
      if (!f.sub[t][v]) continue;
      const int items = std::clamp<int>(s.Disp.KantenNum[t][v], 0, kItems);
      for (int i = 1; i <= items; ++i) l.place(ColItem(t, v, i), true);
    }
    if (f.sub[t][5]) {
      for (int v = 0; v < m; ++v) l.place(ColKojinValue(t, v), false);
      for (int v = 0; v < m; ++v) l.place(ColKojinText(t, v), false);
    }
    if (f.sub[t][6]) {
      for (int v = 0; v < m; ++v) l.place(ColKantenValue(t, v), false);
      for (int v = 0; v < m; ++v) l.place(ColKantenText(t, v), false);
    }
  }
  if (f.memo) l.place(ColMemo, false);
  return l;
}

// Header texts, width and alignment of every grid column.
void WriteHeaders(Sheet& s, ui::Grid& grid, const Layout& l) {
  const auto& d = s.Disp;
  for (int c = 0; c < l.count; ++c) {
    const int id = l.id[c];
    if (id == ColMemo) {
      // The memo column is headed "メモ" and keeps its stored alignment code.
      grid.SetTextMatrix(1, c, "メモ");
      grid.SetColWidth(c, d.ColWid[id]);
      grid.SetColAlignment(c, d.ColAlign[id]);
      grid.SetTextMatrix(0, c, std::string());
      continue;
    }
    grid.SetTextMatrix(1, c, ui::Trim(d.ColName[id]));
    grid.SetColWidth(c, d.ColWid[id]);
    grid.SetColAlignment(c, static_cast<int16_t>(d.ColAlign[id] % 10));
    if (c < 4) continue;  // the weights row of the roster columns is not ours
    if (c == 4) {
      grid.SetTextMatrix(0, c, "重み");
    } else {
      grid.SetTextMatrix(0, c, l.weighted[c] ? ui::PlainNumberText(d.ColWeight[id]) : std::string());
    }
  }
}

// Fonts and colours of the student cells, one block per grid column: the
// frozen roster columns take the fixed colours.
void ApplyColumnLooks(const Sheet& s, ui::Grid& grid, const Layout& l, int fixedCols) {
  const auto& f = s.Fonts;
  const auto& colors = s.Colors;
  const int lastRow = grid.Rows() - 1;
  if (lastRow < 2) return;
  ui::CellStyle style;
  for (int c = 1; c < l.count; ++c) {
    const int id = l.id[c];
    style.font.name = f.ColFontName[id];
    style.font.size = f.ColFontSize[id];
    style.font.bold = f.ColFontBold[id] != 0;
    style.font.italic = f.ColFontItalic[id] != 0;
    style.font.underline = f.ColFontUnderline[id] != 0;
    style.fore = c >= fixedCols ? colors.ColForeColor[id] : colors.FixedForeColor;
    style.back = c >= fixedCols ? colors.ColBackColor[id] : colors.FixedBackColor;
    grid.SetRangeStyle(2, c, lastRow, c, style);
  }
}

}  // namespace

void SetItem(App& app) {
  Sheet& s = app.s;
  FrmMain& m = app.frmMain;
  ui::Grid& grid = m.Grid1;
  Hourglass hourglass(app);
  const int oldCol = grid.Col(), oldRow = grid.Row();
  m.SetStatus(kPleaseWait);
  const ViewFlags flags = ReadViewFlags(m);
  grid.SetRedraw(false);

  const Layout l = BuildLayout(s, flags);
  s.ColMap.fill(0);
  std::copy_n(l.id.begin(), l.count, s.ColMap.begin());
  s.ColCount = static_cast<int16_t>(l.count);
  if (grid.Cols() != l.count) grid.SetCols(l.count);

  const int fixedCols = m.mnuColFix.Checked ? 5 : 1;
  grid.SetFixedCols(fixedCols);
  const bool freezeRows = m.mnuRowFix.Checked || (m.mnuAutoFix.Checked && oldRow >= 2);
  grid.SetFixedRows(freezeRows ? 2 : 0);

  WriteHeaders(s, grid, l);
  ApplyColumnLooks(s, grid, l, fixedCols);

  const int col = oldCol < l.count ? oldCol : 4;
  if (grid.Row() != oldRow || grid.Col() != col || grid.RowSel() != oldRow || grid.ColSel() != col)
    grid.Select(oldRow, col, oldRow, col);
  grid.SetRedraw(true);
  m.SetStatus("");
  Toolbar1View(app);
  hourglass.Release();
}

void Toolbar1View(App& app) {
  const Sheet& s = app.s;
  FrmMain& m = app.frmMain;
  const int col = m.Grid1.Col();
  const int d = col >= 0 && col < kColumnIds ? std::clamp<int>(s.ColMap[col], 0, kColumnIds - 1) : 0;
  const auto press = [&](const char* key, bool on) {
    if (ui::ToolButton* b = m.ToolBar1.Button(key)) b->Value = on;
  };
  press("Bold", s.Fonts.ColFontBold[d] != 0);
  press("Italic", s.Fonts.ColFontItalic[d] != 0);
  press("Underline", s.Fonts.ColFontUnderline[d] != 0);
  const int a = s.Disp.ColAlign[d] % 10;
  press("Left", a == 1);
  press("Center", a == 4);
  press("Right", a == 7);
  press("Lock", s.Disp.ColLocked[d] != 0);
}

}  // namespace krv
