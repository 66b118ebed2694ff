// Painting of the grid widget: only the cells that show, frozen rows and
// columns at their place, per-cell look, selection and the focus frame.
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QStaticText>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <deque>

#include "qt/fonts.h"
#include "qt/grid_widget.h"

namespace krv::qt {

bool IsNumberText(std::string_view t) {
  size_t i = 0, n = t.size();
  while (i < n && (t[i] == ' ' || t[i] == '\t')) ++i;
  while (n > i && (t[n - 1] == ' ' || t[n - 1] == '\t')) --n;
  if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
  auto digit = [&](size_t k) { return k < n && t[k] >= '0' && t[k] <= '9'; };
  int digits = 0;
  while (digit(i) || (i < n && digits > 0 && t[i] == ',' && digit(i + 1))) {
    if (t[i] != ',') ++digits;
    ++i;
  }
  if (i < n && t[i] == '.') {
    ++i;
    while (digit(i)) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < n && (t[i] == 'E' || t[i] == 'e')) {
    ++i;
    if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
    if (!digit(i)) return false;
    while (digit(i)) ++i;
  }
  return i == n;
}

namespace {

// Horizontal and vertical placement of the alignment codes 0..8 (left, centre,
// right, each top, centre, bottom) and 9 (general: numbers right, text left).
int AlignFlags(int16_t code, std::string_view text) {
  if (code < 0 || code > 8) return (IsNumberText(text) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
  static constexpr int kH[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
  static constexpr int kV[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
  return kH[code / 3] | kV[code % 3];
}

// Where a laid-out text of `size` goes in the text area of a cell.
QPointF TextOrigin(const QRect& inner, QSizeF size, int flags) {
  qreal x = inner.left(), y = inner.top() + (inner.height() - size.height()) / 2;
  if (flags & Qt::AlignRight)
    x = inner.right() + 1 - size.width();
  else if (flags & Qt::AlignHCenter)
    x = inner.left() + (inner.width() - size.width()) / 2;
  if (flags & Qt::AlignTop)
    y = inner.top();
  else if (flags & Qt::AlignBottom)
    y = inner.bottom() + 1 - size.height();
  return {x, y};
}

// The text area of a cell: a small margin left and right, the grid lines right
// and below.
QRect TextArea(const QRect& cell) { return cell.adjusted(2, 0, -3, -1); }

}  // namespace

// Colours of one paint, each looked up once.
struct GridWidget::Palette {
  QColor back, fore, backFixed, foreFixed, backSel, foreSel, empty, line, lineFixed;
  // The last per-cell colour converted, for runs of equal cells.
  mutable ui::Color lastValue = 0;
  mutable QColor last;
  const QColor& cell(ui::Color c, const QColor& fallback) const {
    if (c == 0) return fallback;
    if (c != lastValue) {
      lastValue = c;
      last = ToQColor(c);
    }
    return last;
  }
};

// What one paint works from: the columns and rows that show, the colours, the
// selection, the fonts met so far.
struct GridWidget::Frame {
  std::vector<GridSpan> cols, rows;
  Palette pal;
  int right = 0, bottom = 0;  // where the last column and row end
  int fixedRows = 0, fixedCols = 0, curRow = 0, curCol = 0;
  Block sel;
  // Tiles of cells are copied where the painter writes straight into an
  // image at whole pixels, in this format; otherwise cells are drawn.
  QImage::Format tileFormat = QImage::Format_Invalid;
  // The cell fonts met in this paint (by the address the grid keeps each one
  // at), with their QFont and em in pixels.
  std::deque<PaintFont> fonts;
  const ui::Font* lastFont = nullptr;
  const PaintFont* lastPaintFont = nullptr;
};

// The image a painter writes into, where it writes there at whole pixels and
// the same scale, in a format whose pixels a copied tile reproduces exactly.
static QImage::Format TileFormat(QPainter& p) {
  const QPaintDevice* device = p.paintEngine() ? p.paintEngine()->paintDevice() : nullptr;
  if (!device || device->devType() != QInternal::Image || device->devicePixelRatioF() != 1.0)
    return QImage::Format_Invalid;
  const QTransform t = p.deviceTransform();
  if (t.type() > QTransform::TxTranslate || t.dx() != std::floor(t.dx()) || t.dy() != std::floor(t.dy()))
    return QImage::Format_Invalid;
  const QImage::Format f = static_cast<const QImage*>(device)->format();
  return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32_Premultiplied ? f : QImage::Format_Invalid;
}

// Laying out a text is most of the cost of drawing it; a sheet shows the same
// few texts (marks, class numbers) over and over.
const QStaticText& GridWidget::laidOut(TextCache::mapped_type& texts, const std::string& text, const QFont& font) {
  auto it = texts.find(text);
  if (it == texts.end()) {
    QStaticText st(QString::fromUtf8(text));
    st.setTextFormat(Qt::PlainText);
    st.setPerformanceHint(QStaticText::AggressiveCaching);
    st.prepare(QTransform(), font);
    it = texts.emplace(text, std::move(st)).first;
    ++cachedTexts_;
  }
  return it->second;
}

void GridWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  paintCells(painter, event->rect());
  shownSelection_ = selectionBlock();
}

void GridWidget::paintCells(QPainter& p, const QRect& damaged) {
  Frame f = paintFrame(p);
  fillBeyondCells(p, f);
  dropFullCaches();
  for (const GridSpan& rs : f.rows) {
    if (rs.end <= damaged.top() || rs.start > damaged.bottom()) continue;
    for (const GridSpan& cs : f.cols) {
      if (cs.end <= damaged.left() || cs.start > damaged.right()) continue;
      paintCell(p, f, rs.index, cs.index, QRect(cs.start, rs.start, cs.end - cs.start, rs.end - rs.start));
    }
  }
  paintLines(p, f);
  paintFocusFrame(p, f);
}

GridWidget::Frame GridWidget::paintFrame(QPainter& p) const {
  Frame f;
  f.cols = VisibleColumns();
  f.rows = VisibleRows();
  Palette& pal = f.pal;
  pal.back = ToQColor(grid_.BackColor);
  pal.fore = ToQColor(grid_.ForeColor);
  pal.backFixed = ToQColor(grid_.BackColorFixed);
  pal.foreFixed = ToQColor(grid_.ForeColorFixed);
  pal.backSel = ToQColor(grid_.BackColorSel);
  pal.foreSel = ToQColor(grid_.ForeColorSel);
  pal.empty = ToQColor(0x80000000u + 12);  // application workspace, beyond the last cell
  pal.line = QColor(0xC0, 0xC0, 0xC0);
  pal.lineFixed = ToQColor(0x80000000u + 16);  // button shadow
  f.right = f.cols.empty() ? 0 : f.cols.back().end;
  f.bottom = f.rows.empty() ? 0 : f.rows.back().end;
  f.fixedRows = grid_.FixedRows();
  f.fixedCols = grid_.FixedCols();
  f.curRow = grid_.Row();
  f.curCol = grid_.Col();
  f.sel = selectionBlock();
  f.tileFormat = TileFormat(p);
  return f;
}

// The workspace colour right of the last column and below the last row.
void GridWidget::fillBeyondCells(QPainter& p, const Frame& f) const {
  const QRect area = viewport()->rect();
  if (f.right < area.right() + 1) p.fillRect(QRect(f.right, 0, area.width() - f.right, area.height()), f.pal.empty);
  if (f.bottom < area.bottom() + 1) p.fillRect(QRect(0, f.bottom, f.right, area.height() - f.bottom), f.pal.empty);
}

void GridWidget::dropFullCaches() {
  if (cachedTexts_ > kMaxCachedTexts) {
    textCache_.clear();
    cachedTexts_ = 0;
  }
  if (tilePixels_ > kMaxTilePixels) {
    tiles_.clear();
    tilePixels_ = 0;
  }
}

const GridWidget::PaintFont& GridWidget::paintFont(QPainter& p, Frame& f, const ui::Font& cell) const {
  if (f.lastFont && (&cell == f.lastFont || cell == *f.lastFont)) return *f.lastPaintFont;
  const PaintFont* found = nullptr;
  for (const PaintFont& pf : f.fonts)
    if (pf.cell == &cell || *pf.cell == cell) found = &pf;
  if (!found) {
    const QFont& qf = ToQFont(cell);
    p.save();
    p.setFont(qf);
    f.fonts.push_back({&cell, &qf, QFontInfo(p.font()).pixelSize()});
    p.restore();
    found = &f.fonts.back();
  }
  f.lastFont = &cell;
  f.lastPaintFont = found;
  return *found;
}

// One cell: its back and its text, in the cell's look (the selection's where
// it is selected).
void GridWidget::paintCell(QPainter& p, Frame& f, int r, int c, const QRect& cell) {
  const bool fixed = r < f.fixedRows || c < f.fixedCols;
  const bool selected =
      !fixed && r >= f.sel.r0 && r <= f.sel.r1 && c >= f.sel.c0 && c <= f.sel.c1 && !(r == f.curRow && c == f.curCol);
  const ui::CellStyle& style = grid_.Style(r, c);
  const QColor back = selected ? f.pal.backSel : f.pal.cell(style.back, fixed ? f.pal.backFixed : f.pal.back);
  const std::string& text = grid_.TextMatrix(r, c);
  if (text.empty()) {
    p.fillRect(cell, back);
    return;
  }
  const QColor fore = selected ? f.pal.foreSel : f.pal.cell(style.fore, fixed ? f.pal.foreFixed : f.pal.fore);
  const CellText t{&text, &paintFont(p, f, grid_.CellFont(r, c)), fore, AlignFlags(grid_.ColAlignment(c), text)};
  // A tile reproduces an opaque back only: a see-through one shows what lay
  // beneath the cell.
  if (f.tileFormat != QImage::Format_Invalid && back.alpha() == 255) {
    if (const QImage* tile = cellTile(f.tileFormat, t, back, cell.size())) {
      p.drawImage(cell.topLeft(), *tile);
      return;
    }
  }
  p.fillRect(cell, back);
  drawCellText(p, t, cell);
}

// A cell's text at its place in the cell; text wider or taller than the cell
// is cut at the cell's edge. The line box of a Japanese face has generous
// leading, so the height that counts is the font's em.
void GridWidget::drawCellText(QPainter& p, const CellText& t, const QRect& cell) {
  if (p.pen().color() != t.fore) p.setPen(t.fore);
  if (p.font() != *t.font->font) p.setFont(*t.font->font);
  const QStaticText& st = laidOut(textCache_[{t.font->font, t.fore.rgba()}], *t.text, *t.font->font);
  const QRect inner = TextArea(cell);
  const QSizeF size = st.size();
  const bool overflow = size.width() > inner.width() || t.font->emPixels > inner.height() + 1;
  if (overflow) {
    p.save();
    p.setClipRect(inner, Qt::IntersectClip);
  }
  p.drawStaticText(TextOrigin(inner, size, t.flags), st);
  if (overflow) p.restore();
}

// A cell drawn once into an image of its own and copied on every later paint
// that shows the same text in the same look and size: copying its pixels is
// several times quicker than drawing the text. Null when the text's ink may
// reach past the cell, which only drawing in place paints alike.
const QImage* GridWidget::cellTile(QImage::Format format, const CellText& t, const QColor& back, QSize size) {
  TileKey key{*t.text, t.font->font, t.fore.rgba(), back.rgba(), size.width(), size.height(), t.flags, format};
  auto it = tiles_.find(key);
  if (it == tiles_.end()) {
    QImage tile;
    const QRect cell(QPoint(0, 0), size);
    if (inkInside(t, cell)) {
      tile = QImage(size, format);
      QPainter tp(&tile);
      tp.fillRect(cell, back);
      drawCellText(tp, t, cell);
    }
    tilePixels_ += static_cast<size_t>(size.width()) * size.height();
    it = tiles_.emplace(std::move(key), std::move(tile)).first;
  }
  return it->second.isNull() ? nullptr : &it->second;
}

// Whether every pixel the text inks lies inside the cell, with a pixel to
// spare for the smoothing of the glyphs' edges; a text cut at the cell's text
// area always does.
bool GridWidget::inkInside(const CellText& t, const QRect& cell) {
  const QFont& font = *t.font->font;
  const QStaticText& st = laidOut(textCache_[{&font, t.fore.rgba()}], *t.text, font);
  const QRect inner = TextArea(cell);
  if (st.size().width() > inner.width() || t.font->emPixels > inner.height() + 1) return true;
  const QFontMetricsF metrics(font);
  const QPointF baseline = TextOrigin(inner, st.size(), t.flags) + QPointF(0, metrics.ascent());
  const QRectF ink = metrics.tightBoundingRect(QString::fromUtf8(*t.text)).translated(baseline).adjusted(-1, -1, 1, 1);
  return QRectF(cell).contains(ink);
}

// Grid lines along the right and bottom edge of every cell, darker around the
// frozen cells. Each line is one pixel wide and runs along a row or a column:
// filled as the rectangle of its pixels, which is what the pen draws, only
// quicker.
void GridWidget::paintLines(QPainter& p, const Frame& f) const {
  QVarLengthArray<QRect, 256> lines, fixedLines;
  int fixedRight = 0, fixedBottom = 0;
  for (const GridSpan& cs : f.cols)
    if (cs.index < f.fixedCols) fixedRight = cs.end;
  for (const GridSpan& rs : f.rows)
    if (rs.index < f.fixedRows) fixedBottom = rs.end;
  const auto column = [](int x, int y0, int y1) { return QRect(QPoint(x, y0), QPoint(x, y1)); };
  const auto row = [](int y, int x0, int x1) { return QRect(QPoint(x0, y), QPoint(x1, y)); };
  for (const GridSpan& cs : f.cols) {
    const int x = cs.end - 1;
    if (cs.index < f.fixedCols) {
      fixedLines.append(column(x, 0, f.bottom - 1));
    } else {
      if (fixedBottom > 0) fixedLines.append(column(x, 0, fixedBottom - 1));
      lines.append(column(x, fixedBottom, f.bottom - 1));
    }
  }
  for (const GridSpan& rs : f.rows) {
    const int y = rs.end - 1;
    if (rs.index < f.fixedRows) {
      fixedLines.append(row(y, 0, f.right - 1));
    } else {
      if (fixedRight > 0) fixedLines.append(row(y, 0, fixedRight - 1));
      lines.append(row(y, fixedRight, f.right - 1));
    }
  }
  for (const QRect& l : lines) p.fillRect(l, f.pal.line);
  for (const QRect& l : fixedLines) p.fillRect(l, f.pal.lineFixed);
}

// The focus frame on the current cell, where it shows.
void GridWidget::paintFocusFrame(QPainter& p, const Frame& f) const {
  const auto shows = [](const std::vector<GridSpan>& spans, int index) {
    return std::any_of(spans.begin(), spans.end(), [index](const GridSpan& s) { return s.index == index; });
  };
  if (!shows(f.rows, f.curRow) || !shows(f.cols, f.curCol)) return;
  QPen frame(f.pal.fore, 2);
  frame.setJoinStyle(Qt::MiterJoin);
  p.setPen(frame);
  p.setBrush(Qt::NoBrush);
  p.drawRect(CellPixelRect(f.curRow, f.curCol).adjusted(1, 1, -2, -2));
}

}  // namespace krv::qt
