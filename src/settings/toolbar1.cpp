#include "settings/toolbar1.h"

#include <algorithm>

#include "settings/format_commands.h"
#include "sheet/app.h"
#include "sheet/sync.h"
#include "sheet/undo.h"

namespace krv {

namespace {

// The totals that the recalculation writes: term totals, grand total and the
// viewpoint subtotals (the total of terms one and two is not among them).
bool IsCalculatedTotal(int d) {
  if (d == ColGrandTotal) return true;
  for (int t = 0; t < kTerms; ++t) {
    if (d == ColTermTotal(t)) return true;
    for (int v = 0; v < kViewpoints; ++v)
      if (d == ColSubtotal(t, v)) return true;
  }
  return false;
}

// Turns one font flag of every selected column over, then shows the fonts.
// No undo record; the sheet is marked modified, since the flags are saved.
void ToggleFontFlag(App& app, Arr<int16_t, kColumnIds>& flags, int16_t on) {
  const std::optional<ColumnSpan> span = SelectedColumns(app);
  if (!span) return;
  for (int c = span->first; c <= span->last; ++c) {
    int16_t& flag = flags[app.s.ColMap[c]];
    flag = flag != 0 ? 0 : on;
  }
  const GridSelection sel = SaveSelection(app.frmMain.Grid1);
  SetItem(app);
  RestoreSelection(app.frmMain.Grid1, sel);
  app.s.Modified = 1;
}

// An alignment key: its own alignment, or general when the current column
// already has it.
void AlignKey(App& app, int code, int ownIndex) {
  if (!SelectedColumns(app)) return;
  const int col = app.frmMain.Grid1.Col();
  const int a = app.s.Disp.ColAlign[app.s.ColMap[col]] % 10;
  mnuColAlign_Click(app, a == code ? 3 : ownIndex);
}

}  // namespace

void Syousuu(App& app, int delta) {
  const std::optional<ColumnSpan> span = SelectedColumns(app);
  if (!span) return;
  Sheet& s = app.s;
  SetUndo(app, UndoNumFormat, 0, 0, static_cast<int16_t>(span->first), static_cast<int16_t>(span->last),
          ColumnValuesLine(app, *span, [&s](int d) { return s.Disp.ColNumFmt[d]; }));
  for (int c = span->first; c <= span->last; ++c) {
    int16_t& code = s.Disp.ColNumFmt[s.ColMap[c]];
    const int thousands = code / 1000, units = code % 10;
    int decimals = (code % 1000) / 10;
    if (delta == -1 && decimals - 1 >= 0) --decimals;
    if (delta == 1 && decimals + 1 <= 6) ++decimals;
    code = static_cast<int16_t>(std::clamp(thousands * 1000 + decimals * 10 + units, -32768, 32767));
  }
  Toolbar1View(app);
  DispData(app, DispMode::AfterRoster);
  s.Modified = 1;
}

void ColLock(App& app) {
  const std::optional<ColumnSpan> span = SelectedColumns(app);
  if (!span) return;
  Sheet& s = app.s;
  SetUndo(app, UndoColLock, 0, 0, static_cast<int16_t>(span->first), static_cast<int16_t>(span->last),
          ColumnValuesLine(app, *span, [&s](int d) { return s.Disp.ColLocked[d]; }));
  bool recalc = false;
  for (int c = span->first; c <= span->last; ++c) {
    const int d = s.ColMap[c];
    if (s.Disp.ColLocked[d] != 0) {
      s.Disp.ColLocked[d] = 0;
      recalc = recalc || IsCalculatedTotal(d);
    } else {
      s.Disp.ColLocked[d] = 1;
    }
  }
  Toolbar1View(app);
  if (recalc) {
    Calc(app);
    DispData(app, DispMode::AfterRoster);
  }
  s.Modified = 1;
}

void ToolBar1_Bold(App& app) { ToggleFontFlag(app, app.s.Fonts.ColFontBold, 1); }
void ToolBar1_Italic(App& app) { ToggleFontFlag(app, app.s.Fonts.ColFontItalic, -1); }
void ToolBar1_Underline(App& app) { ToggleFontFlag(app, app.s.Fonts.ColFontUnderline, -1); }

void ToolBar1_Paint(App& app) {
  if (SelectedColumns(app)) mnuColor_Click(app, 1);
}

void ToolBar1_Left(App& app) { AlignKey(app, ui::kAlignLeft, 0); }
void ToolBar1_Center(App& app) { AlignKey(app, ui::kAlignCenter, 2); }
void ToolBar1_Right(App& app) { AlignKey(app, ui::kAlignRight, 1); }

void ToolBar1_SDec(App& app) { Syousuu(app, -1); }
void ToolBar1_SInc(App& app) { Syousuu(app, 1); }
void ToolBar1_Lock(App& app) { ColLock(app); }

}  // namespace krv
