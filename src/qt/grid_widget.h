// The widget that paints a ui::Grid and drives it: frozen rows and columns stay
// in place while the rest scrolls by whole rows and columns; keys, mouse, focus
// and input-method text are handed to the grid's event handler (grid.events)
// before the grid's own behaviour (ui::Grid: NavigateKey, PressCell, DragTo,
// Wheel, the scroll limits), which the widget only calls.
//
// Keys: KeyDown(code, mask) comes first; a handler that deals with a key
// itself (its own Tab or Enter move, Delete, F2) sets the code to 0 and the
// widget does nothing more with it. Otherwise arrows, PgUp/PgDn, Home/End
// (with Ctrl: the grid's corners), Tab/Shift+Tab move the current cell, Shift
// extends the selection; a printable typed character then goes to KeyPress.
// KeyUp follows on release. Mouse: a left click selects a cell (in the frozen
// column whole rows, in the frozen rows whole columns), a drag extends; the
// right button leaves the selection alone. MouseDown/MouseUp come after the
// selection, with MouseRow/MouseCol set. A key whose KeyDown moved the focus
// to another widget is delivered there. Input-method text (committed and
// pre-edit) goes to Composition; a click during a composition cancels it.
#pragma once

#include <QAbstractScrollArea>
#include <QImage>
#include <QStaticText>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ui/grid.h"

class QInputMethodEvent;

namespace krv::qt {

// One column or row on screen: its index and its pixel extent [start, end) in
// the viewport.
struct GridSpan {
  int index;
  int start;
  int end;
};

// A text that reads wholly as a number (blanks around it, sign, digits with
// thousands commas, a decimal point, an exponent): general alignment puts it
// right, any other text left.
bool IsNumberText(std::string_view text);

class GridWidget : public QAbstractScrollArea {
  Q_OBJECT
 public:
  explicit GridWidget(ui::Grid& grid, QWidget* parent = nullptr);
  ~GridWidget() override;

  ui::Grid& grid() const { return grid_; }

  // Right click or the menu key; the point is in screen coordinates (the
  // current cell's centre for the key).
  std::function<void(QPoint globalPos)> onContextMenu;

  // Geometry as painted, in viewport pixels (twips * logical dpi / 1440).
  int ToPixelsX(int64_t twips) const;
  int ToPixelsY(int64_t twips) const;
  int32_t ToTwipsX(int pixels) const;
  int32_t ToTwipsY(int pixels) const;
  QRect CellPixelRect(int row, int col) const;
  // The columns and rows that show: the frozen ones, then from LeftCol/TopRow
  // on up to the viewport's edge; hidden (zero-size) ones left out.
  std::vector<GridSpan> VisibleColumns() const;
  std::vector<GridSpan> VisibleRows() const;

  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

 protected:
  bool focusNextPrevChild(bool next) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  void cancelComposition();

  void modelChanged(unsigned what);
  // Tells assistive tools the current cell has the focus once the focus
  // change under way is told: Qt tells them the table has it when the focus
  // event has been handled, and what they hear last is where the cursor is.
  void tellCellFocusLater();
  void syncViewport();
  void syncScrollBars();
  std::vector<GridSpan> spans(bool columns) const;
  // Paints the cells that meet `damaged` (viewport pixels) and the lines
  // (grid_paint.cpp).
  void paintCells(QPainter& painter, const QRect& damaged);
  struct Palette;
  struct Frame;
  struct PaintFont {
    const ui::Font* cell;
    const QFont* font;
    int emPixels;
  };
  // A cell's text as it is drawn: font, pen and alignment flags.
  struct CellText {
    const std::string* text;
    const PaintFont* font;
    QColor fore;
    int flags;
  };
  Frame paintFrame(QPainter& p) const;
  void fillBeyondCells(QPainter& p, const Frame& f) const;
  void dropFullCaches();
  const PaintFont& paintFont(QPainter& p, Frame& f, const ui::Font& cell) const;
  void paintCell(QPainter& p, Frame& f, int row, int col, const QRect& cell);
  void drawCellText(QPainter& p, const CellText& t, const QRect& cell);
  const QImage* cellTile(QImage::Format format, const CellText& t, const QColor& back, QSize size);
  bool inkInside(const CellText& t, const QRect& cell);
  void paintLines(QPainter& p, const Frame& f) const;
  void paintFocusFrame(QPainter& p, const Frame& f) const;
  // The viewport pixels of the block rows r0..r1, columns c0..c1 where they
  // show; empty when none of its cells shows.
  QRect blockPixels(int r0, int c0, int r1, int c1) const;
  // Laid-out texts by font and pen colour: a static text drawn in another
  // colour than last time is laid out again.
  using TextCache = std::map<std::pair<const QFont*, QRgb>, std::unordered_map<std::string, QStaticText>>;
  const QStaticText& laidOut(TextCache::mapped_type& texts, const std::string& text, const QFont& font);

  ui::Grid& grid_;
  ui::Connection gridChanged_;  // dropped first when the widget goes
  int wheelY_ = 0, wheelX_ = 0;
  bool syncing_ = false, resync_ = false;
  int focusRow_ = -1, focusCol_ = -1;
  bool cellFocusPending_ = false;  // tellCellFocusLater's call is on its way
  // The current cell and selection as last painted, for repainting only
  // what a selection change touches.
  struct Block {
    int r0 = 0, c0 = 0, r1 = -1, c1 = -1;
  };
  Block shownSelection_;
  Block selectionBlock() const;
  bool focusReported_ = false;  // GotFocus told, LostFocus not yet
  bool preeditOpen_ = false;    // an input method is composing on the grid
  bool cancelling_ = false;     // what the input method commits now is dropped
  bool clickRefused_ = false;   // the click that brought the focus is not taken
  bool dropRelease_ = false;    // the release of a click not taken
  // Laid-out cell texts per font, dropped whole when it grows past the bound.
  static constexpr size_t kMaxCachedTexts = 20000;
  TextCache textCache_;
  size_t cachedTexts_ = 0;
  // Cells drawn once and copied since, by all that decides their pixels;
  // dropped whole when they hold more pixels than the bound.
  struct TileKey {
    std::string text;
    const QFont* font;
    QRgb fore, back;
    int width, height, flags;
    QImage::Format format;
    bool operator==(const TileKey&) const = default;
  };
  struct TileHash {
    size_t operator()(const TileKey& k) const {
      size_t h = std::hash<std::string>()(k.text) ^ std::hash<const void*>()(k.font);
      for (unsigned v : {unsigned(k.fore), unsigned(k.back), unsigned(k.width), unsigned(k.height), unsigned(k.flags),
                         unsigned(k.format)})
        h = h * 1000003u + v;
      return h;
    }
  };
  static constexpr size_t kMaxTilePixels = 4'000'000;
  std::unordered_map<TileKey, QImage, TileHash> tiles_;
  size_t tilePixels_ = 0;
};

}  // namespace krv::qt
