/*
 * Holds the grid's cells, looks and cursor in plain arrays and tells listeners what changed.
 * Texts, tags and style numbers share one row-major layout that reshape() changes together, so a
 * cell has the same index in all three. Cursor and scroll setters store the request, let
 * clampCursor() pull it into range and report through notify(), which holds the news back while
 * redraw is off. Handler events go out at once, whatever the redraw switch says. Looks are
 * interned: a cell stores a small number, and equal looks share one.
 */
#include "ui/grid.h"

#include <algorithm>
#include <unordered_map>

namespace ui {

namespace {
const std::string kEmpty;
// With both limits the largest cell index is 99,999 * 2,000 + 1,999 = 199,999,999, which still
// fits the int that index() returns.
constexpr int kMaxRows = 100000;
constexpr int kMaxCols = 2000;
constexpr int32_t kMaxLength = 1 << 24;  // twips; far beyond any screen or page
}  // namespace

Grid::Grid() {
  // Slot 0 must exist first: reshape() gives new cells style 0, and Style() reads it for plain
  // cells and for cells outside the grid.
  styles_.push_back(CellStyle{});
  reshape(2, 2);
  fixedRows_ = 1;
  fixedCols_ = 1;
  row_ = rowSel_ = topRow_ = 1;
  col_ = colSel_ = leftCol_ = 1;
}

void Grid::reshape(int rows, int cols) {
  rows = std::clamp(rows, 0, kMaxRows);
  cols = std::clamp(cols, 0, kMaxCols);
  if (rows == rows_ && cols == cols_) return;
  // Every note of what the texts were made from is forgotten.
  tag_.assign(static_cast<size_t>(rows) * cols, 0);
  // Row-major order stays valid while the column count does, so cutting or adding rows at the end
  // is enough. Otherwise cells move: cell (1, 0) has index 2 in a grid of 2 columns and index 3 in
  // one of 3.
  if (cols == cols_) {
    text_.resize(static_cast<size_t>(rows) * cols);
    style_.resize(static_cast<size_t>(rows) * cols, 0);
  } else {
    std::vector<std::string> text(static_cast<size_t>(rows) * cols);
    std::vector<uint16_t> style(static_cast<size_t>(rows) * cols, 0);
    const int keepR = std::min(rows, rows_), keepC = std::min(cols, cols_);
    for (int r = 0; r < keepR; ++r) {
      for (int c = 0; c < keepC; ++c) {
        text[static_cast<size_t>(r) * cols + c] = std::move(text_[index(r, c)]);
        style[static_cast<size_t>(r) * cols + c] = style_[index(r, c)];
      }
    }
    text_ = std::move(text);
    style_ = std::move(style);
  }
  colWidth_.resize(cols, -1);
  colAlign_.resize(cols, kAlignGeneral);
  rowHeight_.resize(rows, -1);
  rows_ = rows;
  cols_ = cols;
  fixedRows_ = std::min(fixedRows_, rows_);
  fixedCols_ = std::min(fixedCols_, cols_);
  clampCursor();
}

void Grid::clampCursor() {
  auto clampRow = [&](int r) { return std::clamp(r, 0, std::max(0, rows_ - 1)); };
  auto clampCol = [&](int c) { return std::clamp(c, 0, std::max(0, cols_ - 1)); };
  row_ = clampRow(row_);
  rowSel_ = clampRow(rowSel_);
  col_ = clampCol(col_);
  colSel_ = clampCol(colSel_);
  // The top row may not lie in the frozen part, but when every row is frozen that limit would be
  // past the end: 2 rows, both frozen, give min(2, 1) = 1. The inner min also keeps the lower
  // bound from exceeding the upper, which std::clamp requires.
  topRow_ = std::clamp(topRow_, std::min(fixedRows_, std::max(0, rows_ - 1)), std::max(0, rows_ - 1));
  leftCol_ = std::clamp(leftCol_, std::min(fixedCols_, std::max(0, cols_ - 1)), std::max(0, cols_ - 1));
}

void Grid::notify(unsigned what) {
  if (!redraw_) {
    pending_ |= what;
    return;
  }
  Changed(what);
}

// Every setter announces a change only where something changed: a command
// that sets what is already there repaints nothing.
void Grid::SetRows(int n) {
  const int old = rows_;
  reshape(n, cols_);
  if (rows_ != old) notify(kAll);
}

void Grid::SetCols(int n) {
  const int old = cols_;
  reshape(rows_, n);
  if (cols_ != old) notify(kAll);
}

void Grid::SetFixedRows(int n) {
  // A grid scrolled to its top stays at the top when the frozen part changes.
  const bool atTop = topRow_ <= fixedRows_;
  const auto before = cursor();
  fixedRows_ = std::clamp(n, 0, rows_);
  // Without this, going from 3 frozen rows with top row 3 to 1 frozen row would leave rows 1 and 2
  // scrolled out of sight.
  if (atTop) topRow_ = fixedRows_;
  clampCursor();
  if (cursor() != before) notify(kGeometry | kScroll);
}

int Grid::HeadingRows() const { return std::clamp(headingRows_ < 0 ? fixedRows_ : headingRows_, 0, rows_); }

// -2 follows the frozen part and -1 names no column; a column beyond the last reads as -1 until
// the grid is wide enough again.
int Grid::RowHeadingCol() const {
  const int col = rowHeadingCol_ == -2 ? (fixedCols_ > 0 ? 0 : -1) : rowHeadingCol_;
  return col < cols_ ? col : -1;
}

void Grid::SetHeadings(int rows, int rowHeadingCol) {
  // The floors 0 and -1 keep the "unset" marks from being stored, so once set, the headings no
  // longer follow the frozen part.
  headingRows_ = std::max(rows, 0);
  rowHeadingCol_ = std::max(rowHeadingCol, -1);
}

void Grid::SetFixedCols(int n) {
  const bool atLeft = leftCol_ <= fixedCols_;
  const auto before = cursor();
  fixedCols_ = std::clamp(n, 0, cols_);
  if (atLeft) leftCol_ = fixedCols_;
  clampCursor();
  if (cursor() != before) notify(kGeometry | kScroll);
}

const std::string& Grid::TextMatrix(int row, int col) const {
  return inRange(row, col) ? text_[index(row, col)] : kEmpty;
}

void Grid::SetTextMatrix(int row, int col, std::string text) {
  if (!inRange(row, col)) return;
  tag_[index(row, col)] = 0;
  std::string& cell = text_[index(row, col)];
  if (cell == text) return;
  cell = std::move(text);
  notify(kCells);
}

void Grid::SetTextMatrix(int row, int col, std::string_view text, uint64_t tag) {
  if (!inRange(row, col)) return;
  // Stored before the comparison, so an unchanged text still gets the new note without a repaint.
  tag_[index(row, col)] = tag;
  std::string& cell = text_[index(row, col)];
  if (cell == text) return;
  cell.assign(text);
  notify(kCells);
}

template <class F>
void Grid::forEachTarget(F&& f) {
  if (!fillRepeat_) {
    // The test matters in a grid without rows or columns, where the cursor is at 0 but no such
    // cell exists.
    if (inRange(row_, col_)) f(row_, col_);
    return;
  }
  const int r0 = std::min(row_, rowSel_), r1 = std::max(row_, rowSel_);
  const int c0 = std::min(col_, colSel_), c1 = std::max(col_, colSel_);
  for (int r = r0; r <= r1; ++r)
    for (int c = c0; c <= c1; ++c)
      if (inRange(r, c)) f(r, c);
}

void Grid::SetText(std::string text) {
  forEachTarget([&](int r, int c) {
    text_[index(r, c)] = text;
    tag_[index(r, c)] = 0;
  });
  notify(kCells);
}

void Grid::Clear() {
  for (auto& t : text_) t.clear();
  std::fill(tag_.begin(), tag_.end(), 0);
  notify(kCells);
}

// Collapses the row side only; a selection across several columns keeps them until SetCol().
// RowColChange goes out even if the row is the same, unlike in Select().
void Grid::SetRow(int r) {
  row_ = rowSel_ = r;
  clampCursor();
  notify(kSelection);
  if (events) events->RowColChange();
}

void Grid::SetCol(int c) {
  col_ = colSel_ = c;
  clampCursor();
  notify(kSelection);
  if (events) events->RowColChange();
}

void Grid::SetRowSel(int r) {
  rowSel_ = r;
  clampCursor();
  notify(kSelection);
}

void Grid::SetColSel(int c) {
  colSel_ = c;
  clampCursor();
  notify(kSelection);
}

void Grid::Select(int row, int col, int rowSel, int colSel) {
  const int oldRow = row_, oldCol = col_;
  // All four are set before the one clamp and the events, so a handler does not see half of the
  // new selection.
  row_ = row;
  col_ = col;
  rowSel_ = rowSel;
  colSel_ = colSel;
  clampCursor();
  // Compared after clamping: a request past the edge that leaves the cell
  // where it was is no move.
  const bool moved = row_ != oldRow || col_ != oldCol;
  notify(kSelection);
  if (events) {
    if (moved) events->RowColChange();
    events->SelChange();
  }
}

void Grid::SetTopRow(int r) {
  const int old = topRow_;
  topRow_ = r;
  clampCursor();
  if (topRow_ != old) {
    notify(kScroll);
    if (events) events->Scroll();
  }
}

void Grid::SetLeftCol(int c) {
  const int old = leftCol_;
  leftCol_ = c;
  clampCursor();
  if (leftCol_ != old) {
    notify(kScroll);
    if (events) events->Scroll();
  }
}

int32_t Grid::ColWidth(int col) const {
  if (col < 0 || col >= cols_) return 0;
  return colWidth_[col] < 0 ? DefaultColWidth() : colWidth_[col];
}

void Grid::SetColWidth(int col, int32_t twips) {
  if (col < 0 || col >= cols_) return;
  const int32_t width = twips < 0 ? -1 : std::min(twips, kMaxLength);
  if (colWidth_[col] == width) return;
  colWidth_[col] = width;
  notify(kGeometry);
}

int32_t Grid::RowHeight(int row) const {
  if (row < 0 || row >= rows_) return 0;
  return rowHeight_[row] < 0 ? DefaultRowHeight() : rowHeight_[row];
}

void Grid::SetRowHeight(int row, int32_t twips) {
  if (row < 0 || row >= rows_) return;
  const int32_t height = twips < 0 ? -1 : std::min(twips, kMaxLength);
  if (rowHeight_[row] == height) return;
  rowHeight_[row] = height;
  notify(kGeometry);
}

int16_t Grid::ColAlignment(int col) const {
  return (col >= 0 && col < cols_) ? colAlign_[col] : int16_t{kAlignGeneral};
}

void Grid::SetColAlignment(int col, int16_t code) {
  if (col < 0 || col >= cols_) return;
  if (colAlign_[col] == code) return;
  colAlign_[col] = code;
  notify(kCells);
}

void Grid::SetViewport(int32_t width, int32_t height) {
  viewW_ = std::max(0, width);
  viewH_ = std::max(0, height);
}

// Example with default heights, 1 frozen row and top row 5: row 6 starts at 240 + 240 = 480, and
// the hidden row 3 at 240 - 2 * 240 = -240.
Rect Grid::CellRect(int row, int col) const {
  Rect r;
  if (!inRange(row, col)) return r;
  // Frozen rows and columns stay put; the scrolling part starts at TopRow/LeftCol.
  auto offset = [](int idx, int fixed, int first, auto size) {
    int32_t pos = 0;
    if (idx < fixed) {
      for (int i = 0; i < idx; ++i) pos += size(i);
      return pos;
    }
    for (int i = 0; i < fixed; ++i) pos += size(i);
    if (idx >= first) {
      for (int i = first; i < idx; ++i) pos += size(i);
    } else {
      for (int i = idx; i < first; ++i) pos -= size(i);
    }
    return pos;
  };
  r.left = offset(col, fixedCols_, leftCol_, [&](int c) { return ColWidth(c); });
  r.top = offset(row, fixedRows_, topRow_, [&](int i) { return RowHeight(i); });
  r.width = ColWidth(col);
  r.height = RowHeight(row);
  return r;
}

bool Grid::RowIsVisible(int row) const {
  if (row < 0 || row >= rows_) return false;
  if (row < fixedRows_) return true;
  if (row < topRow_) return false;
  const Rect rc = CellRect(row, 0);
  return rc.top < viewH_;
}

bool Grid::ColIsVisible(int col) const {
  if (col < 0 || col >= cols_) return false;
  if (col < fixedCols_) return true;
  if (col < leftCol_) return false;
  const Rect rc = CellRect(0, col);
  return rc.left < viewW_;
}

// Walks the rows as laid out, jumping from the frozen ones to the top row: with default heights, 1
// frozen row and top row 5, y = 300 gives row 5. A row of height 0 is never hit, as it does not
// advance pos.
int Grid::RowAt(int32_t y) const {
  if (y < 0) return -1;
  int32_t pos = 0;
  for (int r = 0; r < fixedRows_; ++r) {
    pos += RowHeight(r);
    if (y < pos) return r;
  }
  for (int r = topRow_; r < rows_; ++r) {
    pos += RowHeight(r);
    if (y < pos) return r;
  }
  return -1;
}

int Grid::ColAt(int32_t x) const {
  if (x < 0) return -1;
  int32_t pos = 0;
  for (int c = 0; c < fixedCols_; ++c) {
    pos += ColWidth(c);
    if (x < pos) return c;
  }
  for (int c = leftCol_; c < cols_; ++c) {
    pos += ColWidth(c);
    if (x < pos) return c;
  }
  return -1;
}

int Grid::VisibleScrollRows() const {
  int32_t space = viewH_;
  for (int r = 0; r < fixedRows_; ++r) space -= RowHeight(r);
  int n = 0;
  // Counts whole rows only: a height of 8000 less one frozen row of 240 leaves 7760, room for 32
  // default rows.
  for (int r = topRow_; r < rows_ && space >= RowHeight(r); ++r) {
    space -= RowHeight(r);
    ++n;
  }
  return std::max(1, n);
}

void Grid::ShowCell(int row, int col) {
  const int oldTop = topRow_, oldLeft = leftCol_;
  if (row >= fixedRows_) {
    if (row < topRow_) {
      topRow_ = row;
    } else {
      int32_t space = viewH_;
      for (int r = 0; r < fixedRows_; ++r) space -= RowHeight(r);
      // Move the top down until the row's bottom edge fits.
      int32_t used = 0;
      for (int r = topRow_; r <= row && r < rows_; ++r) used += RowHeight(r);
      // With space 760, default heights, top row 1 and target 5, used falls from 1200 to 960 to
      // 720 and the top row becomes 3. A target taller than the space ends up as the top row
      // itself.
      while (used > space && topRow_ < row) {
        used -= RowHeight(topRow_);
        ++topRow_;
      }
    }
  }
  if (col >= fixedCols_) {
    if (col < leftCol_) {
      leftCol_ = col;
    } else {
      int32_t space = viewW_;
      for (int c = 0; c < fixedCols_; ++c) space -= ColWidth(c);
      int32_t used = 0;
      for (int c = leftCol_; c <= col && c < cols_; ++c) used += ColWidth(c);
      while (used > space && leftCol_ < col) {
        used -= ColWidth(leftCol_);
        ++leftCol_;
      }
    }
  }
  clampCursor();
  if (topRow_ != oldTop || leftCol_ != oldLeft) {
    notify(kScroll);
    if (events) events->Scroll();
  }
}

void Grid::SetGridFont(const Font& f) {
  if (font_ == f) return;
  font_ = f;
  notify(kCells | kGeometry);
}

// For a plain cell the font in the result is the default Font, not the grid's; CellFont() tells
// the font seen.
const CellStyle& Grid::Style(int row, int col) const {
  return inRange(row, col) ? styles_[style_[index(row, col)]] : styles_[0];
}

const Font& Grid::CellFont(int row, int col) const {
  if (!inRange(row, col) || style_[index(row, col)] == 0) return font_;
  return styles_[style_[index(row, col)]].font;
}

uint16_t Grid::intern(const CellStyle& s) {
  // A look equal to the grid's own is stored as plain, so the cell follows later changes of the
  // grid font.
  if (s == CellStyle{font_, 0, 0}) return 0;
  for (size_t i = 1; i < styles_.size(); ++i)
    if (styles_[i] == s) return static_cast<uint16_t>(i);
  if (styles_.size() >= 0xFFFF) {
    // Drop the looks no cell uses any more before growing further.
    std::vector<uint16_t> remap(styles_.size(), 0);
    std::vector<CellStyle> kept{styles_[0]};
    // Numbers follow first use: if the first styled cells have 4 and then 2, 4 becomes 1 and 2
    // stays 2. New numbers start at 1, so a 0 in remap means not moved yet.
    for (auto& idx : style_) {
      if (idx == 0) continue;
      if (remap[idx] == 0) {
        remap[idx] = static_cast<uint16_t>(kept.size());
        kept.push_back(styles_[idx]);
      }
      idx = remap[idx];
    }
    styles_ = std::move(kept);
    // Still full after the clearing: the new look is given up and plain returned.
    if (styles_.size() >= 0xFFFF) return 0;
  }
  styles_.push_back(s);
  return static_cast<uint16_t>(styles_.size() - 1);
}

void Grid::SetStyle(int row, int col, const CellStyle& style) {
  if (!inRange(row, col)) return;
  const uint16_t idx = intern(style);
  if (style_[index(row, col)] == idx) return;
  style_[index(row, col)] = idx;
  notify(kCells);
}

void Grid::SetRangeStyle(int row0, int col0, int row1, int col1, const CellStyle& style) {
  row0 = std::max(row0, 0);
  col0 = std::max(col0, 0);
  row1 = std::min(row1, rows_ - 1);
  col1 = std::min(col1, cols_ - 1);
  if (row0 > row1 || col0 > col1) return;
  const uint16_t idx = intern(style);
  bool changed = false;
  for (int r = row0; r <= row1; ++r) {
    auto first = style_.begin() + index(r, col0), last = first + (col1 - col0 + 1);
    if (!changed && std::all_of(first, last, [idx](uint16_t i) { return i == idx; })) continue;
    std::fill(first, last, idx);
    changed = true;
  }
  if (changed) notify(kCells);
}

template <class Mutate>
void Grid::mutateTargets(Mutate m) {
  // One look change maps each old look to one new look; remember the pairs so a
  // whole-column fill interns each distinct look once.
  std::unordered_map<uint16_t, uint16_t> done;
  forEachTarget([&](int r, int c) {
    uint16_t& idx = style_[index(r, c)];
    auto it = done.find(idx);
    if (it != done.end()) {
      idx = it->second;
      return;
    }
    // A copy, since intern() may move styles_. A plain cell starts from the grid's font, not from
    // styles_[0]: bold in a 12-point grid gives 12-point bold.
    CellStyle s = idx == 0 ? CellStyle{font_, 0, 0} : styles_[idx];
    m(s);
    const uint16_t old = idx;
    idx = intern(s);
    done.emplace(old, idx);
  });
  notify(kCells);
}

void Grid::SetCellFontName(const std::string& name) {
  mutateTargets([&](CellStyle& s) { s.font.name = name; });
}
void Grid::SetCellFontSize(float size) {
  mutateTargets([&](CellStyle& s) { s.font.size = size; });
}
void Grid::SetCellFontBold(bool on) {
  mutateTargets([&](CellStyle& s) { s.font.bold = on; });
}
void Grid::SetCellFontItalic(bool on) {
  mutateTargets([&](CellStyle& s) { s.font.italic = on; });
}
void Grid::SetCellFontUnderline(bool on) {
  mutateTargets([&](CellStyle& s) { s.font.underline = on; });
}
void Grid::SetCellForeColor(Color color) {
  mutateTargets([&](CellStyle& s) { s.fore = color; });
}
void Grid::SetCellBackColor(Color color) {
  mutateTargets([&](CellStyle& s) { s.back = color; });
}

// A plain switch, not a counter: the first SetRedraw(true) ends the pause, even inside a caller
// that had switched it off too.
void Grid::SetRedraw(bool on) {
  redraw_ = on;
  if (on && pending_) {
    // Taken and cleared before the announcement, so a listener that switches redraw off and on
    // again does not repeat it.
    const unsigned what = pending_;
    pending_ = 0;
    notify(what);
  }
}

}  // namespace ui
