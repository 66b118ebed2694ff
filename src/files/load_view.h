// Bringing the main window's menus, data toolbar and grid in line with a
// sheet that has just been read from a data file.
#pragma once

namespace krv {

struct App;

// The viewpoint names on the View menu's items and the data toolbar's
// tooltips; the viewpoint 4 and 5 items and buttons shown by MKantenNum.
void ShowLoadedViewpoints(App& app);
// The check marks saved in ViewCheck back on their menu items (no view
// command runs), the two toolbars shown as their items say, the window laid
// out again.
void ShowLoadedCheckMarks(App& app);
// The evaluation items of terms one and two by GHyouka: the pair not offered
// is hidden and unticked.
void ShowLoadedEvaluationMode(App& app);
// The header rows' heights and the grid's font from the sheet; empty column
// font names and sizes below 1 take the sheet font's.
void ApplyLoadedFonts(App& app);

}  // namespace krv
