/*
 * Routes both paste hooks of a text box through one function that cuts the text at its first
 * break.
 */
#include "editing/line_paste.h"

#include <string>

#include "ui/controls.h"
#include "ui/host.h"

namespace krv {

void PasteTextIntoLine(ui::TextBox& line, std::string_view text) {
  const std::string part(text.substr(0, text.find_first_of("\t\r\n")));
  if (!part.empty() || line.SelLength > 0) line.ReplaceSel(part, true);
}

void PasteIntoLine(ui::Host& host, ui::TextBox& line) { PasteTextIntoLine(line, host.ClipboardText()); }

void BindLinePaste(ui::Host& host, ui::TextBox& line) {
  // The hooks keep references, so host and line must outlive any call to them.
  line.Paste = [&host, &line] { PasteIntoLine(host, line); };
  line.PasteText = [&line](const std::string& text) { PasteTextIntoLine(line, text); };
}

}  // namespace krv
