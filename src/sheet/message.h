// The program's plain message: a box titled "KRV" with OK alone.
#pragma once

#include <string>

namespace krv {

struct App;

void Tell(App& app, const std::string& text);

}  // namespace krv
