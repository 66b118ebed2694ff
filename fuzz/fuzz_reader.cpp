// libFuzzer target for the data file reader: every input is read by the
// block parsers from memory; one they read whole is then opened as a data
// file in the main window (a file of the earlier version goes on to the
// importer; a protected file's password dialog is closed unanswered), and
// laid out and shown once it is open. (An input the parsers refuse takes the
// reader's failure path, the same for every such input.)
#include "files/reader.h"
#include "harness.h"
#include "sheet/sync.h"
#include "sheet/view.h"

namespace {

using namespace krv;

struct Harness {
  fuzz::Window window;
  fuzz::ScratchFolder folder;
  const std::string path = folder.Path("input.KRV");
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Harness h;
  const std::string_view bytes = fuzz::Input(data, size);
  if (!fuzz::ParsesAsDataFile(bytes) || !fuzz::WriteWholeFile(h.path, bytes)) return 0;
  App& app = h.window.app();
  app.s.DataFileName = h.path;
  if (LoadData2(app, 1) == 1) {
    SetRowNum(app);
    SetItem(app);
    DispData(app, 0);
  }
  h.window.ClearRecords();
  return 0;
}
