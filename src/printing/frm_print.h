// The print dialog "印刷": margins, copies, continuous or class-by-class
// printing and the print options, kept in the sheet's PrintSet; it runs the
// print job, opens the printer setup and the preview. Modeless.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "printing/page_by_class.h"
#include "printing/page_layout.h"
#include "ui/controls.h"

namespace krv {

struct App;

class FrmPrint : public ui::Form {
 public:
  explicit FrmPrint(App& app);

  ui::Frame fraMargin{"fraMargin"};
  std::array<ui::Label, 4> lblMargin;  // 上 下 左 右 (mm)
  std::array<ui::TextBox, 4> txtMargin;
  std::array<ui::SpinButton, 4> spbMargin;
  ui::Frame fraCopies{"fraCopies"};
  ui::TextBox txtCopies{"txtCopies"};
  ui::SpinButton spbCopies{"spbCopies"};
  ui::Frame fraMethod{"fraMethod"};
  std::array<ui::OptionButton, 2> optPrint;  // 連続印刷, 学級別印刷
  ui::Frame fraOption{"fraOption"};
  std::array<ui::CheckBox, 6> chkPrint;  // indexed as PrintOpt
  ui::CommandButton cmdPrint{"cmdPrint"};
  ui::CommandButton cmdPreview{"cmdPreview"};
  ui::CommandButton cmdPrinterSet{"cmdPrinterSet"};
  ui::CommandButton cmdCancel{"cmdCancel"};
  ui::StatusBar StatusBar1{"StatusBar1"};
  ui::Panel StatusPanel1{"Panel1"};

  // -1 while no job runs, 0 during one.
  int16_t PrintIdle = -1;
  // -1 once Cancel was pressed during a run (and after loading).
  int16_t PrintCancel = -1;
  // Students per class, counted when a class-by-class run starts.
  KumiCounts KumiCount{};

  void Form_Load() override;
  // The close box (outside a run) is refused while a box holds a number the
  // dialog does not take.
  void Form_QueryUnload(bool& cancel, int unloadMode) override;
  // The close box during a run stops it before its next copy.
  void Form_Unload(bool& cancel) override;
  void cmdPrint_Click();
  void cmdCancel_Click();
  void cmdPreview_Click();
  void cmdPrinterSet_Click();
  void chkPrint_Click(int index);
  void spbCopies_Change();
  void spbMargin_Change(int index);
  void txtCopies_Change();
  void txtMargin_Change(int index);

  // Whether every margin and the copies box hold a number in range. The
  // first that does not is refused with a message naming the range, shows
  // the kept value again and takes the focus.
  bool BoxesAccepted();

  // The margins and options as the dialog's controls stand.
  PrintOptions Options() const;
  // The margin (mm) and the copies the dialog holds: the last value typed
  // that was a number in range.
  double Margin(int index) const { return margin_[index]; }
  int Copies() const { return copies_; }
  bool ByKumi() const { return optPrint[1].Value; }

  // Every control, for the view.
  std::vector<ui::Control*> Controls();

 private:
  void resetControls();
  // Shows the kept value again in a box left holding something else.
  void restoreMargin(int index);
  void restoreCopies();
  // A box holding a number out of range (or none) is refused: a message
  // names the range and the box shows the kept value again.
  bool acceptMargin(int index);
  bool acceptCopies();
  void refuse(const std::string& text);
  // The print run (print_job.cpp).
  bool printable();
  enum class CopyResult { Printed, Failed, Cancelled };
  CopyResult printCopy(bool byKumi);
  // A run that failed ends with the dialog open; one stopped by the teacher
  // (ｷｬﾝｾﾙ, or cancelling where a copy goes) closes it.
  void endRun();
  void stopRun();

  App& app_;
  std::array<double, 4> margin_{kDefaultMarginMm, kDefaultMarginMm, kDefaultMarginMm, kDefaultMarginMm};
  int copies_ = 1;
  // Counts the openings, so that a run stopped after the dialog was closed
  // and opened again leaves the new opening alone.
  unsigned opening_ = 0;
};

}  // namespace krv
