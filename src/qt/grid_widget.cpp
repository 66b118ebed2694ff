#include "qt/grid_widget.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include "qt/fonts.h"
#include "qt/grid_accessible.h"
#include "qt/keys.h"
#include "ui/virtual_keys.h"

namespace krv::qt {

namespace {

int ButtonCode(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
  }
}

// A key's text that a user typed: printable, without Ctrl or Alt.
bool IsTypedText(const QKeyEvent& e) {
  // Enter (0x0D), Backspace (0x08) and Delete (0x7F) can carry text in Qt too, so a non-empty text
  // alone does not prove typing.
  const QString text = e.text();
  if (text.isEmpty() || (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier))) return false;
  return std::all_of(text.begin(), text.end(), [](QChar ch) { return ch.unicode() >= 0x20 && ch.unicode() != 0x7F; });
}

// Focus that leaves only because the window was deactivated or a popup opened
// is not a focus change of the grid as the handlers know it (the grid keeps
// the focus of its window), nor is its return.
bool IsControlFocusChange(const QFocusEvent& e) {
  return e.reason() != Qt::ActiveWindowFocusReason && e.reason() != Qt::PopupFocusReason;
}

}  // namespace

GridWidget::GridWidget(ui::Grid& grid, QWidget* parent) : QAbstractScrollArea(parent), grid_(grid) {
  InstallGridAccessibility();
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_InputMethodEnabled);
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  verticalScrollBar()->setSingleStep(1);
  horizontalScrollBar()->setSingleStep(1);
  gridChanged_ = grid_.Changed.Connect([this](unsigned what) { modelChanged(what); });
  grid_.onFocusRequest = [this] { setFocus(Qt::OtherFocusReason); };
  // Another control of the window given the focus while the window was not
  // active takes it from the grid only when the window is active again,
  // with no focus-out of the grid's own: that is a change of control too.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* /*old*/, QWidget* now) {
    if (!focusReported_ || !now || now == this || now->window() != window()) return;
    focusReported_ = false;
    if (grid_.events) grid_.events->LostFocus();
  });
  syncViewport();
  syncScrollBars();
}

GridWidget::~GridWidget() {
  // Both links capture this, and the grid may live on, so they are undone before the widget goes.
  gridChanged_.Disconnect();
  grid_.onFocusRequest = nullptr;
}

// --- geometry

int GridWidget::ToPixelsX(int64_t twips) const {
  return static_cast<int>(std::lround(static_cast<double>(twips) * logicalDpiX() / 1440.0));
}
int GridWidget::ToPixelsY(int64_t twips) const {
  return static_cast<int>(std::lround(static_cast<double>(twips) * logicalDpiY() / 1440.0));
}
int32_t GridWidget::ToTwipsX(int pixels) const {
  // Widened first, as pixels * 1440 leaves the int range above about 1.49 million pixels. The
  // division truncates: 7 pixels at 96 dpi are 105 twips.
  return static_cast<int32_t>(static_cast<int64_t>(pixels) * 1440 / std::max(1, logicalDpiX()));
}
int32_t GridWidget::ToTwipsY(int pixels) const {
  return static_cast<int32_t>(static_cast<int64_t>(pixels) * 1440 / std::max(1, logicalDpiY()));
}

QRect GridWidget::CellPixelRect(int row, int col) const {
  const ui::Rect r = grid_.CellRect(row, col);
  // Both edges are rounded and the size is their difference, so neighbouring cells meet without
  // gap or overlap. At 96 dpi three columns of 100 twips end at pixels 7, 13 and 20, giving widths
  // 7, 6 and 7.
  const int left = ToPixelsX(r.left), top = ToPixelsY(r.top);
  return QRect(left, top, ToPixelsX(int64_t{r.left} + r.width) - left, ToPixelsY(int64_t{r.top} + r.height) - top);
}

