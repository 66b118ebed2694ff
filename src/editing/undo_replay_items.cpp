// Replay of data-item column deletion (kind 4) and insertion (kind 5).
#include <algorithm>
#include <vector>

#include "editing/undo_payload.h"
#include "editing/undo_replay_kinds.h"
#include "sheet/app.h"
#include "sheet/sync.h"

namespace krv::replay {

namespace {

// The 13 settings of one data column, in the order records hold them.
struct ColumnSettings {
  float weight = 1.0f;
  std::string name;
  int16_t align = ui::kAlignGeneral;
  int32_t width = 600;
  int16_t numFmt = 0;
  int16_t locked = 0;
  uint32_t fore = 0, back = 0;
  std::string fontName;
  float fontSize = 0;
  int16_t bold = 0, italic = 0, underline = 0;
};

// The values are matched by position, so their order must follow the member order of
// ColumnSettings. A new setting has to be added here, in Put and in ReadSettings.
ColumnSettings Get(const Sheet& s, int d) {
  const auto& ds = s.Disp;
  const auto& f = s.Fonts;
  return {ds.ColWeight[d],      ds.ColName[d],    ds.ColAlign[d],           ds.ColWid[d],
          ds.ColNumFmt[d],      ds.ColLocked[d],  s.Colors.ColForeColor[d], s.Colors.ColBackColor[d],
          f.ColFontName[d],     f.ColFontSize[d], f.ColFontBold[d],         f.ColFontItalic[d],
          f.ColFontUnderline[d]};
}

void Put(Sheet& s, int d, const ColumnSettings& c) {
  auto& ds = s.Disp;
  auto& f = s.Fonts;
  ds.ColWeight[d] = c.weight;
  ds.ColName[d] = c.name;
  ds.ColAlign[d] = c.align;
  ds.ColWid[d] = c.width;
  ds.ColNumFmt[d] = c.numFmt;
  ds.ColLocked[d] = c.locked;
  s.Colors.ColForeColor[d] = c.fore;
  s.Colors.ColBackColor[d] = c.back;
  f.ColFontName[d] = c.fontName;
  f.ColFontSize[d] = c.fontSize;
  f.ColFontBold[d] = c.bold;
  f.ColFontItalic[d] = c.italic;
  f.ColFontUnderline[d] = c.underline;
}

// A new item: no name, weight 1, general alignment, unlocked, no number
// format, 600 twips, the grid's colours and the sheet font.
ColumnSettings NewItem(const Sheet& s) {
  ColumnSettings c;
  c.fontName = s.Fonts.DefFontName;
  c.fontSize = s.Fonts.DefFontSize;
  c.bold = s.Fonts.DefFontBold;
  c.italic = s.Fonts.DefFontItalic;
  c.underline = s.Fonts.DefFontUnderline;
  return c;
}

// c groups of 13 settings; false when the text runs out first.
bool ReadSettings(PayloadReader& reader, int count, std::vector<ColumnSettings>& out) {
  // Thirteen matches the members of ColumnSettings; with another number each following group would
  // start at the wrong field.
  std::string f[13];
  for (int i = 0; i < count; ++i) {
    for (auto& field : f)
      if (!reader.Next(field)) return false;
    out.push_back({FloatField(f[0]), f[1], Int16Field(f[2]), Int32Field(f[3]), Int16Field(f[4]), Int16Field(f[5]),
                   ColorField(f[6]), ColorField(f[7]), f[8], FloatField(f[9]), Int16Field(f[10]), Int16Field(f[11]),
                   Int16Field(f[12])});
  }
  return true;
}

// Term and viewpoint of the record, the viewpoint's item count K.
struct ItemTarget {
  // t and v count from 0, while first is an item number counting from 1; count is how many items
  // the record covers.
  int t, v, first, count, k;
};

// Rejects a term or viewpoint outside the arrays before KantenNum is indexed with them. How first
// and count relate to k differs between the two replays, so each checks that itself.
bool Target(const App& app, const UndoRecord& rec, ItemTarget& out) {
  out = {rec.a[1], rec.a[2], rec.a[3], rec.a[4], 0};
  if (out.t < 0 || out.t >= kTerms || out.v < 0 || out.v >= kViewpoints) return false;
  if (out.first < 1 || out.count < 1) return false;
  out.k = app.s.Disp.KantenNum[out.t][out.v];
  return out.k >= 0 && out.k <= kItems;
}

// The new item count is stored first, so that SetItem, Calc and DispData all run with it in place.
void Finish(App& app, const ItemTarget& it, int items) {
  app.s.Disp.KantenNum[it.t][it.v] = static_cast<int16_t>(items);
  SetItem(app);
  Calc(app);
  DispData(app, DispMode::AllColumns);
}

}  // namespace

// The payload holds the settings of the deleted columns, then for each student a slot number
// followed by that student's deleted scores.
bool ItemDelete(App& app, const UndoRecord& rec) {
  Sheet& s = app.s;
  ItemTarget it;
  // The restored items must fit within kItems and may start at most one past the present last
  // item, which would otherwise leave a gap.
  if (!Target(app, rec, it) || it.k + it.count > kItems || it.first > it.k + 1) return false;
  PayloadReader reader(rec.payload);
  std::vector<ColumnSettings> settings;
  // All settings are read before the sheet is touched, so a record that is too short changes
  // nothing.
  if (!ReadSettings(reader, it.count, settings)) return false;

  // Item j of the viewpoint has its column settings at base + j.
  const int base = ColSubtotal(it.t, it.v);
  // The deleted items go back to `at`; the items from there on move up.
  const int at = it.k < it.first ? it.k + 1 : it.first;
  // Runs from the last item down because the ranges overlap. With k = 5, at = 3 and count = 2 it
  // moves 5 to 7, 4 to 6 and 3 to 5; going upward would overwrite item 5 before it was moved.
  for (int j = it.k; j >= at; --j) Put(s, base + j + it.count, Get(s, base + j));
  for (int i = 0; i < it.count; ++i) Put(s, base + at + i, settings[i]);

  std::string field;
  const int n = s.RosterCount();
  for (int p = 1; p <= n && reader.Next(field); ++p) {
    // The student is found by the recorded slot, not by p, which only limits how many lines are
    // read.
    const int slot = Int16Field(field);
    if (slot < 1 || slot > kMaxStudents || s.Student[slot].InUse == 0 || reader.LineEnded()) {
      reader.SkipRestOfLine();
      continue;
    }
    auto& score = s.Student[slot].Score[it.t][it.v];
    for (int j = it.k; j >= at; --j) score[j + it.count] = score[j];
    for (int i = 0; i < it.count; ++i) {
      // Once the line has ended, the remaining scores are left empty; reading on would take the
      // next student's slot number as a score.
      const bool ended = i > 0 && reader.LineEnded();
      if (ended || !reader.Next(field)) field.clear();
      // ScoreField turns an empty field into NoScore, where FloatField would give a real score of
      // 0.
      score[at + i] = ScoreField(field);
    }
    reader.SkipRestOfLine();
  }
  Finish(app, it, it.k + it.count);
  return true;
}

// Works from the record's numbers alone and does not read the payload.
bool ItemInsert(App& app, const UndoRecord& rec) {
  Sheet& s = app.s;
  ItemTarget it;
  // The inserted items must still lie within the viewpoint, and at least one item has to remain:
  // removing 4 of 4 is refused.
  if (!Target(app, rec, it) || it.first + it.count - 1 > it.k || it.k - it.count < 1) return false;

  const int base = ColSubtotal(it.t, it.v);
  const int n = s.RosterCount();
  for (int p = 1; p <= n; ++p) {
    const int slot = s.RowIdx[p];
    if (slot < 1 || slot > kMaxStudents) continue;
    auto& score = s.Student[slot].Score[it.t][it.v];
    // Runs upward because items move down. With first = 3, count = 2 and k = 6 it moves 5 to 3 and
    // 6 to 4, and the next loop empties 5 and 6.
    for (int j = it.first + it.count; j <= it.k; ++j) score[j - it.count] = score[j];
    for (int j = it.k - it.count + 1; j <= it.k; ++j) score[j] = NoScore;
  }
  for (int j = it.first + it.count; j <= it.k; ++j) Put(s, base + j - it.count, Get(s, base + j));
  const ColumnSettings fresh = NewItem(s);
  // The vacated columns at the end return to the settings of a new item, so they keep no copy of
  // the columns that moved down.
  for (int j = it.k - it.count + 1; j <= it.k; ++j) Put(s, base + j, fresh);
  Finish(app, it, it.k - it.count);
  return true;
}

}  // namespace krv::replay
