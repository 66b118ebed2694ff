// The program's picture, shown by the splash and the about box.
#pragma once

#include <QPixmap>

namespace krv::qt {

// The program's picture, drawn by the program (square, `size` pixels).
QPixmap AppLogo(int size);

}  // namespace krv::qt
