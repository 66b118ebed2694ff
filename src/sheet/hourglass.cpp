/*
 * Guards count themselves in the shared hourglassDepth and change the pointer as it leaves or
 * returns to 0; a pause sets the pointer without changing the count.
 */
#include "sheet/hourglass.h"

#include "sheet/app.h"

namespace krv {

Hourglass::Hourglass(App& app) : app_(app) {
  if (app_.hourglassDepth++ == 0) app_.host.SetMousePointer(ui::kPointerHourglass);
}

void Hourglass::Release() {
  // Once released early, the destructor's second call must not lower the depth again.
  if (!held_) return;
  held_ = false;
  if (--app_.hourglassDepth == 0) app_.host.SetMousePointer(ui::kPointerDefault);
}

HourglassPause::HourglassPause(App& app) : app_(app) { app_.host.SetMousePointer(ui::kPointerDefault); }

HourglassPause::~HourglassPause() {
  if (app_.hourglassDepth > 0) app_.host.SetMousePointer(ui::kPointerHourglass);
}

}  // namespace krv
