// Painting of the grid widget: only the cells that show, frozen rows and
// columns at their place, per-cell look, selection and the focus frame.
#include <QPaintEvent>
#include <QFontInfo>
#include <QPainter>
#include <QStaticText>
#include <QVarLengthArray>
#include <algorithm>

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

// Colours of one paint, each looked up once.
struct Palette {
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

}  // namespace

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
  const std::vector<GridSpan> cols = VisibleColumns();
  const std::vector<GridSpan> rows = VisibleRows();
  const QRect area = viewport()->rect();
  Palette pal;
  pal.back = ToQColor(grid_.BackColor);
  pal.fore = ToQColor(grid_.ForeColor);
  pal.backFixed = ToQColor(grid_.BackColorFixed);
  pal.foreFixed = ToQColor(grid_.ForeColorFixed);
  pal.backSel = ToQColor(grid_.BackColorSel);
  pal.foreSel = ToQColor(grid_.ForeColorSel);
  pal.empty = ToQColor(0x80000000u + 12);  // application workspace, beyond the last cell
  pal.line = QColor(0xC0, 0xC0, 0xC0);
  pal.lineFixed = ToQColor(0x80000000u + 16);  // button shadow

  const int right = cols.empty() ? 0 : cols.back().end;
  const int bottom = rows.empty() ? 0 : rows.back().end;
  if (right < area.right() + 1) p.fillRect(QRect(right, 0, area.width() - right, area.height()), pal.empty);
  if (bottom < area.bottom() + 1) p.fillRect(QRect(0, bottom, right, area.height() - bottom), pal.empty);

  const int fixedRows = grid_.FixedRows(), fixedCols = grid_.FixedCols();
  const int curRow = grid_.Row(), curCol = grid_.Col();
  const int r0 = std::min(curRow, grid_.RowSel()), r1 = std::max(curRow, grid_.RowSel());
  const int c0 = std::min(curCol, grid_.ColSel()), c1 = std::max(curCol, grid_.ColSel());

  // The cell fonts met in this paint (by the address the grid keeps each
  // one at), with their QFont and em in pixels.
  struct PaintFont {
    const ui::Font* cell;
    const QFont* font;
    int emPixels;
  };
  std::vector<PaintFont> paintFonts;
  const auto paintFont = [&](const ui::Font& cell) -> const PaintFont& {
    for (const PaintFont& pf : paintFonts)
      if (pf.cell == &cell) return pf;
    const QFont& qf = ToQFont(cell);
    p.setFont(qf);
    paintFonts.push_back({&cell, &qf, QFontInfo(p.font()).pixelSize()});
    return paintFonts.back();
  };
  const ui::Font* lastFont = nullptr;
  const QFont* lastQFont = nullptr;
  QColor pen;
  TextCache::mapped_type* texts = nullptr;
  int emPixels = 0;
  if (cachedTexts_ > kMaxCachedTexts) {
    textCache_.clear();
    cachedTexts_ = 0;
  }
  for (const GridSpan& rs : rows) {
    const int r = rs.index;
    if (rs.end <= damaged.top() || rs.start > damaged.bottom()) continue;
    for (const GridSpan& cs : cols) {
      const int c = cs.index;
      if (cs.end <= damaged.left() || cs.start > damaged.right()) continue;
      const bool fixed = r < fixedRows || c < fixedCols;
      const bool selected = !fixed && r >= r0 && r <= r1 && c >= c0 && c <= c1 && !(r == curRow && c == curCol);
      const ui::CellStyle& style = grid_.Style(r, c);
      const QRect cell(cs.start, rs.start, cs.end - cs.start, rs.end - rs.start);
      const QColor& back = selected ? pal.backSel : pal.cell(style.back, fixed ? pal.backFixed : pal.back);
      p.fillRect(cell, back);
      const std::string& text = grid_.TextMatrix(r, c);
      if (text.empty()) continue;
      const QColor& fore = selected ? pal.foreSel : pal.cell(style.fore, fixed ? pal.foreFixed : pal.fore);
      bool newLook = false;
      if (fore != pen) {
        pen = fore;
        p.setPen(pen);
        newLook = true;
      }
      const ui::Font& font = grid_.CellFont(r, c);
      if (lastFont == nullptr || (&font != lastFont && !(font == *lastFont))) {
        const PaintFont& pf = paintFont(font);
        if (pf.font != lastQFont) {
          p.setFont(*pf.font);
          emPixels = pf.emPixels;
          newLook = true;
        }
        lastQFont = pf.font;
      }
      lastFont = &font;
      if (newLook || texts == nullptr) texts = &textCache_[{lastQFont, pen.rgba()}];
      const QRect inner = cell.adjusted(2, 0, -3, -1);
      const QStaticText& st = laidOut(*texts, text, p.font());
      const QSizeF size = st.size();
      const int flags = AlignFlags(grid_.ColAlignment(c), text);
      qreal x = inner.left(), y = inner.top() + (inner.height() - size.height()) / 2;
      if (flags & Qt::AlignRight) x = inner.right() + 1 - size.width();
      else if (flags & Qt::AlignHCenter) x = inner.left() + (inner.width() - size.width()) / 2;
      if (flags & Qt::AlignTop) y = inner.top();
      else if (flags & Qt::AlignBottom) y = inner.bottom() + 1 - size.height();
      // Text wider or taller than its cell is cut at the cell's edge. The
      // line box of a Japanese face has generous leading, so the height that
      // counts is the font's em.
      const bool overflow = size.width() > inner.width() || emPixels > inner.height() + 1;
      if (overflow) {
        p.save();
        p.setClipRect(inner, Qt::IntersectClip);
      }
      p.drawStaticText(QPointF(x, y), st);
      if (overflow) p.restore();
    }
  }

  // Grid lines along the right and bottom edge of every cell, darker around
  // the frozen cells.
  QVarLengthArray<QLine, 256> lines, fixedLines;
  int fixedRight = 0, fixedBottom = 0;
  for (const GridSpan& cs : cols)
    if (cs.index < fixedCols) fixedRight = cs.end;
  for (const GridSpan& rs : rows)
    if (rs.index < fixedRows) fixedBottom = rs.end;
  for (const GridSpan& cs : cols) {
    const int x = cs.end - 1;
    if (cs.index < fixedCols) {
      fixedLines.append(QLine(x, 0, x, bottom - 1));
    } else {
      if (fixedBottom > 0) fixedLines.append(QLine(x, 0, x, fixedBottom - 1));
      lines.append(QLine(x, fixedBottom, x, bottom - 1));
    }
  }
  for (const GridSpan& rs : rows) {
    const int y = rs.end - 1;
    if (rs.index < fixedRows) {
      fixedLines.append(QLine(0, y, right - 1, y));
    } else {
      if (fixedRight > 0) fixedLines.append(QLine(0, y, fixedRight - 1, y));
      lines.append(QLine(fixedRight, y, right - 1, y));
    }
  }
  // Each line is one pixel wide and runs along a row or a column: filled as
  // the rectangle of its pixels, which is what the pen draws, only quicker.
  const auto fillLines = [&p](const QVarLengthArray<QLine, 256>& ls, const QColor& color) {
    for (const QLine& l : ls)
      p.fillRect(QRect(QPoint(std::min(l.x1(), l.x2()), std::min(l.y1(), l.y2())),
                       QPoint(std::max(l.x1(), l.x2()), std::max(l.y1(), l.y2()))),
                 color);
  };
  fillLines(lines, pal.line);
  fillLines(fixedLines, pal.lineFixed);

  // The focus frame on the current cell, where it shows.
  const bool curShown = std::any_of(rows.begin(), rows.end(), [&](const GridSpan& s) { return s.index == curRow; }) &&
                        std::any_of(cols.begin(), cols.end(), [&](const GridSpan& s) { return s.index == curCol; });
  if (curShown) {
    const QRect cell = CellPixelRect(curRow, curCol).adjusted(1, 1, -2, -2);
    QPen frame(pal.fore, 2);
    frame.setJoinStyle(Qt::MiterJoin);
    p.setPen(frame);
    p.setBrush(Qt::NoBrush);
    p.drawRect(cell);
  }
}

}  // namespace krv::qt
