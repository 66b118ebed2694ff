/*
 * Walks an undo record's text with one moving position and turns its fields into numbers. Next,
 * NextLine and Raw advance that position and note whether they finished a line, and SkipRestOfLine
 * acts on that note. The number readers go through FieldNumber and clamp values that are out of
 * range; ExactFloatText checks its own output with FloatField.
 */
#include "editing/undo_payload.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "sheet/sheet.h"
#include "ui/text.h"

namespace krv {

namespace {

// Rounds half to even and holds the result within lo..hi (NaN reads 0).
double RoundWithin(double value, double lo, double hi) {
  // std::clamp would pass a NaN on, and casting that to an integer is undefined.
  if (std::isnan(value)) return 0;
  return std::clamp(std::nearbyint(value), lo, hi);
}

// A number field as the payloads write it: blanks, a sign, digits and an
// exponent (" 72.5", "-1E+30", " 1.00000002e+30"), read up to its first other
// character. Any other field reads by the leading-number rule.
double FieldNumber(std::string_view field) {
  std::string_view t = field;
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  // std::from_chars accepts a minus sign but no plus.
  if (t.starts_with('+')) t.remove_prefix(1);
  double value = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  if (end == t.data() || ec != std::errc()) return ui::Val(field);
  return value;
}

}  // namespace

bool PayloadReader::Next(std::string& field) {
  field.clear();
  if (AtEnd()) return false;
  const size_t tab = text_.find('\t', pos_);
  const size_t crlf = text_.find("\r\n", pos_);
  const size_t end = std::min(tab, crlf);
  if (end == std::string_view::npos) {
    field.assign(text_.substr(pos_));
    pos_ = text_.size();
    lineEnded_ = true;
    return true;
  }
  field.assign(text_.substr(pos_, end - pos_));
  // A TAB directly before CR LF still yields one more field, an empty one, and that field ends the
  // line.
  lineEnded_ = end == crlf;
  pos_ = end + (lineEnded_ ? 2 : 1);
  return true;
}

bool PayloadReader::NextLine(std::string& field) {
  field.clear();
  if (AtEnd()) return false;
  const size_t crlf = text_.find("\r\n", pos_);
  const size_t end = crlf == std::string_view::npos ? text_.size() : crlf;
  field.assign(text_.substr(pos_, end - pos_));
  pos_ = std::min(text_.size(), end + 2);
  lineEnded_ = true;
  return true;
}

void PayloadReader::SkipRestOfLine() {
  if (lineEnded_) return;
  const size_t crlf = text_.find("\r\n", pos_);
  pos_ = crlf == std::string_view::npos ? text_.size() : crlf + 2;
  lineEnded_ = true;
}

bool PayloadReader::Raw(size_t count, std::string& field) {
  const size_t left = text_.size() - std::min(pos_, text_.size());
  field.assign(text_.substr(std::min(pos_, text_.size()), std::min(count, left)));
  pos_ += field.size();
  // The bytes may hold line ends of their own, so the record's CR LF is still ahead and
  // SkipRestOfLine has to look for it.
  lineEnded_ = false;
  return count <= left;
}

float FloatField(std::string_view field) {
  const double value = FieldNumber(field);
  if (std::isnan(value)) return 0;
  return static_cast<float>(std::clamp(value, -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX)));
}

int16_t Int16Field(std::string_view field) {
  return static_cast<int16_t>(RoundWithin(FieldNumber(field), INT16_MIN, INT16_MAX));
}

int32_t Int32Field(std::string_view field) {
  return static_cast<int32_t>(RoundWithin(FieldNumber(field), INT32_MIN, INT32_MAX));
}

uint32_t ColorField(std::string_view field) {
  const double v = RoundWithin(FieldNumber(field), INT32_MIN, UINT32_MAX);
  // A negative number keeps its 32 bits: -2147483643 gives 0x80000005, and so does the unsigned
  // form 2147483653.
  return v < 0 ? static_cast<uint32_t>(static_cast<int32_t>(v)) : static_cast<uint32_t>(v);
}

float ScoreField(std::string_view field) { return field.empty() ? NoScore : FloatField(field); }

std::string ExactFloatText(float value) {
  std::string text = ui::FloatText(value);
  if (FloatField(text) == value) return text;
  char exact[32];
  // Nine significant digits are enough to tell every finite float apart; the blank stands where a
  // minus sign would.
  std::snprintf(exact, sizeof exact, value < 0 ? "%.9g" : " %.9g", static_cast<double>(value));
  return exact;
}

}  // namespace krv
