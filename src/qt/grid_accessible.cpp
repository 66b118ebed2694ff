/*
 * Presents a GridWidget to Qt's accessibility layer as a table whose cells are separate objects,
 * made on demand and cached by position. Grid rows count the headings while table rows start below
 * them, so the table methods shift by HeadingRows() where the two meet. Cells keep only a position
 * and read the live grid at each query. The notify functions send events outwards; a model reset
 * also comes back through modelChange(), which drops cached cells that a smaller grid no longer
 * has.
 */
#include "qt/grid_accessible.h"

#include <algorithm>

#include "qt/grid_widget.h"
#include "ui/grid.h"

namespace krv::qt {

namespace {

// Qt tries its installed factories in turn, so null leaves other objects to the next one.
QAccessibleInterface* Factory(const QString&, QObject* object) {
  if (auto* w = qobject_cast<GridWidget*>(object)) return new GridAccessible(w);
  return nullptr;
}

// Inclusive bounds in grid rows and columns, with r0 <= r1 and c0 <= c1.
struct Block {
  int r0, r1, c0, c1;
};

// The selection may run backwards from the current cell: Row 5 with RowSel 2 gives r0 = 2, r1 = 5.
Block SelectionOf(const ui::Grid& g) {
  return {std::min(g.Row(), g.RowSel()), std::max(g.Row(), g.RowSel()), std::min(g.Col(), g.ColSel()),
          std::max(g.Col(), g.ColSel())};
}

// The heading rows over a column that have a text, the nearest first (the
// column's name before its weight): a reader that takes one header takes
// the nearest.
QList<int> HeadingsOver(const ui::Grid& g, int col) {
  QList<int> rows;
  for (int r = g.HeadingRows() - 1; r >= 0; --r)
    if (!g.TextMatrix(r, col).empty()) rows.append(r);
  return rows;
}

}  // namespace

void InstallGridAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(&Factory);
    return true;
  }();
  (void)installed;
}

void NotifyGridSelection(GridWidget* widget, bool focusMoved) {
  if (!QAccessible::isActive()) return;
  const ui::Grid& g = widget->grid();
  // Row-major index over all cells, headings included, as child() decodes it: row 3, column 2 in a
  // grid of 5 columns is 17, and 17 / 5 = 3, 17 % 5 = 2.
  const int child = g.Row() * g.Cols() + g.Col();
  // Focus is announced only while the widget has it; otherwise a reader would be pulled to a grid
  // the user is not in.
  if (focusMoved && widget->hasFocus()) {
    QAccessibleEvent focus(widget, QAccessible::Focus);
    focus.setChild(child);
    QAccessible::updateAccessibility(&focus);
  }
  QAccessibleEvent selection(widget, QAccessible::SelectionWithin);
  QAccessible::updateAccessibility(&selection);
}

void NotifyGridModelReset(GridWidget* widget) {
  if (!QAccessible::isActive()) return;
  // Qt passes this event to the table's modelChange() as well, so the cell cache is trimmed by the
  // same call.
  QAccessibleTableModelChangeEvent reset(widget, QAccessibleTableModelChangeEvent::ModelReset);
  QAccessible::updateAccessibility(&reset);
}

// --- the table

GridAccessible::GridAccessible(GridWidget* widget) : QAccessibleWidget(widget, QAccessible::Table) {}

GridAccessible::~GridAccessible() {
  // The registry owns the cells, not this map, so they are deleted by id or they would outlive
  // their table.
  for (const auto& [key, id] : cells_) QAccessible::deleteAccessibleInterface(id);
}

GridWidget* GridAccessible::gridWidget() const { return static_cast<GridWidget*>(widget()); }
ui::Grid& GridAccessible::grid() const { return gridWidget()->grid(); }

