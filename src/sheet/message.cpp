/*
 * Shows the message box through the host and joins the range texts; the limits are printed as
 * given, so callers must pass those they enforce.
 */
#include "sheet/message.h"

#include "sheet/app.h"

namespace krv {

void Tell(App& app, const std::string& text) { app.host.MsgBox(text, ui::Buttons::OK, ui::Icon::None, "KRV"); }

std::string WholeNumberRangeText(const std::string& subject, int low, int high) {
  return subject + "は " + std::to_string(low) + " から " + std::to_string(high) + " までの整数で入力してください。";
}

// The upper limit arrives as text, so the caller chooses its decimals.
std::string MillimetreRangeText(const std::string& subject, const std::string& largest) {
  return subject + "は 0 から " + largest + " までの数値（mm単位）で入力してください。";
}

}  // namespace krv
