/*
 * Gives a sheet's columns their standard colours, bold and centring, and marks the sheet modified
 * only if that altered something. The menu handler and other callers share one routine, and the
 * ColDefSetFrom value selects the extra steps for the menu. Later writes override earlier ones, so
 * the order of the steps matters.
 */
#include "settings/col_def_set.h"

#include "sheet/app.h"
#include "sheet/sync.h"
#include "ui/grid.h"

namespace krv {

namespace {

// Red sits in the low byte and blue in the third: 0x0040C0 is red C0, green 40, blue 00.
constexpr ui::Color kRed = 0x0000FF;
constexpr ui::Color kBlue = 0xFF0000;
constexpr ui::Color kTeal = 0x808000;
constexpr ui::Color kOrangeBrown = 0x0040C0;

struct Styler {
  Sheet& s;
  void color(int col, ui::Color c) { s.Colors.ColForeColor[col] = c; }
  void bold(int col, bool on) { s.Fonts.ColFontBold[col] = on ? 1 : 0; }
  void centre(int col) { s.Disp.ColAlign[col] = ui::kAlignCenter; }
};

void SetAttributes(Sheet& s, ColDefSetFrom from) {
  Styler st{s};
  for (int t = 0; t < kTerms; ++t) {
    st.centre(ColHyoutei(t));
    st.bold(ColHyoutei(t), true);
    st.color(ColTermTotal(t), kRed);
    st.bold(ColTermTotal(t), true);
  }
  if (from == ColDefSetFrom::ViewMenu) {
    st.color(ColTotal12, kRed);
    st.bold(ColTotal12, true);
    // Has to follow the loop above, which makes this total bold.
    if (s.GOption() == 1.0f) st.bold(ColTermTotal(1), false);
  }
  st.color(ColGrandTotal, kRed);
  st.bold(ColGrandTotal, true);
  // Leaves the total at index 2 not bold, whatever earlier steps set.
  st.bold(ColTermTotal(2), false);
  // All five viewpoints, so that a later larger count finds them styled.
  for (int t = 0; t < kTerms; ++t)
    for (int v = 0; v < kViewpoints; ++v) {
      st.color(ColSubtotal(t, v), kBlue);
      st.color(ColKojinValue(t, v), kTeal);
      st.color(ColKojinText(t, v), kTeal);
      st.centre(ColKojinText(t, v));
      st.bold(ColKojinText(t, v), true);
      st.color(ColKantenValue(t, v), kOrangeBrown);
      st.color(ColKantenText(t, v), kOrangeBrown);
      st.centre(ColKantenText(t, v));
      st.bold(ColKantenText(t, v), true);
    }
}

}  // namespace

void ColDefSetAttributes(Sheet& s, ColDefSetFrom from) {
  // Snapshots for comparing end states: a column set bold and then back within the pass counts as
  // unchanged.
  const auto colors = s.Colors.ColForeColor;
  const auto bold = s.Fonts.ColFontBold;
  const auto align = s.Disp.ColAlign;
  SetAttributes(s, from);
  const bool changed = colors != s.Colors.ColForeColor || bold != s.Fonts.ColFontBold || align != s.Disp.ColAlign;
  // The attributes are saved with the sheet, so a change must not be
  // dropped unasked when the sheet is closed.
  if (changed) s.Modified = 1;
}

void mnuColDefSet_Click(App& app) {
  ColDefSetAttributes(app.s, ColDefSetFrom::ViewMenu);
  SetItem(app);
}

}  // namespace krv
