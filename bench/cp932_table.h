// Code page 932 conversion by table, for the file floors: both directions
// built once from iconv, so that converting a text costs a lookup per
// character. The quickest known way to convert the texts a file holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace krv::bench {

class Cp932Table {
 public:
  // The tables of the whole Basic Multilingual Plane and of every CP932
  // code (about a hundred thousand iconv calls: build it once).
  Cp932Table();
  // Converts `utf8` into `out` (room for at least twice its size); returns
  // the count of bytes written. A character CP932 cannot hold becomes '?'.
  size_t ToCp932(std::string_view utf8, char* out) const;
  // Converts CP932 `bytes` into `out` (room for at least three times their
  // size, a byte being at most three bytes of UTF-8); returns the count.
  size_t FromCp932(std::string_view bytes, char* out) const;

 private:
  // By code point: the CP932 code (a byte below 0x100, else lead * 256 +
  // trail), 0 for none.
  std::vector<uint16_t> toCp932_;
  // By single byte, or by lead * 256 + trail: the UTF-8 bytes, the count
  // in the top byte.
  std::vector<uint32_t> fromCp932_;
};

}  // namespace krv::bench