void* GridAccessible::interface_cast(QAccessible::InterfaceType type) {
  // The pointer travels as void*, so it must be cast to the exact base first; with several bases
  // their addresses differ.
  if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

// With 10 grid rows, 2 of them headings, and 4 columns this is 8, yet childCount() is 40 as
// headings are children too.
int GridAccessible::rowCount() const { return grid().Rows() - grid().HeadingRows(); }
int GridAccessible::columnCount() const { return grid().Cols(); }
int GridAccessible::childCount() const { return grid().Rows() * grid().Cols(); }

QAccessibleInterface* GridAccessible::child(int index) const {
  const int cols = grid().Cols();
  if (index < 0 || cols == 0 || index >= childCount()) return nullptr;
  return gridCell(index / cols, index % cols);
}

// The children are every cell of the grid, headings first, row by row.
int GridAccessible::indexOfChild(const QAccessibleInterface* child) const {
  auto* cell = dynamic_cast<const GridCellAccessible*>(child);
  if (!cell || child->parent() != this) return -1;
  return cell->gridRow() * grid().Cols() + cell->gridCol();
}

QAccessibleInterface* GridAccessible::childAt(int x, int y) const {
  // Screen pixels become viewport pixels, then twips, the unit in which the grid is asked.
  const QPoint p = gridWidget()->viewport()->mapFromGlobal(QPoint(x, y));
  const ui::Grid& g = grid();
  const int row = g.RowAt(gridWidget()->ToTwipsY(p.y())), col = g.ColAt(gridWidget()->ToTwipsX(p.x()));
  if (p.x() < 0 || p.y() < 0 || row < 0 || col < 0) return nullptr;
  return gridCell(row, col);
}

QAccessibleInterface* GridAccessible::focusChild() const {
  if (!gridWidget()->hasFocus()) return nullptr;
  return gridCell(grid().Row(), grid().Col());
}

QAccessibleInterface* GridAccessible::cellAt(int row, int column) const {
  // Without the test, row -1 under 2 headings would reach grid row 1, a heading.
  return row < 0 ? nullptr : gridCell(row + grid().HeadingRows(), column);
}

QAccessibleInterface* GridAccessible::gridCell(int row, int column) const {
  const ui::Grid& g = grid();
  if (row < 0 || column < 0 || row >= g.Rows() || column >= g.Cols()) return nullptr;
  // Row in the high 32 bits, column in the low ones, so no two cells share a key; modelChange()
  // unpacks it the same way.
  const int64_t key = (int64_t{row} << 32) | static_cast<uint32_t>(column);
  if (auto it = cells_.find(key); it != cells_.end()) return QAccessible::accessibleInterface(it->second);
  auto* cell = new GridCellAccessible(gridWidget(), row, column);
  // Registering hands the cell to Qt's registry; the id kept here finds it again and lets it be
  // deleted.
  cells_.emplace(key, QAccessible::registerAccessibleInterface(cell));
  return cell;
}

int GridAccessible::selectedCellCount() const {
  const Block b = SelectionOf(grid());
  return (b.r1 - b.r0 + 1) * (b.c1 - b.c0 + 1);
}

QList<QAccessibleInterface*> GridAccessible::selectedCells() const {
  const Block b = SelectionOf(grid());
  QList<QAccessibleInterface*> out;
  for (int r = b.r0; r <= b.r1; ++r)
    for (int c = b.c0; c <= b.c1; ++c)
      if (QAccessibleInterface* cell = gridCell(r, c)) out.append(cell);
  return out;
}

// Whole rows are selected when the selection spans every unfrozen column;
// whole columns alike.
bool GridAccessible::isRowSelected(int row) const {
  const ui::Grid& g = grid();
  const Block b = SelectionOf(g);
  const int r = row + g.HeadingRows();
  // With 1 frozen column of 6, a selection over columns 1 to 5 counts, one over 2 to 5 does not.
  return row >= 0 && r >= b.r0 && r <= b.r1 && b.c0 <= g.FixedCols() && b.c1 == g.Cols() - 1;
}

bool GridAccessible::isColumnSelected(int column) const {
  const ui::Grid& g = grid();
  const Block b = SelectionOf(g);
  return column >= b.c0 && column <= b.c1 && b.r0 <= g.FixedRows() && b.r1 == g.Rows() - 1;
}

QList<int> GridAccessible::selectedRows() const {
  QList<int> out;
  const int headings = grid().HeadingRows();
  const Block b = SelectionOf(grid());
  // Starting below the headings keeps heading rows from yielding negative table rows.
  for (int r = std::max(b.r0, headings); r <= b.r1; ++r)
    if (isRowSelected(r - headings)) out.append(r - headings);
  return out;
}

QList<int> GridAccessible::selectedColumns() const {
  QList<int> out;
  const Block b = SelectionOf(grid());
  // Every column of the block spans the same rows, so the first one answers for all.
  if (isColumnSelected(b.c0))
    for (int c = b.c0; c <= b.c1; ++c) out.append(c);
  return out;
}

int GridAccessible::selectedRowCount() const { return static_cast<int>(selectedRows().size()); }
int GridAccessible::selectedColumnCount() const { return static_cast<int>(selectedColumns().size()); }

bool GridAccessible::selectRow(int row) {
  ui::Grid& g = grid();
  const int r = row + g.HeadingRows();
  // Frozen rows are refused, and so is a grid whose columns are all frozen, since no cell is left
  // to select.
  if (row < 0 || r < g.FixedRows() || r >= g.Rows() || g.Cols() <= g.FixedCols()) return false;
  g.Select(r, g.FixedCols(), r, g.Cols() - 1);
  return true;
}

bool GridAccessible::selectColumn(int column) {
  ui::Grid& g = grid();
  if (column < g.FixedCols() || column >= g.Cols() || g.Rows() <= g.FixedRows()) return false;
  g.Select(g.FixedRows(), column, g.Rows() - 1, column);
  return true;
}

// A column is described by its header cells, a row by its header cell.
QString GridAccessible::columnDescription(int column) const {
  const ui::Grid& g = grid();
  if (column < 0 || column >= g.Cols()) return QString();
  QStringList texts;
  for (int r : HeadingsOver(g, column)) texts << QString::fromStdString(g.TextMatrix(r, column));
  return texts.join(QLatin1Char(' '));
}

QString GridAccessible::rowDescription(int row) const {
  const ui::Grid& g = grid();
  // A negative RowHeadingCol() is taken as no heading column and gives an empty description.
  const int r = row + g.HeadingRows(), col = g.RowHeadingCol();
  if (row < 0 || r >= g.Rows() || col < 0) return QString();
  return QString::fromStdString(g.TextMatrix(r, col));
}

void GridAccessible::modelChange(QAccessibleTableModelChangeEvent*) {
  // Cells outside the new shape are gone; the others read the grid afresh.
  const ui::Grid& g = grid();
  for (auto it = cells_.begin(); it != cells_.end();) {
    const int row = static_cast<int>(it->first >> 32), col = static_cast<int>(it->first & 0xFFFFFFFF);
    if (row >= g.Rows() || col >= g.Cols()) {
      // The interface goes first, while its id is still in the entry; erase() then returns the
      // next valid iterator.
      QAccessible::deleteAccessibleInterface(it->second);
      it = cells_.erase(it);
    } else {
      ++it;
    }
  }
}

// --- one cell

bool GridCellAccessible::isValid() const {
  // A client may hold a cell after the widget is destroyed, when the QPointer is null, or after
  // the grid has shrunk past it.
  return widget_ && row_ < widget_->grid().Rows() && col_ < widget_->grid().Cols();
}

QWindow* GridCellAccessible::window() const { return widget_ ? widget_->window()->windowHandle() : nullptr; }

QAccessibleInterface* GridCellAccessible::parent() const {
  return widget_ ? QAccessible::queryAccessibleInterface(widget_.data()) : nullptr;
}

QString GridCellAccessible::cellText() const {
  return isValid() ? QString::fromStdString(widget_->grid().TextMatrix(row_, col_)) : QString();
}

// False for an invalid cell too, so callers that must tell the two apart ask isValid() as well.
bool GridCellAccessible::isHeading() const { return isValid() && row_ < widget_->grid().HeadingRows(); }

int GridCellAccessible::rowIndex() const {
  if (!isValid() || isHeading()) return -1;
  return row_ - widget_->grid().HeadingRows();
}

QString GridCellAccessible::text(QAccessible::Text t) const {
  if (t != QAccessible::Name && t != QAccessible::Value) return QString();
  return cellText();
}

QString GridCellAccessible::text(int startOffset, int endOffset) const {
  // endOffset is exclusive: 2 and 5 on "abcdef" give "cde".
  return cellText().mid(startOffset, endOffset - startOffset);
}

QString GridCellAccessible::attributes(int, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = characterCount();
  return QString();
}

QRect GridCellAccessible::rect() const {
  if (!isValid()) return QRect();
  const QRect r = widget_->CellPixelRect(row_, col_);
  return QRect(widget_->viewport()->mapToGlobal(r.topLeft()), r.size());
}

// The cells that head the rows stay plain cells: they are edited as any
// other, and the AT-SPI bridge places a row header by its index as in a table
// whose row headers lie outside its cells.
QAccessible::Role GridCellAccessible::role() const {
  return isHeading() ? QAccessible::ColumnHeader : QAccessible::Cell;
}

QAccessible::State GridCellAccessible::state() const {
  QAccessible::State s;
  if (!isValid()) {
    s.invalid = true;
    return s;
  }
  const ui::Grid& g = widget_->grid();
  s.selectable = true;
  s.focusable = true;
  s.selected = isSelected();
  s.focused = widget_->hasFocus() && g.Row() == row_ && g.Col() == col_;
  const QRect r = widget_->CellPixelRect(row_, col_);
  s.invisible = r.isEmpty() || !(g.RowIsVisible(row_) && g.ColIsVisible(col_));
  s.offscreen = s.invisible;
  return s;
}

void* GridCellAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TableCellInterface) return static_cast<QAccessibleTableCellInterface*>(this);
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return nullptr;
}

