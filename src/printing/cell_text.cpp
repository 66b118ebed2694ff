/*
 * Turns a column id and a student record into the text of a printed cell, and fits a finished text
 * into its box. The kind of column decides which field is read, and most numbers then pass through
 * the column's number format. Placing works on the string alone: it settles the alignment,
 * shortens the text until the canvas measures it as fitting, and then derives the position.
 */
#include "printing/cell_text.h"

#include <string>

#include "printing/page_layout.h"
#include "sheet/cells.h"
#include "sheet/sheet.h"
#include "sheet/sync.h"
#include "ui/text.h"

namespace krv {

namespace {

bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Takes the continuation bytes off first and then the byte that leads them, so a three-byte
// character such as 組 goes as one unit and the text stays valid UTF-8.
void dropLast(std::string& text) {
  while (!text.empty() && isContinuation(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

void dropFirst(std::string& text) {
  size_t n = text.empty() ? 0 : 1;
  while (n < text.size() && isContinuation(text[n])) ++n;
  text.erase(0, n);
}

std::string number(float value) { return ui::Trim(ui::FloatText(value)); }

}  // namespace

std::string FormatCell(const std::string& text, int16_t numFmt) {
  const int d = cells::DecimalsCode(numFmt);
  const bool thousands = cells::ThousandsFlag(numFmt) != 0;
  // Grouped numbers take a pattern for d up to 6, ungrouped ones only for 1 to 6, so an ungrouped
  // 0 returns the text unchanged.
  const bool pattern = thousands ? d <= 6 : (d >= 1 && d <= 6);
  if (!pattern) return text;
  const auto formatted = FormatNumCell(static_cast<float>(ui::Val(text)), numFmt);
  return formatted ? *formatted : text;
}

std::string PrintedCellText(const Sheet& s, int row, int gridCol, int id, const StudentRec* student) {
  if (id < 0 || id >= kColumnIds) return {};
  if (row == 0) {
    if (gridCol == 4) return "重み";
    const float w = s.Disp.ColWeight[id];
    return w != 0 ? ui::FloatText(w) : std::string();
  }
  if (row == 1) return s.Disp.ColName[id];
  // Two heading rows come before the students, so grid row 2 is numbered 1.
  if (id == 0) return ui::IntText(row - 1);
  if (!student) return {};
  const StudentRec& st = *student;
  const cells::Column col = cells::ColumnOf(id);
  const int16_t fmt = s.Disp.ColNumFmt[id];
  switch (col.kind) {
    case cells::Kind::Kumi: return std::to_string(st.Kumi);
    case cells::Kind::Seibetu: return std::to_string(st.Seibetu);
    case cells::Kind::Bangou: return std::to_string(st.Bangou);
    case cells::Kind::Simei: return ui::Trim(st.Simei);
    case cells::Kind::Hyoutei: return ui::Trim(st.Hyoutei[col.t]);
    case cells::Kind::TermTotal: return FormatCell(number(st.Total[col.t]), fmt);
    case cells::Kind::Total12: return FormatCell(number(st.Total12), fmt);
    case cells::Kind::GrandTotal: return FormatCell(number(st.Total[3]), fmt);
    case cells::Kind::Score: {
      const float v = st.Score[col.t][col.v][col.k];
      // An empty mark prints empty, a subtotal always as its number.
      const bool empty = col.k != 0 && IsNoScore(v);
      return FormatCell(empty ? std::string() : number(v), fmt);
    }
    case cells::Kind::KojinValue: return FormatCell(number(st.KojinValue[col.t][col.v]), fmt);
    case cells::Kind::KojinText: return ui::Trim(st.KojinText[col.t][col.v]);
    case cells::Kind::KantenValue: return FormatCell(number(st.KantenValue[col.t][col.v]), fmt);
    case cells::Kind::KantenText: return ui::Trim(st.KantenText[col.t][col.v]);
    case cells::Kind::Memo: return ui::Trim(st.Memo);
    case cells::Kind::None: break;
  }
  return {};
}

PlacedText PlaceText(ui::PageCanvas& canvas, std::string text, double cellX, double width, int16_t align,
                     GeneralRule rule) {
  // The units digit alone decides: 14 is centred like 4, and 10 falls to the general rule.
  int a = align % 10;
  if (a != 1 && a != 4 && a != 7) {
    // General: a text that reads as no number stands left, a number right.
    const bool zeroText = text == "0" || (rule == GeneralRule::Printer && (text == ".0" || text == "0.0"));
    a = ui::Val(text) == 0 && !zeroText ? 1 : 7;
  }
  bool fromEnd = true;
  // The width is measured again after each dropped character. In centred text the flag flips on
  // each pass, so ABCDE becomes ABCD, then BCD, then BC.
  while (!text.empty() && canvas.TextWidth(text) > width) {
    if (a == 1 || (a == 4 && fromEnd)) {
      dropLast(text);
    } else {
      dropFirst(text);
    }
    fromEnd = !fromEnd;
  }
  const double w = text.empty() ? 0 : canvas.TextWidth(text);
  PlacedText placed;
  switch (a) {
    case 1: placed.x = cellX + kPad; break;
    // A text 400 wide in a box 1000 wide at 200 starts at 200 + 600 / 2 = 500.
    case 4: placed.x = cellX + (width - w) / 2; break;
    default: placed.x = cellX + width - w - kPad; break;
  }
  placed.text = std::move(text);
  return placed;
}

}  // namespace krv
