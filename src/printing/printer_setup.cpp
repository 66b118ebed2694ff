/*
 * Presets the setup dialog from the current printer, then carries a confirmed answer back in
 * order: the printer is selected first so that the properties set afterwards go to it, and
 * PrtOrientation follows last.
 */
#include "printing/printer_setup.h"

#include <string>

#include "sheet/app.h"

namespace krv {

namespace {

// Device names compare without regard to the case of their Latin letters.
std::string upper(std::string name) {
  for (char& c : name)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return name;
}

}  // namespace

void ShowPrinterDialog(App& app, ui::Form* owner, int32_t flags) {
  ui::Host& host = app.host;
  const std::optional<ui::PrinterSettings> current = host.CurrentPrinter();
  if (!current) {
    host.MsgBox("プリンタが見つかりません。\nプリンタを接続・設定してからもう一度実行してください。", ui::Buttons::OK,
                ui::Icon::Exclamation, "KRV");
    return;
  }
  const std::optional<ui::PrinterSettings> chosen = host.PrinterSetupDialog(*current, owner, flags);
  if (!chosen) return;

  // Without a NUL, find gives npos and substr keeps the whole name.
  const std::string name = upper(chosen->deviceName.substr(0, chosen->deviceName.find('\0')));
  if (current->deviceName != name) {
    // The first installed match is selected under its own spelling; with no match the current
    // printer stays and still receives the properties below.
    for (const std::string& installed : host.PrinterNames()) {
      if (upper(installed) == name) {
        host.SelectPrinter(installed);
        break;
      }
    }
  }
  // Each property on its own: one the printer refuses keeps its value.
  host.SetPrinterProperty(ui::PrinterProperty::Copies, chosen->copies);
  host.SetPrinterProperty(ui::PrinterProperty::Duplex, chosen->duplex);
  host.SetPrinterProperty(ui::PrinterProperty::Orientation, chosen->orientation);
  host.SetPrinterProperty(ui::PrinterProperty::PaperSize, chosen->paperSize);
  // Any value but 2 is stored as 1, so 0 becomes 1.
  app.s.PrtOrientation = chosen->orientation == 2 ? 2 : 1;
}

}  // namespace krv
