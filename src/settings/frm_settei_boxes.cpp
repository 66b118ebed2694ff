// The viewpoint page of the settings dialog: the viewpoint count and its
// default names, the candidate names, the item counts with their spins, the
// row count, and moving between the boxes with Enter.
#include <optional>
#include <string>
#include <vector>

#include "settings/control_events.h"
#include "settings/frm_settei.h"
#include "sheet/app.h"
#include "sheet/message.h"
#include "ui/text.h"
#include "ui/virtual_keys.h"

namespace krv {

namespace {

// Default names of rows 1..5 for a viewpoint count of 3, 4 and 5.
const char* const kDefaultNames[3][5] = {
    {"関心", "思考", "技能", "", ""},
    {"関心", "思考", "技能", "知識", ""},
    {"関心", "話聞", "書く", "読む", "言語"},
};

// The names each row's "候補" button offers in turn.
const std::vector<std::string> kKouho[5] = {
    {"関心", "意欲", "態度"},
    {"表現", "思考", "判断", "工夫", "発想", "構想", "創意", "話す聞く", "見方", "考え方"},
    {"技能", "表現", "処理", "能力", "観察", "実験", "創造", "運動", "理解", "書く"},
    {"知識", "理解", "技能", "鑑賞", "読む"},
    {"知識", "理解", "技能", "言語"},
};

// The whole number a box holds, or nullopt when it holds none that fits.
std::optional<int16_t> boxNumber(const ui::TextBox& box) { return ui::ToInt16(ui::Val(box.Text.get())); }

void caretToEnd(ui::TextBox& box) {
  box.SelStart = static_cast<int>(ui::CodePoints(box.Text.get()));
  box.SelLength = 0;
}

}  // namespace

// The viewpoint-count rule: runs whenever the count box's text changes.
void FrmSettei::txtMKantenNum_Change() {
  const double value = ui::Val(txtMKantenNum.Text.get());
  if (value < 3 || value > 5) {
    SetTextEvent(txtMKantenNum, "4");  // the rule runs again for "4"
    return;
  }
  if (const auto n = ui::ToInt16(value)) SetValueEvent(spbMKantenNum, *n);
  const std::string& text = txtMKantenNum.Text;
  if (text != "3" && text != "4" && text != "5") return;
  const int count = text[0] - '0';
  for (int v = 0; v < 5; ++v) {
    txtKanten[v].Text = std::string(kDefaultNames[count - 3][v]);
    const bool shown = v < count;
    txtKanten[v].Visible = shown;
    cmdKouho[v].Visible = shown;
    for (int t = 0; t < 3; ++t) {
      txtKantenNum[5 * t + v].Visible = shown;
      spbKantenNum[5 * t + v].Visible = shown;
    }
  }
}

void FrmSettei::txtMKantenNum_LostFocus() {
  const auto n = boxNumber(txtMKantenNum);
  app_.s.Head.MKantenNum = n && *n >= 3 && *n <= 5 ? *n : 4;
  SetValueEvent(spbMKantenNum, app_.s.Head.MKantenNum);
  SetKantenEnabled();
}

void FrmSettei::spbMKantenNum_Change() { SetTextEvent(txtMKantenNum, std::to_string(spbMKantenNum.Value.get())); }

// With three viewpoints row 4 is greyed; row 5 is only hidden by the count rule.
void FrmSettei::SetKantenEnabled() {
  const bool on = app_.s.Head.MKantenNum != 3;
  txtKanten[3].Enabled = on;
  cmdKouho[3].Enabled = on;
  for (int t = 0; t < 3; ++t) {
    txtKantenNum[5 * t + 3].Enabled = on;
    spbKantenNum[5 * t + 3].Enabled = on;
  }
}

void FrmSettei::cmdKouho_Click(int index) {
  if (index < 0 || index >= 5) return;
  const auto& list = kKouho[index];
  int16_t& pos = KouhoPos[index];
  if (pos >= 0 && pos < static_cast<int>(list.size())) {
    txtKanten[index].Text = list[pos];
    ++pos;
  } else {
    txtKanten[index].Text = std::string();
    pos = 0;
  }
}

void FrmSettei::txtKanten_GotFocus(int index) { caretToEnd(txtKanten[index]); }

void FrmSettei::txtKanten_KeyDown(int index, int& keyCode, int shift) {
  if (keyCode != ui::vk::Return) return;
  keyCode = 0;
  moveFocus(txtKanten[index], (shift & 1) != 0);
}

void FrmSettei::txtKantenNum_Change(int index) {
  const auto n = boxNumber(txtKantenNum[index]);
  if (n) SetValueEvent(spbKantenNum[index], *n);  // outside 1..16 the bar stays
}

void FrmSettei::txtKantenNum_GotFocus(int index) { caretToEnd(txtKantenNum[index]); }

void FrmSettei::txtKantenNum_KeyDown(int index, int& keyCode, int shift) {
  if (keyCode != ui::vk::Return) return;
  keyCode = 0;
  moveFocus(txtKantenNum[index], (shift & 1) != 0);
}

void FrmSettei::txtKantenNum_LostFocus(int index) { txtKantenNum_Change(index); }

void FrmSettei::spbKantenNum_Change(int index) {
  SetTextEvent(txtKantenNum[index], std::to_string(spbKantenNum[index].Value.get()));
}

void FrmSettei::chkViewNum_Click() {
  const bool on = chkViewNum.Value != 0;
  txtViewNum.Enabled = on;
  spbViewNum.Enabled = on;
}

void FrmSettei::txtViewNum_Change() {
  const double value = ui::Val(txtViewNum.Text.get());
  if (value < spbViewNum.Min || value > spbViewNum.Max) return;
  if (const auto n = ui::ToInt16(value)) SetValueEvent(spbViewNum, *n);
}

void FrmSettei::spbViewNum_Change() { SetTextEvent(txtViewNum, std::to_string(spbViewNum.Value.get())); }

// A count box holding anything but a whole number of its range is refused:
// the message names the range and the box shows its bar's value again.
bool FrmSettei::acceptKantenNum(int index) {
  ui::SpinButton& spin = spbKantenNum[index];
  if (ui::BoxWholeNumber(txtKantenNum[index].Text.get(), spin.Min, spin.Max)) return true;
  refuse("項目数", spin, txtKantenNum[index]);
  return false;
}

bool FrmSettei::acceptViewNum() {
  if (ui::BoxWholeNumber(txtViewNum.Text.get(), spbViewNum.Min, spbViewNum.Max)) return true;
  refuse("表示行数", spbViewNum, txtViewNum);
  return false;
}

void FrmSettei::refuse(const std::string& what, const ui::SpinButton& spin, ui::TextBox& box) {
  Tell(app_, WholeNumberRangeText(what, spin.Min, spin.Max));
  SetTextEvent(box, std::to_string(spin.Value.get()));
}

// Before OK stores them: the first count box that is refused takes the
// focus, on its own page.
bool FrmSettei::countsAccepted() {
  for (int j = 0; j < 15; ++j)
    if (!acceptKantenNum(j)) {
      SSTab1.Tab = 1;
      txtKantenNum[j].SetFocusSelectingAll();
      return false;
    }
  if (acceptViewNum()) return true;
  SSTab1.Tab = 2;
  if (txtViewNum.Enabled) txtViewNum.SetFocusSelectingAll();
  return false;
}

// Enter order: the name boxes from top to bottom, then the item-count boxes
// of term 1, 2 and 3, each from top to bottom, round again; hidden and
// greyed boxes are passed over.
void FrmSettei::moveFocus(ui::TextBox& from, bool backward) {
  std::vector<ui::TextBox*> order;
  for (auto& box : txtKanten) order.push_back(&box);
  for (auto& box : txtKantenNum) order.push_back(&box);
  const int n = static_cast<int>(order.size());
  int at = 0;
  while (at < n && order[at] != &from) ++at;
  if (at == n) return;
  for (int step = 1; step < n; ++step) {
    ui::TextBox* box = order[((backward ? at - step : at + step) % n + n) % n];
    if (box->Visible && box->Enabled) {
      box->SetFocus();
      return;
    }
  }
}

}  // namespace krv
