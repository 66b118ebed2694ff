// The views of the settings subsystem's windows.
#pragma once

namespace krv::qt {

class QtHost;

// Registers the settings dialog's view with the host.
void RegisterSettingsViews(QtHost& host);

}  // namespace krv::qt
