// Printing a full class continuously into a PDF file: 600 students, five
// viewpoints of sixteen items in all three terms, every view shown, A4
// portrait at the printer's high resolution. With KRV_BENCH_PDF set, the
// last document printed is kept under that name (to compare pages).
#include <benchmark/benchmark.h>

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include "full_class.h"
#include "printing/page_layout.h"
#include "qt/print_canvas.h"
#include "qt_application.h"
#include "work_folder.h"

namespace {

void PrintToPdf(benchmark::State& state, int students) {
  krv::bench::Application();
  krv::bench::FullClass sheet({.students = students});
  const QString dir = QString::fromStdString(krv::bench::NewFolder());
  const QByteArray keep = qgetenv("KRV_BENCH_PDF");
  const QString path = keep.isEmpty() ? dir + "/full.pdf" : QString::fromLocal8Bit(keep);
  int pages = 0;
  for (auto _ : state) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(false);
    printer.setOutputFileName(path);
    krv::qt::PrinterCanvas canvas(printer);
    pages = 0;
    const bool done = krv::PrintAll(*sheet.app, canvas, krv::PrintOptions{}, [&pages](int) { ++pages; });
    if (!done) state.SkipWithError("the document was not finished");
  }
  state.counters["pages"] = pages;
}

void BM_PrintFullClassToPdf(benchmark::State& state) { PrintToPdf(state, krv::kMaxStudents); }
BENCHMARK(BM_PrintFullClassToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

// The table's row (argument: the students).
void BM_Table_PrintPdf(benchmark::State& state) {
  PrintToPdf(state, static_cast<int>(state.range(0)));
  state.SetLabel("print every page to PDF | no floor: the PDF writer's own pages");
}
BENCHMARK(BM_Table_PrintPdf)->Apply(krv::bench::ClassSizes)->Iterations(1)->Repetitions(3);

}  // namespace
