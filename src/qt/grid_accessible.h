// The grid widget as an accessible table for screen readers: the grid's
// heading rows are its column headers and the rows below them its rows, each
// headed by the cell the grid names it by; the cells with their texts, the
// current cell and the selection.
#pragma once

#include <QAccessibleWidget>
#include <QPointer>
#include <unordered_map>

namespace ui {
class Grid;
}

namespace krv::qt {

class GridWidget;

// Registers the factory that gives every GridWidget its table interface; once.
void InstallGridAccessibility();
// Tells assistive tools that the selection changed and, when `focusMoved`,
// that the current cell is now (Row, Col).
void NotifyGridSelection(GridWidget* widget, bool focusMoved);
// Tells them that rows or columns changed.
void NotifyGridModelReset(GridWidget* widget);

class GridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit GridAccessible(GridWidget* widget);
  ~GridAccessible() override;

  void* interface_cast(QAccessible::InterfaceType type) override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;

  // QAccessibleTableInterface
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override;
  int selectedCellCount() const override;
  QList<QAccessibleInterface*> selectedCells() const override;
  QString columnDescription(int column) const override;
  QString rowDescription(int row) const override;
  int selectedColumnCount() const override;
  int selectedRowCount() const override;
  int columnCount() const override;
  int rowCount() const override;
  QList<int> selectedColumns() const override;
  QList<int> selectedRows() const override;
  bool isColumnSelected(int column) const override;
  bool isRowSelected(int row) const override;
  bool selectColumn(int column) override;
  bool selectRow(int row) override;
  bool unselectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent* event) override;

 private:
  GridWidget* gridWidget() const;
  ui::Grid& grid() const;
  // The cell at a grid row and column (headings included).
  QAccessibleInterface* gridCell(int row, int col) const;
  // Cell interfaces are made when first asked for and live in Qt's registry.
  mutable std::unordered_map<int64_t, QAccessible::Id> cells_;
};

// One cell, at its grid row and column. A cell of a heading row is a column
// header and reports row index -1; the rows of the table are numbered from
// the first row below the headings. Its text is the cell's, also when empty.
class GridCellAccessible : public QAccessibleInterface,
                           public QAccessibleTableCellInterface,
                           public QAccessibleTextInterface {
 public:
  GridCellAccessible(GridWidget* widget, int row, int col) : widget_(widget), row_(row), col_(col) {}

  bool isValid() const override;
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  // QAccessibleTableCellInterface
  bool isSelected() const override;
  QList<QAccessibleInterface*> columnHeaderCells() const override;
  QList<QAccessibleInterface*> rowHeaderCells() const override;
  int columnIndex() const override { return col_; }
  int rowIndex() const override;
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

  // QAccessibleTextInterface: the cell's text, read only.
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override { return static_cast<int>(cellText().size()); }
  QRect characterRect(int) const override { return QRect(); }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* startOffset, int* endOffset) const override;

  int gridRow() const { return row_; }
  int gridCol() const { return col_; }

 private:
  QString cellText() const;
  bool isHeading() const;
  QPointer<GridWidget> widget_;
  int row_, col_;
};

}  // namespace krv::qt
