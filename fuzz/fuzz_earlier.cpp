// libFuzzer target: a data file of the earlier version read into a sheet,
// from its first byte to the last student, as the importer does.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "files/byte_io.h"
#include "files/earlier_convert.h"
#include "sheet/sheet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  // The sheet open before holds a few students, so that freeing the slots
  // beyond the file's students is exercised too.
  static const std::unique_ptr<krv::Sheet> before = [] {
    auto s = std::make_unique<krv::Sheet>();
    for (int slot = 1; slot <= 5; ++slot) {
      krv::ResetStudent(s->Student[slot]);
      s->Student[slot].InUse = 1;
      s->Student[slot].Memo = "memo";
    }
    return s;
  }();
  static const auto sheet = std::make_unique<krv::Sheet>();
  *sheet = *before;
  krv::MemorySource source(std::string_view(reinterpret_cast<const char*>(data), size));
  krv::ByteReader reader(source);
  // A protected file is let through or given up, by the input's length.
  krv::ReadEarlierFile(reader, *sheet, [size](krv::Sheet&) { return size % 2 == 0; });
  return 0;
}
