// The host's printers: the current printer (a QPrinter, or PDF files when
// no printer is installed), its settings, the printer setup dialog and the
// printed documents.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "qt/print_canvas.h"
#include "qt/qt_host.h"
#include "qt/widget_binding.h"

namespace krv::qt {

namespace {

// The printer that writes PDF files, for a machine without a printer.
constexpr const char* kPdfPrinter = "PDF";
// An inch is 1440 twips or 25.4 mm, so the 210 mm width of A4 comes to about 11906 twips.
constexpr double kTwipsPerMm = 1440.0 / 25.4;

// The output format is the one mark of PDF mode; the code below asks here rather than comparing
// printer names.
bool isPdf(const QPrinter& p) { return p.outputFormat() == QPrinter::PdfFormat; }

// The sheets a printer takes; the usual ones for PDF files.
QList<QPageSize> pageSizesOf(const QString& printerName) {
  QList<QPageSize> sizes;
  // A printer that reports no sizes ends up with the usual list too, so the result is never empty.
  if (printerName != kPdfPrinter) sizes = QPrinterInfo::printerInfo(printerName).supportedPageSizes();
  if (sizes.isEmpty()) {
    for (QPageSize::PageSizeId id : {QPageSize::A3, QPageSize::A4, QPageSize::A5, QPageSize::JisB4, QPageSize::JisB5,
                                     QPageSize::Letter, QPageSize::Legal})
      sizes.append(QPageSize(id));
  }
  return sizes;
}

// The codes SetPrinterProperty takes back: 2 long side, 3 short side, 1 for everything else,
// DuplexAuto included.
int16_t duplexCode(QPrinter::DuplexMode mode) {
  switch (mode) {
    case QPrinter::DuplexLongSide: return 2;
    case QPrinter::DuplexShortSide: return 3;
    default: return 1;
  }
}

// The printer setup dialog: the printer, its paper and the orientation.
class SetupDialog : public QDialog {
 public:
  // The preset is copied whole into chosen_, so settings without a control here, such as copies
  // and duplex, come back unchanged.
  SetupDialog(const ui::PrinterSettings& preset, const std::vector<std::string>& names, QWidget* parent)
      : QDialog(parent), chosen_(preset) {
    setWindowTitle("プリンタの設定");
    auto* form = new QFormLayout;
    printers_ = new QComboBox(this);
    for (const auto& n : names) printers_->addItem(Q(n));
    // findText gives -1 for a printer that is not in the list; the max turns that into the first
    // entry.
    printers_->setCurrentIndex(std::max(0, printers_->findText(Q(preset.deviceName))));
    form->addRow("プリンタ名(&N):", printers_);
    papers_ = new QComboBox(this);
    form->addRow("用紙サイズ(&Z):", papers_);
    // The first fill uses the preset's code, since the paper list is still empty and has no choice
    // of its own to keep.
    fillPapers(preset.paperSize);
    // paperCode() is evaluated before fillPapers clears the list, so the paper stays chosen when
    // the new printer has it too. Connected only now, when papers_ exists and is filled.
    connect(printers_, &QComboBox::currentTextChanged, this, [this] { fillPapers(paperCode()); });

    auto* orientation = new QGroupBox("印刷の向き", this);
    auto* row = new QHBoxLayout(orientation);
    portrait_ = new QRadioButton("縦(&O)", orientation);
    auto* landscape = new QRadioButton("横(&A)", orientation);
    row->addWidget(portrait_);
    row->addWidget(landscape);
    (preset.orientation == 2 ? landscape : portrait_)->setChecked(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText("ｷｬﾝｾﾙ");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(orientation);
    layout->addWidget(buttons);
  }

  ui::PrinterSettings Chosen() {
    chosen_.deviceName = S(printers_->currentText());
    chosen_.paperSize = static_cast<int16_t>(paperCode());
    chosen_.orientation = portrait_->isChecked() ? 1 : 2;
    return chosen_;
  }

 private:
  // With an empty list the data is an invalid QVariant and the code is 0.
  int paperCode() const { return papers_->currentData().toInt(); }
  void fillPapers(int code) {
    papers_->clear();
    // Sizes without a Windows code are left out: the code is all that PrinterSettings carries of
    // the paper, and two such sizes could not be told apart.
    for (const QPageSize& size : pageSizesOf(printers_->currentText()))
      if (size.windowsId() > 0) papers_->addItem(size.name(), size.windowsId());
    papers_->setCurrentIndex(std::max(0, papers_->findData(code)));
  }

  ui::PrinterSettings chosen_;
  QComboBox* printers_ = nullptr;
  QComboBox* papers_ = nullptr;
  QRadioButton* portrait_ = nullptr;
};

}  // namespace

// Defined here because the header only forward-declares QPrinter, and deleting needs the complete
// type.
void QtHost::PrinterDeleter::operator()(QPrinter* p) const { delete p; }

// Takes the system's default printer, else the first installed one, else PDF output on upright A4.
// The choice is made once; later changes of printer or property act on this same object.
QPrinter& QtHost::printer() {
  if (printer_) return *printer_;
  QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull() && !QPrinterInfo::availablePrinterNames().isEmpty())
    info = QPrinterInfo::printerInfo(QPrinterInfo::availablePrinterNames().first());
  if (!info.isNull()) {
    printer_.reset(new QPrinter(info, QPrinter::HighResolution));
  } else {
    printer_.reset(new QPrinter(QPrinter::HighResolution));
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setPageSize(QPageSize(QPageSize::A4));
    printer_->setPageOrientation(QPageLayout::Portrait);
  }
  // Keeps the margins out of the paint rectangle; in full-page mode CurrentPrinter would report
  // the whole sheet as printable.
  printer_->setFullPage(false);
  return *printer_;
}

std::vector<std::string> QtHost::PrinterNames() {
  std::vector<std::string> names;
  for (const QString& n : QPrinterInfo::availablePrinterNames()) names.push_back(S(n));
  // The list is never empty, so the setup dialog has an entry to select even without a printer.
  if (names.empty()) names.push_back(kPdfPrinter);
  return names;
}

// Reads everything from the live QPrinter, so it shows what the printer really took, not what was
// asked for. The result always holds a value.
std::optional<ui::PrinterSettings> QtHost::CurrentPrinter() {
  QPrinter& p = printer();
  ui::PrinterSettings s;
  s.deviceName = isPdf(p) ? std::string(kPdfPrinter) : S(p.printerName());
  const QPageLayout layout = p.pageLayout();
  s.orientation = layout.orientation() == QPageLayout::Landscape ? 2 : 1;
  s.copies = static_cast<int16_t>(p.copyCount());
  s.paperSize = static_cast<int16_t>(layout.pageSize().windowsId());
  s.duplex = duplexCode(p.duplex());
  // Both rectangles follow the orientation: A4 in landscape has a paper width of 297 mm, about
  // 16838 twips.
  const QRectF paper = layout.fullRect(QPageLayout::Millimeter), page = layout.paintRect(QPageLayout::Millimeter);
  s.paperWidth = paper.width() * kTwipsPerMm;
  s.paperHeight = paper.height() * kTwipsPerMm;
  s.printableWidth = page.width() * kTwipsPerMm;
  s.printableHeight = page.height() * kTwipsPerMm;
  return s;
}

bool QtHost::SelectPrinter(const std::string& deviceName) {
  QPrinter& p = printer();
  // Tested before the lookup among the installed printers; only the output format changes, so
  // paper and orientation are not set anew here.
  if (deviceName == kPdfPrinter) {
    p.setOutputFormat(QPrinter::PdfFormat);
    return true;
  }
  const QPrinterInfo info = QPrinterInfo::printerInfo(Q(deviceName));
  // An unknown name leaves the current printer as it was.
  if (info.isNull()) return false;
  // Leaves PDF mode, else isPdf() would go on sending documents to files.
  p.setOutputFormat(QPrinter::NativeFormat);
  p.setPrinterName(info.printerName());
  return p.isValid();
}

// Uses the same codes as CurrentPrinter. False means the value is out of range or the printer does
// not take it.
bool QtHost::SetPrinterProperty(ui::PrinterProperty property, int value) {
  QPrinter& p = printer();
  switch (property) {
    case ui::PrinterProperty::Copies:
      if (value < 1) return false;
      p.setCopyCount(value);
      // Read back, because the printer may not accept the count.
      return p.copyCount() == value;
    case ui::PrinterProperty::Duplex: {
      // DuplexAuto only stands for an unknown code here and is refused just below, so a caller
      // cannot ask for it.
      const QPrinter::DuplexMode mode = value == 2   ? QPrinter::DuplexLongSide
                                        : value == 3 ? QPrinter::DuplexShortSide
                                        : value == 1 ? QPrinter::DuplexNone
                                                     : QPrinter::DuplexAuto;
      if (mode == QPrinter::DuplexAuto) return false;
      // PDF files have no reverse side: one-sided counts as done with nothing to set, the other
      // modes are refused.
      if (isPdf(p)) return mode == QPrinter::DuplexNone;
      if (!QPrinterInfo(p).supportedDuplexModes().contains(mode)) return false;
      p.setDuplex(mode);
      return true;
    }
    case ui::PrinterProperty::Orientation:
      if (value != 1 && value != 2) return false;
      return p.setPageOrientation(value == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    case ui::PrinterProperty::PaperSize: {
      // Turns the Windows paper code into Qt's size, 9 into A4 for instance; a code without a
      // match gives Custom and is refused.
      const QPageSize::PageSizeId id = QPageSize::id(value);
      if (id == QPageSize::Custom) return false;
      return p.setPageSize(QPageSize(id));
    }
  }
  return false;
}

// Only returns the choice; the current printer is not changed here. Empty when the dialog is
// cancelled.
std::optional<ui::PrinterSettings> QtHost::PrinterSetupDialog(const ui::PrinterSettings& preset, ui::Form* owner,
                                                              int32_t /*flags*/) {
  QWidget* parent = WidgetOf(owner);
  SetupDialog dialog(preset, PrinterNames(), parent ? parent : dialogParent());
  // Override cursors form a stack, so each restore needs its own set. The copy keeps the pair
  // matched even if hourglass_ changes while the dialog runs its event loop.
  const bool busy = hourglass_;
  if (busy) QApplication::restoreOverrideCursor();
  const bool ok = dialog.exec() == QDialog::Accepted;
  if (busy) QApplication::setOverrideCursor(Qt::WaitCursor);
  if (!ok) return std::nullopt;
  return dialog.Chosen();
}

// A null result has two meanings: with `cancelled` true no PDF file was chosen, with it false the
// printing could not start and a message has already been shown.
std::unique_ptr<ui::PageCanvas> QtHost::BeginPrintJob(const std::string& title, const std::string& folder,
                                                      bool& cancelled) {
  cancelled = false;
  QPrinter& p = printer();
  p.setDocName(Q(title));
  if (isPdf(p)) {
    // Each document goes into a PDF file the teacher names.
    ui::FileDialogSpec request;
    request.title = "PDF ファイルに印刷";
    request.filters = {{"PDF ファイル", "*.pdf"}};
    request.defaultExt = "pdf";
    request.confirmOverwrite = true;
    // The PDF of a data file is proposed beside it, named after it; a
    // sheet without a file proposes the last PDF's folder and name.
    if (!folder.empty() || lastPdf_.empty()) {
      // Drops the folder and the last extension, so a title "class.1.dat" proposes "class.1.pdf".
      QString base = QFileInfo(Q(title)).completeBaseName();
      if (base.isEmpty()) base = "KRV";
      request.initialDir = folder;
      request.fileName = S(base) + ".pdf";
    } else {
      const QFileInfo last(Q(lastPdf_));
      request.initialDir = S(last.absolutePath());
      request.fileName = S(last.fileName());
    }
    const std::optional<std::string> path = SaveFileDialog(request);
    if (!path) {
      cancelled = true;
      return nullptr;
    }
    // Remembered before printing starts, so the next sheet without a folder proposes this path
    // even if this job fails.
    lastPdf_ = *path;
    // The file has to be set before the canvas is made on the printer.
    p.setOutputFileName(Q(*path));
  }
  auto canvas = std::make_unique<PrinterCanvas>(p);
  if (!canvas->Ok()) {
    MsgBox("印刷を開始できませんでした。", ui::Buttons::OK, ui::Icon::Exclamation, "KRV");
    return nullptr;
  }
  return canvas;
}

}  // namespace krv::qt
