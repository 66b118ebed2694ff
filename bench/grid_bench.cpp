// Painting one screen of the sheet grid (about 40 rows x 25 columns of a
// 602 x 330 grid) into an image, offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <memory>
#include <string>

#include "floors.h"
#include "full_class.h"
#include "qt/grid_widget.h"
#include "qt_application.h"

namespace {

void FillSheet(ui::Grid& g) {
  g.SetRedraw(false);
  g.SetRows(602);
  g.SetCols(330);
  g.SetFixedRows(2);
  g.SetFixedCols(5);
  for (int r = 2; r < g.Rows(); ++r) {
    g.SetTextMatrix(r, 0, std::to_string(r - 1));
    g.SetTextMatrix(r, 1, std::to_string(1 + r / 40));
    g.SetTextMatrix(r, 2, std::to_string(r % 2));
    g.SetTextMatrix(r, 3, std::to_string(r % 40 + 1));
    g.SetTextMatrix(r, 4, "生徒　" + std::to_string(r));
    for (int c = 5; c < g.Cols(); ++c) g.SetTextMatrix(r, c, std::to_string((r * 7 + c) % 100) + ".5");
  }
  for (int c = 5; c < g.Cols(); ++c) {
    g.SetTextMatrix(0, c, "1");
    g.SetTextMatrix(1, c, "項目" + std::to_string(c));
    g.SetColAlignment(c, c % 3 == 0 ? ui::kAlignGeneral : ui::kAlignRight);
  }
  g.SetColWidth(4, 1600);
  // A few columns in other fonts and colours, as a formatted sheet has.
  for (int c = 8; c < g.Cols(); c += 6) {
    ui::CellStyle s;
    s.font = ui::Font{"ＭＳ ゴシック", 11.0f, c % 12 == 2, false, false};
    s.fore = 0x00800000;
    s.back = 0x00E0FFFF;
    g.SetRangeStyle(2, c, g.Rows() - 1, c, s);
  }
  g.SetRedraw(true);
}

void PaintScreen(benchmark::State& state, int topRow, int leftCol, bool block) {
  krv::bench::Application();
  ui::Grid grid;
  FillSheet(grid);
  krv::qt::GridWidget widget(grid);
  // 25 columns of 960 twips and 40 rows of 240 twips at the screen's dpi.
  widget.resize(widget.ToPixelsX(26 * 960), widget.ToPixelsY(41 * 240));
  widget.show();
  QApplication::processEvents();
  grid.SetTopRow(topRow);
  grid.SetLeftCol(leftCol);
  if (block) grid.Select(topRow + 3, leftCol + 2, topRow + 20, leftCol + 10);
  QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    widget.render(&image);
    benchmark::DoNotOptimize(image.constBits());
  }
  state.counters["rows"] = static_cast<double>(widget.VisibleRows().size());
  state.counters["cols"] = static_cast<double>(widget.VisibleColumns().size());
}

void BM_GridPaintScreen(benchmark::State& state) { PaintScreen(state, 2, 5, false); }
void BM_GridPaintScrolledWithSelection(benchmark::State& state) { PaintScreen(state, 300, 150, true); }

// The table's rows (argument: the students): one screen of the sheet of a
// full class, every view shown, from its top left corner: its cells as every
// repaint of the grid draws them (the cells' tiles kept from the paint
// before), the same cells painted first (a widget that has laid out no text
// yet), then the whole control with its frame and scroll bars (what a scroll
// draws).
enum class Paint { Cells, FirstCells, Whole };

void PaintRow(benchmark::State& state, Paint what) {
  krv::bench::Application();
  krv::bench::FullClass sheet({.students = static_cast<int>(state.range(0))});
  ui::Grid& grid = sheet.app->frmMain.Grid1;
  const auto makeWidget = [&grid] {
    auto widget = std::make_unique<krv::qt::GridWidget>(grid);
    widget->resize(widget->ToPixelsX(26 * 960), widget->ToPixelsY(41 * 240));
    return widget;
  };
  std::unique_ptr<krv::qt::GridWidget> widget = makeWidget();
  widget->show();
  QApplication::processEvents();
  QWidget* painted = what == Paint::Whole ? static_cast<QWidget*>(widget.get()) : widget->viewport();
  QImage image(painted->size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    if (what == Paint::FirstCells) {
      // A widget never shown: nothing of it painted before.
      state.PauseTiming();
      auto fresh = makeWidget();
      state.ResumeTiming();
      fresh->viewport()->render(&image);
      benchmark::DoNotOptimize(image.constBits());
      state.PauseTiming();
      fresh.reset();
      state.ResumeTiming();
      continue;
    }
    painted->render(&image);
    benchmark::DoNotOptimize(image.constBits());
  }
  switch (what) {
    case Paint::Cells:
      krv::bench::SetFloor(state, krv::bench::PaintFloorMs(*widget));
      state.SetLabel("paint one screen of the grid");
      break;
    case Paint::FirstCells:
      krv::bench::SetFloor(state, krv::bench::ColdPaintFloorMs(*widget));
      state.SetLabel("paint one screen of the grid, first paint");
      break;
    case Paint::Whole:
      krv::bench::SetFloor(state, krv::bench::PaintFloorMs(*widget) + krv::bench::ScrollBarsFloorMs(*widget));
      state.SetLabel("paint one screen with frame and scroll bars");
      break;
  }
}
void BM_Table_PaintScreen(benchmark::State& state) { PaintRow(state, Paint::Cells); }
void BM_Table_PaintScreenFirst(benchmark::State& state) { PaintRow(state, Paint::FirstCells); }
void BM_Table_PaintScreenWhole(benchmark::State& state) { PaintRow(state, Paint::Whole); }
BENCHMARK(BM_Table_PaintScreen)->Apply(krv::bench::ClassSizes);
BENCHMARK(BM_Table_PaintScreenFirst)->Apply(krv::bench::ClassSizes);
BENCHMARK(BM_Table_PaintScreenWhole)->Apply(krv::bench::ClassSizes);

}  // namespace

BENCHMARK(BM_GridPaintScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridPaintScrolledWithSelection)->Unit(benchmark::kMillisecond);
