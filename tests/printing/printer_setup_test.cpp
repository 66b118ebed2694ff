/*
 * Feeds prepared answers to the printer dialog and checks what reaches the printer and the
 * remembered orientation. An answer has to be queued in host.printerDialogAnswers before the
 * dialog is opened, where nullopt stands for cancel. The host records the presets the dialog was
 * shown with, the printers selected and the properties written, so a test can tell a dialog that
 * never appeared from one that was cancelled.
 */
#include <gtest/gtest.h>

#include "printing/printer_setup.h"
#include "printing/printing_commands.h"
#include "support/sheet_fixture.h"

namespace krv::test {
namespace {

class PrinterSetupTest : public SheetTest {
 protected:
  // Starts from the current printer's settings, so the device name is unchanged unless a test
  // overwrites it. It dereferences host.printer and therefore needs a printer to be present.
  ui::PrinterSettings Choice() const {
    ui::PrinterSettings c = *host.printer;
    c.orientation = 2;
    c.paperSize = 8;
    c.copies = 1;
    c.duplex = 1;
    return c;
  }
  // Gives the first value written for the property, or -1 if none was written.
  int Set(ui::PrinterProperty p) const {
    for (const auto& [property, value] : host.printerPropertiesSet)
      if (property == p) return value;
    return -1;
  }
};

TEST_F(PrinterSetupTest, ConfirmedChoiceGoesToThePrinterAndTheOrientationIsRemembered) {
  host.printerDialogAnswers.push_back(Choice());
  mnuFilePageSetup_Click(*app);
  ASSERT_EQ(host.printerDialogPresets.size(), 1u);
  EXPECT_EQ(host.printerDialogPresets[0].deviceName, "Fake Printer");
  EXPECT_EQ(host.printer->orientation, 2);
  EXPECT_EQ(host.printer->paperSize, 8);
  EXPECT_EQ(s.PrtOrientation, 2);
}

TEST_F(PrinterSetupTest, CancelChangesNothing) {
  s.PrtOrientation = 1;
  host.printerDialogAnswers.push_back(std::nullopt);
  mnuFilePageSetup_Click(*app);
  // One preset shows that the dialog did open, so the empty property list below is due to the
  // cancel.
  EXPECT_EQ(host.printerDialogPresets.size(), 1u);
  EXPECT_TRUE(host.printerPropertiesSet.empty());
  EXPECT_EQ(s.PrtOrientation, 1);
}

TEST_F(PrinterSetupTest, APrinterIsLookedUpByItsNameWhateverTheCase) {
  host.printerNames = {"Fake Printer", "Office Laser"};
  ui::PrinterSettings c = Choice();
  c.deviceName = "office laser";
  host.printerDialogAnswers.push_back(c);
  ShowPrinterDialog(*app, &m, kPrintSetupFlags);
  // The selection uses the spelling from the printer list, not the one the dialog returned.
  EXPECT_EQ(host.printersSelected, (std::vector<std::string>{"Office Laser"}));
  // A name in lower case compares as changed, and is found again.
  host.printerDialogAnswers.push_back(Choice());
  host.printerDialogAnswers.back()->deviceName = "Office Laser";
  ShowPrinterDialog(*app, &m, kPrintSetupFlags);
  EXPECT_EQ(host.printersSelected.size(), 2u);
  EXPECT_EQ(host.printer->deviceName, "Office Laser");
}

TEST_F(PrinterSetupTest, AnUnknownPrinterKeepsTheCurrentOneAndARefusedPropertyTheRest) {
  // Only Duplex is refused. The answer asks for 2 and the printer stays at 1, while paper size and
  // orientation still go through, to the current printer because "Gone" is not found.
  host.refusedProperties = {ui::PrinterProperty::Duplex};
  ui::PrinterSettings c = Choice();
  c.deviceName = "Gone";
  c.duplex = 2;
  host.printerDialogAnswers.push_back(c);
  ShowPrinterDialog(*app, &m, kPrintSetupFlags);
  EXPECT_TRUE(host.printersSelected.empty());
  EXPECT_EQ(host.printer->deviceName, "Fake Printer");
  EXPECT_EQ(host.printer->duplex, 1);
  EXPECT_EQ(Set(ui::PrinterProperty::PaperSize), 8);
  EXPECT_EQ(host.printer->orientation, 2);
  EXPECT_EQ(s.PrtOrientation, 2);
}

TEST_F(PrinterSetupTest, WithoutAPrinterItSaysSo) {
  host.printer.reset();
  mnuFilePageSetup_Click(*app);
  // No preset was recorded, so the missing printer is noticed before the dialog is shown.
  EXPECT_TRUE(host.printerDialogPresets.empty());
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].text.find("プリンタが見つかりません。"), std::string::npos);
}

}  // namespace
}  // namespace krv::test
