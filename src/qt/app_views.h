// The views of the start-up and help windows: the splash and the about box.
#pragma once

#include <QPixmap>

namespace krv::qt {

class QtHost;

// Registers the splash and the about box with the host.
void RegisterAppViews(QtHost& host);

// The program's picture, drawn by the program (square, `size` pixels).
QPixmap AppLogo(int size);

}  // namespace krv::qt
