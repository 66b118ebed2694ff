#include "qt/placement.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "qt/units.h"
#include "ui/controls.h"

namespace krv::qt {

namespace {

// A point of the title bar: where the user takes hold of the window.
QPoint grip(const QRect& r) { return {r.x() + std::min(r.width(), 200) / 2, r.y() + 8}; }

// The screen whose free area holds the title bar; nullptr for none.
const QScreen* screenUnder(const QRect& r) {
  const QPoint p = grip(r);
  for (const QScreen* screen : QGuiApplication::screens())
    if (screen->availableGeometry().contains(p)) return screen;
  return nullptr;
}

// No larger than the free area, and moved up and left as far as needed for
// the whole window (status bar and scroll bars too) to lie inside it.
QRect fitInto(QRect r, const QRect& area) {
  r.setWidth(std::min(r.width(), area.width()));
  r.setHeight(std::min(r.height(), area.height()));
  if (r.right() > area.right()) r.moveRight(area.right());
  if (r.bottom() > area.bottom()) r.moveBottom(area.bottom());
  return r;
}

// A window off every screen is laid on the primary one, centred in its free
// area; one on a screen is fitted into that screen's free area.
QRect onScreen(QRect r) {
  if (const QScreen* screen = screenUnder(r)) return fitInto(r, screen->availableGeometry());
  const QScreen* primary = QGuiApplication::primaryScreen();
  if (!primary) return r;
  const QRect area = primary->availableGeometry();
  r = fitInto(r, area);
  r.moveTopLeft({area.x() + (area.width() - r.width()) / 2, area.y() + (area.height() - r.height()) / 2});
  return r;
}

}  // namespace

void ApplyPlacement(QWidget& window, const ui::Form& form) {
  const double dpi = DpiOf(&window);
  QRect r(ToPixels(form.Left, dpi), ToPixels(form.Top, dpi), std::max(1, ToPixels(form.Width, dpi)),
          std::max(1, ToPixels(form.Height, dpi)));
  r = onScreen(r);

  window.setWindowState(Qt::WindowNoState);
  window.resize(r.size());
  window.move(r.topLeft());
  switch (form.WindowState.get()) {
    case ui::Form::kMinimized: window.setWindowState(Qt::WindowMinimized); break;
    case ui::Form::kMaximized: window.setWindowState(Qt::WindowMaximized); break;
    default: break;
  }
}

void ReadPlacement(const QWidget& window, ui::Form& form) {
  if (window.isMinimized()) {
    form.WindowState = ui::Form::kMinimized;
    return;
  }
  if (window.isMaximized() || window.isFullScreen()) {
    form.WindowState = ui::Form::kMaximized;
    return;
  }
  form.WindowState = ui::Form::kNormal;
  const double dpi = DpiOf(&window);
  form.Left = ToTwips(window.x(), dpi);
  form.Top = ToTwips(window.y(), dpi);
  form.Width = ToTwips(window.width(), dpi);
  form.Height = ToTwips(window.height(), dpi);
}

}  // namespace krv::qt
