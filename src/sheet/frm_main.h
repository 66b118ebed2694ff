// The main window's controls: menus, both toolbars, the input line, the
// binder list, the sheet grid and the status bar. The window's commands live
// in the subsystems and are bound to these controls by the application.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ui/controls.h"
#include "ui/grid.h"

namespace krv {

// The File menu's protection item: the command it runs next.
inline constexpr const char* kProtectCaption = "保護(&P)";
inline constexpr const char* kUnprotectCaption = "保護解除(&P)";
// Follows a viewpoint's name on the data toolbar's tooltips.
inline constexpr const char* kViewpointDataTip = "のデータを表示";

using ui::MenuItem;

class FrmMain : public ui::Form {
 public:
  FrmMain();
  ~FrmMain() override;

  // The smallest main window that still shows its menus, toolbars and a few
  // rows of the sheet, in twips; the window cannot be made smaller.
  static constexpr int32_t kMinWidth = 4500;
  static constexpr int32_t kMinHeight = 3600;

  // --- File
  MenuItem mnuFile{"mnuFile", "ﾌｧｲﾙ(&F)"};
  MenuItem mnuFileNew{"mnuFileNew", "新規作成(&N)", "Ctrl+N"};
  MenuItem mnuFileOpen{"mnuFileOpen", "開く(&O)", "Ctrl+O"};
  MenuItem mnuFileClose{"mnuFileClose", "閉じる(&C)"};
  MenuItem mnuBinder{"mnuBinder", "バインダ(&B)..."};
  MenuItem mnuFileBar1{"mnuFileBar1"};
  MenuItem mnuFileSave{"mnuFileSave", "保存(&S)", "Ctrl+S"};
  MenuItem mnuFileSaveAs{"mnuFileSaveAs", "名前を付けて保存(&A)..."};
  MenuItem mnuFileBar2{"mnuFileBar2"};
  MenuItem mnuSettei{"mnuSettei", "設定(&T)..."};
  MenuItem mnuProtect{"mnuProtect", kProtectCaption};
  MenuItem mnuFileBar3{"mnuFileBar3"};
  MenuItem mnuFilePageSetup{"mnuFilePageSetup", "ﾌﾟﾘﾝﾀ設定(&U)..."};
  MenuItem mnuFilePrintPreview{"mnuFilePrintPreview", "印刷ﾌﾟﾚﾋﾞｭｰ(&V)"};
  MenuItem mnuFilePrint{"mnuFilePrint", "印刷(&P)...", "Ctrl+P"};
  MenuItem mnuFileBar4{"mnuFileBar4"};
  std::array<MenuItem, 6> mnuFileMRU;
  MenuItem mnuFileBar5{"mnuFileBar5"};
  MenuItem mnuFileMRUClr{"mnuFileMRUClr", "ファイル履歴削除"};
  MenuItem mnuFileBar6{"mnuFileBar6"};
  MenuItem mnuFileExit{"mnuFileExit", "終了(&X)"};

  // --- Edit (also the grid's context menu)
  MenuItem mnuEdit{"mnuEdit", "編集(&E)"};
  MenuItem mnuEditUndo{"mnuEditUndo", "元に戻す(&U)", "Ctrl+Z"};
  MenuItem mnuEditBar1{"mnuEditBar1"};
  MenuItem mnuEditCut{"mnuEditCut", "切り取り(&T)", "Ctrl+X"};
  MenuItem mnuEditCopy{"mnuEditCopy", "ｺﾋﾟｰ(&C)", "Ctrl+C"};
  MenuItem mnuEditPaste{"mnuEditPaste", "貼り付け(&P)", "Ctrl+V"};
  MenuItem mnuEditBar2{"mnuEditBar2"};
  MenuItem mnuEditDel{"mnuEditDel", "削除(&D)", "Del"};
  MenuItem mnuInsert{"mnuInsert", "挿入(&I)"};
  MenuItem mnuEditBar3{"mnuEditBar3"};
  MenuItem mnuFill{"mnuFill", "同データ埋め込み(&F)"};
  MenuItem mnuFillAdd{"mnuFillAdd", "連続データ埋め込み(&N)"};

