// The settings dialog "設定": title and its font, user name, the viewpoints
// with their names and item counts, the class and sex columns, the fixed row
// count, the per-term evaluation mode and the two evaluation options. It only
// copies values between its controls and the settings records; the command
// that showed it applies them to the sheet.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "ui/controls.h"

namespace krv {

struct App;

class FrmSettei : public ui::Form {
 public:
  explicit FrmSettei(App& app);

  // Tabs: 0 "ファイル情報", 1 "観点", 2 "その他".
  ui::TabControl SSTab1{"SSTab1"};
  ui::CommandButton cmdOK{"cmdOK"};
  ui::CommandButton cmdCancel{"cmdCancel"};

  // --- "ファイル情報"
  ui::Label lblTitle{"lblTitle"};
  ui::TextBox txtTitle{"txtTitle"};  // shows the title in the title font
  ui::CommandButton cmdTitleFont{"cmdTitleFont"};
  ui::Label lblUser{"lblUser"};
  ui::TextBox txtUser{"txtUser"};

  // --- "観点": row v (0..4) holds viewpoint v; item-count box 5t+v is term t's
  ui::Label lblMKantenNum{"lblMKantenNum"};
  ui::TextBox txtMKantenNum{"txtMKantenNum"};
  ui::SpinButton spbMKantenNum{"spbMKantenNum"};
  ui::Label lblKantenHead{"lblKantenHead"};
  ui::Label lblKoumoku{"lblKoumoku"};
  std::array<ui::Label, 5> lblKanten;
  std::array<ui::TextBox, 5> txtKanten;
  std::array<ui::CommandButton, 5> cmdKouho;
  std::array<ui::TextBox, 15> txtKantenNum;
  std::array<ui::SpinButton, 15> spbKantenNum;

  // --- "その他"
  std::array<ui::CheckBox, 2> chkViewCol;  // 0 class, 1 sex
  ui::CheckBox chkViewNum{"chkViewNum"};
  ui::TextBox txtViewNum{"txtViewNum"};
  ui::SpinButton spbViewNum{"spbViewNum"};
  ui::Label lblViewNumNote{"lblViewNumNote"};
  ui::Frame Frame8{"Frame8"};
  std::array<ui::OptionButton, 2> optGHyouka;
  ui::Frame Frame1{"Frame1"};
  ui::CheckBox chk3G{"chk3G"};
  ui::CheckBox chk12G{"chk12G"};
  ui::CommandButton cmdColPpt{"cmdColPpt"};
  ui::CommandButton cmdCnct{"cmdCnct"};

  // The next entry of each row's candidate list; kept from one opening to the next.
  std::array<int16_t, 5> KouhoPos{};
  // The per-term evaluation mode chosen: 0 "個人内評価", 1 "観点別評定".
  int16_t SelGHyouka = 0;

  // --- handlers
  void Form_Load() override;
  void Form_QueryUnload(bool& cancel, int unloadMode) override;
  void Form_Unload(bool& cancel) override;
  void cmdOK_Click();
  void cmdCancel_Click();
  void cmdTitleFont_Click();
  void txtTitle_LostFocus();
  void txtMKantenNum_Change();
  void txtMKantenNum_LostFocus();
  void spbMKantenNum_Change();
  void cmdKouho_Click(int index);
  void txtKanten_GotFocus(int index);
  void txtKanten_KeyDown(int index, int& keyCode, int shift);
  void txtKantenNum_Change(int index);
  void txtKantenNum_GotFocus(int index);
  void txtKantenNum_KeyDown(int index, int& keyCode, int shift);
  void txtKantenNum_LostFocus(int index);
  void spbKantenNum_Change(int index);
  void chkViewNum_Click();
  void txtViewNum_Change();
  void spbViewNum_Change();
  void optGHyouka_Click(int index);
  void chk12G_Click();
  void chk3G_Click();
  void cmdColPpt_Click();
  void cmdCnct_Click();
  void SetKantenEnabled();

  // Every control, for the view.
  std::vector<ui::Control*> Controls();

 private:
  App& app_;
  void bindEvents();
  void buildControls();
  void moveFocus(ui::TextBox& from, bool backward);
  bool acceptKantenNum(int index);
  bool acceptViewNum();
  void refuse(const std::string& what, const ui::SpinButton& spin, ui::TextBox& box);
  bool countsAccepted();
};

// The settings dialog of this run, made at its first use.
FrmSettei& SetteiDialog(App& app);
// Shows the settings dialog modally over the main window. Afterwards
// SetteiCancel = 1 tells that it was cancelled; the caller backs the settings
// up before and restores them then.
void ShowSettei(App& app);

}  // namespace krv
