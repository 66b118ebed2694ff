// Writing a typed entry into the current cell of the sheet grid: the lock
// test, the undo record, the half-width conversion of numeric and roster
// columns, weights and column names, and the record of a new student row.
#pragma once

#include <string>

namespace krv {

struct App;

inline constexpr const char* kColumnLockedText = "この列にはロックがかかっています。";

// Data columns whose entries are converted to half-width characters: class,
// sex and number, and each term's totals, subtotals, items, intra-individual
// values and viewpoint-grade values, and the grand total.
bool IsHalfWidthColumn(int dataColumn);

// Writes `entry` into the grid's current cell. False when the column is
// locked (a message said so and nothing was written).
bool CommitCellEntry(App& app, const std::string& entry);

// Commits the main window's open cell edit, if any, before a command reads
// or replaces the sheet. False when the entry was refused: the edit stays
// open and the command must not run.
bool CommitOpenEdit(App& app);

// Fills the empty class, sex and number cells of grid row `row` (which has
// just become a student row) from the row above.
void FillNewRowDefaults(App& app, int row);

}  // namespace krv