std::vector<GridSpan> GridWidget::spans(bool columns) const {
  const int count = columns ? grid_.Cols() : grid_.Rows();
  const int fixed = columns ? grid_.FixedCols() : grid_.FixedRows();
  const int first = columns ? grid_.LeftCol() : grid_.TopRow();
  const int limit = columns ? viewport()->width() : viewport()->height();
  std::vector<GridSpan> out;
  int64_t pos = 0;  // twips, summed so that rounding never accumulates
  // Returns whether there is room for more. A hidden column or row adds no span but does not end
  // the walk; one cut by the viewport's edge is still listed, as the last.
  auto add = [&](int i) {
    const int32_t size = columns ? grid_.ColWidth(i) : grid_.RowHeight(i);
    const int start = columns ? ToPixelsX(pos) : ToPixelsY(pos);
    pos += size;
    const int end = columns ? ToPixelsX(pos) : ToPixelsY(pos);
    if (end > start) out.push_back({i, start, end});
    return end < limit;
  };
  for (int i = 0; i < fixed && i < count; ++i)
    if (!add(i)) return out;
  // Starts at the larger index so that no frozen one is listed twice: with 2 frozen and first at
  // 0, the walk goes on at 2.
  for (int i = std::max(first, fixed); i < count; ++i)
    if (!add(i)) return out;
  return out;
}

std::vector<GridSpan> GridWidget::VisibleColumns() const { return spans(true); }
std::vector<GridSpan> GridWidget::VisibleRows() const { return spans(false); }

// --- model link, viewport and scroll bars

void GridWidget::modelChanged(unsigned what) {
  if (what & (ui::Grid::kGeometry | ui::Grid::kScroll)) syncScrollBars();
  if (what & (ui::Grid::kSelection | ui::Grid::kScroll | ui::Grid::kGeometry)) {
    if (hasFocus()) QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle);
  }
  if (what & ui::Grid::kGeometry) NotifyGridModelReset(this);
  if ((what & ui::Grid::kSelection) && QAccessible::isActive()) {
    const bool moved = grid_.Row() != focusRow_ || grid_.Col() != focusCol_;
    focusRow_ = grid_.Row();
    focusCol_ = grid_.Col();
    NotifyGridSelection(this, moved && hasFocus() && !cellFocusPending_);
  }
  // A move of the current cell or the selection alone repaints the cells of
  // the block it leaves and the block it takes; anything else, everything.
  const Block now = selectionBlock(), before = shownSelection_;
  shownSelection_ = now;
  if (what == ui::Grid::kSelection) {
    viewport()->update(blockPixels(before.r0, before.c0, before.r1, before.c1) |
                       blockPixels(now.r0, now.c0, now.r1, now.c1));
    return;
  }
  viewport()->update();
}

GridWidget::Block GridWidget::selectionBlock() const {
  return {std::min(grid_.Row(), grid_.RowSel()), std::min(grid_.Col(), grid_.ColSel()),
          std::max(grid_.Row(), grid_.RowSel()), std::max(grid_.Col(), grid_.ColSel())};
}

QRect GridWidget::blockPixels(int r0, int c0, int r1, int c1) const {
  // Finds the pixel range of the spans within first..last. With no match start stays above end and
  // the result is false, which also covers the initial shownSelection_, whose last row -1 lies
  // before its first.
  const auto extent = [](const std::vector<GridSpan>& spans, int first, int last, int& start, int& end) {
    start = INT_MAX;
    end = INT_MIN;
    for (const GridSpan& s : spans) {
      if (s.index < first || s.index > last) continue;
      start = std::min(start, s.start);
      end = std::max(end, s.end);
    }
    return start < end;
  };
  int x0, x1, y0, y1;
  if (!extent(VisibleColumns(), c0, c1, x0, x1) || !extent(VisibleRows(), r0, r1, y0, y1)) return {};
  // GridSpan ends are exclusive, while this QRect constructor takes the last pixel inside.
  return QRect(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1));
}

void GridWidget::syncViewport() { grid_.SetViewport(ToTwipsX(viewport()->width()), ToTwipsY(viewport()->height())); }

void GridWidget::syncScrollBars() {
  // Showing or hiding a bar resizes the viewport, which comes back here.
  if (syncing_) {
    resync_ = true;
    return;
  }
  syncing_ = true;
  // A nested call, caused by a resize, only sets resync_; the next pass then reads the new limits.
  // The bound of three stops a bar whose showing and hiding keep causing each other.
  for (int pass = 0; pass < 3; ++pass) {
    resync_ = false;
    QScrollBar* v = verticalScrollBar();
    // The maximum stretches to TopRow when the grid stands past MaxTopRow; otherwise setValue
    // would clamp and the bar would disagree with the grid.
    v->setRange(grid_.MinTopRow(), std::max(grid_.MaxTopRow(), grid_.TopRow()));
    v->setPageStep(grid_.VisibleScrollRows());
    v->setValue(grid_.TopRow());
    QScrollBar* h = horizontalScrollBar();
    h->setRange(grid_.MinLeftCol(), std::max(grid_.MaxLeftCol(), grid_.LeftCol()));
    h->setPageStep(grid_.VisibleScrollCols());
    h->setValue(grid_.LeftCol());
    if (!resync_) break;
  }
  syncing_ = false;
}

