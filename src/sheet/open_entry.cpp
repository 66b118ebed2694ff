#include "sheet/open_entry.h"

#include <utility>

#include "sheet/app.h"

namespace krv {

bool OpenEntryCommitted(App& app) { return !app.commitOpenEntry || app.commitOpenEntry(); }

std::function<void()> SheetCommand(App& app, std::function<void()> command) {
  return [&app, run = std::move(command)] {
    if (run && OpenEntryCommitted(app)) run();
  };
}

}  // namespace krv
