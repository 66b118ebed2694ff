/*
 * Turns a binder's names into bytes and back. ReadBinderHead has to run first: it resets the
 * contents and supplies the count that ReadBinderEntries loops over.
 */
#include "files/binder_file.h"

#include <algorithm>

namespace krv {

bool ReadBinderHead(ByteReader& r, BinderContents& out) {
  out = BinderContents{};
  return r.Str(out.BindVer) && r.I16(out.BindCount);
}

bool ReadBinderEntries(ByteReader& r, BinderContents& out) {
  out.entries.clear();
  if (out.BindCount < 0) return false;
  // Each entry takes at least four bytes; a count beyond that is cut short.
  out.entries.reserve(std::min<uint64_t>(static_cast<uint64_t>(out.BindCount), r.Left() / 4));
  for (int i = 0; i < out.BindCount; ++i) {
    std::string reserved, name;
    if (!r.Str(reserved) || !r.Str(name)) return false;
    out.entries.push_back(std::move(name));
  }
  return true;
}

std::string BuildBinderImage(const std::vector<std::string>& entries) {
  ByteWriter w;
  w.Str(kBindVer);
  // The count is a signed 16-bit field, so count and loop both stop at 32767; names beyond that
  // are not written.
  w.I16(static_cast<int16_t>(std::min<std::size_t>(entries.size(), 32767)));
  for (std::size_t i = 0; i < entries.size() && i < 32767; ++i) {
    w.Str("");
    w.Str(entries[i]);
  }
  return w.TakeImage();
}

bool IsBareFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  // The explicit length 3 keeps the NUL in the search set.
  return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

}  // namespace krv