void GridWidget::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  syncViewport();
  syncScrollBars();
}

void GridWidget::scrollContentsBy(int, int) {
  // While syncScrollBars sets the vertical bar, the horizontal one still has its old value;
  // writing both back then would scroll the grid to it.
  if (syncing_) return;
  grid_.SetTopRow(verticalScrollBar()->value());
  grid_.SetLeftCol(horizontalScrollBar()->value());
}

void GridWidget::wheelEvent(QWheelEvent* event) {
  const QPoint delta = event->angleDelta();
  const bool sideways = std::abs(delta.x()) > std::abs(delta.y()) || (event->modifiers() & Qt::ShiftModifier);
  int& acc = sideways ? wheelX_ : wheelY_;
  acc += sideways ? (delta.x() != 0 ? delta.x() : delta.y()) : delta.y();
  // Fine wheels send parts of a 120-unit notch. Three deltas of 50 give 0, 0 and then 1 notch with
  // 30 kept; the remainder keeps its sign, so turning back uses it up first.
  const int notches = acc / 120;
  acc %= 120;
  grid_.Wheel(notches, sideways, QApplication::wheelScrollLines());
  event->accept();
}

// --- keyboard

bool GridWidget::focusNextPrevChild(bool) { return false; }  // Tab moves inside the grid

void GridWidget::keyPressEvent(QKeyEvent* event) {
  int vk = ToVirtualKey(*event);
  const int mask = ShiftMask(event->modifiers());
  if (vk != 0 && grid_.events) {
    grid_.events->KeyDown(vk, mask);
    if (vk == 0) {
      event->accept();
      return;
    }
    // The key handed an edit over to another widget: the key is that one's.
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus != this && !hasFocus()) {
      QCoreApplication::sendEvent(focus, event);
      return;
    }
  }
  bool handled = false;
  if (vk == ui::vk::Apps) {
    if (onContextMenu) {
      const QRect cell = CellPixelRect(grid_.Row(), grid_.Col());
      onContextMenu(viewport()->mapToGlobal(cell.center()));
    }
    handled = true;
  } else {
    handled = grid_.NavigateKey(vk, mask);
  }
  if (!handled && IsTypedText(*event)) {
    if (grid_.events) {
      std::string text = event->text().toStdString();
      grid_.events->KeyPress(text);
    }
    handled = true;
  }
  event->setAccepted(handled);
}

void GridWidget::keyReleaseEvent(QKeyEvent* event) {
  // Held keys repeat as presses only; the release comes once, at the end.
  if (event->isAutoRepeat()) return;
  int vk = ToVirtualKey(*event);
  if (vk != 0 && grid_.events) grid_.events->KeyUp(vk, ShiftMask(event->modifiers()));
  event->accept();
}

// --- mouse

void GridWidget::mousePressEvent(QMouseEvent* event) {
  dropRelease_ = std::exchange(clickRefused_, false);
  // The handler ends a composition on the grid first, with what the input
  // method hands over; one it does not take is given up here.
  dropRelease_ = dropRelease_ || (grid_.events && !grid_.events->MousePressing(ButtonCode(event->button())));
  if (dropRelease_) {
    event->accept();
    return;
  }
  if (preeditOpen_) cancelComposition();
  const QPoint p = event->position().toPoint();
  const int32_t x = ToTwipsX(p.x()), y = ToTwipsY(p.y());
  const int row = grid_.RowAt(y), col = grid_.ColAt(x);
  grid_.SetMouseCell(row, col);
  if (event->button() == Qt::LeftButton) grid_.PressCell(row, col, event->modifiers() & Qt::ShiftModifier);
  if (grid_.events) grid_.events->MouseDown(ButtonCode(event->button()), ShiftMask(event->modifiers()), x, y);
  event->accept();
}

void GridWidget::mouseMoveEvent(QMouseEvent* event) {
  // Qt keeps sending moves to the pressed widget beyond its bounds, so the coordinates can be
  // negative or past the last cell.
  if (grid_.Dragging() && (event->buttons() & Qt::LeftButton)) {
    const QPoint p = event->position().toPoint();
    grid_.DragTo(ToTwipsX(p.x()), ToTwipsY(p.y()));
  }
  event->accept();
}

void GridWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (std::exchange(dropRelease_, false)) {
    event->accept();
    return;
  }
  if (event->button() == Qt::LeftButton) grid_.EndDrag();
  const QPoint p = event->position().toPoint();
  const int32_t x = ToTwipsX(p.x()), y = ToTwipsY(p.y());
  grid_.SetMouseCell(grid_.RowAt(y), grid_.ColAt(x));
  if (grid_.events) grid_.events->MouseUp(ButtonCode(event->button()), ShiftMask(event->modifiers()), x, y);
  event->accept();
}

void GridWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  // Qt sends this event in place of the second press, so PressCell and MouseDown do not run for
  // it. DblClick takes no position, hence the mouse cell is set first.
  grid_.SetMouseCell(grid_.RowAt(ToTwipsY(p.y())), grid_.ColAt(ToTwipsX(p.x())));
  if (grid_.events) grid_.events->DblClick();
  event->accept();
}

void GridWidget::contextMenuEvent(QContextMenuEvent* event) {
  if (onContextMenu) {
    QPoint at = event->globalPos();
    if (event->reason() != QContextMenuEvent::Mouse)
      at = viewport()->mapToGlobal(CellPixelRect(grid_.Row(), grid_.Col()).center());
    onContextMenu(at);
  }
  event->accept();
}

// --- focus and input method

void GridWidget::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  viewport()->update();
  if (QAccessible::isActive()) tellCellFocusLater();
  if (focusReported_) return;
  focusReported_ = true;
  if (grid_.events) grid_.events->GotFocus();
  // The handler may refuse the click on its way (the edit it ends keeps an
  // entry its cell does not take).
  clickRefused_ = grid_.TakeRefusedClick() && event->reason() == Qt::MouseFocusReason;
}

void GridWidget::tellCellFocusLater() {
  if (cellFocusPending_) return;
  cellFocusPending_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        cellFocusPending_ = false;
        focusRow_ = grid_.Row();
        focusCol_ = grid_.Col();
        NotifyGridSelection(this, true);
      },
      Qt::QueuedConnection);
}

void GridWidget::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  viewport()->update();
  // Done whatever the reason, popups included, as the button's release may then go to another
  // widget.
  grid_.EndDrag();
  if (!focusReported_ || !IsControlFocusChange(*event)) return;
  focusReported_ = false;
  if (grid_.events) grid_.events->LostFocus();
}

void GridWidget::inputMethodEvent(QInputMethodEvent* event) {
  // The grid holds no text of its own: its handler shows the composition over
  // the current cell and takes the committed text for an edit.
  preeditOpen_ = !event->preeditString().isEmpty();
  if (!cancelling_ && grid_.events)
    grid_.events->Composition(event->commitString().toStdString(), event->preeditString().toStdString());
  event->accept();
}

// Makes the input method give up its composition; what it commits while it
// does so (some commit their pre-edit on a reset) is not typed text.
void GridWidget::cancelComposition() {
  // reset() may call inputMethodEvent before it returns, so the flag has to surround it.
  // preeditOpen_ is then cleared by hand, in case no empty pre-edit arrives.
  cancelling_ = true;
  QGuiApplication::inputMethod()->reset();
  cancelling_ = false;
  preeditOpen_ = false;
}

QVariant GridWidget::inputMethodQuery(Qt::InputMethodQuery query) const {
  switch (query) {
    case Qt::ImEnabled: return true;
    case Qt::ImCursorRectangle:
    case Qt::ImAnchorRectangle:
      // Qt expects widget coordinates here, while cells are measured from the viewport's corner.
      return CellPixelRect(grid_.Row(), grid_.Col()).translated(viewport()->geometry().topLeft());
    case Qt::ImFont: return ToQFont(grid_.CellFontCurrent());
    case Qt::ImCursorPosition:
    case Qt::ImAnchorPosition: return 0;
    case Qt::ImSurroundingText:
    case Qt::ImCurrentSelection:
    case Qt::ImTextBeforeCursor:
    case Qt::ImTextAfterCursor: return QString();
    case Qt::ImHints: return static_cast<int>(Qt::ImhNone);
    default: return QAbstractScrollArea::inputMethodQuery(query);
  }
}

}  // namespace krv::qt
