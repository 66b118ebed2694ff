// Keeping the grid and the student records in step: records to grid, grid to
// records, totals, the column layout and the main window's layout.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace krv {

struct App;
struct Sheet;

// --- records to grid
// The grid columns DispData writes in every roster row.
enum class DispMode {
  AllColumns,   // columns 1..ColCount-1; a grid too short for the roster gets its full rows back first
  AfterRoster,  // columns 5..ColCount-1: the four roster columns are left as they are
};
void DispData(App& app, DispMode mode);
void Disp1L(App& app, int row);
void Disp1LClear(App& app, int row);
// The cell text of a value under a number-format code; nullopt means the
// cell keeps its present text.
std::optional<std::string> FormatNumCell(float value, int16_t code);

// --- grid to records
// The grid columns Grid2KRV reads back into every roster row's record.
enum class ReadMode {
  AllColumns,     // every cell, because a command has just written texts
  RosterColumns,  // columns 1..4 alone; the records stay the truth from column 5 on,
                  // and those columns are then redisplayed (DispData, AfterRoster)
};
void Grid2KRV(App& app, ReadMode mode);
void Grid1L2KRV(App& app, int row);
void GridT2KRV(App& app);

// --- totals
void Calc(App& app);
void Calc1L(App& app, int row);

// --- column layout
void SetItem(App& app);
void Toolbar1View(App& app);

// --- main window layout
void Form_Resize(App& app);
// The main window's caption: ApplicationTitle, and " - " and DataFileName
// when withName.
void SetMainCaption(App& app, bool withName);
void SetRowHeight(App& app);
void SetRowNum(App& app);
// The View menu's bar items: show or hide the main toolbar, the data toolbar
// and the status bar, then lay the window out again.
void mnuViewToolBar1_Click(App& app);
void mnuViewToolBar2_Click(App& app);
void mnuViewStatusBar_Click(App& app);

}  // namespace krv
