// libFuzzer target for the data file reader's parsers: every input is read
// block by block from memory, as a data file of the current version or, by
// its version string, of the earlier one, into a sheet kept for the purpose.
// What the main window does with a file that parses (opening, laying out,
// showing, saving) is the round-trip harness's.
#include "harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  krv::fuzz::ParsesAsDataFile(krv::fuzz::Input(data, size));
  return 0;
}
