/*
 * Checks the grid widget as a view and controller over a ui::Grid model, along with the key, font,
 * colour and number helpers around it. Synthetic Qt events go straight to the widget or its
 * viewport; the widget changes the model and calls the model's event hooks, and the tests then
 * read the model, the hooks' records or the painted pixels. Model coordinates are twips and grid
 * rows count the frozen ones, while the widget's rectangles are pixels and the accessible table's
 * rows leave the headings out. Several tests therefore convert between these systems before they
 * compare.
 */
#include "qt/grid_widget.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFontDatabase>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <array>
#include <limits>
#include <memory>

#include "qt/font_names.h"
#include "qt/fonts.h"
#include "qt/keys.h"

namespace krv::qt {
namespace {

// Logs the hooks the widget calls, in order of arrival, so a test can compare whole sequences.
struct Recorder : ui::GridEvents {
  std::vector<std::pair<int, int>> downs, ups;
  std::vector<std::string> typed;
  std::vector<std::array<int, 4>> mouseDowns;
  // No key has the code -1, so nothing is swallowed until a test sets this.
  int swallow = -1;
  int focusIns = 0, focusOuts = 0;
  void KeyDown(int& key, int shift) override {
    downs.push_back({key, shift});
    // The key is passed by reference, and setting it to 0 tells the widget to do nothing more with
    // it. It is logged first, so a swallowed key still shows in downs.
    if (key == swallow) key = 0;
  }
  void KeyUp(int& key, int shift) override { ups.push_back({key, shift}); }
  void KeyPress(std::string& text) override { typed.push_back(text); }
  std::vector<std::pair<std::string, std::string>> composed;
  void Composition(const std::string& committed, const std::string& preedit) override {
    composed.push_back({committed, preedit});
  }
  void MouseDown(int button, int shift, int32_t x, int32_t y) override { mouseDowns.push_back({button, shift, x, y}); }
  void GotFocus() override { ++focusIns; }
  void LostFocus() override { ++focusOuts; }
};

// A sheet-like grid: 30 rows and 12 columns, two frozen header rows and the
// frozen row-number column, in a window with a line edit to Tab to.
class GridWidgetTest : public ::testing::Test {
 protected:
  // The hooks are attached before the widget gets the focus, so this first focus counts as one in
  // focusIns. The selection starts at row 2, column 1, the first cell that is not frozen.
  void SetUp() override {
    grid.SetRows(30);
    grid.SetCols(12);
    grid.SetFixedRows(2);
    grid.SetFixedCols(1);
    grid.Select(2, 1, 2, 1);
    grid.events = &events;
    window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window.get());
    other = new QLineEdit(window.get());
    widget = new GridWidget(grid, window.get());
    layout->addWidget(other);
    layout->addWidget(widget);
    // The window is too small for all 30 rows, so moving to the last one has to scroll.
    window->resize(480, 320);
    window->show();
    window->activateWindow();
    widget->setFocus();
    // Lets the layout and the activation take effect before a test measures cells or checks the
    // focus.
    QApplication::processEvents();
  }

  // Sends the press and the release directly and synchronously. The release follows even when
  // KeyDown swallowed the press.
  void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, k, mods, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, k, mods, text);
    QApplication::sendEvent(widget, &release);
  }

  // Goes to the viewport, which is where a scroll area receives its mouse events. "held" is the
  // state after the event: it includes the button on a press and no longer on its release, and a
  // move has no button of its own.
  void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
             Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QMouseEvent e(type, QPointF(at), QPointF(widget->viewport()->mapToGlobal(at)), button, held, mods);
    QApplication::sendEvent(widget->viewport(), &e);
  }

  // The cell must be scrolled into view, since the click lands on the centre of its rectangle on
  // screen.
  void click(int row, int col) {
    const QPoint at = widget->CellPixelRect(row, col).center();
    mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
  }

  // Row and Col are the anchor, where the cursor is; RowSel and ColSel are the opposite corner of
  // the selection.
  void expectSelection(int row, int col, int rowSel, int colSel) {
    EXPECT_EQ(grid.Row(), row);
    EXPECT_EQ(grid.Col(), col);
    EXPECT_EQ(grid.RowSel(), rowSel);
    EXPECT_EQ(grid.ColSel(), colSel);
  }

  // Grid and recorder are declared before the window and so destroyed after it: the widget, which
  // the window owns, never outlives the model it refers to.
  ui::Grid grid;
  Recorder events;
  std::unique_ptr<QWidget> window;
  QLineEdit* other = nullptr;
  GridWidget* widget = nullptr;
};

