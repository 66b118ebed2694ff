// Twips (1/1440 inch) in the models, pixels on screen.
#pragma once

#include <QWidget>
#include <cmath>
#include <cstdint>

namespace krv::qt {

inline double DpiOf(const QWidget* w) { return w ? w->logicalDpiX() : 96.0; }
inline int ToPixels(int32_t twips, double dpi) { return static_cast<int>(std::lround(twips * dpi / 1440.0)); }
inline int32_t ToTwips(int pixels, double dpi) { return static_cast<int32_t>(std::lround(pixels * 1440.0 / dpi)); }

}  // namespace krv::qt