  // --- View: the three terms and the memo
  MenuItem mnuView{"mnuView", "表示(&V)"};
  std::array<MenuItem, 3> mnuViewTerm;  // the submenus "１学期(&1)" .. "３学期(&3)"
  MenuItem mnuView1{"mnuView1", "１学期(&1)"};
  MenuItem mnuViewBar11{"mnuViewBar11"};
  MenuItem mnuView1i{"mnuView1i", "意欲(&I)"}, mnuView1s{"mnuView1s", "創意(&S)"}, mnuView1g{"mnuView1g", "技能(&G)"},
      mnuView1t{"mnuView1t", "知識(&T)"}, mnuView15{"mnuView15", "観点５(&5)"};
  MenuItem mnuView12{"mnuView12"};
  MenuItem mnuView1k{"mnuView1k", "個人内評価(&K)"}, mnuView1b{"mnuView1b", "観点別評価(&B)"};
  MenuItem mnuView2{"mnuView2", "２学期(&2)"};
  MenuItem mnuViewBar21{"mnuViewBar21"};
  MenuItem mnuView2i{"mnuView2i", "意欲(&I)"}, mnuView2s{"mnuView2s", "創意(&S)"}, mnuView2g{"mnuView2g", "技能(&G)"},
      mnuView2t{"mnuView2t", "知識(&T)"}, mnuView25{"mnuView25", "観点５(&5)"};
  MenuItem mnuViewBar22{"mnuViewBar22"};
  MenuItem mnuView2k{"mnuView2k", "個人内評価(&K)"}, mnuView2b{"mnuView2b", "観点別評価(&B)"};
  MenuItem mnuView3{"mnuView3", "３学期(&3)"};
  MenuItem mnuViewBar31{"mnuViewBar31"};
  MenuItem mnuView3i{"mnuView3i", "意欲(&I)"}, mnuView3s{"mnuView3s", "創意(&S)"}, mnuView3g{"mnuView3g", "技能(&G)"},
      mnuView3t{"mnuView3t", "知識(&T)"}, mnuView35{"mnuView35", "観点５(&5)"};
  MenuItem mnuViewBar32{"mnuViewBar32"};
  MenuItem mnuView3K{"mnuView3K", "個人内評価(&K)"}, mnuView3b{"mnuView3b", "観点別評価(&B)"};
  MenuItem mnuViewMemo{"mnuViewMemo", "メモ"};
  MenuItem mnuViewBar1{"mnuViewBar1"};
  // formatting, locks and freezing
  MenuItem mnuColAlignment{"mnuColAlignment", "表示位置(&A)"};
  std::array<MenuItem, 5> mnuColAlign;
  MenuItem mnuFormat{"mnuFormat", "数値書式(&F)..."};
  MenuItem mnuLock{"mnuLock", "ロック"};
  std::array<MenuItem, 2> mnuCLock;
  MenuItem mnuLockBar1{"mnuLockBar1"};
  std::array<MenuItem, 6> mnuGLock;
  MenuItem mnuColWidthW{"mnuColWidthW", "列幅(&W)"};
  MenuItem mnuColWidth{"mnuColWidth", "変更(&W)"};
  MenuItem mnuColWidthJust{"mnuColWidthJust", "最適値(&J)"};
  MenuItem mnuRowHeightM{"mnuRowHeightM", "行高さ(&H)"};
  MenuItem mnuRowHeight{"mnuRowHeight", "変更(&H)"};
  MenuItem mnuRowHeightJust{"mnuRowHeightJust", "最適値(&J)"};
  MenuItem mnuFontM{"mnuFontM", "フォント(&F)"};
  std::array<MenuItem, 2> mnuFont;
  MenuItem mnuColorM{"mnuColorM", "色(&C)"};
  std::array<MenuItem, 3> mnuColor;
  MenuItem mnuColDefSet{"mnuColDefSet", "列属性おまかせ設定"};
  MenuItem mnuViewBar2{"mnuViewBar2"};
  MenuItem mnuColFix{"mnuColFix", "氏名固定(&N)"};
  MenuItem mnuRowFix{"mnuRowFix", "項目固定(&I)"};
  MenuItem mnuAutoFix{"mnuAutoFix", "自動固定(&A)"};
  MenuItem mnuViewBar3{"mnuViewBar3"};
  MenuItem mnuViewToolBar{"mnuViewToolBar", "ﾂｰﾙﾊﾞｰ(&T)"};
  MenuItem mnuViewToolBar1{"mnuViewToolBar1", "ﾌｧｲﾙ,編集(&T)"};
  MenuItem mnuViewToolBar2{"mnuViewToolBar2", "ﾃﾞｰﾀ表示(&D)"};
  MenuItem mnuViewStatusBar{"mnuViewStatusBar", "ｽﾃｰﾀｽ ﾊﾞｰ(&B)"};

