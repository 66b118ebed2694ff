// The evaluation dialog "評価": the term, the per-term mode and the two total
// options below three tabs, each tab one part of the evaluation settings
// (評定, 個人内評価, 観点別評価) with its 実行 button. The dialog keeps no
// settings of its own: it shows HyoukaSet and writes the user's choices back,
// partly at once and partly when a page is stored. HyoukaCmd tells the
// command that showed it which evaluation to run.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "editing/grid_composition.h"
#include "ui/controls.h"
#include "ui/grid.h"

namespace krv {

struct App;
class NotKeptCharacters;

class FrmHyouka : public ui::Form {
 public:
  explicit FrmHyouka(App& app);
  ~FrmHyouka() override;

  // Tabs: 0 "評定", 1 "個人内評価", 2 "観点別評価".
  ui::TabControl SSTab1{"SSTab1"};

  // --- tab 評定
  ui::Frame Frame2{"Frame2"};
  std::array<ui::OptionButton, 3> optHT;
  ui::Frame Frame3{"Frame3"};
  ui::TextBox txtHtDankai{"txtHtDankai"};
  ui::SpinButton spbHtDankai{"spbHtDankai"};
  ui::Grid Grid1;
  ui::TextBox txtInput{"txtInput"};
  ui::TextBox GText1{"GText1"};
  ui::CommandButton cmdHt{"cmdHt"};

  // --- tab 個人内評価
  ui::Frame fraKJ1{"fraKJ1"};
  std::array<ui::OptionButton, 2> optKojin;
  ui::Frame fraKJ2{"fraKJ2"};
  std::array<ui::Label, 2> lblKJ;       // (0) beside txtKojin(1), (1) beside txtKojin(0)
  std::array<ui::TextBox, 2> txtKojin;  // (0) weakest viewpoint's mark, (1) strongest
  ui::Label lblKt{"lblKt"};
  ui::CommandButton cmdKojin{"cmdKojin"};

  // --- tab 観点別評価
  ui::Frame Frame4{"Frame4"};
  std::array<ui::OptionButton, 3> optKt;
  ui::Frame Frame6{"Frame6"};
  ui::TextBox txtKtDankai{"txtKtDankai"};
  ui::SpinButton spbKtDankai{"spbKtDankai"};
  ui::Grid Grid2;
  ui::TextBox txtKInput{"txtKInput"};
  ui::TextBox GText2{"GText2"};
  ui::Label lblKagen{"lblKagen"};
  ui::CommandButton cmdKanten{"cmdKanten"};

  // --- below the tabs
  ui::Frame Frame1{"Frame1"};
  std::array<ui::OptionButton, 3> optGakki;
  ui::Frame Frame8{"Frame8"};
  std::array<ui::OptionButton, 2> optGHyouka;
  ui::Frame Frame5{"Frame5"};
  ui::CheckBox chk12G{"chk12G"};
  ui::CheckBox chk3G{"chk3G"};
  ui::CommandButton cmdClose{"cmdClose"};

  // --- form-level state
  // What the grids show: Grid1 the values of method PrevHtHouhou, Grid2
  // those of method PrevKtHouhou for term option PrevGakki (-1 until the
  // 観点別評価 page has been built in this showing).
  int16_t PrevHtHouhou = 0;
  int16_t PrevKtHouhou = 0;
  int16_t PrevGakki = -1;
  // The grid editor's state, one set for both grids: EditMode 0 no edit, 1
  // begun by typing, 2 begun by a click or F2; EditKey the last printable
  // character typed on a grid, then the key that ended the edit.
  int16_t EditMode = 0;
  int16_t EditKey = 0;
  std::string EditText;
  int16_t EditShift = 0;

  // --- the frame (frm_hyouka.cpp)
  void Form_Load() override;
  // The window frame's close box acts as 閉じる.
  void Form_QueryUnload(bool& cancel, int unloadMode) override;
  void Form_Unload(bool& cancel) override;
  void SSTab1_Click(int previousTab);
  void optGakki_Click(int index);
  void optGHyouka_Click(int index);
  void chk12G_Click();
  void chk3G_Click();
  void cmdHt_Click();
  void cmdKojin_Click();
  void cmdKanten_Click();
  void cmdClose_Click();
  // Stores the term, the per-term mode, the total options and the page of `tab`.
  void SetDt2Buf1(int tab);
  // Stores the 観点別評価 page into the term option it shows and builds it for `term`.
  void SetDt2BufG(int term);

  // --- the pages (frm_hyouka_pages.cpp)
  void HtSet();
  void KojinSet();
  void KtSet();
  void txtHtDankai_Change();
  void txtKtDankai_Change();
  void spbHtDankai_Change();
  void spbKtDankai_Change();
  void optHT_Click(int index);
  void optKojin_Click(int index);
  void optKt_Click(int index);

  // --- the grid editor (frm_hyouka_grid.cpp)
  void Grid1_Click();
  void Grid1_KeyDown(int& keyCode, int shift);
  void Grid1_KeyPress(std::string& text);
  void Grid1_KeyUp(int& keyCode, int shift);
  void Grid1_GotFocus();
  void GText1_Click();
  void txtInput_Click();
  void txtInput_GotFocus();
  void txtInput_KeyDown(int& keyCode, int shift);
  void txtInput_KeyUp(int& keyCode, int shift);
  void Grid2_Click();
  void Grid2_KeyDown(int& keyCode, int shift);
  void Grid2_KeyPress(std::string& text);
  void Grid2_KeyUp(int& keyCode, int shift);
  void Grid2_GotFocus();
  void GText2_Click();
  void txtKInput_Click();
  void txtKInput_GotFocus();
  void txtKInput_KeyDown(int& keyCode, int shift);
  void txtKInput_KeyUp(int& keyCode, int shift);
  // An input method composing on a grid (editing/grid_composition.h): the
  // text it commits there starts an edit begun by typing.
  void Grid1_Composition(const std::string& committed, const std::string& preedit);
  void Grid2_Composition(const std::string& committed, const std::string& preedit);
  // A press of the mouse on a grid that has the focus, before it chooses a
  // cell: a composition there is committed as Enter commits it; false (the
  // press dropped) when its value cell refuses the text.
  bool Grid1_MousePressing();
  bool Grid2_MousePressing();

