// Which view shows each window of the program.
#pragma once

namespace krv::qt {

class QtHost;

// Registers the view of every window with the host.
void RegisterViews(QtHost& host);

}  // namespace krv::qt