TEST_F(GridWidgetTest, FrozenCellsStayInPlaceWhileTheRestScrolls) {
  grid.BackColor = 0xFFFFFF;
  grid.BackColorFixed = 0x0000FF;  // red
  ui::CellStyle green;
  green.font = grid.GridFont();
  green.back = 0x00FF00;
  grid.SetStyle(10, 5, green);
  grid.SetTopRow(10);
  grid.SetLeftCol(5);

  // The scrolled part starts right after the frozen column and rows.
  const int fixedW = widget->ToPixelsX(grid.ColWidth(0));
  // The two heights are added in twips and converted once, so that rounding each row separately
  // cannot shift the edge by a pixel.
  const int fixedH = widget->ToPixelsY(grid.RowHeight(0) + grid.RowHeight(1));
  EXPECT_EQ(widget->CellPixelRect(10, 5).topLeft(), QPoint(fixedW, fixedH));
  const auto rows = widget->VisibleRows();
  const auto cols = widget->VisibleColumns();
  // The frozen rows come first in the list and the scrolled part follows, so the index jumps from
  // 1 to 10 and rows 2 to 9 are absent.
  ASSERT_GE(rows.size(), 3u);
  ASSERT_GE(cols.size(), 2u);
  EXPECT_EQ(rows[0].index, 0);
  EXPECT_EQ(rows[1].index, 1);
  EXPECT_EQ(rows[2].index, 10);
  EXPECT_EQ(cols[0].index, 0);
  EXPECT_EQ(cols[1].index, 5);
  // The scroll bar counts in grid rows, frozen ones included: its value is the top row itself, not
  // a distance from the first scrollable row.
  EXPECT_EQ(widget->verticalScrollBar()->value(), 10);

  const QImage image = widget->viewport()->grab().toImage();
  EXPECT_EQ(image.pixelColor(widget->CellPixelRect(0, 0).center()), QColor(255, 0, 0));
  EXPECT_EQ(image.pixelColor(widget->CellPixelRect(1, 5).center()), QColor(255, 0, 0));   // frozen row
  EXPECT_EQ(image.pixelColor(widget->CellPixelRect(10, 0).center()), QColor(255, 0, 0));  // frozen column
  EXPECT_EQ(image.pixelColor(widget->CellPixelRect(10, 5).center()), QColor(0, 255, 0));
  EXPECT_EQ(image.pixelColor(widget->CellPixelRect(11, 6).center()), QColor(255, 255, 255));

  // The scroll bar and the wheel drive the model.
  widget->verticalScrollBar()->setValue(12);
  // Moving the bar must change the model, not just the picture.
  EXPECT_EQ(grid.TopRow(), 12);
  EXPECT_EQ(widget->CellPixelRect(12, 5).top(), fixedH);
  const QPoint at = widget->viewport()->rect().center();
  // An angle of -120 is one notch of the wheel towards the user.
  QWheelEvent wheel(QPointF(at), QPointF(widget->viewport()->mapToGlobal(at)), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(widget->viewport(), &wheel);
  // One notch moves as many rows as the desktop's setting says; with a setting of 3, row 12
  // becomes 15.
  EXPECT_EQ(grid.TopRow(), 12 + QApplication::wheelScrollLines());
  EXPECT_EQ(grid.LeftCol(), 5);
}

// Cells are drawn once and copied where the painter writes into an image of
// the screen's formats; painting them in place (into any other format) must
// give the very same pixels, in every look a cell takes.
TEST_F(GridWidgetTest, CopiedCellsLookAsCellsDrawnInPlace) {
  // Fills every cell with a short number that differs from its neighbours: row 3, column 2 gives
  // 23 % 23 and so "0.5".
  for (int r = 0; r < grid.Rows(); ++r)
    for (int c = 0; c < grid.Cols(); ++c) grid.SetTextMatrix(r, c, std::to_string((r * 7 + c) % 23) + ".5");
  grid.SetTextMatrix(3, 2, "とても長い文字列がセルからはみ出す");
  grid.SetTextMatrix(4, 2, "-12");
  grid.SetTextMatrix(5, 3, "生徒　一郎");
  // Columns 1 to 9 take alignments 1 to 9 and column 10 takes 0, so all ten values are painted.
  for (int c = 1; c < grid.Cols(); ++c) grid.SetColAlignment(c, static_cast<int16_t>(c % 10));
  grid.SetRowHeight(6, 700);
  // 60 twips are 4 pixels at 96 dpi, less than the height of the text, so this row has to clip it;
  // the row before is much taller than its text.
  grid.SetRowHeight(7, 60);
  ui::CellStyle look;
  look.font = ui::Font{"ＭＳ ゴシック", 14.0f, true, false, false};
  look.fore = 0x00800000;
  look.back = 0x00E0FFFF;
  grid.SetRangeStyle(2, 4, 12, 5, look);
  // The selection overlaps the styled cells, so highlighted and styled looks meet in the same
  // picture.
  grid.Select(3, 3, 8, 6);
  QApplication::processEvents();
  // The result is converted to one common format because QImage finds images of different formats
  // unequal even when their pixels agree.
  const auto paint = [&](QImage::Format format) {
    QImage image(widget->viewport()->size(), format);
    widget->viewport()->render(&image);
    return image.convertToFormat(QImage::Format_RGB32);
  };
  const QImage copied = paint(QImage::Format_RGB32);
  EXPECT_EQ(paint(QImage::Format_RGB32), copied);  // copied again
  EXPECT_EQ(paint(QImage::Format_ARGB32_Premultiplied), copied);
  EXPECT_EQ(paint(QImage::Format_ARGB32), copied);  // drawn in place
}

TEST_F(GridWidgetTest, HiddenColumnIsNotPaintedAndSkippedByArrows) {
  // A width of 0 hides the column. It keeps its index, so the arrows must step from 2 to 4 and
  // back.
  grid.SetColWidth(3, 0);
  for (const GridSpan& s : widget->VisibleColumns()) EXPECT_NE(s.index, 3);
  grid.Select(2, 2, 2, 2);
  key(Qt::Key_Right);
  EXPECT_EQ(grid.Col(), 4);
  key(Qt::Key_Left);
  EXPECT_EQ(grid.Col(), 2);
}

TEST_F(GridWidgetTest, KeyboardNavigationMovesAndExtendsTheSelection) {
  ASSERT_TRUE(widget->hasFocus());
  struct Step {
    int key;
    Qt::KeyboardModifiers mods;
    int row, col, rowSel, colSel;
  };
  // Each step starts from where the one before ended, so the order matters. Shift moves the far
  // corner alone: from (3,2), Shift+Right and Shift+Down leave the anchor and take the corner to
  // (4,3). The last cell is (29,11), and Home goes to column 1, the first that is not frozen.
  const Step steps[] = {
      {Qt::Key_Right, Qt::NoModifier, 2, 2, 2, 2},      {Qt::Key_Down, Qt::NoModifier, 3, 2, 3, 2},
      {Qt::Key_Right, Qt::ShiftModifier, 3, 2, 3, 3},   {Qt::Key_Down, Qt::ShiftModifier, 3, 2, 4, 3},
      {Qt::Key_Left, Qt::NoModifier, 3, 1, 3, 1},  // collapses, moves from the anchor
      {Qt::Key_Left, Qt::NoModifier, 3, 1, 3, 1},  // the frozen column is not entered
      {Qt::Key_Up, Qt::NoModifier, 2, 1, 2, 1},         {Qt::Key_Up, Qt::NoModifier, 2, 1, 2, 1},
      {Qt::Key_Tab, Qt::NoModifier, 2, 2, 2, 2},        {Qt::Key_Tab, Qt::NoModifier, 2, 3, 2, 3},
      {Qt::Key_Backtab, Qt::ShiftModifier, 2, 2, 2, 2}, {Qt::Key_End, Qt::ControlModifier, 29, 11, 29, 11},
      {Qt::Key_Home, Qt::NoModifier, 29, 1, 29, 1},     {Qt::Key_Home, Qt::ControlModifier, 2, 1, 2, 1},
      {Qt::Key_End, Qt::ShiftModifier, 2, 1, 2, 11},
  };
  for (const Step& s : steps) {
    key(s.key, s.mods);
    SCOPED_TRACE(s.key);
    expectSelection(s.row, s.col, s.rowSel, s.colSel);
  }
  // Tab stayed in the grid.
  EXPECT_TRUE(widget->hasFocus());
  EXPECT_EQ(QApplication::focusWidget(), widget);
  // The one focus-in is from SetUp; had Tab left the grid and come back, there would be more.
  EXPECT_EQ(events.focusIns, 1);
  EXPECT_EQ(events.focusOuts, 0);
  other->setFocus();
  widget->setFocus();
  EXPECT_EQ(events.focusOuts, 1);
  EXPECT_EQ(events.focusIns, 2);

  // Moving far keeps the cell in sight.
  key(Qt::Key_End, Qt::ControlModifier);
  EXPECT_GT(grid.TopRow(), 2);
  EXPECT_TRUE(grid.RowIsVisible(29));
  // Read before the key is pressed, because Page Up moves the cursor by the number of scrolled
  // rows that are visible now.
  const int page = grid.VisibleScrollRows();
  key(Qt::Key_PageUp);
  EXPECT_EQ(grid.Row(), 29 - page);
}

TEST(KeysTest, VirtualKeyCodesAndShiftMask) {
  struct Case {
    int key;
    Qt::KeyboardModifiers mods;
    int vk, mask;
  };
  const Qt::KeyboardModifiers kp = Qt::KeypadModifier;
  // The codes are Windows virtual-key codes; the mask adds 1 for Shift, 2 for Ctrl and 4 for Alt,
  // so Shift+Ctrl is 3. The keypad flag separates equal Qt keys: 0 is 48 on the main keys and 96
  // on the pad. Backtab is still Tab with Shift, and "!" gives 49, the code of the 1 key it is
  // typed with.
  const Case cases[] = {
      {Qt::Key_Return, {}, 13, 0},
      {Qt::Key_Enter, kp, 13, 0},
      {Qt::Key_Tab, {}, 9, 0},
      {Qt::Key_Backtab, Qt::ShiftModifier, 9, 1},
      {Qt::Key_Escape, {}, 27, 0},
      {Qt::Key_Left, {}, 37, 0},
      {Qt::Key_Up, {}, 38, 0},
      {Qt::Key_Right, Qt::ShiftModifier, 39, 1},
      {Qt::Key_Down, Qt::ControlModifier, 40, 2},
      {Qt::Key_PageUp, {}, 33, 0},
      {Qt::Key_PageDown, {}, 34, 0},
      {Qt::Key_End, {}, 35, 0},
      {Qt::Key_Home, {}, 36, 0},
      {Qt::Key_Insert, {}, 45, 0},
      {Qt::Key_Delete, {}, 46, 0},
      {Qt::Key_Home, kp, 36, 0},
      {Qt::Key_F1, {}, 112, 0},
      {Qt::Key_F2, {}, 113, 0},
      {Qt::Key_F12, {}, 123, 0},
      {Qt::Key_A, {}, 65, 0},
      {Qt::Key_Z, Qt::ShiftModifier | Qt::ControlModifier, 90, 3},
      {Qt::Key_X, Qt::AltModifier, 88, 4},
      {Qt::Key_0, {}, 48, 0},
      {Qt::Key_9, {}, 57, 0},
      {Qt::Key_0, kp, 96, 0},
      {Qt::Key_9, kp, 105, 0},
      {Qt::Key_Asterisk, kp, 106, 0},
      {Qt::Key_Plus, kp, 107, 0},
      {Qt::Key_Minus, kp, 109, 0},
      {Qt::Key_Period, kp, 110, 0},
      {Qt::Key_Slash, kp, 111, 0},
      {Qt::Key_Minus, {}, 189, 0},
      {Qt::Key_Plus, Qt::ShiftModifier, 187, 1},
      {Qt::Key_Space, {}, 32, 0},
      {Qt::Key_Backspace, {}, 8, 0},
      {Qt::Key_Exclam, Qt::ShiftModifier, 49, 1},
  };
  for (const Case& c : cases) {
    QKeyEvent e(QEvent::KeyPress, c.key, c.mods);
    SCOPED_TRACE(c.key);
    EXPECT_EQ(ToVirtualKey(e), c.vk);
    EXPECT_EQ(ShiftMask(e.modifiers()), c.mask);
  }
}

TEST_F(GridWidgetTest, KeyDownHookComesFirstAndCanSwallowTheKey) {
  // 40 is the Down key.
  events.swallow = 40;
  key(Qt::Key_Down);
  EXPECT_EQ(grid.Row(), 2);  // swallowed: no move
  ASSERT_EQ(events.downs.size(), 1u);
  EXPECT_EQ(events.downs[0], std::make_pair(40, 0));
  EXPECT_TRUE(events.typed.empty());

  events.downs.clear();
  // The swallowed key's release was recorded too, so both lists start afresh here.
  events.ups.clear();
  key(Qt::Key_A, Qt::ShiftModifier, "A");
  key(Qt::Key_5, Qt::KeypadModifier, "5");
  key(Qt::Key_C, Qt::ControlModifier, "\x03");
  // The keypad's 5 arrives as 96 + 5 = 101, and Ctrl+C as 67 with mask 2.
  EXPECT_EQ(events.downs, (std::vector<std::pair<int, int>>{{65, 1}, {101, 0}, {67, 2}}));
  EXPECT_EQ(events.ups, events.downs);
  // Ctrl+C carries the control character 3 as its text, which must not reach KeyPress, where it
  // would count as typed.
  EXPECT_EQ(events.typed, (std::vector<std::string>{"A", "5"}));  // Ctrl+C types nothing
}

TEST_F(GridWidgetTest, ClickInFrozenColumnSelectsWholeRowsAndInFrozenRowWholeColumns) {
  const QPoint rowHeader = widget->CellPixelRect(5, 0).center();
  mouse(QEvent::MouseButtonPress, rowHeader, Qt::LeftButton, Qt::LeftButton);
  // The selection runs from the first unfrozen column to the last. MouseRow and MouseCol still
  // name the header cell that was hit, so a handler can tell a header click from a click on a
  // cell.
  expectSelection(5, 1, 5, 11);
  EXPECT_EQ(grid.MouseRow(), 5);
  EXPECT_EQ(grid.MouseCol(), 0);
  ASSERT_EQ(events.mouseDowns.size(), 1u);
  EXPECT_EQ(events.mouseDowns[0][0], 1);
  // The hook receives the position in twips, so the pixel position is converted before comparing.
  EXPECT_EQ(events.mouseDowns[0][2], widget->ToTwipsX(rowHeader.x()));
  EXPECT_EQ(events.mouseDowns[0][3], widget->ToTwipsY(rowHeader.y()));
  mouse(QEvent::MouseMove, widget->CellPixelRect(7, 0).center(), Qt::NoButton, Qt::LeftButton);
  mouse(QEvent::MouseButtonRelease, widget->CellPixelRect(7, 0).center(), Qt::LeftButton, Qt::NoButton);
  // Dragging down the row headers keeps row 5 as the anchor and extends by whole rows to row 7.
  expectSelection(5, 1, 7, 11);

  click(0, 4);
  // A click in a frozen row selects from row 2, below the frozen rows, to row 29.
  expectSelection(2, 4, 29, 4);

  click(6, 3);
  expectSelection(6, 3, 6, 3);
  // Dragging over cells extends from the clicked cell.
  mouse(QEvent::MouseButtonPress, widget->CellPixelRect(6, 3).center(), Qt::LeftButton, Qt::LeftButton);
  mouse(QEvent::MouseMove, widget->CellPixelRect(8, 5).center(), Qt::NoButton, Qt::LeftButton);
  expectSelection(6, 3, 8, 5);
  mouse(QEvent::MouseButtonRelease, widget->CellPixelRect(8, 5).center(), Qt::LeftButton, Qt::NoButton);

  // The right button leaves the selection alone.
  mouse(QEvent::MouseButtonPress, widget->CellPixelRect(3, 2).center(), Qt::RightButton, Qt::RightButton);
  expectSelection(6, 3, 8, 5);
  EXPECT_EQ(events.mouseDowns.back()[0], 2);
}

// The sheet's shape: a weights row and a names row over the students, the
// name in column 4 heading each row.
TEST_F(GridWidgetTest, ReportsItsCellsAsAnAccessibleTable) {
  // Two rows of headings, and column 4 as the one that heads each row. Both are independent of the
  // frozen rows and columns, as the end of this test shows.
  grid.SetHeadings(2, 4);
  const char* heading[2][3] = {{"重み", "3", ""}, {"氏名", "国語", "メモ"}};
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c) grid.SetTextMatrix(r, 4 + c, heading[r][c]);
  grid.SetTextMatrix(2, 0, "1");
  grid.SetTextMatrix(2, 4, "山田");
  grid.SetTextMatrix(2, 5, "72.5");
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
  ASSERT_NE(iface, nullptr);
  EXPECT_EQ(iface->role(), QAccessible::Table);
  QAccessibleTableInterface* table = iface->tableInterface();
  ASSERT_NE(table, nullptr);
  // 30 grid rows less 2 heading rows leave 28. Table row r is therefore grid row r + 2, while
  // columns keep their numbers.
  EXPECT_EQ(table->rowCount(), 28) << "the heading rows are no rows of the table";
  EXPECT_EQ(table->columnCount(), 12);
  // Valid rows are 0 to 27, so 28 is the first past the end.
  EXPECT_EQ(table->cellAt(28, 0), nullptr);
  EXPECT_EQ(table->cellAt(-1, 0), nullptr);

  // The first student is row 0, headed by its name; its columns by their
  // headings with a text, the nearest first.
  QAccessibleInterface* mark = table->cellAt(0, 5);
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->text(QAccessible::Name), QStringLiteral("72.5"));
  EXPECT_EQ(mark->role(), QAccessible::Cell);
  QAccessibleTableCellInterface* cell = mark->tableCellInterface();
  EXPECT_EQ(cell->rowIndex(), 0);
  EXPECT_EQ(cell->columnIndex(), 5);
  auto names = [](const QList<QAccessibleInterface*>& cells) {
    QStringList out;
    for (QAccessibleInterface* c : cells) out << c->text(QAccessible::Name);
    return out;
  };
  // The names row lies directly above the students and so comes before the weights row.
  EXPECT_EQ(names(cell->columnHeaderCells()), (QStringList{QString::fromUtf8("国語"), "3"}));
  // Column 6 has an empty weight, which is left out of its headings.
  EXPECT_EQ(names(table->cellAt(0, 6)->tableCellInterface()->columnHeaderCells()),
            QStringList{QString::fromUtf8("メモ")});
  EXPECT_EQ(names(cell->rowHeaderCells()), QStringList{QString::fromUtf8("山田")});
  EXPECT_EQ(table->rowDescription(0), QString::fromUtf8("山田"));
  EXPECT_EQ(table->columnDescription(5), QString::fromUtf8("国語 3"));
  QAccessibleInterface* name = table->cellAt(0, 4);
  EXPECT_EQ(name->role(), QAccessible::Cell) << "a name is edited as any cell";
  // The name is in the heading column itself, so it does not list itself as its own header.
  EXPECT_TRUE(name->tableCellInterface()->rowHeaderCells().isEmpty());

  // The heading cells are children of the table too, as column headers.
  QAccessibleInterface* header = cell->columnHeaderCells().first();
  EXPECT_EQ(header->role(), QAccessible::ColumnHeader);
  // A heading lies above table row 0: grid row 1 less the 2 heading rows gives -1.
  EXPECT_EQ(header->tableCellInterface()->rowIndex(), -1);
  // Child indexes count grid cells row by row with the headings included: row 1, column 5 of 12
  // columns is 17, and the mark in grid row 2 is 29. Using table rows here would be two rows off.
  EXPECT_EQ(iface->indexOfChild(header), 1 * 12 + 5);
  EXPECT_EQ(iface->child(2 * 12 + 5), mark);
  EXPECT_EQ(iface->indexOfChild(mark), 2 * 12 + 5);

  // An empty cell has an empty text of its own to be read.
  QAccessibleInterface* empty = table->cellAt(1, 5);
  EXPECT_EQ(empty->text(QAccessible::Name), QString());
  ASSERT_NE(empty->textInterface(), nullptr);
  EXPECT_EQ(empty->textInterface()->characterCount(), 0);
  // The end offset is exclusive, so 0 to 4 covers all four characters.
  EXPECT_EQ(mark->textInterface()->text(0, 4), QStringLiteral("72.5"));

  // Selection and focus in the table's rows.
  grid.Select(3, 2, 4, 3);
  // Grid rows 3 and 4 with columns 2 and 3 make four cells, in table rows 1 and 2. Table row 3 is
  // grid row 5 and so outside, and the focus is at the anchor, table cell (1,2).
  EXPECT_EQ(table->selectedCellCount(), 4);
  EXPECT_TRUE(table->cellAt(2, 3)->tableCellInterface()->isSelected());
  EXPECT_FALSE(table->cellAt(3, 3)->tableCellInterface()->isSelected());
  EXPECT_TRUE(table->cellAt(1, 2)->state().focused);
  EXPECT_TRUE(table->selectRow(0));
  // Selecting table row 0 puts the cursor in grid row 2.
  EXPECT_EQ(grid.Row(), 2);
  EXPECT_EQ(table->selectedRows(), QList<int>{0});

  // The headings stay headings when the rows are not frozen.
  grid.SetFixedRows(0);
  // With no frozen rows the count is still 28, because SetHeadings decides what is a heading.
  EXPECT_EQ(table->rowCount(), 28);
  EXPECT_EQ(header->role(), QAccessible::ColumnHeader);

  // A cell that the grid no longer has is no longer valid.
  QAccessibleInterface* last = table->cellAt(27, 11);
  // Leaves 10 - 2 = 8 table rows. The interface taken just before pointed at grid row 29, and a
  // screen reader may still hold it, so it must report itself invalid.
  grid.SetRows(10);
  EXPECT_EQ(table->rowCount(), 8);
  EXPECT_FALSE(last->isValid());
}

