/*
 * Builds the main window's fixed control tree: menus linked by pointers, two toolbars filled from
 * tables, and the starting sizes and visibility. The constructor does this once; afterwards menu
 * items are reached by term and viewpoint number through lookups that return pointers or
 * references into the form. One order, five viewpoints and then the two evaluations, runs through
 * the term submenus, the lookups and the data toolbar's table, so a change in one place has to be
 * made in the others. Menu items are members of the form, while tool buttons live on the heap and
 * belong to toolButtons_.
 */
#include "sheet/frm_main.h"

#include "sheet/sheet.h"
#include "ui/text.h"

namespace krv {

namespace {

// Replaces the menu's entries, in display order. The entries are plain addresses of the form's own
// members, so they hold as long as the form stays where it was built.
void setItems(MenuItem& menu, std::initializer_list<MenuItem*> items) { menu.items.assign(items.begin(), items.end()); }

void separator(MenuItem& m) { m.Separator = true; }

// One toolbar place. A null key marks a separator, for which the tip and image go unused.
struct ButtonDef {
  const char* key;
  const char* tip;
  int image;
};

}  // namespace

FrmMain::~FrmMain() = default;

// Runs the two builders once each: buildToolbars appends to the bars, so a second run would double
// their buttons.
FrmMain::FrmMain() : ui::Form("frmMain") {
  buildMenus();
  buildToolbars();
  StatusBar1.Panels = {&StatusPanel1};
  // Rows 0 and 1 hold the weights and the column names; every view begins
  // with the roster's columns in order, so a student's name is in grid
  // column ColSimei.
  Grid1.SetHeadings(2, ColSimei);
  // Designed geometry, twips.
  ToolBar1.Height = 420;
  Toolbar2.Height = 390;
  StatusBar1.Height = 270;
  txtInput.Left = 60;
  txtInput.Width = 2715;
  txtInput.Height = 315;
  cmbBinder.Left = 2880;
  cmbBinder.Top = 840;
  cmbBinder.Width = 3975;
  cmbBinder.Height = 300;
  cmbBinder.Visible = false;
  GText1.Visible = false;
  // 9195 by 6000 twips are 613 by 400 pixels at 96 dpi, where a pixel is 15 twips.
  ScaleWidth = 9195;
  ScaleHeight = 6000;
}

void FrmMain::buildMenus() {
  // mnuView12 belongs here despite its name: it is the separator before the evaluations in the
  // first term's submenu, as mnuViewBar22 and mnuViewBar32 are in the other two.
  for (MenuItem* m :
       {&mnuFileBar1,  &mnuFileBar2, &mnuFileBar3,  &mnuFileBar4, &mnuFileBar5,   &mnuFileBar6,  &mnuEditBar1,
        &mnuEditBar2,  &mnuEditBar3, &mnuViewBar11, &mnuView12,   &mnuViewBar21,  &mnuViewBar22, &mnuViewBar31,
        &mnuViewBar32, &mnuViewBar1, &mnuViewBar2,  &mnuViewBar3, &mnuHyoukaBar1, &mnuHelpBar1,  &mnuLockBar1})
    separator(*m);

  // Array elements start without names, so they get them here, with the index in brackets: the
  // first becomes "mnuFileMRU(0)". They stay hidden while there is no file history to show.
  for (int i = 0; i < 6; ++i) {
    mnuFileMRU[i].Name = "mnuFileMRU(" + std::to_string(i) + ")";
    mnuFileMRU[i].Visible = false;
  }
  // These three frame the history's clear command and start hidden with it. mnuFileBar4 stays
  // visible, so Exit is still set apart from Print.
  mnuFileBar5.Visible = false;
  mnuFileMRUClr.Visible = false;
  mnuFileBar6.Visible = false;
  setItems(mnuFile, {&mnuFileNew,    &mnuFileOpen,      &mnuFileClose,        &mnuBinder,     &mnuFileBar1,
                     &mnuFileSave,   &mnuFileSaveAs,    &mnuFileBar2,         &mnuSettei,     &mnuProtect,
                     &mnuFileBar3,   &mnuFilePageSetup, &mnuFilePrintPreview, &mnuFilePrint,  &mnuFileBar4,
                     &mnuFileMRU[0], &mnuFileMRU[1],    &mnuFileMRU[2],       &mnuFileMRU[3], &mnuFileMRU[4],
                     &mnuFileMRU[5], &mnuFileBar5,      &mnuFileMRUClr,       &mnuFileBar6,   &mnuFileExit});

  mnuEditUndo.Enabled = false;
  setItems(mnuEdit, {&mnuEditUndo, &mnuEditBar1, &mnuEditCut, &mnuEditCopy, &mnuEditPaste, &mnuEditBar2, &mnuEditDel,
                     &mnuInsert, &mnuEditBar3, &mnuFill, &mnuFillAdd});

  const char* termCaptions[3] = {"１学期(&1)", "２学期(&2)", "３学期(&3)"};
  for (int t = 0; t < 3; ++t) {
    // The trailing underscore keeps the submenu's name, such as "mnuView1_", apart from mnuView1,
    // the item inside it that carries the same caption.
    mnuViewTerm[t].Name = "mnuView" + std::to_string(t + 1) + "_";
    mnuViewTerm[t].Caption = termCaptions[t];
  }
  setItems(mnuViewTerm[0], {&mnuView1, &mnuViewBar11, &mnuView1i, &mnuView1s, &mnuView1g, &mnuView1t, &mnuView15,
                            &mnuView12, &mnuView1k, &mnuView1b});
  setItems(mnuViewTerm[1], {&mnuView2, &mnuViewBar21, &mnuView2i, &mnuView2s, &mnuView2g, &mnuView2t, &mnuView25,
                            &mnuViewBar22, &mnuView2k, &mnuView2b});
  setItems(mnuViewTerm[2], {&mnuView3, &mnuViewBar31, &mnuView3i, &mnuView3s, &mnuView3g, &mnuView3t, &mnuView35,
                            &mnuViewBar32, &mnuView3K, &mnuView3b});

  // Index order is left, right, centre, standard, all standard. The main toolbar has centre before
  // right, so positions there do not match these indexes.
  const char* alignCaptions[5] = {"左詰め(&L)", "右詰め(&R)", "中央揃え(&C)", "標準(&S)", "全て標準(&A)"};
  for (int i = 0; i < 5; ++i) {
    mnuColAlign[i].Name = "mnuColAlign(" + std::to_string(i) + ")";
    mnuColAlign[i].Caption = alignCaptions[i];
  }
  setItems(mnuColAlignment, {&mnuColAlign[0], &mnuColAlign[1], &mnuColAlign[2], &mnuColAlign[3], &mnuColAlign[4]});
  const char* clock[2] = {"列ロック", "列ロック解除"};
  for (int i = 0; i < 2; ++i) {
    mnuCLock[i].Name = "mnuCLock(" + std::to_string(i) + ")";
    mnuCLock[i].Caption = clock[i];
  }
  // The first three lock a term and the last three unlock it: index 4 has remainder 1 by 3, the
  // second term, and lies in the unlocking half.
  const char* glock[6] = {"１学期ロック",     "２学期ロック",     "３学期ロック",
                          "１学期ロック解除", "２学期ロック解除", "３学期ロック解除"};
  for (int i = 0; i < 6; ++i) {
    mnuGLock[i].Name = "mnuGLock(" + std::to_string(i) + ")";
    mnuGLock[i].Caption = glock[i];
  }
  setItems(mnuLock, {&mnuCLock[0], &mnuCLock[1], &mnuLockBar1, &mnuGLock[0], &mnuGLock[1], &mnuGLock[2], &mnuGLock[3],
                     &mnuGLock[4], &mnuGLock[5]});
  setItems(mnuColWidthW, {&mnuColWidth, &mnuColWidthJust});
  setItems(mnuRowHeightM, {&mnuRowHeight, &mnuRowHeightJust});
  const char* fonts[2] = {"全体(&A)", "列(&C)"};
  for (int i = 0; i < 2; ++i) {
    mnuFont[i].Name = "mnuFont(" + std::to_string(i) + ")";
    mnuFont[i].Caption = fonts[i];
  }
  setItems(mnuFontM, {&mnuFont[0], &mnuFont[1]});
  const char* colors[3] = {"規定値(&A)", "文字色(&F)  <列指定>", "背景色(&B)  <列指定>"};
  for (int i = 0; i < 3; ++i) {
    mnuColor[i].Name = "mnuColor(" + std::to_string(i) + ")";
    mnuColor[i].Caption = colors[i];
  }
  setItems(mnuColorM, {&mnuColor[0], &mnuColor[1], &mnuColor[2]});
  // The ticks state that both toolbars and the status bar are showing, in step with the
  // constructor, which hides none of them.
  mnuViewToolBar1.Checked = true;
  mnuViewToolBar2.Checked = true;
  mnuViewStatusBar.Checked = true;
  setItems(mnuViewToolBar, {&mnuViewToolBar1, &mnuViewToolBar2});
  setItems(mnuView, {&mnuViewTerm[0],  &mnuViewTerm[1], &mnuViewTerm[2], &mnuViewMemo,    &mnuViewBar1,
                     &mnuColAlignment, &mnuFormat,      &mnuLock,        &mnuColWidthW,   &mnuRowHeightM,
                     &mnuFontM,        &mnuColorM,      &mnuColDefSet,   &mnuViewBar2,    &mnuColFix,
                     &mnuRowFix,       &mnuAutoFix,     &mnuViewBar3,    &mnuViewToolBar, &mnuViewStatusBar});

  // Index 0 sorts largest first and index 1 smallest first, the same order as SortO and SortT on
  // the main toolbar.
  const char* sorts[2] = {"大きい順に並べ替え(&O)", "小さい順に並べ替え(&T)"};
  for (int i = 0; i < 2; ++i) {
    mnuSort[i].Name = "mnuSort(" + std::to_string(i) + ")";
    mnuSort[i].Caption = sorts[i];
  }
  setItems(mnuHyoukaM, {&mnuHyouka, &mnuHyoukaBar1, &mnuSort[0], &mnuSort[1], &mnuSortM});

  setItems(mnuHelp, {&mnuHelpContents, &mnuHelpSearch, &mnuHP, &mnuUsersHP, &mnuHelpBar1, &mnuHelpAbout});

  // Just the top-level menus are listed; the rest hang below them through their items.
  MenuBar = {&mnuFile, &mnuEdit, &mnuView, &mnuHyoukaM, &mnuHelp};
}

void FrmMain::buildToolbars() {
  static const ButtonDef bar1[] = {
      {"New", "新規作成", 1},
      {"Open", "開く", 2},
      {"Save", "保存", 3},
      {nullptr, nullptr, 0},
      {"Print", "印刷", 4},
      {"Preview", "印刷プレビュー", 5},
      {nullptr, nullptr, 0},
      {"Undo", "取り消し", 6},
      {"Cut", "切り取り", 7},
      {"Copy", "コピー", 8},
      {"Paste", "貼り付け", 9},
      {"Delete", "削除", 10},
      {nullptr, nullptr, 0},
      {"Bold", "太字", 11},
      {"Italic", "斜体", 12},
      {"Underline", "下線", 13},
      {"Paint", "文字色", 14},
      {"Left", "左", 15},
      {"Center", "中央", 16},
      {"Right", "右", 17},
      {"SDec", "小数点以下の桁を減らす", 18},
      {"SInc", "小数点以下の桁を増やす", 19},
      {"Lock", "ロック", 20},
      {nullptr, nullptr, 0},
      {"Hyouka", "評価", 21},
      {"SortMB", "名簿順に並べ替え", 22},
      {"SortO", "大きい順に並べ替え", 23},
      {"SortT", "小さい順に並べ替え", 24},
  };
  // The rows follow ViewItems one for one, without separators: View2 is row 8 here and mnuView2 is
  // element 8 there. Inserting or moving a row breaks that pairing unless ViewItems changes too.
  static const ButtonDef bar2[] = {
      {"View1", "１学期のデータを表示", 11},
      {"View1i", "意欲・関心・態度のデータを表示", 14},
      {"View1s", "創意工夫のデータを表示", 15},
      {"View1g", "技能のデータを表示", 16},
      {"View1t", "知識・理解のデータを表示", 17},
      {"View15", "言語の観点を開く", 18},
      {"View1k", "個人内評価のデータを表示", 19},
      {"View1b", "観点別学習状況のデータを表示", 20},
      {"View2", "２学期のデータを表示", 12},
      {"View2i", "意欲・関心・態度のデータを表示", 14},
      {"View2s", "創意工夫のデータを表示", 15},
      {"View2g", "技能のデータを表示", 16},
      {"View2t", "知識・理解のデータを表示", 17},
      {"View25", "言語の観点を開く", 18},
      {"View2k", "個人内評価のデータを表示", 19},
      {"View2b", "観点別学習状況のデータを表示", 20},
      {"View3", "３学期のデータを表示", 13},
      {"View3i", "意欲・関心・態度のデータを表示", 14},
      {"View3s", "創意工夫のデータを表示", 15},
      {"View3g", "技能のデータを表示", 16},
      {"View3t", "知識・理解のデータを表示", 17},
      {"View35", "言語の観点を開く", 18},
      {"View3k", "個人内評価のデータを表示", 19},
      {"View3b", "観点別学習状況のデータを表示", 20},
      {"ViewMemo", "メモを表示", 21},
  };
  // Appends n table rows to a bar. With toggles set, its buttons are check buttons that can stay
  // pressed; separators keep their own style either way.
  auto fill = [&](ui::Toolbar& bar, const ButtonDef* defs, size_t n, bool toggles) {
    for (size_t i = 0; i < n; ++i) {
      auto b = defs[i].key
                   ? std::make_unique<ui::ToolButton>(defs[i].key, std::to_string(defs[i].image),
                                                      toggles ? ui::ToolButton::kCheck : ui::ToolButton::kButton)
                   : std::make_unique<ui::ToolButton>("", "", ui::ToolButton::kSeparator);
      if (defs[i].tip) b->ToolTipText = defs[i].tip;
      // Indexes count from 1 and include separators, so Print, the fifth row of the main bar, gets
      // 5.
      b->Index = static_cast<int>(i) + 1;
      // The bar takes the plain pointer before ownership moves to toolButtons_. Moving the
      // unique_ptr leaves the button at its address, so the bar's pointer stays good even when the
      // vector grows.
      bar.Buttons.push_back(b.get());
      toolButtons_.push_back(std::move(b));
    }
  };
  fill(ToolBar1, bar1, std::size(bar1), false);
  fill(Toolbar2, bar2, std::size(bar2), true);
  // The main bar's font, alignment and lock buttons show the current
  // column's state (Toolbar1View): they are toggles, the others commands.
  for (const char* key : {"Bold", "Italic", "Underline", "Left", "Center", "Right", "Lock"})
    ToolBar1.Button(key)->style = ui::ToolButton::kCheck;
}

std::array<MenuItem*, 25> FrmMain::ViewItems() {
  return {&mnuView1,  &mnuView1i, &mnuView1s, &mnuView1g, &mnuView1t, &mnuView15, &mnuView1k,  &mnuView1b, &mnuView2,
          &mnuView2i, &mnuView2s, &mnuView2g, &mnuView2t, &mnuView25, &mnuView2k, &mnuView2b,  &mnuView3,  &mnuView3i,
          &mnuView3s, &mnuView3g, &mnuView3t, &mnuView35, &mnuView3K, &mnuView3b, &mnuViewMemo};
}

// Elements 0 to 4 are the viewpoints in order, which lets SetViewpointCaptions index by v; 5 and 6
// are the two evaluations. A t other than 0 or 1 gives the third term.
std::array<MenuItem*, 7> FrmMain::TermSubItems(int t) {
  switch (t) {
    case 0: return {&mnuView1i, &mnuView1s, &mnuView1g, &mnuView1t, &mnuView15, &mnuView1k, &mnuView1b};
    case 1: return {&mnuView2i, &mnuView2s, &mnuView2g, &mnuView2t, &mnuView25, &mnuView2k, &mnuView2b};
    default: return {&mnuView3i, &mnuView3s, &mnuView3g, &mnuView3t, &mnuView35, &mnuView3K, &mnuView3b};
  }
}

void FrmMain::SetViewpointCaptions(int v, const std::string& name) {
  // Fixed keys keep the shortcuts distinct within a term's submenu whatever the names are, since
  // the remaining items there use the term's digit, K and B.
  static const char* const kAccessKeys[5] = {"(&I)", "(&S)", "(&G)", "(&T)", "(&5)"};
  // A viewpoint outside 0 to 4 is ignored: 5 would otherwise rename the item for individual
  // evaluation and read past the keys.
  if (v < 0 || v >= 5) return;
  // Viewpoint 2, for example, gets its new name followed by "(&G)" in the three terms alike.
  for (int t = 0; t < 3; ++t) TermSubItems(t)[v]->Caption = ui::MenuCaptionText(name) + kAccessKeys[v];
}

// Returns the item that shows a whole term, not the submenu holding it. As in TermSubItems, other
// values of t fall to the third term.
MenuItem& FrmMain::TermItem(int t) { return t == 0 ? mnuView1 : t == 1 ? mnuView2 : mnuView3; }

void FrmMain::SetStatus(const std::string& text) {
  StatusPanel1.Text = text;
  // DispData sets its message and goes straight on to fill the grid, so without this repaint the
  // text might not appear until the work is over.
  StatusBar1.Refresh();
}

}  // namespace krv
