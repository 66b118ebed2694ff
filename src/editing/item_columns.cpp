#include "editing/item_columns.h"

#include <algorithm>
#include <string>

#include "editing/block.h"
#include "editing/commit.h"
#include "editing/rows.h"
#include "sheet/app.h"
#include "sheet/message.h"
#include "sheet/sync.h"
#include "sheet/undo.h"
#include "ui/text.h"

namespace krv {

namespace {

constexpr const char* kBadColumns = "列の指定が正しくありません";
constexpr const char* kTooManyItems = "各観点のデータ数は、最大１６項目です。";
constexpr const char* kLastItem = "各観点には、少なくとも１項目のデータが必要です。";

// Grid columns c1..c2 of the selection and its lower row r2.
struct ColRange {
  int c1, c2, r2;
  int count() const { return c2 - c1 + 1; }
};
ColRange SelectedColumns(const ui::Grid& g) {
  return {std::min(g.Col(), g.ColSel()), std::max(g.Col(), g.ColSel()), std::max(g.Row(), g.RowSel())};
}

// Where a data column lies among the viewpoints' columns: term t, viewpoint
// v and item i (0 = the subtotal). False for any other column.
struct ItemPlace {
  int t, v, i;
};
bool PlaceOf(int d, ItemPlace& out) {
  if (d < 8) return false;
  const int t = (d - 8) / 108, rest = (d - 8) % 108;
  if (t >= kTerms || rest >= 17 * kViewpoints) return false;
  out = {t, rest / 17, rest % 17};
  return true;
}

// The 13 settings that travel with an item.
void CopySettings(Sheet& s, int from, int to) {
  auto& d = s.Disp;
  auto& f = s.Fonts;
  d.ColName[to] = d.ColName[from];
  d.ColWeight[to] = d.ColWeight[from];
  d.ColNumFmt[to] = d.ColNumFmt[from];
  d.ColWid[to] = d.ColWid[from];
  d.ColAlign[to] = d.ColAlign[from];
  d.ColLocked[to] = d.ColLocked[from];
  s.Colors.ColForeColor[to] = s.Colors.ColForeColor[from];
  s.Colors.ColBackColor[to] = s.Colors.ColBackColor[from];
  f.ColFontName[to] = f.ColFontName[from];
  f.ColFontSize[to] = f.ColFontSize[from];
  f.ColFontBold[to] = f.ColFontBold[from];
  f.ColFontItalic[to] = f.ColFontItalic[from];
  f.ColFontUnderline[to] = f.ColFontUnderline[from];
}

// A new item: no name, weight 1, no number format, 600 twips, general
// alignment, unlocked, the grid's colours and the sheet font.
void SetNewItem(Sheet& s, int col) {
  auto& d = s.Disp;
  auto& f = s.Fonts;
  d.ColName[col].clear();
  d.ColWeight[col] = 1.0f;
  d.ColNumFmt[col] = 0;
  d.ColWid[col] = 600;
  d.ColAlign[col] = ui::kAlignGeneral;
  d.ColLocked[col] = 0;
  s.Colors.ColForeColor[col] = 0;
  s.Colors.ColBackColor[col] = 0;
  f.ColFontName[col] = f.DefFontName;
  f.ColFontSize[col] = f.DefFontSize;
  f.ColFontBold[col] = f.DefFontBold;
  f.ColFontItalic[col] = f.DefFontItalic;
  f.ColFontUnderline[col] = f.DefFontUnderline;
}

// The 13 settings of data column `col` in the order undo records hold them,
// each followed by a TAB.
void AppendSettings(const Sheet& s, int col, std::string& out) {
  const auto field = [&out](const std::string& text) {
    out += text;
    out += '\t';
  };
  const auto& d = s.Disp;
  const auto& f = s.Fonts;
  field(ui::FloatText(d.ColWeight[col]));
  field(d.ColName[col]);
  field(ui::IntText(d.ColAlign[col]));
  field(ui::IntText(d.ColWid[col]));
  field(ui::IntText(d.ColNumFmt[col]));
  field(ui::IntText(d.ColLocked[col]));
  field(ui::IntText(static_cast<int32_t>(s.Colors.ColForeColor[col])));
  field(ui::IntText(static_cast<int32_t>(s.Colors.ColBackColor[col])));
  field(f.ColFontName[col]);
  field(ui::FloatText(f.ColFontSize[col]));
  field(ui::IntText(f.ColFontBold[col]));
  field(ui::IntText(f.ColFontItalic[col]));
  field(ui::IntText(f.ColFontUnderline[col]));
}

// A mark as the record holds it (empty for none). The grid's text would be
// the formatted form, which a number format may have rounded.
std::string StoredMark(float mark) { return IsNoScore(mark) ? std::string() : ui::FloatText(mark); }

// The record of a deletion of items a..a+count-1 shown in grid columns
// c1..c2: their settings, then per student row its slot and the marks.
std::string DeletedItemsPayload(App& app, const ItemPlace& first, const ColRange& sel) {
  const Sheet& s = app.s;
  std::string out;
  for (int i = 0; i < sel.count(); ++i) AppendSettings(s, ColItem(first.t, first.v, first.i + i), out);
  const int n = s.RosterCount();
  for (int k = 1; k <= n; ++k) {
    const int slot = s.RowIdx[k];
    const bool has = slot >= 1 && slot <= kMaxStudents;
    out += ui::IntText(slot);
    for (int i = 0; i < sel.count(); ++i) {
      out += '\t';
      if (has) out += StoredMark(s.Student[slot].Score[first.t][first.v][first.i + i]);
    }
    out += "\r\n";
  }
  return out;
}

// The score arrays of the viewpoint for every student row with a record.
template <class F>
void ForEachStudentScores(Sheet& s, int t, int v, F&& f) {
  const int n = s.RosterCount();
  for (int k = 1; k <= n; ++k) {
    const int slot = s.RowIdx[k];
    if (slot >= 1 && slot <= kMaxStudents) f(s.Student[slot].Score[t][v]);
  }
}

void Finish(App& app) {
  SetItem(app);
  Calc(app);
  DispData(app, DispMode::AllColumns);
  app.s.Modified = 1;
}

}  // namespace

bool WholeColumnsSelected(const ui::Grid& g) { return g.Row() == g.FixedRows() && g.RowSel() == g.Rows() - 1; }

void ColInsert(App& app) {
  Sheet& s = app.s;
  const ui::Grid& g = app.frmMain.Grid1;
  const ColRange sel = SelectedColumns(g);
  if (sel.r2 != g.Rows() - 1) return Tell(app, kBadColumns);
  // The new items follow the item (or subtotal) left of the selection, which
  // must leave room for at least one more item after it.
  ItemPlace at{};
  if (sel.c1 < 8 || sel.c1 - 1 >= s.ColCount || !PlaceOf(s.ColMap[sel.c1 - 1], at) || at.i > 14)
    return Tell(app, kBadInsertPlace);
  const int count = sel.count();
  const int first = at.i + 1;
  const int K = s.Disp.KantenNum[at.t][at.v];
  if (first > K + 1) return Tell(app, kBadInsertPlace);
  if (K + count > kItems) return Tell(app, kTooManyItems);

  Grid2KRV(app, ReadMode::RosterColumns);
  SetUndo(app, UndoItemInsert, static_cast<int16_t>(at.t), static_cast<int16_t>(at.v), static_cast<int16_t>(first),
          static_cast<int16_t>(count), "");
  ForEachStudentScores(s, at.t, at.v, [&](auto& score) {
    for (int j = K; j >= first; --j) score[j + count] = score[j];
    for (int j = first; j < first + count; ++j) score[j] = NoScore;
  });
  const int base = ColSubtotal(at.t, at.v);
  for (int j = K; j >= first; --j) CopySettings(s, base + j, base + j + count);
  for (int j = first; j < first + count; ++j) SetNewItem(s, base + j);
  s.Disp.KantenNum[at.t][at.v] = static_cast<int16_t>(K + count);
  Finish(app);
}

void ColDelete(App& app) {
  Sheet& s = app.s;
  ui::Grid& g = app.frmMain.Grid1;
  const ColRange sel = SelectedColumns(g);
  if (sel.r2 != g.Rows() - 1) return Tell(app, kBadColumns);
  if (sel.c1 < 0 || sel.c2 >= s.ColCount) return Tell(app, kBadDeletePlace);
  if (sel.c1 == sel.c2 && s.Disp.ColLocked[s.ColMap[sel.c1]] != 0) return Tell(app, kColumnLockedText);
  for (int c = sel.c1; c <= sel.c2; ++c)
    if (s.Disp.ColLocked[s.ColMap[c]] != 0) return Tell(app, kRangeLockedText);

  // Items a..b of one viewpoint, shown side by side.
  ItemPlace a{}, b{};
  if (!PlaceOf(s.ColMap[sel.c1], a) || !PlaceOf(s.ColMap[sel.c2], b) || a.t != b.t || a.v != b.v || a.i < 1 ||
      b.i < 1 || b.i - a.i + 1 != sel.count())
    return Tell(app, kBadDeletePlace);
  const int count = sel.count();
  const int K = s.Disp.KantenNum[a.t][a.v];
  if (b.i > K) return Tell(app, kBadDeletePlace);
  if (count >= K) return Tell(app, kLastItem);

  Grid2KRV(app, ReadMode::RosterColumns);
  GridT2KRV(app);
  g.SetRedraw(false);
  SetUndo(app, UndoItemDelete, static_cast<int16_t>(a.t), static_cast<int16_t>(a.v), static_cast<int16_t>(a.i),
          static_cast<int16_t>(count), DeletedItemsPayload(app, a, sel));
  const int base = ColSubtotal(a.t, a.v);
  if (b.i == K) {
    ForEachStudentScores(s, a.t, a.v, [&](auto& score) {
      for (int j = a.i; j <= b.i; ++j) score[j] = NoScore;
    });
    // The columns keep their looks for the next item put there.
    for (int j = a.i; j <= b.i; ++j) {
      s.Disp.ColName[base + j].clear();
      s.Disp.ColWeight[base + j] = 1.0f;
    }
  } else {
    ForEachStudentScores(s, a.t, a.v, [&](auto& score) {
      for (int j = b.i + 1; j <= K; ++j) score[j - count] = score[j];
      for (int j = K - count + 1; j <= kItems; ++j) score[j] = NoScore;
    });
    for (int j = b.i + 1; j <= K; ++j) CopySettings(s, base + j, base + j - count);
    for (int j = K - count + 1; j <= kItems; ++j) SetNewItem(s, base + j);
  }
  s.Disp.KantenNum[a.t][a.v] = static_cast<int16_t>(K - count);
  g.SetRedraw(true);
  Finish(app);
}

}  // namespace krv
