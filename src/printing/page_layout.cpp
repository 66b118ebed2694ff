// The page layout engine and the continuous print job.
#include "printing/page_layout.h"

#include <algorithm>
#include <cmath>

#include "printing/cell_text.h"
#include "sheet/app.h"
#include "sheet/sheet.h"
#include "ui/text.h"

namespace krv {

namespace {

// Sums of twips are kept whole, halves going to the even neighbour.
double whole(double twips) { return std::nearbyint(twips); }

// Column ids index arrays by column, so ids from ColMap pass through here first. An id out of
// range counts as width 0 in ColEnd and is skipped by drawRow.
bool validId(int id) { return id >= 0 && id < kColumnIds; }

}  // namespace

std::string PageLabelText(int pageNo) { return "- " + ui::IntText(pageNo) + "  -"; }

// The fraction is dropped, so 25 mm (1417.5 twips) gives 1417. The fits and the drawing start both
// use this value, which keeps them in step.
int MarginTwips(double mm) { return static_cast<int>(std::floor(mm * kTwipsPerMm)); }

PrintOptions OptionsFromPrintSet(const PrintSet& set) {
  PrintOptions o;
  for (int i = 0; i < 4; ++i) {
    const int mm = set.PrintMargin[i];
    o.marginMm[i] = mm >= 0 && mm <= kMaxMarginMm ? mm : kDefaultMarginMm;
  }
  for (int j = 0; j < 6; ++j) o.option[j] = set.PrintOpt[j] != 0;
  return o;
}

PageFrame PrinterFrame(const ui::PageCanvas& printer) {
  return PageFrame{printer.ScaleWidth(), printer.ScaleWidth(), printer.ScaleHeight()};
}

PageLayout::PageLayout(App& app, ui::PageCanvas& canvas, const PrintOptions& options, const PageFrame& frame,
                       Surface surface, float zoom)
    : app_(app), canvas_(canvas), options_(options), frame_(frame), surface_(surface), zoom_(zoom) {}

// Each margin is cut to whole twips before the sum, as in ColEnd and reserved. Margins that
// exactly use up the page leave no room: two of 20 mm take 2268 twips, so the width must be at
// least 2269.
bool HasRoom(const PrintOptions& options, const PageFrame& frame) {
  const auto& m = options.marginMm;
  return whole(frame.fitWidth) - (MarginTwips(m[2]) + MarginTwips(m[3])) > 0 &&
         whole(frame.pageHeight) - (MarginTwips(m[0]) + MarginTwips(m[1])) > 0;
}

int FirstCol(const PrintOptions& options) {
  if (options.option[kOptRowNumber]) return 0;
  if (options.option[kOptKumi]) return 1;
  if (options.option[kOptSeibetu]) return 2;
  return 3;
}

// Rows 0 and 1 are the header rows and students start at row 2, so 30 students end at row 31.
int PageLayout::LastRow() const { return app_.s.RosterCount() + 1; }

// A ColCount of 0 gives -1, and drawRow's column loop then draws nothing.
int PageLayout::LastCol() const { return std::clamp<int>(app_.s.ColCount, 0, kColumnIds) - 1; }

// Row 2 shows roster position 1, whose RowIdx entry is the slot in Student. Header rows and slots
// out of range give nullptr, so callers must test the result.
StudentRec* PageLayout::StudentOn(int row) const {
  if (row < 2 || row > kMaxStudents + 1) return nullptr;
  const int slot = app_.s.RowIdx[row - 1];
  return slot >= 1 && slot <= kMaxStudents ? &app_.s.Student[slot] : nullptr;
}

ui::Font PageLayout::scaled(ui::Font font) const {
  font.size *= zoom_;
  return font;
}

ui::Font PageLayout::titleFont() const {
  const TitleFontRec& t = app_.s.Fonts.TitleFont;
  ui::Font f{t.Name, t.Size, t.Bold != 0, t.Italic != 0, t.Underline != 0};
  // A title font without a face (or a size) of its own takes the sheet
  // font's; a size chosen for a title without a face still counts.
  if (f.name.empty()) f.name = app_.s.Fonts.DefFontName;
  if (!(f.size > 0)) f.size = app_.s.Fonts.DefFontSize;
  return scaled(f);
}

ui::Font PageLayout::sheetFont() const {
  const FontSet& f = app_.s.Fonts;
  return scaled(ui::Font{f.DefFontName, f.DefFontSize, f.DefFontBold != 0, f.DefFontItalic != 0, false});
}

// Indexes the font arrays without a check; drawRow tests the id with validId before calling.
ui::Font PageLayout::columnFont(int id) const {
  const FontSet& f = app_.s.Fonts;
  return scaled(
      ui::Font{f.ColFontName[id], f.ColFontSize[id], f.ColFontBold[id] != 0, f.ColFontItalic[id] != 0, false});
}

// Only a block starting at row 0 has the title, on each of its column strips. reserved and
// beginPage both ask here, so the room kept matches what is drawn.
bool PageLayout::hasTitle(int startRow) const { return opt(kOptTitle) && !app_.s.Head.Title.empty() && startRow == 0; }

double PageLayout::rowHeight(int row) const {
  // The height the sheet shows: a row height changed on screen prints at
  // once, before the sheet is saved or opened again.
  return app_.frmMain.Grid1.RowHeight(row);
}

// Adds widths to the side margins until the next column would pass the limit. With 2268 twips of
// margins, a limit of 10000 and columns of 3000, the sum goes 5268, 8268, 11268, so a strip
// starting at column 0 ends at column 1.
int PageLayout::ColEnd(int startCol, int lastCol) {
  const Sheet& s = app_.s;
  const auto& m = options_.marginMm;
  int64_t used = MarginTwips(m[2]) + MarginTwips(m[3]);
  const int64_t limit = static_cast<int64_t>(whole(frame_.fitWidth));
  lastCol = std::min(lastCol, kColumnIds - 1);
  for (int c = std::max(startCol, 0); c <= lastCol; ++c) {
    const int id = s.ColMap[c];
    const int64_t w = validId(id) ? s.Disp.ColWid[id] : 0;
    // Returning at least startCol keeps the loop in PrintColumnStrips moving forward. A sum equal
    // to the limit still fits, unlike in the row fit.
    if (used + w > limit) return c == startCol ? c : c - 1;
    used += w;
  }
  return lastCol;
}

// Sets the canvas font in order to measure, so a caller must set its own font before drawing.
double PageLayout::reserved(int startRow) {
  const auto& m = options_.marginMm;
  double used = MarginTwips(m[0]) + MarginTwips(m[1]);
  // The title takes the two lines that beginPage advances past it, so the
  // page number below the last row never lands on it.
  if (hasTitle(startRow)) {
    canvas_.SetFont(titleFont());
    used = whole(used + 2 * canvas_.TextHeight(app_.s.Head.Title));
  }
  if (opt(kOptPageNumber)) {
    canvas_.SetFont(sheetFont());
    used = whole(used + 2 * canvas_.TextHeight("1"));
  }
  // Matches Page: a block from row 0 contains the header rows itself, and a later one repeats them
  // only from row 3 on. RowEnd skips rows 0 and 1 because they are counted here.
  if (startRow == 0 || (startRow >= 3 && opt(kOptHeaderEvery))) {
    used = whole(used + rowHeight(0));
    used = whole(used + rowHeight(1));
  }
  return used;
}

int PageLayout::RowEnd(int startRow, int lastRow) {
  double used = reserved(startRow);
  const double limit = whole(frame_.pageHeight);
  for (int i = startRow; i <= lastRow; ++i) {
    if (i < 2) continue;
    const double h = rowHeight(i);
    if (h <= 0) continue;  // a hidden row takes no room
    // The sum must stay below the limit: with 400 reserved, a limit of 1000 and rows of 250, a
    // block from row 2 reaches 650, 900, 1150 and ends at row 3. In a block from row 0, a first
    // student row that does not fit leaves the headers alone on the page.
    if (used + h >= limit) return i == startRow ? i : i - 1;
    used = whole(used + h);
  }
  return lastRow;
}

// Must run before any drawRow, since it sets rowY_, the top of the next row, which drawRow then
// moves down.
void PageLayout::beginPage(int startRow) {
  const auto& m = options_.marginMm;
  if (surface_ == Surface::Printer) canvas_.Print("");
  const double x0 = MarginTwips(m[2]);
  rowY_ = MarginTwips(m[0]);
  canvas_.CurrentX = x0;
  canvas_.CurrentY = rowY_;
  if (hasTitle(startRow)) {
    const std::string& title = app_.s.Head.Title;
    canvas_.SetFont(titleFont());
    canvas_.SetForeColor(0);
    canvas_.Print(title);
    rowY_ = whole(rowY_ + 2 * canvas_.TextHeight(title));
    canvas_.CurrentX = x0;
    canvas_.CurrentY = rowY_;
  }
  // Boxes are drawn about 10 twips wide, at least one pixel.
  const double perPixel = canvas_.TwipsPerPixelY();
  // At 15 twips per pixel 0.67 rounds to 1 pixel; at 2.4 twips per pixel 4.17 rounds to 4.
  const double pixels = perPixel > 0 ? std::nearbyint(10.0 / perPixel) : 1;
  canvas_.SetDrawWidth(static_cast<int>(std::clamp(pixels, 1.0, 1000.0)));
  canvas_.SetFont(sheetFont());
}

void PageLayout::Page(int startRow, int endRow, int startCol, int endCol, int pageNo) {
  beginPage(startRow);
  // A block from row 0 is left out here because the loop below already draws its header rows.
  if (startRow >= 3 && opt(kOptHeaderEvery)) {
    drawRow(0, startCol, endCol);
    drawRow(1, startCol, endCol);
  }
  for (int i = std::max(startRow, 0); i <= std::min(endRow, LastRow()); ++i) drawRow(i, startCol, endCol);
  if (opt(kOptPageNumber)) drawPageNumber(pageNo);
}

void PageLayout::drawRow(int row, int startCol, int endCol) {
  const Sheet& s = app_.s;
  const double h = rowHeight(row);
  if (h <= 0) return;  // a row hidden on screen prints nothing
  double cellX = MarginTwips(options_.marginMm[2]);
  for (int c = std::max(startCol, 0); c <= std::min(endCol, LastCol()); ++c) {
    const int id = s.ColMap[c];
    if (!validId(id) || s.Disp.ColWid[id] == 0) continue;
    // Grid columns 0, 1 and 2 line up with options 3, 4 and 5, so adding c picks the column's own
    // switch. A skipped column does not advance cellX, and the cells after it close up.
    if (c < 3 && !opt(static_cast<PrintOption>(kOptRowNumber + c))) continue;
    const double w = s.Disp.ColWid[id];
    canvas_.SetFont(columnFont(id));
    canvas_.SetForeColor(s.Colors.ColForeColor[id]);
    const std::string text = PrintedCellText(s, row, c, id, StudentOn(row));
    canvas_.Box(cellX, rowY_, cellX + w, rowY_ + h);
    const GeneralRule rule = surface_ == Surface::Printer ? GeneralRule::Printer : GeneralRule::Preview;
    const PlacedText placed = PlaceText(canvas_, text, cellX, w, s.Disp.ColAlign[id], rule);
    canvas_.CurrentX = placed.x;
    canvas_.CurrentY = rowY_ + kPad;
    canvas_.Print(placed.text);
    cellX += w;
  }
  // Rounded the same way as the sum in RowEnd, so the drawn rows do not drift from the fitted
  // ones.
  rowY_ = whole(rowY_ + h);
  canvas_.CurrentY = rowY_;
}

void PageLayout::drawPageNumber(int pageNo) {
  canvas_.SetFont(sheetFont());
  canvas_.SetForeColor(0);
  const std::string label = PageLabelText(pageNo);
  canvas_.CurrentX = std::floor((frame_.pageWidth - canvas_.TextWidth(label)) / 2);
  // One text line above the bottom margin. reserved keeps two lines, which leaves about a line of
  // space below the last row that fits.
  canvas_.CurrentY = frame_.pageHeight - options_.marginMm[1] * kTwipsPerMm - canvas_.TextHeight("1");
  canvas_.Print(label);
}

GridHold::GridHold(App& app)
    : app_(app), redraw_(app.frmMain.Grid1.Redraw()), row_(app.frmMain.Grid1.Row()), col_(app.frmMain.Grid1.Col()) {
  app.frmMain.Grid1.SetRedraw(false);
}

// The cell is put back while redrawing is still off. Redraw returns to its earlier state rather
// than simply on, so a hold inside another one does not switch it on early.
GridHold::~GridHold() {
  ui::Grid& grid = app_.frmMain.Grid1;
  if (grid.Col() != col_) grid.SetCol(col_);
  if (grid.Row() != row_) grid.SetRow(row_);
  grid.SetRedraw(redraw_);
}

// The caller keeps `run` across calls, so numbering and page breaks continue from block to block.
// At least one page is drawn per call.
void PrintColumnStrips(PageLayout& layout, ui::PageCanvas& printer, PageRun& run,
                       const std::function<void(int pageNo)>& onPage,
                       const std::function<void(int startCol, int endCol, int pageNo)>& drawPage) {
  const int lastCol = layout.LastCol();
  int startCol = layout.FirstCol(), endCol = 0;
  do {
    endCol = layout.ColEnd(startCol, lastCol);
    if (run.started) printer.NewPage();
    ++run.pageNo;
    if (onPage) onPage(run.pageNo);
    drawPage(startCol, endCol, run.pageNo);
    run.started = true;
    startCol = endCol + 1;
  } while (endCol < lastCol);
}

// Two row blocks of two strips each print as pages 1 and 2 for the upper rows, then 3 and 4 for
// the lower ones. RowEnd returns at least startRow while rows remain, so the loop ends.
bool PrintAll(App& app, ui::PageCanvas& printer, const PrintOptions& options,
              const std::function<void(int pageNo)>& onPage) {
  GridHold hold(app);
  PageLayout layout(app, printer, options, PrinterFrame(printer), PageLayout::Surface::Printer);
  const int lastRow = layout.LastRow();
  PageRun run;
  int startRow = 0, endRow = 0;
  do {
    endRow = layout.RowEnd(startRow, lastRow);
    PrintColumnStrips(layout, printer, run, onPage, [&](int startCol, int endCol, int pageNo) {
      layout.Page(startRow, endRow, startCol, endCol, pageNo);
    });
    startRow = endRow + 1;
  } while (endRow < lastRow);
  return !run.started || printer.EndDoc();
}

}  // namespace krv
