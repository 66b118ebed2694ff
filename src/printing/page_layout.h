// The page layout of the printed sheet: which grid rows and columns make up
// a page, and how a page is drawn (title, header rows, boxed cells, page
// number) onto a printer or the preview's picture. The sheet is printed as
// the grid shows it in the current view.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "ui/page_canvas.h"

namespace krv {

struct App;
struct PrintSet;
struct StudentRec;

inline constexpr double kTwipsPerMm = 56.7;
// A cell's text stands this far from the top and the side of its box.
inline constexpr int kPad = 10;
// What the print dialog accepts.
inline constexpr double kMaxMarginMm = 200;
inline constexpr int kMaxCopies = 99;
inline constexpr int kDefaultMarginMm = 20;

// The print options, indexed as PrintOpt.
enum PrintOption {
  kOptTitle = 0,        // タイトル
  kOptPageNumber = 1,   // ページ番号
  kOptHeaderEvery = 2,  // 項目行をページ毎
  kOptRowNumber = 3,    // 行番号
  kOptKumi = 4,         // 組
  kOptSeibetu = 5,      // 性別
};

// The margins and options a page is laid out with.
struct PrintOptions {
  std::array<double, 4> marginMm{kDefaultMarginMm, kDefaultMarginMm, kDefaultMarginMm,
                                 kDefaultMarginMm};  // top, bottom, left, right
  std::array<bool, 6> option{true, true, true, true, true, true};
};

// The saved print settings as options; a margin outside 0..200 mm (a damaged
// file) counts as the default.
PrintOptions OptionsFromPrintSet(const PrintSet& set);

// A margin in whole twips.
int MarginTwips(double mm);

// Where the measures of a page come from. The printer uses its printable
// area for all three; the preview fits rows and places the page number on
// the whole sheet of paper.
struct PageFrame {
  double fitWidth = 0;    // the column fit's limit
  double pageWidth = 0;   // the page number is centred on it
  double pageHeight = 0;  // the row fit's limit; the page number stands above its bottom margin
};

// The grid column a row block's first strip starts at: the first roster
// column whose option is on, else the number column (3).
int FirstCol(const PrintOptions& options);

// Whether anything fits between the margins across and down the page.
bool HasRoom(const PrintOptions& options, const PageFrame& frame);

class PageLayout {
 public:
  enum class Surface { Printer, Preview };
  // `zoom` multiplies every font size (the preview's picture scale).
  PageLayout(App& app, ui::PageCanvas& canvas, const PrintOptions& options, const PageFrame& frame, Surface surface,
             float zoom = 1.0f);

  bool HasRoom() const { return krv::HasRoom(options_, frame_); }
  int FirstCol() const { return krv::FirstCol(options_); }
  int LastRow() const;  // the last grid row of the sheet, n + 1
  int LastCol() const;  // ColCount - 1

  // The last grid column of the strip that begins at startCol. A column too
  // wide for any page makes a strip of its own (printed clipped).
  int ColEnd(int startCol, int lastCol);
  // The last grid row of the block that begins at startRow. A row too tall
  // for any page makes a block of its own (printed clipped).
  int RowEnd(int startRow, int lastRow);
  // The same counting only the student rows of class `kumi`; the rows of
  // other classes take no room (page_by_class.cpp).
  int RowEndKumi(int kumi, int startRow, int lastRow);

  // Draws one page of continuous printing.
  void Page(int startRow, int endRow, int startCol, int endCol, int pageNo);
  // Draws one page of class `kumi`: the header rows on its first block (and
  // on every block with 項目行をページ毎), and only that class's students
  // (page_by_class.cpp).
  void PageKumi(int kumi, int startRow, int endRow, int startCol, int endCol, int pageNo);

  // The student shown on grid row `row` (2 or more); nullptr for none.
  StudentRec* StudentOn(int row) const;

 private:
  ui::Font scaled(ui::Font font) const;
  ui::Font titleFont() const;
  ui::Font sheetFont() const;
  ui::Font columnFont(int id) const;
  bool hasTitle(int startRow) const;
  bool opt(PrintOption o) const { return options_.option[o]; }
  // The room taken before any student row of a block: margins, title, page
  // number and header rows; whole twips.
  double reserved(int startRow);
  // The height of a grid row's boxes, as the grid shows it; 0 for a hidden
  // row, which prints nothing.
  double rowHeight(int row) const;
  // Opens the page and draws the title; the boxes' line width.
  void beginPage(int startRow);
  void drawRow(int row, int startCol, int endCol);
  void drawCell(int row, int col, int id, double h);
  void drawPageNumber(int pageNo);

  App& app_;
  ui::PageCanvas& canvas_;
  PrintOptions options_;
  PageFrame frame_;
  Surface surface_;
  float zoom_;
  double rowY_ = 0;
};

// The main grid neither redraws nor loses its current cell while a page is
// laid out.
class GridHold {
 public:
  explicit GridHold(App& app);
  ~GridHold();
  GridHold(const GridHold&) = delete;
  GridHold& operator=(const GridHold&) = delete;

 private:
  App& app_;
  bool redraw_;
  int row_, col_;
};

// Prints one copy continuously: every column strip of a row block from left
// to right, then the next block. `onPage` is told each page number as its
// page begins. False when the printer could not finish the document.
// Pages already printed in a job, for the page numbers and the page breaks.
struct PageRun {
  int pageNo = 0;
  bool started = false;
};
// Prints one block of rows as pages of column strips, left to right: a new
// page before each but the job's first, `onPage` told its number, `drawPage`
// given the strip's columns and the page number.
void PrintColumnStrips(PageLayout& layout, ui::PageCanvas& printer, PageRun& run,
                       const std::function<void(int pageNo)>& onPage,
                       const std::function<void(int startCol, int endCol, int pageNo)>& drawPage);

bool PrintAll(App& app, ui::PageCanvas& printer, const PrintOptions& options,
              const std::function<void(int pageNo)>& onPage);

// The page number's label: "- 3  -" for page 3 (a dash, two blanks, the
// number, two blanks, a dash).
std::string PageLabelText(int pageNo);

// The printer's frame: its printable area.
PageFrame PrinterFrame(const ui::PageCanvas& printer);

}  // namespace krv
