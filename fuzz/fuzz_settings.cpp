// libFuzzer target for the values of the settings store: an input holds one
// value per line for the main window's placement, the recent files and the
// dialogs' positions, as another program or a damaged file may have left
// them. The main window loads with them, the dialogs read their positions, a
// file is promoted in the recent list and the window unloads, writing them
// back.
#include "app/startup.h"
#include "files/recent_files.h"
#include "harness.h"
#include "sheet/dialog_position.h"

namespace {

using namespace krv;

constexpr const char* kSettingsKeys[] = {"MainWindowState", "MainLeft",  "MainTop",    "MainWidth", "MainHeight",
                                         "HyoukaLeft",      "HyoukaTop", "SetteiLeft", "SetteiTop", "PrintLeft",
                                         "PrintTop",        "BindLeft",  "BindTop"};

// The input's lines as the stored values, in the order of the keys above and
// then FileMRU0..5; a line left out is a key not stored.
void Store(test::FakeHost& host, std::string_view bytes) {
  host.settings.clear();
  std::size_t key = 0;
  constexpr std::size_t kKeys = std::size(kSettingsKeys) + 6;
  for (std::size_t start = 0; start <= bytes.size() && key < kKeys; ++key) {
    const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
    const std::string value(bytes.substr(start, end - start));
    start = end + 1;
    if (value == "-") continue;
    if (key < std::size(kSettingsKeys))
      host.settings[std::string("KRV/Settings/") + kSettingsKeys[key]] = value;
    else
      host.settings["KRV/Files/FileMRU" + std::to_string(key - std::size(kSettingsKeys))] = value;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::Window window;
  Store(window.host(), fuzz::Input(data, size));
  App& app = window.app();
  MainForm_Load(app, {});
  ui::Form dialog("dialog");
  for (std::size_t k = 5; k + 1 < std::size(kSettingsKeys); k += 2) {
    LoadDialogPosition(window.host(), dialog, kSettingsKeys[k], kSettingsKeys[k + 1]);
    SaveDialogPosition(window.host(), dialog, kSettingsKeys[k], kSettingsKeys[k + 1]);
  }
  PromoteFileMRU(app, "/home/teacher/2年3組.KRV");
  MainForm_Unload(app);
  window.ClearRecords();
  return 0;
}
