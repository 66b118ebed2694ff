// Where the class-by-class job differs from continuous printing: the row fit
// counts one class only, every class begins with a first block (title and
// header rows), and a page shows only that class's students.
#include "printing/page_by_class.h"

#include <algorithm>
#include <cmath>

#include "sheet/app.h"
#include "sheet/sheet.h"

namespace krv {

namespace {
constexpr int kFirstKumi = 1, kLastKumi = 20;
}  // namespace

bool CountKumi(const App& app, KumiCounts& counts) {
  const Sheet& s = app.s;
  std::fill(counts.begin(), counts.end(), 0);
  const int n = s.RosterCount();
  for (int j = 1; j <= n; ++j) {
    const int slot = s.RowIdx[j];
    const int k = slot >= 1 && slot <= kMaxStudents ? s.Student[slot].Kumi : 0;
    if (k < kFirstKumi || k > kLastKumi) return false;
    ++counts[k];
  }
  return true;
}

bool HasKumiPages(const KumiCounts& counts) {
  return std::any_of(counts.begin() + kFirstKumi, counts.begin() + kLastKumi + 1, [](int16_t c) { return c > 0; });
}

int PageLayout::RowEndKumi(int kumi, int startRow, int lastRow) {
  double used = reserved(startRow);
  const double limit = std::nearbyint(frame_.pageHeight);
  bool counted = false;
  for (int i = startRow; i <= lastRow; ++i) {
    if (i < 2) continue;
    const StudentRec* st = StudentOn(i);
    if (!st || st->Kumi != kumi) continue;
    const double h = rowHeight(i);
    if (h <= 0) continue;  // a hidden row takes no room
    // A row too tall for a continuation page goes on one of its own.
    if (used + h >= limit) return !counted && startRow >= 2 ? i : i - 1;
    used = std::nearbyint(used + h);
    counted = true;
  }
  return lastRow;
}

void PageLayout::PageKumi(int kumi, int startRow, int endRow, int startCol, int endCol, int pageNo) {
  beginPage(startRow);
  if (startRow == 0 || opt(kOptHeaderEvery)) {
    drawRow(0, startCol, endCol);
    drawRow(1, startCol, endCol);
  }
  for (int i = std::max(startRow, 2); i <= std::min(endRow, LastRow()); ++i) {
    const StudentRec* st = StudentOn(i);
    if (st && st->Kumi == kumi) drawRow(i, startCol, endCol);
  }
  if (opt(kOptPageNumber)) drawPageNumber(pageNo);
}

bool PrintKumi(App& app, ui::PageCanvas& printer, const PrintOptions& options, const KumiCounts& counts,
               const std::function<void(int pageNo)>& onPage) {
  GridHold hold(app);
  PageLayout layout(app, printer, options, PrinterFrame(printer), PageLayout::Surface::Printer);
  const int lastRow = layout.LastRow();
  PageRun run;
  for (int kumi = kFirstKumi; kumi <= kLastKumi; ++kumi) {
    if (counts[kumi] <= 0) continue;
    int startRow = 0, endRow = 0;
    do {
      endRow = layout.RowEndKumi(kumi, startRow, lastRow);
      PrintColumnStrips(layout, printer, run, onPage, [&](int startCol, int endCol, int pageNo) {
        layout.PageKumi(kumi, startRow, endRow, startCol, endCol, pageNo);
      });
      startRow = endRow + 1;
    } while (endRow < lastRow);
  }
  return !run.started || printer.EndDoc();
}

}  // namespace krv
