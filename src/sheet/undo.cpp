/*
 * Turns undo records into comma-joined text and back, and keeps them newest first in the sheet's
 * fixed array. SetUndo stores the text that UndoRecordText builds, and ParseUndoRecord reads the
 * same layout.
 */
#include "sheet/undo.h"

#include <charconv>

#include "sheet/app.h"
#include "ui/text.h"

namespace krv {

std::string UndoRecordText(int16_t kind, int16_t a1, int16_t a2, int16_t a3, int16_t a4, std::string_view payload) {
  std::string text;
  text.reserve(payload.size() + 32);
  for (int16_t n : {kind, a1, a2, a3, a4}) {
    text += ui::IntText(n);
    text += ',';
  }
  text += payload;
  return text;
}

bool ParseUndoRecord(std::string_view text, UndoRecord& out) {
  size_t pos = 0;
  int16_t values[5] = {0, 0, 0, 0, 0};
  for (int i = 0; i < 5; ++i) {
    const size_t comma = text.find(',', pos);
    if (comma == std::string_view::npos) return false;
    std::string_view field = text.substr(pos, comma - pos);
    while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
    // An empty field or a value such as 40000 fails here, with out still untouched because the
    // numbers gather in values first.
    if (ec != std::errc{} || value < INT16_MIN || value > INT16_MAX) return false;
    (void)end;
    values[i] = static_cast<int16_t>(value);
    pos = comma + 1;
  }
  out.kind = values[0];
  for (int i = 1; i < 5; ++i) out.a[i] = values[i];
  // Commas after the fifth belong to the payload, so it may hold commas of its own.
  out.payload.assign(text.substr(pos));
  return true;
}

void SetUndo(App& app, int16_t kind, int16_t a1, int16_t a2, int16_t a3, int16_t a4, std::string_view payload) {
  auto& buf = app.s.UndoBuf;
  // Runs from the oldest end, 19 to 20, then 18 to 19, so no record is overwritten before it has
  // moved.
  for (int i = kUndoDepth - 1; i >= 1; --i) buf[i] = std::move(buf[i - 1]);
  buf[0] = UndoRecordText(kind, a1, a2, a3, a4, payload);
  app.frmMain.mnuEditUndo.Enabled = true;
}

void ClearUndo(Sheet& s) {
  for (auto& rec : s.UndoBuf) rec.clear();
}

}  // namespace krv
