// The main window's placement between its model (twips) and the real window.
//
// Left/Top are the position of the window's frame (what QWidget::move() sets
// and pos() reads); Width/Height are the size of its client area (what
// resize() sets and size() reads). Storing and restoring the same measure
// keeps the window from creeping from run to run.
#pragma once

class QWidget;

namespace ui {
class Form;
}

namespace krv::qt {

// Gives the window the model's normal-state position and size, then its
// WindowState (0 normal, 1 minimised, 2 maximised). A position whose title
// bar would lie off every screen brings the window onto the primary screen;
// a size larger than the screen's free area is cut down to it, and the window
// moves up and left until it lies wholly inside. Call before showing the window.
void ApplyPlacement(QWidget& window, const ui::Form& form);

// Writes the window's state into the model's WindowState and, in the normal
// state only, its position and size into Left/Top/Width/Height.
void ReadPlacement(const QWidget& window, ui::Form& form);

}  // namespace krv::qt
