/*
 * Fills the sheet's stored state with defaults and copies the dialog's settings to and from one
 * set-aside record. InitData runs in a fixed order: viewpoint names first, then the column
 * attributes built from them, then colours, fonts, records, menu items and the undo list. It
 * writes to the stored sheet and the menus, and the layout code later carries the columns to the
 * grid. The settings functions also read or set the widths of grid columns 1 and 2 directly.
 */
#include "sheet/init.h"

#include <algorithm>

#include "sheet/app.h"
#include "sheet/undo.h"
#include "ui/text.h"

namespace krv {

// InitData calls this in both modes, so column colours chosen by the user are lost even when the
// roster is kept.
void DefaultColors(ColorSet& c) {
  c.FixedBackColor = ui::kSysButtonFace;
  c.FixedForeColor = ui::kSysButtonText;
  c.ColorPairA = {ui::kSysWindow, ui::kSysButtonText};
  c.ColorPairB = {ui::kSysWindow, ui::kSysButtonText};
  c.ColForeColor.fill(0);
  c.ColBackColor.fill(0);
}

namespace {

constexpr const char* kTermDigit[3] = {"１", "２", "３"};

// Needs Head.Kanten filled in beforehand, and must follow the loop that sets every width from
// column 5 on to 600, or the memo column would lose its 1200.
void defaultColumnNames(Sheet& s) {
  auto& d = s.Disp;
  for (int t = 0; t < kTerms; ++t) {
    const int o = TermOffset(t);
    d.ColName[o + 5] = std::string(kTermDigit[t]) + "評定";
    if (t == 2) d.ColName[ColGrandTotal] = "総合計";
    d.ColName[o + 7] = std::string(kTermDigit[t]) + "合計";
    d.ColWeight[o + 7] = 1.0f;
    for (int v = 0; v < kViewpoints; ++v) {
      // Trimmed once and used for both the subtotal and the result columns: "意欲" gives the
      // subtotal "意欲計".
      const std::string name = ui::Trim(s.Head.Kanten[v]);
      d.ColName[ColSubtotal(t, v)] = name + "計";
      d.ColWeight[ColSubtotal(t, v)] = 1.0f;
      for (int i = 1; i <= kItems; ++i) {
        d.ColName[ColItem(t, v, i)].clear();
        d.ColWeight[ColItem(t, v, i)] = 1.0f;
      }
      // Four blocks of five ids start at o + 93 and carry the bare viewpoint name; block 2,
      // viewpoint 3 is o + 106.
      for (int g = 0; g < 4; ++g) d.ColName[o + 93 + 5 * g + v] = name;
    }
  }
  d.ColName[ColMemo] = "備考";
  d.ColWid[ColMemo] = 1200;
}

void defaultFonts(Sheet& s) {
  auto& f = s.Fonts;
  f.DefFontName = "ＭＳ 明朝";
  f.DefFontSize = 10;
  f.DefFontBold = f.DefFontItalic = f.DefFontUnderline = 0;
  f.ColFontName.fill(f.DefFontName);
  f.ColFontSize.fill(f.DefFontSize);
  f.ColFontBold.fill(0);
  f.ColFontItalic.fill(0);
  f.ColFontUnderline.fill(0);
}

void resetStudents(Sheet& s, bool keepRoster) {
  for (auto& rec : s.Student) {
    if (!keepRoster) {
      // A freed slot is emptied whole, so a later student carries nothing over.
      ResetStudent(rec);
      continue;
    }
    // Keep the roster, the row height, the memo and the grand total; empty
    // every mark and result.
    const int16_t inUse = rec.InUse, kumi = rec.Kumi, seibetu = rec.Seibetu, bangou = rec.Bangou;
    const float height = rec.RowHeight, grand = rec.Total[3];
    std::string simei = std::move(rec.Simei), memo = std::move(rec.Memo);
    ResetStudent(rec);
    rec.InUse = inUse;
    rec.RowHeight = height;
    rec.Kumi = kumi;
    rec.Seibetu = seibetu;
    rec.Bangou = bangou;
    rec.Simei = std::move(simei);
    rec.Memo = std::move(memo);
    rec.Total[3] = grand;
  }
}

}  // namespace

// A toolbar without one of these buttons is accepted: a null result is skipped. Ticks stay as they
// are.
void ShowEvaluationItemsByMode(App& app) {
  auto& m = app.frmMain;
  const bool kojin = app.s.GHyouka() == 0.0f;
  for (const char* key : {"View1k", "View2k"})
    if (auto* b = m.Toolbar2.Button(key)) b->Visible = kojin;
  for (const char* key : {"View1b", "View2b"})
    if (auto* b = m.Toolbar2.Button(key)) b->Visible = !kojin;
  m.mnuView1k.Visible = kojin;
  m.mnuView2k.Visible = kojin;
  m.mnuView1b.Visible = !kojin;
  m.mnuView2b.Visible = !kojin;
}

// The layout reads Checked and not Visible, so a hidden item left ticked would still count as
// switched on.
void ApplyEvaluationMode(App& app) {
  ShowEvaluationItemsByMode(app);
  auto& m = app.frmMain;
  if (app.s.GHyouka() == 0.0f) {
    m.mnuView1b.Checked = false;
    m.mnuView2b.Checked = false;
  } else {
    m.mnuView1k.Checked = false;
    m.mnuView2k.Checked = false;
  }
}

void InitData(App& app, int keepRoster) {
  Sheet& s = app.s;
  auto& h = s.Head;
  auto& d = s.Disp;
  const bool keep = keepRoster != 0;

  // A count of 3, 4 or 5 stays; 0 or 6, for example, becomes 4.
  if (h.MKantenNum < 3 || h.MKantenNum > 5) h.MKantenNum = 4;
  // The first name alone decides: if it is empty, names 0 to 3 are all replaced, and Kanten[4]
  // stays as it was.
  if (h.Kanten[0].empty()) {
    h.Kanten[0] = "意欲";
    h.Kanten[1] = "思考";
    h.Kanten[2] = "技能";
    h.Kanten[3] = "知識";
  }
  if (!keep) {
    h.StudentNum = 0;
    h.BindFlag = 0;
    h.BindName.clear();
    h.ViewNumFix = 0;
    h.ViewNum = 0;
  }
  // Protection and column locks are cleared in both modes, and each viewpoint goes back to five
  // items.
  h.Protect = 0;
  d.ColLocked.fill(0);
  for (auto& term : d.KantenNum) term.fill(5);
  if (!keep) {
    d.ColName[0].clear();
    d.ColName[1] = "組";
    d.ColName[2] = "性別";
    d.ColName[3] = "番号";
    d.ColName[4] = "氏名";
    for (int c = 0; c <= 4; ++c) d.ColAlign[c] = ui::kAlignGeneral;
    for (int c = 0; c <= 3; ++c) d.ColWid[c] = 500;
    d.ColWid[4] = 1200;
  }
  // Columns from 5 on are reset even when the roster is kept; columns 0 to 4 then keep their
  // names, widths and alignment.
  for (int c = 5; c < kColumnIds; ++c) {
    d.ColAlign[c] = ui::kAlignGeneral;
    d.ColWid[c] = 600;
  }
  defaultColumnNames(s);

  for (auto& row : d.ViewCheck) row.fill(0);
  d.ViewCheck[0][3] = d.ViewCheck[0][4] = d.ViewCheck[0][5] = -1;
  d.ViewCheck[5][0] = d.ViewCheck[5][1] = 500;

  DefaultColors(s.Colors);

  defaultFonts(s);

  if (!keep) {
    s.Print.PrintMargin.fill(20);
    s.Print.PrintCopies = 1;
    for (int i = 0; i <= 5; ++i) s.Print.PrintOpt[i] = 1;
  }
  s.Hyouka.KojinKigou[0].clear();
  s.Hyouka.KojinKigou[1].clear();

  resetStudents(s, keep);
  ShowEvaluationItemsByMode(app);
  // Follows the reset, so no undo step from before it can be applied to the new records.
  ClearUndo(s);
  app.frmMain.mnuEditUndo.Enabled = false;
}

// UserName and ViewNum are left alone, although the backup holds them. The second viewpoint name
// differs from the one InitData gives.
void DefaultSettei(App& app) {
  Sheet& s = app.s;
  s.Head.Title.clear();
  s.Fonts.TitleFont = TitleFontRec{"ＭＳ Ｐゴシック", 14, 0, 0, 0};
  s.Head.MKantenNum = 4;
  s.Head.Kanten[0] = "意欲";
  s.Head.Kanten[1] = "創造";
  s.Head.Kanten[2] = "技能";
  s.Head.Kanten[3] = "知識";
  for (auto& term : s.Disp.KantenNum) term.fill(5);
  // Set on the grid, not in Disp.ColWid; GridT2KRV copies grid widths into the stored ones, while
  // SetItem writes the stored ones over the grid.
  app.frmMain.Grid1.SetColWidth(1, 400);
  app.frmMain.Grid1.SetColWidth(2, 400);
  s.Head.ViewNumFix = 0;
}

// There is one copy per sheet, so a second call replaces the first. A field added here needs its
// counterpart in RestoreSettei.
void BackupSettei(App& app) {
  Sheet& s = app.s;
  auto& b = s.SetteiBak;
  b.Title = s.Head.Title;
  b.TitleFont = s.Fonts.TitleFont;
  b.UserName = s.UserName;
  b.MKantenNum = s.Head.MKantenNum;
  b.Kanten = s.Head.Kanten;
  b.KantenNum = s.Disp.KantenNum;
  // Held as 32-bit twips, so a column wider than 32767 twips survives too.
  b.ColWidths = {app.frmMain.Grid1.ColWidth(1), app.frmMain.Grid1.ColWidth(2)};
  b.ViewNumFix = s.Head.ViewNumFix;
  b.ViewNum = s.Head.ViewNum;
}

// Needs an earlier BackupSettei. The copy is read and not used up, so restoring twice gives the
// same values.
void RestoreSettei(App& app) {
  Sheet& s = app.s;
  const auto& b = s.SetteiBak;
  s.Head.Title = b.Title;
  s.Fonts.TitleFont = b.TitleFont;
  s.UserName = b.UserName;
  s.Head.MKantenNum = b.MKantenNum;
  s.Head.Kanten = b.Kanten;
  s.Disp.KantenNum = b.KantenNum;
  app.frmMain.Grid1.SetColWidth(1, b.ColWidths[0]);
  app.frmMain.Grid1.SetColWidth(2, b.ColWidths[1]);
  s.Head.ViewNumFix = b.ViewNumFix;
  s.Head.ViewNum = b.ViewNum;
}

}  // namespace krv
