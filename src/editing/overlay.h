// The overlay text box of an in-cell edit, laid exactly over a grid's
// current cell.
#pragma once

namespace ui {
class Grid;
class TextBox;
}  // namespace ui

namespace krv {

// Top and left are the grid's position plus the rows above and the columns
// to the left that are in sight (frozen ones always are), with the small
// inset of the grid's cell border; width and height are the cell's.
void PlaceOverCurrentCell(const ui::Grid& grid, ui::TextBox& overlay);

}  // namespace krv