  // --- Evaluation
  MenuItem mnuHyoukaM{"mnuHyoukaM", "評価(&G)"};
  MenuItem mnuHyouka{"mnuHyouka", "評価(&G)..."};
  MenuItem mnuHyoukaBar1{"mnuHyoukaBar1"};
  std::array<MenuItem, 2> mnuSort;
  MenuItem mnuSortM{"mnuSortM", "名簿順に並べ替え(&N)"};

  // --- Help
  MenuItem mnuHelp{"mnuHelp", "ﾍﾙﾌﾟ(&H)"};
  MenuItem mnuHelpContents{"mnuHelpContents", "目次(&C)"};
  MenuItem mnuHelpSearch{"mnuHelpSearch", "ﾄﾋﾟｯｸの検索(&S)..."};
  MenuItem mnuHP{"mnuHP"};
  MenuItem mnuUsersHP{"mnuUsersHP", "ユーザーズ　フォーラム(&U)"};
  MenuItem mnuHelpBar1{"mnuHelpBar1"};
  MenuItem mnuHelpAbout{"mnuHelpAbout", "ﾊﾞｰｼﾞｮﾝ情報(&A)"};

  // The menu bar, left to right.
  std::vector<MenuItem*> MenuBar;

  // --- bars, input line, binder list, grid
  ui::Toolbar ToolBar1{"ToolBar1"};
  ui::Toolbar Toolbar2{"Toolbar2"};
  ui::StatusBar StatusBar1{"StatusBar1"};
  ui::Panel StatusPanel1{"Panel1"};
  ui::TextBox txtInput{"txtInput"};
  ui::TextBox GText1{"GText1"};
  ui::ComboBox cmbBinder{"cmbBinder"};
  ui::Grid Grid1;
  // The object that handles Grid1's events (Grid1.events points to it); owned
  // here so that it lives exactly as long as the grid.
  std::unique_ptr<ui::GridEvents> Grid1Handler;

  // The 25 View menu items in the order of the data toolbar's buttons.
  std::array<MenuItem*, 25> ViewItems();
  // The sub-items of term t (0..2): i, s, g, t, 5, k, b.
  std::array<MenuItem*, 7> TermSubItems(int t);
  MenuItem& TermItem(int t);
  // Viewpoint v's (0..4) items of every term read `name` as typed, with the
  // item's own access key after it.
  void SetViewpointCaptions(int v, const std::string& name);

  // Puts a text into the first panel of the status bar and paints it now.
  void SetStatus(const std::string& text);

 private:
  std::vector<std::unique_ptr<ui::ToolButton>> toolButtons_;
  void buildMenus();
  void buildToolbars();
};

}  // namespace krv
