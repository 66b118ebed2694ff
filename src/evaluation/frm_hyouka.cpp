// The frame of the evaluation dialog: its controls and their places, opening
// and closing, the tabs, the term options, the per-term mode, the total
// options, the buttons and storing the dialog into the record.
#include "evaluation/frm_hyouka.h"

#include <string>

#include "editing/line_paste.h"
#include "evaluation/settings.h"
#include "sheet/app.h"
#include "sheet/dialog_position.h"
#include "ui/text.h"

namespace krv {

namespace {

void place(ui::Control& c, int32_t left, int32_t top, int32_t width, int32_t height) {
  c.Left = left;
  c.Top = top;
  c.Width = width;
  c.Height = height;
}

// Both grids stop drawing while the dialog is stored, and draw again after.
class RedrawOff {
 public:
  // Remembers how each grid was drawing before switching it off, so the destructor restores that
  // state. A grid that was already off when the guard was made stays off afterwards.
  RedrawOff(ui::Grid& a, ui::Grid& b) : a_(a), b_(b), wasA_(a.Redraw()), wasB_(b.Redraw()) {
    a_.SetRedraw(false);
    b_.SetRedraw(false);
  }
  ~RedrawOff() {
    a_.SetRedraw(wasA_);
    b_.SetRedraw(wasB_);
  }
  // A copied guard would restore the redraw state a second time, possibly while another guard
  // still holds drawing off.
  RedrawOff(const RedrawOff&) = delete;
  RedrawOff& operator=(const RedrawOff&) = delete;

