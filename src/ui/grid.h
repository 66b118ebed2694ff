// The spreadsheet grid control as a model: rows and columns, frozen areas,
// cell texts with per-cell font and colours, widths and heights in twips, the
// current cell and selection, scrolling, the redraw switch and the fill mode.
// A view paints it and feeds its events back; the rules never see the toolkit.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/signal.h"

namespace ui {

// Colours are Windows values: 0x00BBGGRR, or 0x80000000 + n for system colour n.
using Color = uint32_t;
inline constexpr Color kSysWindow = 0x80000005;
inline constexpr Color kSysWindowText = 0x80000008;
inline constexpr Color kSysButtonFace = 0x8000000F;
inline constexpr Color kSysHighlight = 0x8000000D;
inline constexpr Color kSysHighlightText = 0x8000000E;
inline constexpr Color kSysButtonText = 0x80000012;

// Alignment codes of the grid.
enum Align : int16_t { kAlignLeft = 1, kAlignCenter = 4, kAlignRight = 7, kAlignGeneral = 9 };

struct Font {
  std::string name = "ＭＳ 明朝";
  float size = 10.0f;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool operator==(const Font&) const = default;
};

// The look of one cell. A colour 0 means the grid's own colour for that cell.
struct CellStyle {
  Font font;
  Color fore = 0;
  Color back = 0;
  bool operator==(const CellStyle&) const = default;
};

struct Rect {
  int32_t left = 0, top = 0, width = 0, height = 0;
};

// Events the grid raises; the owner installs one handler object.
class GridEvents {
 public:
  virtual ~GridEvents() = default;
  virtual void GotFocus() {}
  virtual void LostFocus() {}
  // Windows virtual-key code and the Shift 1 / Ctrl 2 / Alt 4 mask; a handler
  // may set keyCode to 0 to swallow the key.
  virtual void KeyDown(int& /*keyCode*/, int /*shift*/) {}
  // One typed character (UTF-8), or the text an input method composed.
  virtual void KeyPress(std::string& /*text*/) {}
  virtual void KeyUp(int& /*keyCode*/, int /*shift*/) {}
  // An input method composing while the grid has the focus: the text it has
  // just committed (UTF-8, may be empty) and its pre-edit text that is still
  // being converted (empty when the composition has ended or was cancelled).
  // A grid that shows no composition takes the committed text as typed.
  virtual void Composition(const std::string& committed, const std::string& /*preedit*/) {
    if (committed.empty()) return;
    std::string text = committed;
    KeyPress(text);
  }
  // A mouse button about to press on the grid, before the press chooses a
  // cell (button as below): the handler may end what goes on over the
  // current cell first. False refuses the press; the view then drops it and
  // its release.
  virtual bool MousePressing(int /*button*/) { return true; }
  // button 1 left, 2 right, 4 middle; x, y in twips relative to the grid.
  virtual void MouseDown(int /*button*/, int /*shift*/, int32_t /*x*/, int32_t /*y*/) {}
  virtual void MouseUp(int /*button*/, int /*shift*/, int32_t /*x*/, int32_t /*y*/) {}
  virtual void DblClick() {}
  virtual void RowColChange() {}
  virtual void SelChange() {}
  virtual void Scroll() {}
};

class Grid {
 public:
  // What changed, for the view's benefit.
  enum Change : unsigned {
    kCells = 1,       // texts or styles
    kGeometry = 2,    // counts, widths, heights, frozen areas
    kSelection = 4,   // current cell, selection
    kScroll = 8,      // top row, left column
    kPlacement = 16,  // where the grid lies in its window
    kAll = 31,
  };

  Grid();

  // --- shape
  int Rows() const { return rows_; }
  int Cols() const { return cols_; }
  void SetRows(int n);
  void SetCols(int n);
  int FixedRows() const { return fixedRows_; }
  int FixedCols() const { return fixedCols_; }
  void SetFixedRows(int n);
  void SetFixedCols(int n);
  // How the grid reads to assistive tools: its first HeadingRows() rows head
  // the columns, and the text in column RowHeadingCol() of a row below them
  // names that row (-1: no column does). Unless set, the frozen rows head the
  // columns and the first frozen column names the rows.
  int HeadingRows() const;
  int RowHeadingCol() const;
  void SetHeadings(int rows, int rowHeadingCol);

