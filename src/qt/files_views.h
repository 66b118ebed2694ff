// The views of the files subsystem's windows.
#pragma once

namespace krv::qt {

class QtHost;

// Registers the password dialog's view with the host.
void RegisterFilesViews(QtHost& host);

}  // namespace krv::qt