 private:
  ui::Grid& a_;
  ui::Grid& b_;
  bool wasA_, wasB_;
};

}  // namespace

// Sets what stays the same for the dialog's lifetime: captions, indexed names, stage ranges and
// event wiring. Values that come from the record are left to Form_Load, which runs on every
// showing, while this runs once.
FrmHyouka::FrmHyouka(App& app) : ui::Form("frmHyouka"), app_(app) {
  Caption = "評価";
  SSTab1.TabCaption = {"評定", "個人内評価", "観点別評価"};
  const char* methods[3] = {"絶対評価", "相対評価（割合）", "相対評価（人数）"};
  for (int i = 0; i < 3; ++i) {
    optHT[i].Name = ui::IndexedName("optHT", i);
    optHT[i].Caption = methods[i];
    optKt[i].Name = ui::IndexedName("optKt", i);
    optKt[i].Caption = methods[i];
  }
  Frame2.Caption = "評価方法";
  Frame3.Caption = "段階数";
  txtHtDankai.AccessibleName = Frame3.Caption;
  // These limits also govern setSpinValue, which ignores a count outside them, and resetControls,
  // which starts the spin bar at Min.
  spbHtDankai.Min = 2;
  spbHtDankai.Max = 10;
  cmdHt.Caption = "実行";

  fraKJ1.Caption = "計算方法";
  const char* kojin[2] = {"順位", "偏差値"};
  const char* marks[2] = {"優れている", "努力を要す"};
  for (int i = 0; i < 2; ++i) {
    optKojin[i].Name = ui::IndexedName("optKojin", i);
    optKojin[i].Caption = kojin[i];
    lblKJ[i].Name = ui::IndexedName("lblKJ", i);
    lblKJ[i].Caption = marks[i];
    txtKojin[i].Name = ui::IndexedName("txtKojin", i);
    txtKojin[1 - i].AccessibleName = marks[i];  // each label stands beside the other box
  }
  fraKJ2.Caption = "評価記号";
  cmdKojin.Caption = "実行";

  Frame4.Caption = "評価方法";
  Frame6.Caption = "段階数";
  txtKtDankai.AccessibleName = Frame6.Caption;
  spbKtDankai.Min = 2;
  spbKtDankai.Max = 5;
  lblKagen.Caption = "下限";
  cmdKanten.Caption = "実行";

  Frame1.Caption = "学期";
  const char* terms[3] = {"１学期", "２学期", "学年末"};
  for (int i = 0; i < 3; ++i) {
    optGakki[i].Name = ui::IndexedName("optGakki", i);
    optGakki[i].Caption = terms[i];
  }
  Frame8.Caption = "学期ごと";
  const char* modes[2] = {"個人内評価", "観点別評定"};
  for (int i = 0; i < 2; ++i) {
    optGHyouka[i].Name = ui::IndexedName("optGHyouka", i);
    optGHyouka[i].Caption = modes[i];
  }
  Frame5.Caption = "オプション";
  chk12G.Caption = "１･２学期合計";
  chk3G.Caption = "３学期単独";
  cmdClose.Caption = "閉じる";
  cmdClose.Cancel = true;

  grid1Events_ = makeGridEvents(*this, 1);
  grid2Events_ = makeGridEvents(*this, 2);
  // The grids get plain pointers; the form owns the event objects through grid1Events_ and
  // grid2Events_.
  Grid1.events = grid1Events_.get();
  Grid2.events = grid2Events_.get();
  layoutControls();
  bindEvents();
}

FrmHyouka::~FrmHyouka() {
  // The event objects are declared after the grids and so are destroyed before them. Clearing the
  // pointers first keeps a grid from reaching a deleted object during its own destruction.
  Grid1.events = nullptr;
  Grid2.events = nullptr;
}

// Places in twips: the tabs' controls within their tab page, a frame's
// buttons within the frame, the rest within the dialog.
void FrmHyouka::layoutControls() {
  Width = 6240;
  Height = 5880;
  place(SSTab1, 120, 120, 6000, 3960);

  place(Frame2, 120, 120, 2100, 1200);
  place(Frame3, 120, 1440, 2100, 720);
  place(txtHtDankai, 240, 300, 600, 300);
  place(spbHtDankai, 840, 300, 240, 300);
  place(txtInput, 120, 2340, 2100, 300);
  place(cmdHt, 120, 2880, 1100, 380);
  Grid1.SetLeft(2340);
  Grid1.SetTop(120);
  Grid1.SetWidth(3450);
  Grid1.SetHeight(3060);

  place(fraKJ1, 120, 120, 2100, 900);
  place(fraKJ2, 2340, 120, 3450, 900);
  place(lblKJ[0], 240, 260, 1200, 270);
  place(txtKojin[1], 1500, 220, 1200, 300);
  place(lblKJ[1], 240, 580, 1200, 270);
  place(txtKojin[0], 1500, 540, 1200, 300);
  place(lblKt, 120, 1200, 5670, 600);
  place(cmdKojin, 120, 2880, 1100, 380);

  place(Frame4, 120, 120, 2100, 1200);
  place(Frame6, 120, 1440, 2100, 720);
  place(txtKtDankai, 240, 300, 600, 300);
  place(spbKtDankai, 840, 300, 240, 300);
  place(txtKInput, 120, 2340, 2100, 300);
  place(lblKagen, 3260, 120, 1000, 270);
  place(cmdKanten, 120, 2880, 1100, 380);
  Grid2.SetLeft(2340);
  Grid2.SetTop(420);
  Grid2.SetWidth(3450);
  Grid2.SetHeight(1860);

  // Options stand 300 twips apart from 260: tops 260, 560 and 860. The third ends at 860 + 270 =
  // 1130, inside the 1200 high frame; a fourth would not fit.
  for (auto* group : {&optHT, &optKt})
    for (int i = 0; i < 3; ++i) place((*group)[i], 120, 260 + 300 * i, 1900, 270);
  for (int i = 0; i < 2; ++i) place(optKojin[i], 120, 260 + 300 * i, 1900, 270);

  place(Frame1, 120, 4200, 1900, 1200);
  for (int i = 0; i < 3; ++i) place(optGakki[i], 120, 260 + 300 * i, 1700, 270);
  place(Frame8, 2140, 4200, 1900, 900);
  for (int i = 0; i < 2; ++i) place(optGHyouka[i], 120, 260 + 300 * i, 1700, 270);
  place(Frame5, 4160, 4200, 1960, 900);
  place(chk12G, 120, 260, 1760, 270);
  place(chk3G, 120, 560, 1760, 270);
  place(cmdClose, 5020, 5340, 1100, 380);

  for (ui::TextBox* overlay : {&GText1, &GText2}) {
    place(*overlay, 0, 0, 460, 240);
    overlay->Visible = false;
  }
}

// Whatever stores, leaves or rebuilds a page (a tab, a method, a term, the
// per-term mode, a stage count, the buttons, the close box) commits an entry
// still open on a grid first, and does not happen when it is refused.
void FrmHyouka::bindEvents() {
  // The tab has already changed when Click arrives, so a refused entry needs the previous tab put
  // back before its edit can resume.
  SSTab1.Click = [this](int previous) {
    if (openEntryCommitted()) return SSTab1_Click(previous);
    SSTab1.Tab = previous;
    resumeRefusedEdit();
  };
  // Gives every button of a group the same guard. The group is captured by reference, which holds
  // because the arrays are members of the form; the handler and the index are copied into each
  // closure.
  auto options = [this](auto& group, auto handler) {
    for (int i = 0; i < static_cast<int>(group.size()); ++i)
      group[i].Click = [this, &group, handler, i] {
        // Option buttons of one frame exclude each other; only a change of
        // the selection is a choice.
        if (group[i].Value) return;
        if (!openEntryCommitted()) return resumeRefusedEdit();
        // The selection is set before the handler runs, because handlers such as optGHyouka_Click
        // read the buttons rather than rely on the index.
        selectOption(group, i);
        handler(i);
      };
  };
  options(optHT, [this](int i) { optHT_Click(i); });
  options(optKojin, [this](int i) { optKojin_Click(i); });
  options(optKt, [this](int i) { optKt_Click(i); });
  options(optGakki, [this](int i) { optGakki_Click(i); });
  options(optGHyouka, [this](int i) { optGHyouka_Click(i); });
  // The two total options only untick each other and relabel the terms. They neither store nor
  // rebuild a page, so an open entry may stay open.
  chk12G.Click = [this] { chk12G_Click(); };
  chk3G.Click = [this] { chk3G_Click(); };
  txtHtDankai.Change = [this] { txtHtDankai_Change(); };
  txtKtDankai.Change = [this] { txtKtDankai_Change(); };
  spbHtDankai.Change = [this] { spbHtDankai_Change(); };
  spbKtDankai.Change = [this] { spbKtDankai_Change(); };
  cmdHt.Click = afterOpenEntry([this] { cmdHt_Click(); });
  cmdKojin.Click = afterOpenEntry([this] { cmdKojin_Click(); });
  cmdKanten.Click = afterOpenEntry([this] { cmdKanten_Click(); });
  cmdClose.Click = afterOpenEntry([this] { cmdClose_Click(); });
  txtInput.GotFocus = [this] { txtInput_GotFocus(); };
  txtInput.KeyDown = [this](int& keyCode, int shift) { txtInput_KeyDown(keyCode, shift); };
  txtKInput.GotFocus = [this] { txtKInput_GotFocus(); };
  txtKInput.KeyDown = [this](int& keyCode, int shift) { txtKInput_KeyDown(keyCode, shift); };
  for (ui::TextBox* line : {&txtInput, &txtKInput}) BindLinePaste(app_.host, *line);
}

std::vector<ui::Control*> FrmHyouka::Controls() {
  std::vector<ui::Control*> all = {
      &SSTab1,   &Frame2,    &Frame3,   &txtHtDankai, &spbHtDankai, &txtInput,    &GText1,      &cmdHt,     &fraKJ1,
      &fraKJ2,   &lblKt,     &cmdKojin, &Frame4,      &Frame6,      &txtKtDankai, &spbKtDankai, &txtKInput, &GText2,
      &lblKagen, &cmdKanten, &Frame1,   &Frame8,      &Frame5,      &chk12G,      &chk3G,       &cmdClose};
  // Groups of three and groups of two are different array types, so one loop cannot take both.
  for (auto* group : {&optHT, &optKt, &optGakki})
    for (auto& o : *group) all.push_back(&o);
  for (auto* group : {&optKojin, &optGHyouka})
    for (auto& o : *group) all.push_back(&o);
  for (auto& l : lblKJ) all.push_back(&l);
  for (auto& t : txtKojin) all.push_back(&t);
  return all;
}

// The controls as a new dialog has them: every showing starts from the record.
void FrmHyouka::resetControls() {
  for (ui::Control* c : Controls()) {
    c->Visible = true;
    c->Enabled = true;
  }
  WindowState = kNormal;
  SSTab1.Tab = 0;
  // Index -1 matches no button, so the whole group ends up unselected.
  for (auto* group : {&optHT, &optKt, &optGakki}) selectOption(*group, -1);
  selectOption(optKojin, -1);
  selectOption(optGHyouka, -1);
  chk12G.Value = 0;
  chk3G.Value = 0;
  // Texts are assigned directly, not through setBoxText, which would call the Change handlers
  // while the dialog is only half reset.
  for (ui::TextBox* box :
       {&txtHtDankai, &txtKtDankai, &txtInput, &txtKInput, &GText1, &GText2, &txtKojin[0], &txtKojin[1]})
    box->Text = std::string();
  for (ui::TextBox* overlay : {&GText1, &GText2}) overlay->Visible = false;
  spbHtDankai.Value = spbHtDankai.Min;
  spbKtDankai.Value = spbKtDankai.Min;
  for (ui::Grid* g : {&Grid1, &Grid2}) {
    g->SetRedraw(true);
    g->SetRows(2);
    g->SetCols(3);
    g->SetFixedRows(1);
    g->SetFixedCols(1);
    g->Clear();
    // With one fixed row and one fixed column, cell (1, 1) is the first one that is not a heading.
    g->Select(1, 1, 1, 1);
  }
  PrevHtHouhou = 0;
  PrevKtHouhou = 0;
  // With -1 here, SetDt2BufG skips storing, so the emptied Grid2 is not read into a term before
  // KtSet has filled it.
  PrevGakki = -1;
  EditMode = 0;
  EditKey = 0;
  EditText.clear();
  EditShift = 0;
  typedOnGrid_.clear();
  typedSeed_.clear();
}

// The order matters: controls are emptied first, then the options are set from the record, then
// the terms are labelled from those options, and the first page is built last.
void FrmHyouka::Form_Load() {
  Sheet& s = app_.s;
  resetControls();
  // Cleared at the start so that a run chosen in an earlier showing is not carried out again; only
  // the three run buttons set another value.
  s.HyoukaCmd = kCmdNone;
  LoadDialogPosition(app_.host, *this, "HyoukaLeft", "HyoukaTop");
  lblKt.Caption = "観点別合計から順位または偏差値を求め、\n個人内で各観点を比較します。";
  selectOption(optGHyouka, s.GHyouka() != 0.0f ? 1 : 0);
  // GOption holds both boxes in one number: 0 for neither, 1 for chk12G, 2 for chk3G. At most one
  // box is therefore ticked; SetDt2Buf1 writes the same coding back.
  chk12G.Value = s.GOption() == 1.0f ? 1 : 0;
  chk3G.Value = s.GOption() == 2.0f ? 1 : 0;
  s.Hyouka.HyoukaTab = 0;
  SSTab1.Tab = 0;
  labelTerms();
  for (auto& o : optGakki) o.Enabled = true;
  HtSet();
}

void FrmHyouka::Form_QueryUnload(bool& cancel, int unloadMode) {
  // Only the close box (mode 0) is handled here. The buttons have stored their page and set
  // HyoukaCmd before unloading, and going on would overwrite the requested run with kCmdNone.
  if (unloadMode != 0) return;
  if (!openEntryCommitted()) {
    cancel = true;
    return resumeRefusedEdit();
  }
  app_.s.HyoukaCmd = kCmdNone;
  SetDt2Buf1(SSTab1.Tab);
}

void FrmHyouka::Form_Unload(bool& /*cancel*/) { SaveDialogPosition(app_.host, *this, "HyoukaLeft", "HyoukaTop"); }

// The captions depend on the tab, the per-term mode and the total options, so this is called after
// a change to any of them. For example, with chk12G ticked the second term reads "１・２学期" on tabs 0
// and 2 but "２学期" on tab 1.
void FrmHyouka::labelTerms() {
  optGakki[0].Caption = "１学期";
  if (SSTab1.Tab == 1) {
    optGakki[1].Caption = "２学期";
    optGakki[2].Caption = optGHyouka[1].Value ? "学年末" : "３学期";
  } else {
    optGakki[1].Caption = chk12G.Value != 0 ? "１・２学期" : "２学期";
    optGakki[2].Caption = chk3G.Value != 0 ? "３学期" : "学年末";
  }
}

// The evaluation made only at the year end has its term fixed there.
bool FrmHyouka::termFixed() const {
  // The mode names the evaluation made every term, so the other one is fixed: mode 0 (個人内評価) fixes
  // tab 2, and mode 1 (観点別評定) fixes tab 1. Tab 0 is never fixed.
  return (SSTab1.Tab == 1 && optGHyouka[1].Value) || (SSTab1.Tab == 2 && optGHyouka[0].Value);
}

void FrmHyouka::enableTerms(bool byEntry) {
  if (!termFixed()) {
    for (auto& o : optGakki) o.Enabled = true;
    return;
  }
  optGakki[0].Enabled = false;
  optGakki[1].Enabled = false;
  // Entering a tab leaves the year-end option enabled as the only choice; changing the mode on the
  // tab disables all three.
  optGakki[2].Enabled = byEntry;
  // Setting the selection raises no event, so the click handler is called by hand. On tab 2 that
  // call also stores the term shown so far and rebuilds the page.
  if (!optGakki[2].Value) {
    selectOption(optGakki, 2);
    optGakki_Click(2);
  }
}

void FrmHyouka::SSTab1_Click(int previousTab) {
  // Must come first: it stores the page being left with the term still selected, which enableTerms
  // below may change to the year end.
  SetDt2Buf1(previousTab);
  app_.s.Hyouka.HyoukaTab = static_cast<int16_t>(SSTab1.Tab.get());
  labelTerms();
  enableTerms(true);
  switch (SSTab1.Tab) {
    case 0: HtSet(); break;
    case 1: KojinSet(); break;
    case 2: KtSet(); break;
    default: break;
  }
}

void FrmHyouka::optGakki_Click(int index) {
  if (index < 0 || index > 2) return;
  // The grid of tab 2 belongs to one term, so its content has to be stored and exchanged. On the
  // other tabs it is enough to note the new term.
  if (SSTab1.Tab == 2)
    SetDt2BufG(index);
  else
    app_.s.Hyouka.HyoukaGakki = static_cast<int16_t>(index);
}

void FrmHyouka::optGHyouka_Click(int /*index*/) {
  labelTerms();
  enableTerms(false);
  if (SSTab1.Tab == 1) KojinSet();
  if (SSTab1.Tab == 2) KtSet();
}

void FrmHyouka::chk12G_Click() {
  // Ticking one total option clears the other, since GOption can record only one; unticking leaves
  // the other alone.
  if (chk12G.Value != 0) chk3G.Value = 0;
  labelTerms();
}

void FrmHyouka::chk3G_Click() {
  if (chk3G.Value != 0) chk12G.Value = 0;
  labelTerms();
}

void FrmHyouka::SetDt2Buf1(int tab) {
  Sheet& s = app_.s;
  RedrawOff off(Grid1, Grid2);
  // With no term selected (-1) the recorded term is kept.
  if (const int term = selectedOption(optGakki); term >= 0) s.Hyouka.HyoukaGakki = static_cast<int16_t>(term);
  s.GHyouka() = optGHyouka[0].Value ? 0.0f : 1.0f;
  s.GOption() = chk12G.Value != 0 ? 1.0f : chk3G.Value != 0 ? 2.0f : 0.0f;
  switch (tab) {
    case 0: storeHtPage(); break;
    case 1: storeKojinPage(); break;
    case 2: storeKtPage(); break;
    default: break;
  }
}

void FrmHyouka::SetDt2BufG(int term) {
  Sheet& s = app_.s;
  {
    // The inner block ends this guard before KtSet is called, so the grids have their former
    // redraw state back when the page is rebuilt.
    RedrawOff off(Grid1, Grid2);
    s.GHyouka() = optGHyouka[0].Value ? 0.0f : 1.0f;
    s.GOption() = chk12G.Value != 0 ? 1.0f : chk3G.Value != 0 ? 2.0f : 0.0f;
    if (PrevGakki >= 0) {
      if (const int m = selectedOption(optKt); m >= 0) s.Hyouka.KtHouhou = static_cast<int16_t>(m);
      s.Hyouka.KtDankai = ktCountForStore();
      // Reads the grid into PrevGakki, the term it shows, not the one just clicked. Going from
      // option 0 to option 2 stores the rows under 0, and only then does HyoukaGakki become 2 and
      // KtSet show that term.
      readKtGrid(PrevGakki, s.Hyouka.KtHouhou);
    }
  }
  s.Hyouka.HyoukaGakki = static_cast<int16_t>(term);
  KtSet();
}

void FrmHyouka::cmdHt_Click() {
  // Everything is stored before Unload because the run starts once the modal showing has returned,
  // and HyoukaCommand then picks it by HyoukaCmd.
  SetDt2Buf1(0);
  app_.s.HyoukaCmd = kCmdHyoutei;
  Unload();
}

void FrmHyouka::cmdKojin_Click() {
  SetDt2Buf1(1);
  app_.s.HyoukaCmd = kCmdKojin;
  Unload();
}

void FrmHyouka::cmdKanten_Click() {
  SetDt2Buf1(2);
  app_.s.HyoukaCmd = kCmdKanten;
  Unload();
}

void FrmHyouka::cmdClose_Click() {
  app_.s.HyoukaCmd = kCmdNone;
  // Closing drops only the run, not the choices: the page shown is stored just as for a run
  // button.
  SetDt2Buf1(SSTab1.Tab);
  Unload();
}

void FrmHyouka::setBoxText(ui::TextBox& box, const std::string& text) {
  // Equal text returns early, so a Change handler that writes the same text back does not set off
  // another round.
  if (box.Text.get() == text) return;
  box.Text = text;
  if (box.Change) box.Change();
}

void FrmHyouka::setSpinValue(ui::SpinButton& spin, int value) {
  // A value out of range is dropped, not clamped: 7 for spbKtDankai (2 to 5) leaves the old value
  // and raises no Change.
  if (value < spin.Min || value > spin.Max || spin.Value.get() == value) return;
  spin.Value = value;
  if (spin.Change) spin.Change();
}

FrmHyouka& HyoukaDialog(App& app) { return app.Dialog<FrmHyouka>(); }

}  // namespace krv
