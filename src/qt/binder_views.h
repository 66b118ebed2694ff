// The views of the binder windows.
#pragma once

namespace krv::qt {

class QtHost;

// Registers the binder dialog's view with the host.
void RegisterBinderViews(QtHost& host);

}  // namespace krv::qt