// Unless told otherwise the frozen rows and first frozen column head the table.
TEST_F(GridWidgetTest, TheFrozenPartHeadsAGridWithoutHeadingsOfItsOwn) {
  // Row 1 is the second frozen row. Row 0 has no text in this column, so the description below is
  // this text alone.
  grid.SetTextMatrix(1, 3, "下限");
  grid.SetTextMatrix(4, 0, "5");
  QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(widget)->tableInterface();
  EXPECT_EQ(table->rowCount(), 28);
  // Table row 2 is grid row 4, whose number is in frozen column 0.
  EXPECT_EQ(table->rowDescription(2), QStringLiteral("5"));
  EXPECT_EQ(table->columnDescription(3), QString::fromUtf8("下限"));
  EXPECT_EQ(table->cellAt(2, 3)->tableCellInterface()->rowHeaderCells().first()->text(QAccessible::Name),
            QStringLiteral("5"));
}

TEST_F(GridWidgetTest, InputMethodTextAndContextMenu) {
  using Composed = std::vector<std::pair<std::string, std::string>>;
  // Text still being composed arrives as preedit and finished text as a commit string; the hook
  // gets them as the pair (committed, preedit).
  QInputMethodEvent preedit(QString::fromUtf8("か"), {});
  QApplication::sendEvent(widget, &preedit);
  QInputMethodEvent commit;
  commit.setCommitString(QString::fromUtf8("書"));
  QApplication::sendEvent(widget, &commit);
  EXPECT_EQ(events.composed, (Composed{{"", "か"}, {"書", ""}}));
  EXPECT_TRUE(events.typed.empty()) << "input-method text is no key's character";

  grid.Select(4, 3, 4, 3);
  // The cell rectangle is relative to the viewport but the input-method query answers in widget
  // coordinates, so the viewport's offset is added. A wrong offset would put the candidate window
  // beside the cell.
  const QRect cell = widget->CellPixelRect(4, 3).translated(widget->viewport()->geometry().topLeft());
  EXPECT_EQ(widget->inputMethodQuery(Qt::ImCursorRectangle).toRect(), cell);
  EXPECT_TRUE(widget->inputMethodQuery(Qt::ImEnabled).toBool());

  int menus = 0;
  widget->onContextMenu = [&](QPoint) { ++menus; };
  key(Qt::Key_Menu);
  EXPECT_EQ(menus, 1);
}

