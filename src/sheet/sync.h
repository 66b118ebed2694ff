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
// Mode 0 writes grid columns 1..ColCount-1 of every roster row, mode 1 only
// columns 5..ColCount-1.
void DispData(App& app, int mode);
void Disp1L(App& app, int row);
void Disp1LClear(App& app, int row);
// The cell text of a value under a number-format code; nullopt means the
// cell keeps its present text.
std::optional<std::string> FormatNumCell(float value, int16_t code);

// --- grid to records
void Grid2KRV(App& app, int mode);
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
