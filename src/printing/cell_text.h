// What a printed cell says and where in its box the text stands.
#pragma once

#include <cstdint>
#include <string>

#include "ui/page_canvas.h"

namespace krv {

struct Sheet;
struct StudentRec;

// The text of grid row `row` in the column of data column `id`: the weights
// ("重み" in grid column 4) on row 0, the column names on row 1, the
// student's value on a student row, numbers through the column's number
// format. `student` is the record of a student row (nullptr for none).
std::string PrintedCellText(const Sheet& s, int row, int gridCol, int id, const StudentRec* student);

// A number's text rewritten by a number-format code: whole numbers or fixed
// decimals, grouped by thousands when asked; the codes without a pattern
// leave the text as it is.
std::string FormatCell(const std::string& text, int16_t numFmt);

// Where a text stands in a box and how much of it fits.
struct PlacedText {
  std::string text;
  double x = 0;
};
enum class GeneralRule {
  Printer,  // "0", ".0" and "0.0" count as numbers
  Preview,  // only "0" counts as a number
};
// Places `text` in a box `width` wide starting at `cellX` by the alignment
// code (its units digit: 1 left, 4 centre, 7 right, others general). A text
// too wide for the box loses characters: at the end (left), at the start
// (right), or alternately at the end and the start (centre).
PlacedText PlaceText(ui::PageCanvas& canvas, std::string text, double cellX, double width, int16_t align,
                     GeneralRule rule);

}  // namespace krv
