#include "ui/controls.h"

#include "ui/text.h"

namespace ui {

void TextBox::SetFocusSelectingAll() {
  SelStart = 0;
  SelLength = static_cast<int>(CodePoints(Text.get()));
  SetFocus();
}

}  // namespace ui
