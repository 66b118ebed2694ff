/*
 * Gathers committed text over successive input-method events and mirrors it into both boxes;
 * Compose starts a composition, Take or GiveUp ends it.
 */
#include "editing/grid_composition.h"

#include "ui/controls.h"
#include "ui/text.h"

namespace krv {

GridComposition::Step GridComposition::Compose(const std::string& committed, const std::string& preedit) {
  Step step = Step::Went;
  if (!active_) {
    if (committed.empty() && preedit.empty()) return Step::None;
    active_ = true;
    committed_.clear();
    step = Step::Began;
  }
  committed_ += committed;
  // An empty event after pre-edit "k" cancels; after any committed text it returns Went.
  if (committed_.empty() && preedit.empty()) {
    GiveUp();
    input_.Text = std::string();
    return Step::Cancelled;
  }
  input_.Text = committed_;
  input_.SelStart = static_cast<int>(ui::CodePoints(committed_));
  input_.SelLength = 0;
  overlay_.Text = committed_ + preedit;
  return step;
}

// Compose clears the moved-from string on its next start; the overlay stays as it is.
std::string GridComposition::Take() {
  active_ = false;
  return std::move(committed_);
}

void GridComposition::GiveUp() {
  active_ = false;
  committed_.clear();
  overlay_.Visible = false;
  overlay_.Text = std::string();
}

}  // namespace krv
