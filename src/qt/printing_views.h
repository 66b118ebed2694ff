// The views of the printing subsystem's windows.
#pragma once

namespace krv::qt {

class QtHost;

// Registers the print dialog's and the preview's views with the host.
void RegisterPrintingViews(QtHost& host);

}  // namespace krv::qt
