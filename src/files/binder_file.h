// The bytes of a binder file (".BND", "KRVBIND100"): the version string, the
// entry count, then each entry as a reserved empty text and a data file name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "files/byte_io.h"

namespace krv {

inline constexpr std::string_view kBindVer = "KRVBIND100";

struct BinderContents {
  std::string BindVer;
  int16_t BindCount = 0;
  std::vector<std::string> entries;  // the names read, in binder order
};

// Reads the version string and the count; false when either is cut short.
bool ReadBinderHead(ByteReader& r, BinderContents& out);
// Reads BindCount entries after the header; false when one is cut short or
// the count is negative (the entries read so far stay).
bool ReadBinderEntries(ByteReader& r, BinderContents& out);

// A binder holding these names, in order.
std::string BuildBinderImage(const std::vector<std::string>& entries);

// A data file or binder name as a binder and a header hold it: a bare name
// in the data file's folder. A name with a folder part (/, \, "." or "..")
// or an absolute path is not one, and is never followed.
bool IsBareFileName(std::string_view name);

}  // namespace krv
