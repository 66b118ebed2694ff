// libFuzzer target for the binder reader: every input is parsed from memory,
// then stands as the binder that the open data file names: the main window
// opens it and fills the binder list, and a binder that opens gets the data
// file appended and is read again.
#include "files/binder.h"
#include "files/binder_file.h"
#include "files/open_files.h"
#include "harness.h"

namespace {

using namespace krv;

struct Harness {
  Harness() {
    Sheet& s = window.app().s;
    s.DataDir = folder.Dir() + "/";
    s.DataFileName = "新しい教科.KRV";
  }
  fuzz::Window window;
  fuzz::ScratchFolder folder;
};

void Parse(std::string_view bytes) {
  MemorySource src(bytes);
  ByteReader r(src);
  BinderContents contents;
  if (ReadBinderHead(r, contents)) ReadBinderEntries(r, contents);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Harness h;
  const std::string_view bytes = fuzz::Input(data, size);
  Parse(bytes);
  App& app = h.window.app();
  Sheet& s = app.s;
  CloseBinderFile(app);
  s.Head.BindFlag = 1;
  s.Head.BindName = "class.BND";
  if (!fuzz::WriteWholeFile(h.folder.Path(s.Head.BindName), bytes)) return 0;
  DispBinder(app);
  if (app.frmMain.cmbBinder.Visible.get()) {
    s.BindAddPending = 1;
    SaveBinder(app);
    DispBinder(app);
  }
  h.window.ClearRecords();
  return 0;
}
