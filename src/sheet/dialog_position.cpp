/*
 * Passes a dialog's edges through the settings store as decimal text. Loading parses the left and
 * top keys separately, so a damaged value sends just that edge to the default.
 */
#include "sheet/dialog_position.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "ui/controls.h"
#include "ui/host.h"
#include "ui/text.h"

namespace krv {

namespace {

constexpr const char* kApp = "KRV";
constexpr const char* kSection = "Settings";
constexpr int32_t kDefaultEdge = 1500;

int32_t storedEdge(ui::Host& host, const char* key) {
  const std::string text = ui::Trim(host.GetSetting(kApp, kSection, key, std::to_string(kDefaultEdge)));
  int32_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Parsing has to use up the whole trimmed text: "120px" yields 120 but stops at the p, so 1500
  // is returned. A number too large for 32 bits fails through ec.
  return ec == std::errc() && end == text.data() + text.size() ? value : kDefaultEdge;
}

}  // namespace

void LoadDialogPosition(ui::Host& host, ui::Form& form, const char* leftKey, const char* topKey) {
  form.Left = storedEdge(host, leftKey);
  form.Top = storedEdge(host, topKey);
}

void SaveDialogPosition(ui::Host& host, const ui::Form& form, const char* leftKey, const char* topKey) {
  if (form.WindowState == ui::Form::kMinimized) return;
  host.SaveSetting(kApp, kSection, leftKey, std::to_string(form.Left.get()));
  host.SaveSetting(kApp, kSection, topKey, std::to_string(form.Top.get()));
}

}  // namespace krv