  // --- texts
  const std::string& TextMatrix(int row, int col) const;
  void SetTextMatrix(int row, int col, std::string text);
  // A cell's text together with a writer's note of what it was made from
  // (its tag, nonzero). The note stays until the cell's text is written in
  // any other way or the grid is reshaped; TextTag then gives 0. A writer
  // that makes the same note again may take the cell's text as still its own.
  void SetTextMatrix(int row, int col, std::string_view text, uint64_t tag);
  uint64_t TextTag(int row, int col) const { return inRange(row, col) ? tag_[index(row, col)] : 0; }
  const std::string& Text() const { return TextMatrix(row_, col_); }
  void SetText(std::string text);  // the current cell, or the selection in fill mode
  void Clear();                    // every cell's text

  // --- current cell, selection, scrolling
  int Row() const { return row_; }
  int Col() const { return col_; }
  int RowSel() const { return rowSel_; }
  int ColSel() const { return colSel_; }
  void SetRow(int r);  // also collapses the selection to the cell, as the control does
  void SetCol(int c);
  void SetRowSel(int r);
  void SetColSel(int c);
  // Selects a block with (row, col) as the anchor; raises RowColChange/SelChange.
  void Select(int row, int col, int rowSel, int colSel);
  int TopRow() const { return topRow_; }
  int LeftCol() const { return leftCol_; }
  void SetTopRow(int r);
  void SetLeftCol(int c);

  // --- geometry, twips
  int32_t ColWidth(int col) const;
  void SetColWidth(int col, int32_t twips);  // -1 restores the default width
  int32_t RowHeight(int row) const;
  void SetRowHeight(int row, int32_t twips);  // -1 restores the default height
  int16_t ColAlignment(int col) const;
  void SetColAlignment(int col, int16_t code);
  int32_t DefaultColWidth() const { return 960; }
  int32_t DefaultRowHeight() const { return 240; }

  // Where the grid lies in its window's client area, twips.
  int32_t Left() const { return left_; }
  int32_t Top() const { return top_; }
  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  void SetLeft(int32_t v) {
    left_ = v;
    notify(kPlacement);
  }
  void SetTop(int32_t v) {
    top_ = v;
    notify(kPlacement);
  }
  void SetWidth(int32_t v) {
    width_ = v;
    notify(kPlacement);
  }
  void SetHeight(int32_t v) {
    height_ = v;
    notify(kPlacement);
  }

  // The client area that the view shows, in twips; decides what is visible.
  void SetViewport(int32_t width, int32_t height);
  int32_t ViewportWidth() const { return viewW_; }
  int32_t ViewportHeight() const { return viewH_; }
  bool RowIsVisible(int row) const;
  bool ColIsVisible(int col) const;
  // Rectangle of a cell relative to the grid's client area, frozen rows and
  // columns at their place and the rest shifted by TopRow and LeftCol.
  Rect CellRect(int row, int col) const;
  // The cell under a point of the client area (-1 outside the cells).
  int RowAt(int32_t y) const;
  int ColAt(int32_t x) const;
  int MouseRow() const { return mouseRow_; }
  int MouseCol() const { return mouseCol_; }
  void SetMouseCell(int row, int col) {
    mouseRow_ = row;
    mouseCol_ = col;
  }
  // Rows that fit below the frozen rows from TopRow on (at least one).
  int VisibleScrollRows() const;

  // --- the grid's own font and colours
  const Font& GridFont() const { return font_; }
  void SetGridFont(const Font& f);
  Color BackColor = kSysWindow;
  Color ForeColor = kSysWindowText;
  Color BackColorFixed = kSysButtonFace;
  Color ForeColorFixed = kSysButtonText;
  Color BackColorSel = kSysHighlight;
  Color ForeColorSel = kSysHighlightText;

  // --- per-cell look: the current cell, or every cell of the selection in
  // fill mode. Reading gives the current cell's value.
  bool FillRepeat() const { return fillRepeat_; }
  void SetFillRepeat(bool on) { fillRepeat_ = on; }
  const CellStyle& Style(int row, int col) const;
  void SetStyle(int row, int col, const CellStyle& style);
  // Gives every cell of the block rows row0..row1, columns col0..col1 the same
  // look at once (what setting each property in fill mode over that block does),
  // without touching the current cell or the selection.
  void SetRangeStyle(int row0, int col0, int row1, int col1, const CellStyle& style);
  // Font seen in a cell: its own or the grid's.
  const Font& CellFont(int row, int col) const;
  void SetCellFontName(const std::string& name);
  void SetCellFontSize(float size);
  void SetCellFontBold(bool on);
  void SetCellFontItalic(bool on);
  void SetCellFontUnderline(bool on);
  void SetCellForeColor(Color c);
  void SetCellBackColor(Color c);
  const Font& CellFontCurrent() const { return CellFont(row_, col_); }
  Color CellForeColor() const { return Style(row_, col_).fore; }
  Color CellBackColor() const { return Style(row_, col_).back; }