bool GridCellAccessible::isSelected() const {
  if (!isValid()) return false;
  const Block b = SelectionOf(widget_->grid());
  return row_ >= b.r0 && row_ <= b.r1 && col_ >= b.c0 && col_ <= b.c1;
}

QList<QAccessibleInterface*> GridCellAccessible::columnHeaderCells() const {
  QList<QAccessibleInterface*> out;
  QAccessibleInterface* table = parent();
  // parent() is null once the widget is gone, so this test also guards widget_->grid() below.
  if (!table || isHeading()) return out;
  const ui::Grid& g = widget_->grid();
  // child() takes grid rows and so reaches the headings, which cellAt() cannot.
  for (int r : HeadingsOver(g, col_)) out.append(table->child(r * g.Cols() + col_));
  return out;
}

QList<QAccessibleInterface*> GridCellAccessible::rowHeaderCells() const {
  QList<QAccessibleInterface*> out;
  QAccessibleInterface* table = parent();
  const int col = isValid() ? widget_->grid().RowHeadingCol() : -1;
  // A cell in the heading column is not its own header.
  if (!table || isHeading() || col < 0 || col == col_) return out;
  if (QAccessibleInterface* cell = table->tableInterface()->cellAt(rowIndex(), col)) out.append(cell);
  return out;
}

}  // namespace krv::qt
