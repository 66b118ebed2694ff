// What each data column holds, and the text a student's cell shows: the one
// rule shared by the display (records to grid) and the read-back (grid to
// records).
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "sheet/sheet.h"

namespace krv::cells {

enum class Kind : uint8_t {
  None,         // 0, 6, 330..333: no data
  Kumi,         // 1
  Seibetu,      // 2
  Bangou,       // 3
  Simei,        // 4
  Hyoutei,      // o+5
  TermTotal,    // o+7
  Score,        // o+8+17v+k: k 0 the viewpoint subtotal, 1..16 the items
  Total12,      // 114
  GrandTotal,   // 222
  KojinValue,   // o+93+v
  KojinText,    // o+98+v
  KantenValue,  // o+103+v
  KantenText,   // o+108+v
  Memo,         // 329
};

struct Column {
  Kind kind = Kind::None;
  int8_t t = 0;  // term 0..2
  int8_t v = 0;  // viewpoint 0..4
  int8_t k = 0;  // item 0..16
};

constexpr Column Classify(int d) {
  switch (d) {
    case 1: return {Kind::Kumi};
    case 2: return {Kind::Seibetu};
    case 3: return {Kind::Bangou};
    case 4: return {Kind::Simei};
    case ColTotal12: return {Kind::Total12, 1};
    case ColGrandTotal: return {Kind::GrandTotal, 2};
    case ColMemo: return {Kind::Memo};
    default: break;
  }
  if (d < 5 || d > 328) return {};
  const int t = (d - 5) / 108;
  const int r = d - TermOffset(t);
  const auto col = [&](Kind kind, int v = 0, int k = 0) {
    return Column{kind, static_cast<int8_t>(t), static_cast<int8_t>(v), static_cast<int8_t>(k)};
  };
  if (r == 5) return col(Kind::Hyoutei);
  if (r == 7) return col(Kind::TermTotal);
  if (r >= 8 && r <= 92) return col(Kind::Score, (r - 8) / 17, (r - 8) % 17);
  if (r >= 93 && r <= 97) return col(Kind::KojinValue, r - 93);
  if (r >= 98 && r <= 102) return col(Kind::KojinText, r - 98);
  if (r >= 103 && r <= 107) return col(Kind::KantenValue, r - 103);
  if (r >= 108 && r <= 112) return col(Kind::KantenText, r - 108);
  return {};
}

inline constexpr std::array<Column, kColumnIds> kColumns = [] {
  std::array<Column, kColumnIds> table{};
  for (int d = 0; d < kColumnIds; ++d) table[d] = Classify(d);
  return table;
}();

inline const Column& ColumnOf(int d) {
  static constexpr Column none{};
  return d >= 0 && d < kColumnIds ? kColumns[d] : none;
}

// Decimals code D and thousands flag T of a number-format code.
inline int DecimalsCode(int16_t code) { return (code % 1000) / 10; }
inline int ThousandsFlag(int16_t code) { return code / 1000; }

// Room for the text of one cell: numbers are written into `digits`; a
// record's text is shown from the record itself.
struct CellBuffer {
  char digits[64];
};

// The text of a number under a number-format code, written into `buf`;
// false when the code leaves a cell's present text (nothing is written then).
bool FormatNumber(float value, int16_t code, CellBuffer& buf, std::string_view& out);

// The text the cell of data column d shows for record `rec` (pointing into
// `buf`); false when the cell keeps its present text (a number format beyond
// the codes the commands set).
bool CellText(const Sheet& s, const StudentRec& rec, int d, CellBuffer& buf, std::string_view& out);

// What decides the text of a number or whole-number cell of one data column,
// as a grid text tag (ui::Grid::SetTextMatrix): the column and its format
// code in `base`, and the bits of the record's field at `offset`. Columns of
// texts have no tag (base 0); their texts are compared as they are.
struct TagSource {
  uint64_t base = 0;
  // For a number column: the same without the column, only how the column
  // shows a number (its format code, and whether it is a total or a score),
  // so that equal numbers of columns that show them alike meet; else 0.
  uint64_t shared = 0;
  int32_t offset = 0;
  uint8_t size = 0;  // bytes of the field: 0 (none), 2 or 4

  // The tag of the cell showing `rec`; 0 for a text.
  uint64_t Of(const StudentRec& rec) const {
    if (base == 0 || size == 0) return base;
    const auto* field = reinterpret_cast<const unsigned char*>(&rec) + offset;
    if (size == 2) {
      uint16_t bits;
      std::memcpy(&bits, field, sizeof bits);
      return base | bits;
    }
    uint32_t bits;
    std::memcpy(&bits, field, sizeof bits);
    return base | bits;
  }
};
using TagSources = std::vector<TagSource>;

TagSource TagSourceOf(const Sheet& s, int d);
// The tag sources of grid columns 0..last-1 by the column map.
TagSources ColumnTagSources(const Sheet& s, int last);

// Whether a cell's text is `shown`; written out for the short texts of a sheet.
inline bool SameText(const std::string& cell, std::string_view shown) {
  if (cell.size() != shown.size()) return false;
  for (size_t i = 0; i < shown.size(); ++i)
    if (cell[i] != shown[i]) return false;
  return true;
}

}  // namespace krv::cells
