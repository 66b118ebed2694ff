/*
 * Builds App around one heap-allocated Sheet, to which s then refers.
 */
#include "sheet/app.h"

namespace krv {

App::App(ui::Host& h) : host(h), sheet(std::make_unique<Sheet>()), s(*sheet) {}

App::~App() = default;

}  // namespace krv
