#include "sheet/message.h"

#include "sheet/app.h"

namespace krv {

void Tell(App& app, const std::string& text) { app.host.MsgBox(text, ui::Buttons::OK, ui::Icon::None, "KRV"); }

}  // namespace krv
