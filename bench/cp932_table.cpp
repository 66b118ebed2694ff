/*
 * Asks iconv once about each character and each code, keeps the answers in two tables, and then
 * converts whole texts by lookup. The constructor sends one character at a time through Convert
 * and stores the answer as a number, where 0 means there is none. ToCp932 and FromCp932 split
 * their input into characters, look each up and write the bytes found. Both write through a bare
 * pointer without checking its room, so the caller must size the buffer as the header asks.
 */
#include "cp932_table.h"

#include <iconv.h>

#include <string>

namespace krv::bench {

namespace {

// Converts one character with iconv; empty when it cannot.
std::string Convert(iconv_t cd, const std::string& in) {
  char out[8];
  char* src = const_cast<char*>(in.data());
  char* dst = out;
  size_t left = in.size(), room = sizeof out;
  // Puts the descriptor back in its initial state, since one descriptor serves thousands of calls
  // and a failed one must not affect the next.
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  if (iconv(cd, &src, &left, &dst, &room) == static_cast<size_t>(-1) || left != 0) return {};
  return std::string(out, dst);
}

std::string Utf8(uint32_t cp) {
  std::string s;
  if (cp < 0x80) {
    s += static_cast<char>(cp);
  } else if (cp < 0x800) {
    s += static_cast<char>(0xC0 | (cp >> 6));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    s += static_cast<char>(0xE0 | (cp >> 12));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return s;
}

// Puts the first byte lowest and the count on top, so that FromCp932 can unpack by shifting: E3 81
// 82 becomes 0x038281E3.
uint32_t Packed(const std::string& utf8) {
  uint32_t v = static_cast<uint32_t>(utf8.size()) << 24;
  for (size_t i = 0; i < utf8.size() && i < 3; ++i)
    v |= static_cast<uint32_t>(static_cast<unsigned char>(utf8[i])) << (8 * i);
  return v;
}

}  // namespace

Cp932Table::Cp932Table() : toCp932_(0x10000, 0), fromCp932_(0x10000, 0) {
  iconv_t to = iconv_open("CP932", "UTF-8"), from = iconv_open("UTF-8", "CP932");
  for (uint32_t cp = 1; cp < 0x10000; ++cp) {
    // Surrogates are not characters and have no valid UTF-8 form.
    if (cp >= 0xD800 && cp < 0xE000) continue;
    const std::string bytes = Convert(to, Utf8(cp));
    if (bytes.size() == 1) toCp932_[cp] = static_cast<unsigned char>(bytes[0]);
    if (bytes.size() == 2)
      toCp932_[cp] =
          static_cast<uint16_t>(static_cast<unsigned char>(bytes[0]) << 8 | static_cast<unsigned char>(bytes[1]));
  }
  for (uint32_t code = 1; code < 0x10000; ++code) {
    const bool single = code < 0x100;
    if (!single && (code >> 8) < 0x81) continue;
    std::string in;
    if (!single) in += static_cast<char>(code >> 8);
    in += static_cast<char>(code & 0xFF);
    const std::string utf8 = Convert(from, in);
    if (!utf8.empty() && utf8.size() <= 3) fromCp932_[code] = Packed(utf8);
  }
  iconv_close(to);
  iconv_close(from);
}

size_t Cp932Table::ToCp932(std::string_view utf8, char* out) const {
  char* o = out;
  for (size_t i = 0; i < utf8.size();) {
    const unsigned char b = static_cast<unsigned char>(utf8[i]);
    uint32_t cp = b;
    size_t n = 1;
    if (b >= 0xF0) {
      cp = 0, n = 4;  // beyond the plane: no CP932 character
    } else if (b >= 0xE0 && i + 2 < utf8.size()) {
      // For E3 81 82 this gives 0x3000 | 0x40 | 0x02 = 0x3042.
      cp = (b & 0x0F) << 12 | (utf8[i + 1] & 0x3F) << 6 | (utf8[i + 2] & 0x3F), n = 3;
    } else if (b >= 0xC0 && i + 1 < utf8.size()) {
      cp = (b & 0x1F) << 6 | (utf8[i + 1] & 0x3F), n = 2;
    }
    i += n;
    const uint16_t code = cp < 0x10000 ? toCp932_[cp] : 0;
    if (code >= 0x100) *o++ = static_cast<char>(code >> 8);
    *o++ = code ? static_cast<char>(code & 0xFF) : '?';
  }
  return static_cast<size_t>(o - out);
}

size_t Cp932Table::FromCp932(std::string_view bytes, char* out) const {
  char* o = out;
  for (size_t i = 0; i < bytes.size(); ++i) {
    uint32_t code = static_cast<unsigned char>(bytes[i]);
    if (code < 0x80) {
      *o++ = static_cast<char>(code);
      continue;
    }
    // A lead byte has no entry of its own, so an empty slot means that the next byte completes the
    // code. A single-byte character such as 0xB1 has an entry and leaves the next byte alone.
    if (!fromCp932_[code] && i + 1 < bytes.size()) code = code << 8 | static_cast<unsigned char>(bytes[++i]);
    const uint32_t v = fromCp932_[code];
    for (uint32_t k = 0; k < v >> 24; ++k) *o++ = static_cast<char>(v >> (8 * k));
  }
  return static_cast<size_t>(o - out);
}

}  // namespace krv::bench
