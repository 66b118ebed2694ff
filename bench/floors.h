// What this machine can do at all for each measured operation: the floor a
// row of the table is set against, measured in the same run. Each returns
// the median of several runs, in milliseconds.
#pragma once

#include <string>
#include <vector>

#include <QSize>

#include "sheet/sheet.h"

namespace benchmark {
class State;
}

namespace krv::qt {
class GridWidget;
}

namespace krv {
class FrmPreview;
struct App;
}  // namespace krv

namespace krv::bench {

// A repaint of the cells the widget shows, into an image of its viewport's
// size: each cell that holds a text copied from a tile drawn beforehand (one
// per text and size, in the grid's font), each empty one filled, the grid
// lines filled as rectangles.
double PaintFloorMs(const qt::GridWidget& widget);

// A first paint of the same cells, nothing laid out or drawn before: each
// text the screen shows laid out once in the grid's font, a cell whose text
// shows once drawn in place, the others drawn once into a tile and copied,
// the grid lines filled.
double ColdPaintFloorMs(const qt::GridWidget& widget);

// The widget's two scroll bars painted alone by the style, into images of
// their size: what the frame around the cells costs at least.
double ScrollBarsFloorMs(const qt::GridWidget& widget);

// Bytes of `size` copied with memcpy, and `texts` (UTF-8) converted to CP932
// (toFile) or back from their CP932 bytes by a conversion table built once.
double FileFloorMs(size_t size, const std::vector<std::string>& texts, bool toFile);

// A file of `size` bytes made in `dir`, written, synced and renamed over
// another one there.
double SafeWriteFloorMs(const std::string& dir, size_t size);

// A plain dialog holding `boxes` line edits, `labels` labels and `buttons`
// push buttons in a grid, shown until its first paint and closed again.
double DialogFloorMs(int boxes, int labels, int buttons);

// The preview's current page drawn by a minimal painter into an image of the
// picture's size (`picture` pixels, `scale` its coordinate system): the
// texts the page layout prints there, laid out once beforehand, and its boxes
// filled as their four edges.
double PreviewPageFloorMs(App& app, const FrmPreview& form, QSize picture, QSizeF scale);

// The texts a sheet's file holds: the head's and every student's.
std::vector<std::string> FileTexts(const Sheet& s);

// Records the floor of the row.
void SetFloor(benchmark::State& state, double floorMs);

}  // namespace krv::bench
