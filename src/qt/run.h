#pragma once

class QApplication;

namespace krv::qt {

// Builds the application, shows the main window and runs the event loop.
int Run(QApplication& qapp);

}  // namespace krv::qt