TEST(FontsTest, WindowsJapaneseNamesBecomeInstalledJapaneseFonts) {
  auto writesJapanese = [](const QString& family) {
    return QFontDatabase::writingSystems(family).contains(QFontDatabase::Japanese);
  };
  // Checked first so that a missing font package fails with this message rather than as a wrong
  // substitution below.
  ASSERT_FALSE(InstalledFamily("Noto Sans CJK JP").isEmpty()) << "fonts-noto-cjk is not installed (./dev installs it)";
  ASSERT_FALSE(InstalledFamily("Noto Serif CJK JP").isEmpty()) << "fonts-noto-cjk is not installed (./dev installs it)";
  // Gothic names, full-width or Latin, become the sans family; the Mincho names further down
  // become the serif one.
  for (const char* name : {"ＭＳ ゴシック", "MS PGothic", "MS UI Gothic", "メイリオ", "Meiryo"}) {
    const QString family = SubstituteFamily(QString::fromUtf8(name));
    SCOPED_TRACE(name);
    EXPECT_EQ(family, "Noto Sans CJK JP");
    EXPECT_TRUE(writesJapanese(family));
  }
  for (const char* name : {"ＭＳ 明朝", "MS Mincho", "ＭＳ Ｐ明朝", "MS PMincho"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(SubstituteFamily(QString::fromUtf8(name)), "Noto Serif CJK JP");
  }

  ui::Font f{"ＭＳ Ｐゴシック", 10.5f, true, true, true};
  const QFont& q = ToQFont(f);
  // The same address twice means that the second call returned the stored font instead of building
  // another.
  EXPECT_EQ(&q, &ToQFont(f));  // cached
  EXPECT_DOUBLE_EQ(q.pointSizeF(), 10.5);
  EXPECT_TRUE(q.bold());
  EXPECT_TRUE(q.italic());
  EXPECT_TRUE(q.underline());
  f.size = std::numeric_limits<float>::quiet_NaN();  // from a damaged file
  // A comparison with NaN is false, so this fails as well if the bad size is passed on unchanged.
  EXPECT_GT(ToQFont(f).pointSizeF(), 0);
}

TEST(FontsTest, WindowsColours) {
  EXPECT_EQ(ToQColor(0x000000FF), QColor(255, 0, 0));
  // The low byte is red and the third byte is blue, the reverse of the usual web order: 0x123456
  // has red 0x56, green 0x34 and blue 0x12.
  EXPECT_EQ(ToQColor(0x00123456), QColor(0x56, 0x34, 0x12));
  const QPalette pal = QGuiApplication::palette();
  // System colours are looked up in the current palette, so they follow the desktop's theme and no
  // fixed value can be expected.
  EXPECT_EQ(ToQColor(ui::kSysWindow), pal.color(QPalette::Base));
  EXPECT_EQ(ToQColor(ui::kSysWindowText), pal.color(QPalette::Text));
  EXPECT_EQ(ToQColor(ui::kSysButtonFace), pal.color(QPalette::Button));
  EXPECT_EQ(ToQColor(ui::kSysButtonText), pal.color(QPalette::ButtonText));
  EXPECT_EQ(ToQColor(ui::kSysHighlight), pal.color(QPalette::Highlight));
  EXPECT_EQ(ToQColor(ui::kSysHighlightText), pal.color(QPalette::HighlightedText));
}

TEST(GeneralAlignmentTest, NumbersAreTextsThatParseWhole) {
  // Spaces at either end are accepted, as are a sign, a bare leading point, a comma between digits
  // and an exponent.
  for (const char* t : {"5", " 5", "-5", "72.5", ".5", "1,234", "1E+30", "-1.5e-3", "+3 "})
    EXPECT_TRUE(IsNumberText(t)) << t;
  // The whole text must parse: a unit after the digits, a comma at an end, an exponent without
  // digits, an inner space or full-width digits make it plain text.
  for (const char* t : {"", " ", "-", ".", "12点", "1,", ",1", "1e", "abc", "1 2", "１２", "1.2.3"})
    EXPECT_FALSE(IsNumberText(t)) << t;
}

// A selection asked for past the grid's edge lands on the edge; when that is
// where the cursor already was, the cursor did not move.
TEST(GridModelTest, SelectPastTheEdgeIsNoMove) {
  struct Counter : ui::GridEvents {
    int moves = 0;
    void RowColChange() override { ++moves; }
  } counter;
  ui::Grid g;
  g.SetRows(10);
  g.SetCols(5);
  g.Select(9, 4, 9, 4);
  // Attached after the first Select, so that setting up the cursor is not counted as a move.
  g.events = &counter;
  // Row 12 is brought back to 9, the last of 10 rows. The comparison with the old cursor must use
  // this corrected row, or the hook would report a move that did not happen.
  g.Select(12, 4, 12, 4);
  EXPECT_EQ(g.Row(), 9);
  EXPECT_EQ(counter.moves, 0);
}

}  // namespace
}  // namespace krv::qt
