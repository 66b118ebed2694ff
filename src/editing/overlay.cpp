/*
 * Finds the cell's place by adding up the visible rows and columns that come before it.
 */
#include "editing/overlay.h"

#include "ui/controls.h"
#include "ui/grid.h"

namespace krv {

void PlaceOverCurrentCell(const ui::Grid& g, ui::TextBox& overlay) {
  int32_t top = g.Top() + 20;
  // The current row itself is not added: on row 2, with rows 0 and 1 visible and 300 high each,
  // top becomes g.Top() + 20 + 600.
  for (int r = 0; r < g.Row(); ++r)
    if (g.RowIsVisible(r)) top += g.RowHeight(r);
  int32_t left = g.Left() + 40;
  for (int c = 0; c < g.Col(); ++c)
    if (g.ColIsVisible(c)) left += g.ColWidth(c);
  overlay.Top = top;
  overlay.Left = left;
  overlay.Width = g.ColWidth(g.Col());
  overlay.Height = g.RowHeight(g.Row());
}

}  // namespace krv