  // Whether a value cell (bound, percentage, head count) takes a typed text:
  // a blank, which counts 0, or a number and nothing else (a sign, decimals
  // and full-width digits count; "60abc" does not).
  static bool AcceptsValue(std::string_view text);

  // Every control but the grids, for the view.
  std::vector<ui::Control*> Controls();

 private:
  // One of the two settings grids with its input line, overlay, the input
  // method's composition on it, stage count and method.
  struct GridPage {
    ui::Grid& grid;
    ui::TextBox& input;
    ui::TextBox& overlay;
    GridComposition& composition;
    int16_t& count;
    int16_t& method;
  };
  GridPage page1();
  GridPage page2();
  // The object that hands grid `which`'s (1, 2) events to its handlers.
  static std::unique_ptr<ui::GridEvents> makeGridEvents(FrmHyouka& form, int which);

  void bindEvents();
  void layoutControls();
  void resetControls();
  // Labels, enables or fixes the term options for the tab shown; byEntry
  // tells a tab entered from a per-term mode changed on it.
  void labelTerms();
  void enableTerms(bool byEntry);
  bool termFixed() const;

  // Pages (frm_hyouka_pages.cpp).
  void storeHtPage();
  void storeKojinPage();
  void storeKtPage();
  int16_t htCountForStore();
  int16_t ktCountForStore();
  void readKtGrid(int term, int method);
  void readHtGrid(int method);
  std::string keptSymbol(ui::Grid& grid, int row, NotKeptCharacters& notKept);
  void stageRows(ui::Grid& grid, int count, int method);
  void columnWidths(ui::Grid& grid);
  static void writeTotal(ui::Grid& grid, int count);

  // Grid editor (frm_hyouka_grid.cpp).
  void gridClick(GridPage p);
  void gridKeyDown(GridPage p, int& keyCode, int shift);
  void gridKeyPress(GridPage p, std::string& text);
  void gridKeyUp(GridPage p, int& keyCode);
  void gridGotFocus(GridPage p);
  // Writes the entry handed over (EditKey Enter or Tab; the cursor then
  // moves by that key when `move`), or discards it; ends the edit.
  void finishEdit(GridPage p, bool move);
  // Commits an edit still open on the grid as Enter commits it, without the
  // move. False when its value cell refuses the text (a message said so).
  bool commitOpenEdit(GridPage p);
  // Gives the focus back to an edit whose entry was refused, as it stands.
  void resumeEdit(GridPage p);
  // Commits an entry still open on either grid, as Enter commits it, before
  // anything stores, leaves or rebuilds a page. False when its value cell
  // refuses the text (a message said so): the action then does not happen,
  // and resumeRefusedEdit gives the edit back once the action is undone.
  bool openEntryCommitted();
  void resumeRefusedEdit();
  // `action` run only once the open entry is committed; a refused entry
  // goes on being edited instead.
  std::function<void()> afterOpenEntry(std::function<void()> action);
  // A mouse button about to press on a grid that has the focus: what an
  // input method composes there is committed first; false when refused.
  bool gridPressing(GridPage p);
  void inputGotFocus(GridPage p);
  void inputKeyDown(GridPage p, int& keyCode, int shift);
  // Enter, Tab or Esc ending the edit with the input line's text; false (the
  // message shown, nothing handed over) for a value cell that refuses it.
  bool endEdit(GridPage p, int keyCode, int shift);
  void gridComposition(GridPage p, const std::string& committed, const std::string& preedit);
  // A key reaching a grid while a composition waits there.
  void composedKeyDown(GridPage p, int& keyCode, int shift);
  void placeOverlay(GridPage p);

  // Option buttons of one frame: a selection made to show the record raises
  // no event; the selected index, -1 for none.
  template <std::size_t N>
  static void selectOption(std::array<ui::OptionButton, N>& group, int index) {
    for (int i = 0; i < static_cast<int>(N); ++i) group[i].Value = i == index;
  }
  template <std::size_t N>
  static int selectedOption(const std::array<ui::OptionButton, N>& group) {
    for (int i = 0; i < static_cast<int>(N); ++i)
      if (group[i].Value) return i;
    return -1;
  }
  // Writes a box's text and raises its Change event when the text changes,
  // as typing would; a spin bar likewise, within its range.
  static void setBoxText(ui::TextBox& box, const std::string& text);
  static void setSpinValue(ui::SpinButton& spin, int value);

  App& app_;
  std::unique_ptr<ui::GridEvents> grid1Events_, grid2Events_;
  GridComposition composition1_{txtInput, GText1}, composition2_{txtKInput, GText2};
  // Characters typed on a grid since its last key release, and those an
  // edit begun by typing starts with: a key pressed before the previous
  // one was released is not lost.
  std::string typedOnGrid_, typedSeed_;
  bool resuming_ = false;  // the input line gets the focus back with its text
  int refusedGrid_ = 0;    // the grid (1, 2) whose open entry was just refused
};

// The evaluation dialog of this run. It is made once and starts afresh from
// the record every time it is shown.
FrmHyouka& HyoukaDialog(App& app);

}  // namespace krv
