/*
 * Trims its own copy of the clipboard text, then leaves the line alone when both that and the
 * selection are empty.
 */
#include "editing/line_paste.h"

#include <algorithm>
#include <string>

#include "ui/controls.h"
#include "ui/host.h"

namespace krv {

void PasteIntoLine(ui::Host& host, ui::TextBox& line) {
  std::string text = host.ClipboardText();
  // With no separator present, find_first_of gives npos, and min falls back to the full length.
  text.resize(std::min(text.find_first_of("\t\r\n"), text.size()));
  if (!text.empty() || line.SelLength > 0) line.ReplaceSel(text, true);
}

}  // namespace krv
