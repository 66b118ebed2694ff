// The printer setup dialog shared by File/ﾌﾟﾘﾝﾀ設定, the print dialog and the
// preview: the user chooses a printer, its paper and orientation, and the
// choice becomes the program's current printer.
#pragma once

#include <cstdint>

namespace ui {
class Form;
}

namespace krv {

struct App;

// The setup dialog without the print options (PD_PRINTSETUP).
inline constexpr int32_t kPrintSetupFlags = 64;

// Shows the printer setup dialog preset with the current printer, owned by
// `owner`. On OK the chosen printer (looked up by its device name, letter
// case aside, among the installed ones) becomes current, the chosen copies,
// duplex mode, orientation and paper size are given to it (one it refuses
// keeps its value), and PrtOrientation takes the chosen orientation.
// Cancelling changes nothing. With no printer installed it says so.
void ShowPrinterDialog(App& app, ui::Form* owner, int32_t flags = 0);

}  // namespace krv
