// The views of the evaluation subsystem's windows.
#pragma once

namespace krv::qt {

class QtHost;

// Registers the evaluation dialog's view with the host.
void RegisterEvaluationViews(QtHost& host);

}  // namespace krv::qt
