// The print preview "KRV - 印刷プレビュー": the pages that printing with the
// saved print settings would give, one at a time, on a picture of the paper
// fitted into the window. Modeless; laid over the main window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "printing/page_by_class.h"
#include "printing/page_layout.h"
#include "ui/controls.h"
#include "ui/host.h"

namespace krv {

struct App;

class FrmPreview : public ui::Form {
 public:
  explicit FrmPreview(App& app);

  ui::CommandButton cmdNext{"cmdNext"};
  ui::CommandButton cmdBack{"cmdBack"};
  ui::CommandButton cmdPrint{"cmdPrint"};
  ui::CommandButton cmdPrinter{"cmdPrinter"};
  ui::CommandButton cmdClose{"cmdClose"};
  // The paper: where it lies in the window (twips) and, given by the view,
  // the picture it is drawn on.
  ui::Control pctPaper{"pctPaper"};
  ui::PictureCanvas* Paper = nullptr;

  int16_t PageNo = 1;
  std::string PageLabel;
  // Class mode: the class shown, 1..20, or 21 when no class has students.
  int16_t PrevKumi = 0;
  KumiCounts KumiCount{};
  int16_t ColStart = 0, ColEnd = 0;
  int16_t RowStart = 0, RowEnd = 0;
  // The paper picture's size divided by the paper's; every font is scaled by it.
  float Zoom = 1.0f;

  // Lies over the main window and sets the page state to page 1.
  void Form_Load() override;
  // Coming back to the window keeps the page shown; the state was set when
  // the window loaded.
  void Form_Activate() override {}
  // Fits the paper into the window and draws the current page.
  void Form_Resize() override;
  void cmdNext_Click();
  void cmdBack_Click();
  void cmdPrint_Click();
  void cmdPrinter_Click();
  void cmdClose_Click();

  // Drawing the current page (preview_draw.cpp).
  void PreviewAll();
  void PreviewKumi();
  int PreviewColEnd(int start, int last);
  int PreviewRowEnd(int start, int last);
  int PreviewRowEndKumi(int kumi, int start, int last);

  // Class mode (PrintByKumi of the saved settings).
  bool ByKumi() const;
  int FirstCol() const;
  // The current printer's paper; an A4 sheet when there is no printer.
  ui::PrinterSettings PaperOf() const;

  App& app() { return app_; }
  std::vector<ui::Control*> Controls();

 private:
  void activate();
  int16_t firstKumi() const;
  void draw();
  // A layout on the picture with the saved settings.
  PageLayout layout();

  App& app_;
};

}  // namespace krv
