/*
 * Checks typed texts and numbers against what the data file's fields can hold. CharactersNotKept
 * finds the losses; KeepText reports them at once, while NotKeptCharacters gathers them over
 * several texts until its Tell is called, and both hand back the KeptText form. ValueNotKeptText
 * tests numbers and only returns a message, so showing it is left to the caller.
 */
#include "sheet/kept_values.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

#include "sheet/cells.h"
#include "sheet/message.h"
#include "ui/text.h"

namespace krv {

namespace {

using cells::Kind;

constexpr const char* kNumberTooLarge = "数値が大きすぎるため、データファイルに保存できません。";

// The subject of a 16-bit roster field's message.
const char* RosterSubject(Kind kind) {
  switch (kind) {
    case Kind::Kumi: return "組";
    case Kind::Seibetu: return "性別";
    default: return "番号";
  }
}

// The bound itself passes; infinity and NaN fail the comparison and so count as too large.
bool IsFloat(double value) { return std::fabs(value) <= static_cast<double>(FLT_MAX); }

}  // namespace

std::string CharactersNotKept(std::string_view text) {
  std::string lost;
  // ASCII is the same in both encodings.
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t next = i + ui::CodePointOffset(text.substr(i), 1);
    const std::string_view c = text.substr(i, next - i);
    // In well-formed UTF-8 a match cannot begin inside another character, so find sees only whole
    // characters already listed.
    if (static_cast<unsigned char>(c[0]) >= 0x80 && ui::Cp932Code(c) < 0 && lost.find(c) == std::string::npos)
      lost.append(c);
    i = next;
  }
  return lost;
}

std::string KeptText(std::string_view text) {
  const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  return ascii ? std::string(text) : ui::FromCp932(ui::ToCp932(text));
}

std::string CharactersNotKeptText(std::string_view characters) {
  return "「" + std::string(characters) + "」はデータファイルに保存できない文字のため、「?」に置き換えます。";
}

std::string KeepText(App& app, std::string_view text) {
  const std::string lost = CharactersNotKept(text);
  if (lost.empty()) return std::string(text);
  Tell(app, CharactersNotKeptText(lost));
  return KeptText(text);
}

std::string NotKeptCharacters::Keep(std::string_view text) {
  const std::string lost = CharactersNotKept(text);
  if (lost.empty()) return std::string(text);
  // Filtering the joined list again drops repeats: "𠮷" remembered and "𠮷" lost anew leave one "𠮷",
  // in first-seen order.
  lost_ = CharactersNotKept(lost_ + lost);
  return KeptText(text);
}

void NotKeptCharacters::Tell(App& app) const {
  // Needs the krv:: prefix, since a plain Tell here would name this member.
  if (Any()) krv::Tell(app, CharactersNotKeptText(lost_));
}

bool IsKeptAsText(int d, int row) {
  if (row == 1) return true;
  if (row < 2) return false;
  switch (cells::ColumnOf(d).kind) {
    case Kind::Simei:
    case Kind::Hyoutei:
    case Kind::KojinText:
    case Kind::KantenText:
    case Kind::Memo: return true;
    default: return false;
  }
}

std::string ValueNotKeptText(int d, int row, std::string_view text) {
  if (row == 1 || text.empty()) return {};
  const double value = ui::Val(text);
  // Weights are tested as floats before the column's kind is looked at, so a class column's weight
  // escapes the 16-bit limit.
  if (row == 0) return IsFloat(value) ? std::string() : kNumberTooLarge;
  const Kind kind = cells::ColumnOf(d).kind;
  switch (kind) {
    case Kind::Kumi:
    case Kind::Seibetu:
    case Kind::Bangou:
      // 40000 does not fit, so the message names the field and the range -32768 to 32767.
      if (ui::ToInt16(value)) return {};
      return WholeNumberRangeText(RosterSubject(kind), std::numeric_limits<int16_t>::min(),
                                  std::numeric_limits<int16_t>::max());
    case Kind::TermTotal:
    case Kind::Score:
    case Kind::GrandTotal:
    case Kind::KojinValue:
    case Kind::KantenValue: return IsFloat(value) ? std::string() : kNumberTooLarge;
    default: return {};
  }
}

}  // namespace krv
