// libFuzzer target for the reader and the writer in the main window: a file
// that the parsers read whole is opened, laid out and shown as File/Open
// does; a file that the reader accepts must save, and opening and saving it
// twice must give the same bytes. The first save replaces the file through a new copy, the second
// writes in place (as in a folder that refuses new files). A protected file
// is let in when its password is in the stored form (the earlier form would
// be hashed anew at every save, with a new salt).
#include <cerrno>

#include "files/frm_login.h"
#include "files/open_files.h"
#include "files/password.h"
#include "files/reader.h"
#include "files/writer.h"
#include "harness.h"
#include "sheet/sync.h"

namespace {

using namespace krv;

struct Harness {
  Harness() {
    App& app = window.app();
    // The save in place writes its recovery copy into the user's state folder.
    window.host().environment["XDG_STATE_HOME"] = folder.Path("state");
    window.host().onModal = [&app](ui::Form& form) {
      if (dynamic_cast<FrmLogin*>(&form) && app.s.Password.form == PasswordRec::kStored) {
        app.s.LoginOK = -1;
        form.Unload();
      }
    };
  }
  fuzz::Window window;
  fuzz::ScratchFolder folder;
  const std::string path = folder.Path("input.KRV");
};

// Opens the file and saves it; the saved bytes, or nothing when the reader
// refused the file.
bool OpenAndSave(Harness& h, bool inPlace, std::string& saved) {
  App& app = h.window.app();
  app.s.DataFileName = h.path;
  if (LoadData2(app, 1) != 1) return false;
  SetRowNum(app);
  SetItem(app);
  DispData(app, DispMode::AllColumns);
  Files(app).failHook = [inPlace](WriteStep at) { return inPlace && at == WriteStep::CreateTemp ? EROFS : 0; };
  const int result = SaveData(app);
  Files(app).failHook = nullptr;
  fuzz::Check(result == 1, "a file the reader accepts saves");
  saved = fuzz::ReadWholeFile(h.path);
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Harness h;
  const std::string_view bytes = fuzz::Input(data, size);
  if (!fuzz::ParsesAsDataFile(bytes) || !fuzz::WriteWholeFile(h.path, bytes)) return 0;
  std::string first, second;
  if (OpenAndSave(h, false, first)) {
    fuzz::Check(OpenAndSave(h, true, second), "a saved file opens again");
    fuzz::Check(first == second, "open and save twice gives the same bytes");
  }
  h.window.ClearRecords();
  return 0;
}
