/*
 * Moves settings between the dialog's controls and the sheet's records. The constructor sets fixed
 * captions, names and ranges and binds the handlers; Form_Load then resets the controls and fills
 * them from the sheet at each opening. Change handlers keep text boxes and spin buttons in step
 * while the user edits. OK checks the counts before it writes the records, whereas Cancel and the
 * close box set SetteiCancel so that the caller restores its backup. A few values reach the sheet
 * before OK, so that backup has to be taken before the dialog is shown.
 */
#include "settings/frm_settei.h"

#include <algorithm>
#include <string>

#include "settings/association.h"
#include "settings/col_def_set.h"
#include "settings/control_events.h"
#include "sheet/app.h"
#include "sheet/dialog_position.h"
#include "sheet/kept_values.h"
#include "sheet/sync.h"
#include "ui/text.h"

namespace krv {

namespace {}  // namespace

FrmSettei::FrmSettei(App& app) : ui::Form("frmSettei"), app_(app) {
  Caption = "設定";
  SSTab1.TabCaption = {"ファイル情報", "観点", "その他"};
  cmdOK.Caption = "OK";
  cmdCancel.Caption = "ｷｬﾝｾﾙ";
  cmdCancel.Cancel = true;

  lblTitle.Caption = "タイトル";
  cmdTitleFont.Caption = "ﾀｲﾄﾙ ﾌｫﾝﾄ";
  lblUser.Caption = "ユーザー名";
  txtTitle.AccessibleName = lblTitle.Caption;
  txtUser.AccessibleName = lblUser.Caption;

  lblMKantenNum.Caption = "観点数";
  spbMKantenNum.Min = 3;
  spbMKantenNum.Max = 5;
  lblKantenHead.Caption = "観点名（簡潔な表現で）　１学期　　　　２学期　　　３学期";
  lblKoumoku.Caption = "項目数";
  txtMKantenNum.AccessibleName = lblMKantenNum.Caption;
  const char* rowLabels[5] = {"１", "２", "３", "４", "５"};
  const char* terms[3] = {"１学期", "２学期", "３学期"};
  for (int v = 0; v < 5; ++v) {
    lblKanten[v].Name = ui::IndexedName("lblKanten", v);
    lblKanten[v].Caption = rowLabels[v];
    txtKanten[v].Name = ui::IndexedName("txtKanten", v);
    cmdKouho[v].Name = ui::IndexedName("cmdKouho", v);
    cmdKouho[v].Caption = "候補";
    // Each box of a row is named by the row and its column's heading.
    const std::string row = "観点" + lblKanten[v].Caption.get() + " ";
    txtKanten[v].AccessibleName = row + "観点名";
    cmdKouho[v].AccessibleName = row + cmdKouho[v].Caption.get();
    // The flat index runs by term first, then by row: t = 1 and v = 2 give box 7, named "観点３ ２学期
    // 項目数".
    for (int t = 0; t < 3; ++t)
      txtKantenNum[5 * t + v].AccessibleName = row + terms[t] + " " + lblKoumoku.Caption.get();
  }
  for (int j = 0; j < 15; ++j) {
    txtKantenNum[j].Name = ui::IndexedName("txtKantenNum", j);
    spbKantenNum[j].Name = ui::IndexedName("spbKantenNum", j);
    // The limits 1 and 16 are what countsAccepted tests against, while cmdOK_Click repeats them as
    // literals. Change them together, or OK may dereference an empty result.
    spbKantenNum[j].Min = 1;
    spbKantenNum[j].Max = 16;
  }

  const char* viewCol[2] = {"組表示", "性別表示"};
  for (int a = 0; a < 2; ++a) {
    chkViewCol[a].Name = ui::IndexedName("chkViewCol", a);
    chkViewCol[a].Caption = viewCol[a];
  }
  chkViewNum.Caption = "表示行数固定";
  txtViewNum.AccessibleName = chkViewNum.Caption;
  spbViewNum.Max = 600;
  lblViewNumNote.Caption = "（名簿入力後に設定）";
  Frame8.Caption = "学期ごと";
  const char* modes[2] = {"個人内評価", "観点別評定"};
  for (int i = 0; i < 2; ++i) {
    optGHyouka[i].Name = ui::IndexedName("optGHyouka", i);
    optGHyouka[i].Caption = modes[i];
  }
  Frame1.Caption = "評価オプション";
  chk3G.Caption = "各学期単独";
  chk12G.Caption = "１・２学期合計";
  cmdColPpt.Caption = "列属性おまかせ設定";
  cmdCnct.Caption = "データファイル関連づけ";

  bindEvents();
}

void FrmSettei::bindEvents() {
  cmdOK.Click = [this] { cmdOK_Click(); };
  cmdCancel.Click = [this] { cmdCancel_Click(); };
  cmdTitleFont.Click = [this] { cmdTitleFont_Click(); };
  txtTitle.LostFocus = [this] { txtTitle_LostFocus(); };
  txtMKantenNum.Change = [this] { txtMKantenNum_Change(); };
  txtMKantenNum.LostFocus = [this] { txtMKantenNum_LostFocus(); };
  spbMKantenNum.Change = [this] { spbMKantenNum_Change(); };
  for (int v = 0; v < 5; ++v) {
    // The index is captured by value because the loop variable is gone by the time the event
    // fires. The captured this ties the handlers to this one form object.
    cmdKouho[v].Click = [this, v] { cmdKouho_Click(v); };
    txtKanten[v].GotFocus = [this, v] { txtKanten_GotFocus(v); };
    txtKanten[v].KeyDown = [this, v](int& keyCode, int shift) { txtKanten_KeyDown(v, keyCode, shift); };
  }
  for (int j = 0; j < 15; ++j) {
    txtKantenNum[j].Change = [this, j] { txtKantenNum_Change(j); };
    txtKantenNum[j].GotFocus = [this, j] { txtKantenNum_GotFocus(j); };
    txtKantenNum[j].KeyDown = [this, j](int& keyCode, int shift) { txtKantenNum_KeyDown(j, keyCode, shift); };
    txtKantenNum[j].LostFocus = [this, j] { txtKantenNum_LostFocus(j); };
    spbKantenNum[j].Change = [this, j] { spbKantenNum_Change(j); };
  }
  chkViewNum.Click = [this] { chkViewNum_Click(); };
  txtViewNum.Change = [this] { txtViewNum_Change(); };
  spbViewNum.Change = [this] { spbViewNum_Change(); };
  for (int i = 0; i < 2; ++i)
    optGHyouka[i].Click = [this, i] {
      // Option buttons of one frame exclude each other.
      optGHyouka[i].Value = true;
      optGHyouka[1 - i].Value = false;
      optGHyouka_Click(i);
    };
  chk12G.Click = [this] { chk12G_Click(); };
  chk3G.Click = [this] { chk3G_Click(); };
  cmdColPpt.Click = [this] { cmdColPpt_Click(); };
  cmdCnct.Click = [this] { cmdCnct_Click(); };
}

// The controls as the layout makes them, for each opening.
void FrmSettei::buildControls() {
  // An earlier opening may have left rows hidden or boxes greyed, so everything is shown and
  // enabled before Form_Load applies the current settings.
  for (ui::Control* c : Controls()) {
    c->Visible = true;
    c->Enabled = true;
  }
  WindowState = kNormal;
  SSTab1.Tab = 1;  // the dialog opens on "観点"
  for (ui::TextBox* box : {&txtTitle, &txtUser, &txtMKantenNum, &txtViewNum}) box->Text = std::string();
  for (auto& box : txtKanten) box.Text = std::string();
  for (auto& box : txtKantenNum) box.Text = std::string();
  txtTitle.TextFont = ui::Font{};
  spbMKantenNum.Value = spbMKantenNum.Min;
  for (auto& spin : spbKantenNum) spin.Value = spin.Min;
  // Form_Load raises Min to the sheet's row count, so it goes back to 0 first to keep the value 0
  // within the range.
  spbViewNum.Min = 0;
  spbViewNum.Value = 0;
  for (auto& box : chkViewCol) box.Value = 0;
  for (ui::CheckBox* box : {&chkViewNum, &chk3G, &chk12G}) box->Value = 0;
  for (auto& opt : optGHyouka) opt.Value = false;
}

// A control added to the form must be listed here too; otherwise buildControls doesn't reset its
// Visible and Enabled.
std::vector<ui::Control*> FrmSettei::Controls() {
  std::vector<ui::Control*> all = {&SSTab1,        &cmdOK,         &cmdCancel, &lblTitle,      &txtTitle,
                                   &cmdTitleFont,  &lblUser,       &txtUser,   &lblMKantenNum, &txtMKantenNum,
                                   &spbMKantenNum, &lblKantenHead, &lblKoumoku};
  for (int v = 0; v < 5; ++v) all.insert(all.end(), {&lblKanten[v], &txtKanten[v], &cmdKouho[v]});
  for (int j = 0; j < 15; ++j) all.insert(all.end(), {&txtKantenNum[j], &spbKantenNum[j]});
  all.insert(all.end(), {&chkViewCol[0], &chkViewCol[1], &chkViewNum, &txtViewNum, &spbViewNum, &lblViewNumNote,
                         &Frame8, &optGHyouka[0], &optGHyouka[1], &Frame1, &chk3G, &chk12G, &cmdColPpt, &cmdCnct});
  return all;
}

void FrmSettei::Form_Load() {
  Sheet& s = app_.s;
  // Has to come first, since it blanks the boxes that the rest of this method fills.
  buildControls();
  LoadDialogPosition(app_.host, *this, "SetteiLeft", "SetteiTop");
  s.SetteiCancel = 0;

  txtTitle.Text = ui::Trim(s.Head.Title);
  const auto& tf = s.Fonts.TitleFont;
  txtTitle.TextFont = ui::Font{ui::Trim(tf.Name), tf.Size, tf.Bold != 0, tf.Italic != 0, tf.Underline != 0};
  txtUser.Text = s.UserName;

  // The correction goes straight into the record, not just the box, because SetKantenEnabled below
  // reads the count from there.
  if (s.Head.MKantenNum < 3 || s.Head.MKantenNum > 5) s.Head.MKantenNum = 4;
  // Setting the count runs txtMKantenNum_Change, which shows or hides rows and overwrites all five
  // names with defaults. The stored names must therefore be filled in afterwards. With a count of
  // 3, rows 4 and 5 become hidden.
  SetTextEvent(txtMKantenNum, std::to_string(s.Head.MKantenNum));
  SetValueEvent(spbMKantenNum, s.Head.MKantenNum);
  for (int v = 0; v < 5; ++v) txtKanten[v].Text = ui::Trim(s.Head.Kanten[v]);

  // The first count of term 1 stands for the whole table: if it is 0, all 15 boxes show 5.
  // Otherwise each count is used as stored, so a 0 further on shows as 1 and a 20 as 16.
  const bool stored = s.Disp.KantenNum[0][0] != 0;
  for (int t = 0; t < 3; ++t)
    for (int v = 0; v < 5; ++v) {
      const int j = 5 * t + v;
      // A count outside 1..16 (a damaged file) shows as the nearest allowed one.
      const int n = std::clamp<int>(stored ? s.Disp.KantenNum[t][v] : 5, 1, 16);
      SetTextEvent(txtKantenNum[j], std::to_string(n));
      SetValueEvent(spbKantenNum[j], n);
    }
  SetKantenEnabled();

  for (int a = 0; a < 2; ++a) {
    const int32_t width = app_.frmMain.Grid1.ColWidth(a + 1);
    if (width > 0) {
      chkViewCol[a].Value = 1;
      // Remembers the width of a visible column so that OK can write it back, capped to fit 16
      // bits (40000 becomes 32767). For a hidden column the previously remembered width stays,
      // ready for when the box is ticked again.
      s.Disp.ViewCheck[5][a] = static_cast<int16_t>(std::min<int32_t>(width, INT16_MAX));
    } else {
      chkViewCol[a].Value = 0;
    }
  }

  chkViewNum.Value = s.Head.ViewNumFix != 0 ? 1 : 0;
  chkViewNum_Click();
  const int rows = s.RowIdx[0];
  // The current row count is both the starting value and the lower limit: with 35 rows the box
  // accepts 35 to 600.
  spbViewNum.Min = rows;
  spbViewNum.Max = 600;
  spbViewNum.Value = rows;
  SetTextEvent(txtViewNum, std::to_string(rows));

  const int mode = s.GHyouka() != 0.0f ? 1 : 0;
  // Running the click handler sets both option buttons and SelGHyouka, the field that OK reads
  // instead of the buttons.
  optGHyouka[mode].Click();

  SetCheckEvent(chk12G, s.GOption() == 1.0f ? 1 : 0);
  SetCheckEvent(chk3G, s.GOption() == 2.0f ? 1 : 0);
}

void FrmSettei::cmdOK_Click() {
  // A refused count leaves the dialog open with nothing stored. Passing this check is also what
  // makes the dereferenced BoxWholeNumber results below valid, as they parse the same texts with
  // the same ranges.
  if (!countsAccepted()) return;
  Sheet& s = app_.s;
  // The texts go into the file: characters it lacks are named once.
  NotKeptCharacters notKept;
  s.Head.Title = notKept.Keep(ui::Trim(txtTitle.Text.get()));
  s.UserName = notKept.Keep(ui::Trim(txtUser.Text.get()));
  s.Head.ViewNumFix = chkViewNum.Value != 0 ? 1 : 0;
  s.Head.ViewNum = static_cast<int16_t>(*ui::BoxWholeNumber(txtViewNum.Text.get(), spbViewNum.Min, spbViewNum.Max));
  const ui::Font& f = txtTitle.TextFont;
  s.Fonts.TitleFont = TitleFontRec{ui::Trim(f.name), f.size, static_cast<int16_t>(f.bold ? 1 : 0),
                                   static_cast<int16_t>(f.italic ? 1 : 0), static_cast<int16_t>(f.underline ? 1 : 0)};
  // countsAccepted doesn't cover this box, so an unusable count falls back to 4 here; "7" is
  // stored as 4.
  const auto count = ui::ToInt16(ui::Val(txtMKantenNum.Text.get()));
  s.Head.MKantenNum = count && *count >= 3 && *count <= 5 ? *count : 4;
  for (int v = 0; v < 5; ++v) s.Head.Kanten[v] = notKept.Keep(ui::Trim(txtKanten[v].Text.get()));
  // Must follow the last Keep call, so that one message covers the title, the user name and the
  // viewpoint names.
  notKept.Tell(app_);
  for (int t = 0; t < 3; ++t)
    for (int v = 0; v < 5; ++v)
      s.Disp.KantenNum[t][v] = static_cast<int16_t>(*ui::BoxWholeNumber(txtKantenNum[5 * t + v].Text.get(), 1, 16));
  // An unticked column gets width 0; a ticked one gets the width remembered in ViewCheck.
  for (int a = 0; a < 2; ++a) s.Disp.ColWid[a + 1] = chkViewCol[a].Value != 0 ? s.Disp.ViewCheck[5][a] : 0;
  s.GHyouka() = SelGHyouka != 0 ? 1.0f : 0.0f;
  auto& m = app_.frmMain;
  if (s.GHyouka() == 0.0f) {
    m.mnuView1b.Checked = false;
    m.mnuView2b.Checked = false;
  } else {
    m.mnuView1k.Checked = false;
    m.mnuView2k.Checked = false;
  }
  // "１・２学期合計" is tested first and gives 1, "各学期単独" gives 2, and neither gives 0, matching how
  // Form_Load reads the option.
  s.GOption() = chk12G.Value != 0 ? 1.0f : chk3G.Value != 0 ? 2.0f : 0.0f;
  Unload();
}

// Restores nothing itself. The viewpoint count and remembered widths may already have been
// written, and undoing them is left to the caller.
void FrmSettei::cmdCancel_Click() {
  app_.s.SetteiCancel = 1;
  Unload();
}

// The window frame's close box acts as Cancel: the count may have been
// written already, so the caller must restore the settings.
void FrmSettei::Form_QueryUnload(bool& /*cancel*/, int unloadMode) {
  if (unloadMode == 0) app_.s.SetteiCancel = 1;
}

void FrmSettei::Form_Unload(bool& /*cancel*/) { SaveDialogPosition(app_.host, *this, "SetteiLeft", "SetteiTop"); }

void FrmSettei::cmdTitleFont_Click() {
  // The chooser works on a copy, so the box keeps its font unless the choice is confirmed.
  ui::Font font = txtTitle.TextFont;
  if (app_.host.ChooseFont(font)) txtTitle.TextFont = font;
}

void FrmSettei::txtTitle_LostFocus() {
  const std::string& text = txtTitle.Text;
  // Drops a single trailing line break: "ABC\r\n" becomes "ABC". The length test keeps size() - 2
  // from wrapping around on shorter texts.
  if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0)
    txtTitle.Text = text.substr(0, text.size() - 2);
}

void FrmSettei::optGHyouka_Click(int index) { SelGHyouka = static_cast<int16_t>(index); }

void FrmSettei::chk12G_Click() {
  // Acts only on ticking, so both boxes may be clear at once, and the two handlers can't keep
  // triggering each other.
  if (chk12G.Value != 0) SetCheckEvent(chk3G, 0);
}

void FrmSettei::chk3G_Click() {
  if (chk3G.Value != 0) SetCheckEvent(chk12G, 0);
}

// Works on the sheet and redraws it at once, without waiting for OK.
void FrmSettei::cmdColPpt_Click() {
  ColDefSetAttributes(app_.s, ColDefSetFrom::SetteiDialog);
  DispData(app_, DispMode::AllColumns);
}

void FrmSettei::cmdCnct_Click() { RegisterFileAssociation(app_.host, ProgramFilePath(app_.host)); }

// The same form object serves every opening, which is how KouhoPos carries over while Form_Load
// refills the controls.
FrmSettei& SetteiDialog(App& app) { return app.Dialog<FrmSettei>(); }

void ShowSettei(App& app) { app.host.ShowModal(SetteiDialog(app), &app.frmMain); }

}  // namespace krv
