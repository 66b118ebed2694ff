/*
 * Changes the width or font of the selected columns, or the font of the whole sheet. Each command
 * works on the span from SelectedColumns and records the old values for undo before writing new
 * ones. A width goes to the grid and to ColWid together; a font goes into the sheet's FontSet
 * first, and SetItem and SetRowHeight then update the main window. Cancelling a dialog leaves
 * widths and fonts untouched.
 */
#include "settings/width_font.h"

#include <algorithm>

#include "settings/format_commands.h"
#include "sheet/app.h"
#include "sheet/hourglass.h"
#include "sheet/message.h"
#include "sheet/sync.h"
#include "sheet/undo.h"
#include "ui/text.h"

namespace krv {

namespace {

// The width record of both width commands: each column's ColWid.
void PushWidthUndo(App& app, ColumnSpan span) {
  const Sheet& s = app.s;
  SetUndo(app, UndoColWidth, 0, 0, static_cast<int16_t>(span.first), static_cast<int16_t>(span.last),
          ColumnValuesLine(app, span, [&s](int d) { return s.Disp.ColWid[d]; }));
}

// Keeps the grid and the stored width equal. The grid is indexed by grid column, ColWid by the
// data column that ColMap gives for it.
void SetWidth(App& app, int col, int32_t twips) {
  app.frmMain.Grid1.SetColWidth(col, twips);
  app.s.Disp.ColWid[app.s.ColMap[col]] = twips;
}

// The font in which a column's texts are measured: its own name and size, or
// the grid's when it has no font name.
ui::Font MeasuringFont(const App& app, int d) {
  const auto& f = app.s.Fonts;
  const ui::Font& own = app.frmMain.Grid1.GridFont();
  ui::Font font;
  // Name and size fall back together, so a size stored without a font name is ignored.
  font.name = f.ColFontName[d].empty() ? own.name : f.ColFontName[d];
  font.size = f.ColFontName[d].empty() ? own.size : f.ColFontSize[d];
  return font;
}

// One line of a font record: name, size, bold, italic, underline.
std::string FontLine(const std::string& name, float size, int bold, int italic, int underline) {
  return name + "\t" + ui::PlainNumberText(size) + "\t" + std::to_string(bold) + "\t" + std::to_string(italic) + "\t" +
         std::to_string(underline) + "\r\n";
}

std::string ColumnFontLine(const FontSet& f, int d) {
  return FontLine(f.ColFontName[d], f.ColFontSize[d], f.ColFontBold[d], f.ColFontItalic[d], f.ColFontUnderline[d]);
}

// A set flag is -1 here, while the toolbar's Bold button stores 1, so code reading these flags
// should test for nonzero.
int16_t Flag(bool on) { return on ? -1 : 0; }

void SetColumnFont(FontSet& f, int d, const ui::Font& font) {
  f.ColFontName[d] = font.name;
  f.ColFontSize[d] = font.size;
  f.ColFontBold[d] = Flag(font.bold);
  f.ColFontItalic[d] = Flag(font.italic);
  f.ColFontUnderline[d] = Flag(font.underline);
}

// 列(&C): the selected columns take the font.
void FontOfColumns(App& app, ColumnSpan span, const ui::Font& font) {
  Sheet& s = app.s;
  std::string payload;
  // One line per selected column, in grid order, built before any font is overwritten.
  for (int c = span.first; c <= span.last; ++c) payload += ColumnFontLine(s.Fonts, s.ColMap[c]);
  SetUndo(app, UndoFont, 1, 0, static_cast<int16_t>(span.first), static_cast<int16_t>(span.last), payload);
  for (int c = span.first; c <= span.last; ++c) SetColumnFont(s.Fonts, s.ColMap[c], font);
}

// 全体(&A): the sheet font and every data column from 1 on take the font; the
// grid's own font stays.
void FontOfSheet(App& app, ColumnSpan span, const ui::Font& font) {
  FontSet& f = app.s.Fonts;
  // The sheet font's line comes first, then one line for each data column from 1, so column d
  // stands on line d when lines are counted from 0.
  std::string payload = FontLine(f.DefFontName, f.DefFontSize, f.DefFontBold, f.DefFontItalic, f.DefFontUnderline);
  for (int d = 1; d < kColumnIds; ++d) payload += ColumnFontLine(f, d);
  // The 0 after UndoFont marks a whole-sheet record, where FontOfColumns passes 1. The span is
  // only the selection; the payload covers far more columns.
  SetUndo(app, UndoFont, 0, 0, static_cast<int16_t>(span.first), static_cast<int16_t>(span.last), payload);
  f.DefFontName = font.name;
  f.DefFontSize = font.size;
  f.DefFontBold = Flag(font.bold);
  f.DefFontItalic = Flag(font.italic);
  f.DefFontUnderline = Flag(font.underline);
  for (int d = 1; d < kColumnIds; ++d) SetColumnFont(f, d, font);
}

}  // namespace

void mnuColWidth_Click(App& app) {
  ui::Grid& grid = app.frmMain.Grid1;
  const std::optional<std::string> answer = app.host.InputBox("列幅をmm単位で入力してください", "列幅変更",
                                                              ProposedMillimetres(grid.ColWidth(grid.ColSel())));
  // The span is read once the input box has closed, and a missing span ends the command just as an
  // empty answer does.
  const std::optional<ColumnSpan> span = SelectedColumns(app);
  if (!answer || ui::Trim(*answer).empty() || !span) {
    app.s.Modified = 1;
    return;
  }
  // Converted before the undo record is made, so a refused answer leaves no record behind.
  const std::optional<int32_t> width = TwipsFromMillimetres(*answer);
  if (!width) {
    Tell(app, LengthRangeMessage("列幅"));
    return;
  }
  PushWidthUndo(app, *span);
  for (int c = span->first; c <= span->last; ++c) SetWidth(app, c, *width);
  app.s.Modified = 1;
}

void mnuColWidthJust_Click(App& app) {
  const std::optional<ColumnSpan> span = SelectedColumns(app);
  if (!span) return;
  ui::Grid& grid = app.frmMain.Grid1;
  // The lower end of the selection, kept inside the grid: rows 5 to 12 in a grid of 10 rows give
  // 9.
  const int lastRow = std::min(std::max(grid.Row(), grid.RowSel()), grid.Rows() - 1);
  PushWidthUndo(app, *span);
  grid.SetRedraw(false);
  for (int c = span->first; c <= span->last; ++c) {
    const ui::Font font = MeasuringFont(app, app.s.ColMap[c]);
    double widest = 0;
    for (int r = 0; r <= lastRow; ++r) {
      const std::string& text = grid.TextMatrix(r, c);
      if (!text.empty()) widest = std::max(widest, app.host.MeasureText(font, text));
    }
    // A widest text of 900 gives 1000 twips. The cap is applied before the conversion to an
    // integer, and a column whose widest stays 0 is not touched.
    if (widest > 0) SetWidth(app, c, ui::ToInt32(std::min<double>(widest + 100, kMaxLengthTwips)).value_or(0));
  }
  grid.SetRedraw(true);
  app.s.Modified = 1;
}

void mnuFont_Click(App& app, int index) {
  if (index != 0 && index != 1) return;
  const std::optional<ColumnSpan> span = SelectedColumns(app);
  if (!span) return;
  FrmMain& m = app.frmMain;
  ui::Grid& grid = m.Grid1;
  // The dialog starts from the current cell's font and puts the choice into the same variable,
  // which is then applied to every target column.
  ui::Font font = grid.CellFontCurrent();
  const bool chosen = app.host.ChooseFont(font);
  m.Refresh();
  if (!chosen) return;
  Hourglass hourglass(app);
  grid.SetRedraw(false);
  // Saved before SetItem rebuilds the columns and put back afterwards, so the user's selection
  // survives the font change.
  const GridSelection sel = SaveSelection(grid);
  if (index == 1)
    FontOfColumns(app, *span, font);
  else
    FontOfSheet(app, *span, font);
  SetItem(app);
  RestoreSelection(grid, sel);
  // Switched off again so that the row heights are also set without repainting, whatever state the
  // calls above left.
  grid.SetRedraw(false);
  // Runs after SetItem, since the heights have to suit the new fonts.
  SetRowHeight(app);
  grid.SetRedraw(true);
  Toolbar1View(app);
  hourglass.Release();
  app.s.Modified = 1;
}

}  // namespace krv
