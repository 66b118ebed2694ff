// Reading the fields of an undo record's payload. A field runs up to the next
// TAB or CR LF (a lone CR or LF belongs to the field); reading never goes
// past the end of the text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace krv {

class PayloadReader {
 public:
  explicit PayloadReader(std::string_view text) : text_(text) {}

  // The next field, and the position past its TAB or CR LF. False (and an
  // empty field) once the text is used up.
  bool Next(std::string& field);
  // The text up to the next CR LF, TABs included.
  bool NextLine(std::string& field);
  // True when the last field read ended its line (by CR LF or at the end).
  bool LineEnded() const { return lineEnded_; }
  // Moves past the rest of the current line unless the last field ended it.
  void SkipRestOfLine();
  // The next `count` bytes as they stand (TABs and line ends included), or
  // as many as are left; the line goes on after them. False when fewer were
  // left.
  bool Raw(size_t count, std::string& field);
  bool AtEnd() const { return pos_ >= text_.size(); }

 private:
  std::string_view text_;
  size_t pos_ = 0;
  bool lineEnded_ = true;
};

// Field values, read as the payloads write numbers (exponents included), a
// field of another form by the leading-number rule (an empty field or one
// that starts with no number reads 0), and brought into the target's type.
float FloatField(std::string_view field);
int16_t Int16Field(std::string_view field);  // rounded, held within the 16-bit range
int32_t Int32Field(std::string_view field);  // rounded, held within the 32-bit range
// A colour as a 32-bit value, written either signed or unsigned.
uint32_t ColorField(std::string_view field);
// A score: an empty field is an empty score.
float ScoreField(std::string_view field);

// A float as a number field that FloatField reads back as the same value:
// the seven-digit text of the grid where that is exact, else nine digits.
std::string ExactFloatText(float value);

}  // namespace krv
