// Where a dialog stood last time: its left and top edge in twips, kept in the
// settings store's section "Settings" under the dialog's own two keys.
#pragma once

namespace ui {
class Form;
class Host;
}  // namespace ui

namespace krv {

// The stored edges, 1500 twips each where a value is absent or not a whole
// number.
void LoadDialogPosition(ui::Host& host, ui::Form& form, const char* leftKey, const char* topKey);
// Stores the edges, unless the dialog is minimised.
void SaveDialogPosition(ui::Host& host, const ui::Form& form, const char* leftKey, const char* topKey);

}  // namespace krv
