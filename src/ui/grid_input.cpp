// The grid control's own behaviour: navigation keys, clicks on cells and
// headers, drag selection that scrolls past an edge, the wheel, and the scroll
// limits under frozen rows and columns. The view only turns its toolkit's
// events into these calls.
#include <algorithm>

#include "ui/grid.h"
#include "ui/virtual_keys.h"

namespace ui {

int Grid::MinTopRow() const { return std::min(FixedRows(), std::max(0, Rows() - 1)); }
int Grid::MinLeftCol() const { return std::min(FixedCols(), std::max(0, Cols() - 1)); }

namespace {

// The largest first scrolling index (TopRow, LeftCol) whose rows or columns
// still fill `space`, the viewport's extent less the frozen ones; `size(i)` is
// the extent of row or column i.
template <class Size>
int LargestFirst(int count, int fixed, int minimum, int64_t space, Size size) {
  for (int i = 0; i < fixed; ++i) space -= size(i);
  int first = count - 1;
  int64_t used = 0;
  for (int i = count - 1; i >= fixed; --i) {
    used += size(i);
    if (used > space) break;
    first = i;
  }
  return std::max(minimum, first);
}

// The last row or column from `first` on whose leading edge lies inside the
// viewport's extent `limit`.
template <class Size>
int LastShown(int count, int fixed, int first, int64_t limit, Size size) {
  int64_t pos = 0;
  int last = first;
  for (int i = 0; i < fixed && i < count; ++i) pos += size(i);
  for (int i = std::max(first, fixed); i < count && pos < limit; ++i) {
    if (size(i) > 0) last = i;
    pos += size(i);
  }
  return last;
}

}  // namespace

int Grid::MaxTopRow() const {
  return LargestFirst(Rows(), FixedRows(), MinTopRow(), ViewportHeight(), [this](int r) { return RowHeight(r); });
}

int Grid::MaxLeftCol() const {
  return LargestFirst(Cols(), FixedCols(), MinLeftCol(), ViewportWidth(), [this](int c) { return ColWidth(c); });
}

int Grid::VisibleScrollCols() const {
  int64_t space = ViewportWidth();
  for (int c = 0; c < FixedCols(); ++c) space -= ColWidth(c);
  int n = 0;
  for (int c = LeftCol(); c < Cols() && space >= ColWidth(c); ++c) {
    space -= ColWidth(c);
    ++n;
  }
  return std::max(1, n);
}

int Grid::stepRow(int from, int step) const {
  for (int r = from + step; r >= FixedRows() && r < Rows(); r += step)
    if (RowHeight(r) > 0) return r;
  return from;
}

int Grid::stepCol(int from, int step) const {
  for (int c = from + step; c >= FixedCols() && c < Cols(); c += step)
    if (ColWidth(c) > 0) return c;
  return from;
}

int Grid::edgeRow(bool last) const { return last ? stepRow(Rows(), -1) : stepRow(FixedRows() - 1, 1); }
int Grid::edgeCol(bool last) const { return last ? stepCol(Cols(), -1) : stepCol(FixedCols() - 1, 1); }

void Grid::moveTo(int row, int col, bool extend) {
  if (extend)
    Select(Row(), Col(), row, col);
  else
    Select(row, col, row, col);
  ShowCell(row, col);
}

bool Grid::NavigateKey(int key, int shift) {
  const bool extend = shift & vk::kShift, ctrl = shift & vk::kCtrl;
  if (shift & vk::kAlt) return false;
  if (!((key >= vk::PageUp && key <= vk::Down) || key == vk::Tab)) return false;
  if (Rows() <= FixedRows() || Cols() <= FixedCols()) return true;
  if (key == vk::Tab) {
    if (ctrl) return false;
    moveTo(Row(), stepCol(Col(), extend ? -1 : 1), false);
    return true;
  }
  int row = extend ? RowSel() : Row();
  int col = extend ? ColSel() : Col();
  const int page = VisibleScrollRows();
  switch (key) {
    case vk::Left: col = ctrl ? edgeCol(false) : stepCol(col, -1); break;
    case vk::Right: col = ctrl ? edgeCol(true) : stepCol(col, 1); break;
    case vk::Up: row = ctrl ? edgeRow(false) : stepRow(row, -1); break;
    case vk::Down: row = ctrl ? edgeRow(true) : stepRow(row, 1); break;
    case vk::PageUp:
      SetTopRow(std::max(MinTopRow(), TopRow() - page));
      row = std::max(edgeRow(false), row - page);
      break;
    case vk::PageDown:
      SetTopRow(std::min(MaxTopRow(), TopRow() + page));
      row = std::min(edgeRow(true), row + page);
      break;
    case vk::Home:
      col = edgeCol(false);
      if (ctrl) row = edgeRow(false);
      break;
    case vk::End:
      col = edgeCol(true);
      if (ctrl) row = edgeRow(true);
      break;
  }
  moveTo(std::clamp(row, FixedRows(), Rows() - 1), std::clamp(col, FixedCols(), Cols() - 1), extend);
  return true;
}

void Grid::PressCell(int row, int col, bool shift) {
  if (row < 0 || col < 0) return;
  const bool fixedRow = row < FixedRows(), fixedCol = col < FixedCols();
  if (fixedCol && !fixedRow) {
    drag_ = Drag::Rows;
    Select(shift ? Row() : row, FixedCols(), row, Cols() - 1);
    ShowCell(row, col);
  } else if (fixedRow && !fixedCol) {
    drag_ = Drag::Cols;
    Select(FixedRows(), shift ? Col() : col, Rows() - 1, col);
    ShowCell(row, col);
  } else if (!fixedRow && !fixedCol) {
    drag_ = Drag::Cells;
    moveTo(row, col, shift);
  }
}

int Grid::lastShownRow() const {
  return LastShown(Rows(), FixedRows(), TopRow(), ViewportHeight(), [this](int r) { return RowHeight(r); });
}

int Grid::lastShownCol() const {
  return LastShown(Cols(), FixedCols(), LeftCol(), ViewportWidth(), [this](int c) { return ColWidth(c); });
}

void Grid::DragTo(int32_t x, int32_t y) {
  // Above or left of the cells (or over the frozen ones) reaches the hidden
  // row or column before the first shown one; past the last cell, the one
  // after the last shown.
  auto pick = [](int at, int32_t coord, int fixed, int first, int lastShown, int count) {
    if (coord < 0 || (at >= 0 && at < fixed)) return std::max(fixed, first - 1);
    if (at < 0) return std::min(count - 1, lastShown + 1);
    return at;
  };
  const int row = pick(RowAt(y), y, FixedRows(), TopRow(), lastShownRow(), Rows());
  const int col = pick(ColAt(x), x, FixedCols(), LeftCol(), lastShownCol(), Cols());
  switch (drag_) {
    case Drag::Cells:
      if (row != RowSel() || col != ColSel()) moveTo(row, col, true);
      break;
    case Drag::Rows:
      if (row != RowSel()) {
        Select(Row(), FixedCols(), row, Cols() - 1);
        ShowCell(row, 0);
      }
      break;
    case Drag::Cols:
      if (col != ColSel()) {
        Select(FixedRows(), Col(), Rows() - 1, col);
        ShowCell(0, col);
      }
      break;
    case Drag::None: break;
  }
}

void Grid::Wheel(int notches, bool sideways, int lines) {
  if (notches == 0) return;
  if (sideways)
    SetLeftCol(std::clamp(LeftCol() - notches, MinLeftCol(), MaxLeftCol()));
  else
    SetTopRow(std::clamp(TopRow() - notches * std::max(1, lines), MinTopRow(), MaxTopRow()));
}

}  // namespace ui
