// Resetting the sheet and setting the settings dialog's values aside.
#pragma once

namespace krv {

struct App;
struct ColorSet;

// The sheet reset: defaults for the column attributes, display settings,
// colours, fonts and records; keepRoster != 0 keeps class, sex, number and
// name of every student, the binder link, the row options and the print
// settings. Does not touch RowIdx, ColMap, ColCount or Modified.
void InitData(App& app, int keepRoster);
// The colours of a new sheet: the fixed cells in the button colours, the
// columns in the grid's own.
void DefaultColors(ColorSet& c);
// The factory values of what the settings dialog edits.
void DefaultSettei(App& app);
void BackupSettei(App& app);
void RestoreSettei(App& app);

// Shows or hides the intra-individual and viewpoint-grade items and buttons
// of terms one and two by the evaluation mode GHyouka.
void ShowEvaluationItemsByMode(App& app);
// The same, and the hidden pair of View menu items loses its tick.
void ApplyEvaluationMode(App& app);

}  // namespace krv
