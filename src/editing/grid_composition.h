// An input method composing on a grid while no edit is open: the one
// handling of the sheet's grid and of the evaluation dialog's grids.
//
// The grid keeps the focus while the input method works: moving the focus
// makes it give up what it is converting (some commit the keys typed so far
// on their own), so the edit cannot begin in the input line at the first
// key. Meanwhile the overlay over the current cell shows the text committed
// so far with the pre-edit after it, and the input line holds the committed
// text. The first key the input method leaves to the program ends the
// composition: the grid's editor then ends the edit with the text or carries
// it into the input line, where that key goes on.
#pragma once

#include <string>

namespace ui {
class TextBox;
}  // namespace ui

namespace krv {

class GridComposition {
 public:
  GridComposition(ui::TextBox& input, ui::TextBox& overlay) : input_(input), overlay_(overlay) {}

  enum class Step {
    None,       // nothing composed (the input method was switched on)
    Began,      // the first text: the editor opens its typed edit and lays the overlay over the cell
    Went,       // more text
    Cancelled,  // given up before anything was committed: no edit is left
  };
  // One input-method event on the grid: what it has just committed and its
  // pre-edit (empty when the composition has ended or was cancelled).
  Step Compose(const std::string& committed, const std::string& preedit);

  bool Active() const { return active_; }
  // Ends the composition and hands over what was committed.
  std::string Take();
  // Gives the composition up (its edit ends without it): the overlay hides.
  void GiveUp();

 private:
  ui::TextBox& input_;
  ui::TextBox& overlay_;
  bool active_ = false;
  std::string committed_;
};

}  // namespace krv