  // --- redraw switch: while off nothing is announced; switching on announces
  // everything that changed once.
  bool Redraw() const { return redraw_; }
  void SetRedraw(bool on);

  // --- view link and events: what changed, as the k* bits above.
  Signal<unsigned> Changed;
  GridEvents* events = nullptr;
  // Asks the view to take the keyboard focus.
  std::function<void()> onFocusRequest;
  void SetFocus() {
    if (onFocusRequest) onFocusRequest();
  }
  // A click that brought the focus to the grid is refused by the focus
  // handler (the edit it would end keeps an entry its cell does not take):
  // the view then drops that click, press and release.
  void RefuseClick() { clickRefused_ = true; }
  bool TakeRefusedClick() { return std::exchange(clickRefused_, false); }

  // Keeps the current cell in sight by moving TopRow / LeftCol.
  void ShowCell(int row, int col);

  // --- the control's own behaviour (grid_input.cpp): what a key, a click, a
  // drag and the wheel do before and besides the event handler.
  // Scroll limits: TopRow and LeftCol stay between these, so that the part
  // below and right of the frozen cells is always filled.
  int MinTopRow() const;
  int MaxTopRow() const;
  int MinLeftCol() const;
  int MaxLeftCol() const;
  // Columns that fit right of the frozen columns from LeftCol on (at least one).
  int VisibleScrollCols() const;
  // Spreadsheet navigation with a virtual-key code and Shift-state mask:
  // arrows, PgUp/PgDn, Home/End (with Ctrl the grid's corners), Tab/Shift+Tab;
  // Shift extends the selection. False when the key is not one of these.
  bool NavigateKey(int vk, int shift);
  // A left-button press on the cell at (row, col): a cell selects it (Shift
  // extends), a frozen column's cell selects whole rows, a frozen row's
  // whole columns; a drag then extends what the press began.
  void PressCell(int row, int col, bool shift);
  // The drag reached the point (x, y) of the client area, twips; past an
  // edge it reaches the next hidden row or column, so that the grid scrolls.
  void DragTo(int32_t x, int32_t y);
  void EndDrag() { drag_ = Drag::None; }
  bool Dragging() const { return drag_ != Drag::None; }
  // The mouse wheel turned by `notches` (positive away from the user):
  // sideways scrolls a column a notch, otherwise `lines` rows a notch.
  void Wheel(int notches, bool sideways, int lines);

 private:
  int index(int row, int col) const { return row * cols_ + col; }
  bool inRange(int row, int col) const { return row >= 0 && row < rows_ && col >= 0 && col < cols_; }
  void reshape(int rows, int cols);
  void notify(unsigned what);
  void clampCursor();
  // The frozen counts, the scroll position and the cursor, to tell whether a
  // change of the frozen part moved any of them.
  std::array<int, 8> cursor() const {
    return {fixedRows_, fixedCols_, topRow_, leftCol_, row_, col_, rowSel_, colSel_};
  }
  template <class F>
  void forEachTarget(F&& f);
  template <class M>
  void mutateTargets(M m);
  uint16_t intern(const CellStyle& s);
  enum class Drag { None, Cells, Rows, Cols };
  // Next shown row/column from `from` in direction `step`, staying in the
  // unfrozen part; `from` when there is none.
  int stepRow(int from, int step) const;
  int stepCol(int from, int step) const;
  int edgeRow(bool last) const;
  int edgeCol(bool last) const;
  int lastShownRow() const;
  int lastShownCol() const;
  void moveTo(int row, int col, bool extend);

  int rows_ = 0, cols_ = 0, fixedRows_ = 0, fixedCols_ = 0;
  int headingRows_ = -1, rowHeadingCol_ = -2;  // negative: follow the frozen part
  int row_ = 0, col_ = 0, rowSel_ = 0, colSel_ = 0, topRow_ = 0, leftCol_ = 0;
  int mouseRow_ = 0, mouseCol_ = 0;
  std::vector<std::string> text_;
  std::vector<uint64_t> tag_;      // what each text was made from, 0 = unknown
  std::vector<uint16_t> style_;    // index into styles_, 0 = plain
  std::vector<CellStyle> styles_;  // interned cell looks
  std::vector<int32_t> colWidth_, rowHeight_;
  std::vector<int16_t> colAlign_;
  int32_t viewW_ = 12000, viewH_ = 8000;
  int32_t left_ = 0, top_ = 0, width_ = 9195, height_ = 4605;
  Font font_;
  bool fillRepeat_ = false;
  bool redraw_ = true;
  bool clickRefused_ = false;
  unsigned pending_ = 0;
  Drag drag_ = Drag::None;
};

}  // namespace ui
