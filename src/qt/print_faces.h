// The faces printed pages and the preview are drawn in, made ready before a
// page needs them. The first use of a print face finds it (the screen's
// Japanese faces are searched for radicals that share an ideograph's glyph),
// loads its file and sets up its shaping: some milliseconds that the first
// preview of a session would otherwise add to its wait.
#pragma once

namespace krv::qt {

// Finds the Gothic and the Mincho print faces and shapes and draws a few
// texts in each, once per run; later calls do nothing.
void PreparePrintFaces();

}  // namespace krv::qt
