// Drawing the preview's current page: the page of the printed sheet on the
// picture, laid out in twips of paper with the saved print settings. The
// rows fit the paper's height, the columns the printer's printable width.
#include <algorithm>

#include "printing/frm_preview.h"
#include "sheet/app.h"

namespace krv {

PageLayout FrmPreview::layout() {
  const ui::PrinterSettings p = PaperOf();
  const PageFrame frame{p.printableWidth, Paper->ScaleWidth(), Paper->ScaleHeight()};
  return PageLayout(app_, *Paper, OptionsFromPrintSet(app_.s.Print), frame, PageLayout::Surface::Preview, Zoom);
}

int FrmPreview::PreviewColEnd(int start, int last) { return Paper ? layout().ColEnd(start, last) : last; }

int FrmPreview::PreviewRowEnd(int start, int last) { return Paper ? layout().RowEnd(start, last) : last; }

int FrmPreview::PreviewRowEndKumi(int kumi, int start, int last) {
  return Paper ? layout().RowEndKumi(kumi, start, last) : last;
}

void FrmPreview::PreviewAll() {
  if (!Paper) return;
  MousePointer = ui::kPointerHourglass;
  {
    GridHold hold(app_);
    PageLayout page = layout();
    RowEnd = static_cast<int16_t>(page.RowEnd(RowStart, page.LastRow()));
    ColEnd = static_cast<int16_t>(page.ColEnd(ColStart, page.LastCol()));
    Paper->Cls();
    page.Page(RowStart, RowEnd, ColStart, ColEnd, PageNo);
    if (app_.s.Print.PrintOpt[kOptPageNumber] != 0) PageLabel = PageLabelText(PageNo);
  }
  MousePointer = ui::kPointerDefault;
}

void FrmPreview::PreviewKumi() {
  if (!Paper) return;
  MousePointer = ui::kPointerHourglass;
  {
    GridHold hold(app_);
    Paper->Cls();
    if (PrevKumi >= 0 && PrevKumi < static_cast<int>(KumiCount.size()) && KumiCount[PrevKumi] > 0) {
      PageLayout page = layout();
      RowStart = 0;
      RowEnd = static_cast<int16_t>(page.RowEndKumi(PrevKumi, 0, page.LastRow()));
      ColEnd = static_cast<int16_t>(page.ColEnd(ColStart, page.LastCol()));
      page.PageKumi(PrevKumi, RowStart, RowEnd, ColStart, ColEnd, PageNo);
      if (app_.s.Print.PrintOpt[kOptPageNumber] != 0) PageLabel = PageLabelText(PageNo);
    }
  }
  MousePointer = ui::kPointerDefault;
}

}  // namespace krv
