/*
 * Carries out the alignment and colour commands and supplies the span, undo, selection and
 * millimetre helpers. A command on selected columns turns the grid's selection into a span and
 * stops when there is none. It hands the old values to SetUndo before overwriting them, then
 * changes both the sheet's records and the grid; ColMap turns a grid column into the data column
 * that indexes the records. The two resets instead refill whole records and let SetItem bring the
 * grid into line, with the selection saved before and put back after.
 */
#include "settings/format_commands.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

#include "sheet/app.h"
#include "sheet/hourglass.h"
#include "sheet/init.h"
#include "sheet/message.h"
#include "sheet/sync.h"
#include "sheet/undo.h"
#include "ui/text.h"

namespace krv {

namespace {

constexpr double kTwipsPerMm = 56.7;

// The alignment codes of Index 0..3: left, right, centre, general.
constexpr int16_t kAlignCodes[4] = {ui::kAlignLeft, ui::kAlignRight, ui::kAlignCenter, ui::kAlignGeneral};

// An optional sign, digits with at most one decimal point, nothing else.
bool IsPlainNumber(std::string_view t) {
  size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  bool digits = false, point = false;
  for (; i < t.size(); ++i) {
    // The cast is needed because isdigit takes no negative values, and a byte of multi-byte text
    // may be negative as a plain char.
    if (std::isdigit(static_cast<unsigned char>(t[i])))
      digits = true;
    else if (t[i] == '.' && !point)
      point = true;
    else
      return false;
  }
  // A sign or a point alone has no digit and fails, while "5." and ".5" pass.
  return digits;
}

// A colour as the colour records hold it: the signed 32-bit value, plain.
std::string ColorText(uint32_t c) { return std::to_string(static_cast<int32_t>(c)); }

// --- alignment

void AlignSelected(App& app, int index) {
  const std::optional<ColumnSpan> span = SelectedColumns(app);
  if (!span) return;
  Sheet& s = app.s;
  ui::Grid& grid = app.frmMain.Grid1;
  // The payload must be built before the loop, which overwrites the codes it reads.
  SetUndo(app, UndoAlign, 0, 0, static_cast<int16_t>(span->first), static_cast<int16_t>(span->last),
          ColumnValuesLine(app, *span, [&s](int d) { return s.Disp.ColAlign[d]; }));
  const int16_t code = kAlignCodes[index];
  for (int c = span->first; c <= span->last; ++c) {
    s.Disp.ColAlign[s.ColMap[c]] = code;
    grid.SetColAlignment(c, code);
  }
  Toolbar1View(app);
  s.Modified = 1;
}

// Works on the records of all data columns, so it needs no span and also reaches columns that the
// present view does not show.
void AlignAllGeneral(App& app) {
  const ui::Answer a =
      app.host.MsgBox("この操作は取り消しできません。\n実行しますか？", ui::Buttons::YesNo, ui::Icon::None, "KRV");
  if (a != ui::Answer::Yes) return;
  const GridSelection sel = SaveSelection(app.frmMain.Grid1);
  GridT2KRV(app);
  app.s.Disp.ColAlign.fill(ui::kAlignGeneral);
  SetItem(app);
  RestoreSelection(app.frmMain.Grid1, sel);
  app.s.Modified = 1;
}

// --- colours

// What a cell looks like, its font as the grid shows it.
ui::CellStyle LookOf(const ui::Grid& g, int row, int col) {
  ui::CellStyle look = g.Style(row, col);
  look.font = g.CellFont(row, col);
  return look;
}

// Gives the cells of rows 2..last of one grid column the colour as text
// (fore) or background colour, keeping their fonts and other colour. Cells
// that look alike are changed together, one block at a time.
void PaintColumn(ui::Grid& g, int col, bool fore, ui::Color color) {
  const int lastRow = g.Rows() - 1;
  // Rows 0 and 1 are never painted, and a grid with no further rows skips the loop. With lastRow
  // 10, rows 2 to 5 alike and 6 to 10 alike, r goes 2, 6, 11 and the grid is written twice.
  for (int r = 2; r <= lastRow;) {
    const ui::CellStyle look = LookOf(g, r, col);
    int end = r;
    while (end < lastRow && LookOf(g, end + 1, col) == look) ++end;
    // Starts from the full look, font included, because the whole style is handed to
    // SetRangeStyle; only one colour may differ.
    ui::CellStyle painted = look;
    (fore ? painted.fore : painted.back) = color;
    g.SetRangeStyle(r, col, end, col, painted);
    r = end + 1;
  }
}

// 文字色 (index 1) and 背景色 (index 2).
void PaintSelected(App& app, ColumnSpan span, int index, ui::Color color) {
  Sheet& s = app.s;
  auto& target = index == 1 ? s.Colors.ColForeColor : s.Colors.ColBackColor;
  std::string payload;
  for (int c = span.first; c <= span.last; ++c) payload += ColorText(target[s.ColMap[c]]) + "\t";
  // The index stored with the record tells which colour the payload holds: 1 text, 2 background.
  // ResetColors stores 0 for its payload of both.
  SetUndo(app, UndoColor, static_cast<int16_t>(index), 0, static_cast<int16_t>(span.first),
          static_cast<int16_t>(span.last), payload);
  for (int c = span.first; c <= span.last; ++c) {
    PaintColumn(app.frmMain.Grid1, c, index == 1, color);
    target[s.ColMap[c]] = color;
  }
}

// 規定値: the default colours of a new sheet.
void ResetColors(App& app, ColumnSpan span) {
  auto& c = app.s.Colors;
  std::string payload;
  // The reset is not limited to the span, so the payload takes every data column from 1 up, text
  // colour first, then background.
  for (int d = 1; d < kColumnIds; ++d)
    payload += ColorText(c.ColForeColor[d]) + "\t" + ColorText(c.ColBackColor[d]) + "\t";
  SetUndo(app, UndoColor, 0, 0, static_cast<int16_t>(span.first), static_cast<int16_t>(span.last), payload);
  DefaultColors(c);
  const GridSelection sel = SaveSelection(app.frmMain.Grid1);
  SetItem(app);
  RestoreSelection(app.frmMain.Grid1, sel);
}

}  // namespace

std::optional<ColumnSpan> SelectedColumns(const App& app) {
  const ui::Grid& g = app.frmMain.Grid1;
  // A selection dragged leftwards has ColSel below Col: Col 7 and ColSel 3 give the span 3 to 7.
  const int first = std::min(g.Col(), g.ColSel()), last = std::max(g.Col(), g.ColSel());
  // The span must stay below all three limits. With 40 grid columns and a ColCount of 30, a span
  // that reaches column 30 is refused whole, not shortened.
  const int cols = std::min({g.Cols(), static_cast<int>(app.s.ColCount), kColumnIds});
  if (first < 0 || last >= cols) return std::nullopt;
  return ColumnSpan{first, last};
}

std::string ColumnValuesLine(const App& app, ColumnSpan span, const std::function<long(int)>& value) {
  std::string line;
  for (int c = span.first; c <= span.last; ++c) {
    line += ui::IntText(value(app.s.ColMap[c]));
    line += c < span.last ? "\t" : "\r\n";
  }
  return line;
}

GridSelection SaveSelection(const ui::Grid& grid) { return {grid.Row(), grid.Col(), grid.RowSel(), grid.ColSel()}; }

void RestoreSelection(ui::Grid& grid, const GridSelection& sel) {
  // Select is called only when one of the four numbers has moved.
  if (grid.Row() == sel.row && grid.Col() == sel.col && grid.RowSel() == sel.rowSel && grid.ColSel() == sel.colSel)
    return;
  grid.Select(sel.row, sel.col, sel.rowSel, sel.colSel);
}

std::string ProposedMillimetres(int32_t twips) {
  const long long tenths = static_cast<long long>(std::floor(twips / kTwipsPerMm * 10));
  // The sign is written separately because the whole part can be 0: -30 twips give -6 tenths and
  // the text "-0.6". Without a remainder the decimal is dropped, so 115 twips give "2".
  const long long a = tenths < 0 ? -tenths : tenths;
  std::string text = (tenths < 0 ? "-" : "") + std::to_string(a / 10);
  if (a % 10 != 0) text += "." + std::to_string(a % 10);
  return text;
}

std::optional<int32_t> TwipsFromMillimetres(const std::string& text) {
  const std::string t = ui::Trim(ui::ToHalfWidth(text));
  if (!IsPlainNumber(t)) return std::nullopt;
  const double mm = ui::Val(t);
  // Written as a negation so that a NaN would fail too. The extra 1.0 keeps this bound loose,
  // since the exact limit applies after rounding: 577.915 mm is about 32767.78 twips and passes
  // here, but rounds to 32768 and is refused below.
  if (!(mm >= 0) || mm * kTwipsPerMm > kMaxLengthTwips + 1.0) return std::nullopt;
  const std::optional<int32_t> twips = ui::ToInt32(mm * kTwipsPerMm);
  if (!twips || *twips > kMaxLengthTwips) return std::nullopt;
  return twips;
}

std::string LengthRangeMessage(const std::string& subject) {
  // The largest tenth of a millimetre that still rounds into the range.
  const auto tenths = static_cast<int32_t>(std::floor((kMaxLengthTwips + 0.5) / kTwipsPerMm * 10));
  // 32767.5 / 56.7 is about 577.91, so tenths is 5779 and the text "577.9".
  const std::string largest = std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
  return MillimetreRangeText(subject, largest);
}

void mnuColAlign_Click(App& app, int index) {
  if (index >= 0 && index <= 3)
    AlignSelected(app, index);
  else if (index == 4)
    AlignAllGeneral(app);
}

void mnuColor_Click(App& app, int index) {
  if (index < 0 || index > 2) return;
  const std::optional<ColumnSpan> span = SelectedColumns(app);
  if (!span) return;
  ui::Grid& grid = app.frmMain.Grid1;
  ui::Color chosen = 0;
  if (index != 0) {
    // A cell without a colour of its own shows the grid's colour.
    ui::Color preset = index == 1 ? grid.CellForeColor() : grid.CellBackColor();
    if (preset == 0) preset = index == 1 ? grid.ForeColor : grid.BackColor;
    // The dialog comes before the undo record and the redraw switch, so cancelling leaves the
    // sheet and the undo data as they were.
    const std::optional<uint32_t> answer = app.host.ChooseColor(preset);
    app.frmMain.Refresh();
    if (!answer) return;
    chosen = *answer;
  }
  Hourglass hourglass(app);
  // Drawing stays off while many cells change. Any return added before SetRedraw(true) would have
  // to switch it on again.
  grid.SetRedraw(false);
  if (index == 0)
    ResetColors(app, *span);
  else
    PaintSelected(app, *span, index, chosen);
  grid.SetRedraw(true);
  hourglass.Release();
  app.s.Modified = 1;
}

}  // namespace krv
