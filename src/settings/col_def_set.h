// "列属性おまかせ設定": the house style of the grade, total and evaluation
// columns (centred bold grades and marks, red totals, blue viewpoint totals,
// teal intra-individual and orange-brown viewpoint-grade columns).
#pragma once

namespace krv {

struct App;
struct Sheet;

enum class ColDefSetFrom { ViewMenu, SetteiDialog };

// Sets the attributes. The View menu's command also styles the total of
// terms one and two, and under GOption 1.0 leaves the term 2 total not bold;
// the settings dialog's button leaves both to the steps they share. When an
// attribute changed, the sheet is marked modified.
void ColDefSetAttributes(Sheet& s, ColDefSetFrom from);

// The View menu command: sets the attributes and lays the columns out again.
// No undo record.
void mnuColDefSet_Click(App& app);

}  // namespace krv
