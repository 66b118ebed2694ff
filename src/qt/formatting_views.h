// The views of the formatting commands' windows.
#pragma once

namespace krv::qt {

class QtHost;

// Registers the number-format dialog's view with the host.
void RegisterFormattingViews(QtHost& host);

}  // namespace krv::qt
