/*
 * Plays the user and the system for a test. A dialog call first records its request, then takes
 * the next answer from the queue for its kind, so requests and answers pair up in order. A missing
 * answer marks the test as failed but acts as Cancel, so the code under test runs on; leftover
 * answers are reported when the host is destroyed. Settings live in a map, and print jobs draw
 * into recordings the host keeps.
 */
#include "support/fake_host.h"

#include <gtest/gtest.h>

#include <utility>

#include "ui/text.h"

namespace krv::test {

FakeHost::FakeHost() = default;
namespace {

template <class Answers>
void ExpectAllTaken(const Answers& left, const char* what) {
  // ADD_FAILURE does not end the caller, so the destructor reports every queue with leftovers, not
  // just the first.
  if (!left.empty()) ADD_FAILURE() << left.size() << " scripted " << what << " the test never met";
}

}  // namespace

FakeHost::~FakeHost() {
  ExpectAllTaken(answers, "message box answer(s)");
  ExpectAllTaken(fileAnswers, "file dialog answer(s)");
  ExpectAllTaken(inputAnswers, "input box answer(s)");
  ExpectAllTaken(fontAnswers, "font dialog answer(s)");
  ExpectAllTaken(colorAnswers, "colour dialog answer(s)");
  ExpectAllTaken(printerDialogAnswers, "printer dialog answer(s)");
}

ui::Answer FakeHost::MsgBox(const std::string& text, ui::Buttons buttons, ui::Icon icon, const std::string& title) {
  messages.push_back({text, title, buttons, icon});
  // A box with OK alone takes a scripted answer too. With one answer scripted, a notice shown
  // before the question uses it up, and the question then fails the test.
  if (!answers.empty()) {
    const ui::Answer a = answers.front();
    answers.pop_front();
    return a;
  }
  if (buttons != ui::Buttons::OK) ADD_FAILURE() << "a question the test did not answer: " << text;
  return buttons == ui::Buttons::OK ? ui::Answer::OK : ui::Answer::Cancel;
}

std::string FakeHost::GetSetting(const std::string& app, const std::string& section, const std::string& key,
                                 const std::string& fallback) {
  auto it = settings.find(app + "/" + section + "/" + key);
  // A stored empty text is returned as it is; the fallback is for a missing key only.
  return it == settings.end() ? fallback : it->second;
}

void FakeHost::SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                           const std::string& value) {
  settings[app + "/" + section + "/" + key] = value;
}

void FakeHost::ShowModal(ui::Form& form, ui::Form* /*owner*/) {
  shownForms.push_back(form.Name);
  form.MarkLoaded(true);
  form.Form_Load();
  form.Form_Activate();
  // The script runs where a real modal window would wait for the user. A modal window opened from
  // within it runs the same script, which has to tell them apart by the form.
  if (onModal) onModal(form);
  // A window the script left open is closed by its frame.
  if (form.IsLoaded()) {
    bool cancel = false;
    // Whatever the form puts into cancel is ignored, so the window is unloaded and the call
    // returns.
    form.Form_QueryUnload(cancel, 0);
    form.Unload();
  }
}

void FakeHost::ShowModeless(ui::Form& form, ui::Form* /*owner*/) {
  shownForms.push_back(form.Name);
  form.MarkLoaded(true);
  form.Form_Load();
  form.Form_Activate();
}

bool FakeHost::ChooseFont(ui::Font& font) {
  fontPresets.push_back(font);
  if (fontAnswers.empty()) {
    ADD_FAILURE() << "a font dialog the test did not answer: " << font.name;
    return false;
  }
  const std::optional<ui::Font> answer = fontAnswers.front();
  fontAnswers.pop_front();
  // A scripted nullopt is the user's Cancel: no failure, and the caller's font stays as it was.
  if (!answer) return false;
  font = *answer;
  return true;
}

std::optional<std::string> FakeHost::InputBox(const std::string& prompt, const std::string& title,
                                              const std::string& defaultText) {
  inputRequests.push_back({prompt, title, defaultText});
  if (inputAnswers.empty()) {
    ADD_FAILURE() << "an input box the test did not answer: " << prompt;
    return std::nullopt;
  }
  // An empty text and nullopt differ: the first is OK on an empty box, the second is Cancel.
  std::optional<std::string> answer = inputAnswers.front();
  inputAnswers.pop_front();
  return answer;
}

std::optional<uint32_t> FakeHost::ChooseColor(uint32_t preset) {
  colorPresets.push_back(preset);
  if (colorAnswers.empty()) {
    ADD_FAILURE() << "a colour dialog the test did not answer: preset " << std::hex << preset;
    return std::nullopt;
  }
  const std::optional<uint32_t> answer = colorAnswers.front();
  colorAnswers.pop_front();
  return answer;
}

double FakeHost::MeasureText(const ui::Font& font, const std::string& text) {
  measuredFonts.push_back(font);
  if (measure) return measure(font, text);
  // Counts characters, not bytes: two of them at font size 9 measure 2 * 9 * 10 = 180 twips.
  return static_cast<double>(ui::CodePoints(text)) * font.size * 10.0;
}

std::optional<std::string> FakeHost::OpenFileDialog(const ui::FileDialogSpec& request) {
  fileDialogs.push_back(request);
  if (fileAnswers.empty()) {
    ADD_FAILURE() << "a file dialog the test did not answer: " << request.title;
    return std::nullopt;
  }
  std::optional<std::string> answer = fileAnswers.front();
  fileAnswers.pop_front();
  return answer;
}

std::optional<std::string> FakeHost::SaveFileDialog(const ui::FileDialogSpec& request) {
  // Open and save share one queue and one record, so a script lists their answers in the order the
  // dialogs appear.
  return OpenFileDialog(request);
}

ui::PrinterSettings FakeHost::DefaultPrinter() {
  ui::PrinterSettings p;
  p.deviceName = "Fake Printer";
  p.paperWidth = 11906;
  p.paperHeight = 16838;
  p.printableWidth = 11338;
  p.printableHeight = 16270;
  return p;
}

bool FakeHost::SelectPrinter(const std::string& deviceName) {
  printersSelected.push_back(deviceName);
  if (!printer) return false;
  for (const auto& name : printerNames) {
    if (name == deviceName) {
      // Only the name changes; paper, copies and orientation carry over from the previous printer.
      printer->deviceName = deviceName;
      return true;
    }
  }
  return false;
}

bool FakeHost::SetPrinterProperty(ui::PrinterProperty property, int value) {
  printerPropertiesSet.emplace_back(property, value);
  if (!printer) return false;
  for (ui::PrinterProperty refused : refusedProperties)
    if (refused == property) return false;
  switch (property) {
    case ui::PrinterProperty::Copies: printer->copies = static_cast<int16_t>(value); break;
    case ui::PrinterProperty::Duplex: printer->duplex = static_cast<int16_t>(value); break;
    case ui::PrinterProperty::PaperSize: printer->paperSize = static_cast<int16_t>(value); break;
    case ui::PrinterProperty::Orientation:
      // The sides are swapped only on a real change, tested before the new value is stored.
      // Otherwise asking for the same orientation twice would turn the paper back from 16838 x
      // 11906 to 11906 x 16838.
      if (value != printer->orientation) {
        std::swap(printer->paperWidth, printer->paperHeight);
        std::swap(printer->printableWidth, printer->printableHeight);
      }
      printer->orientation = static_cast<int16_t>(value);
      break;
  }
  return true;
}

std::optional<ui::PrinterSettings> FakeHost::PrinterSetupDialog(const ui::PrinterSettings& preset, ui::Form* /*owner*/,
                                                                int32_t /*flags*/) {
  printerDialogPresets.push_back(preset);
  if (printerDialogAnswers.empty()) {
    ADD_FAILURE() << "a printer dialog the test did not answer: " << preset.deviceName;
    return std::nullopt;
  }
  std::optional<ui::PrinterSettings> answer = printerDialogAnswers.front();
  printerDialogAnswers.pop_front();
  return answer;
}

std::unique_ptr<ui::PageCanvas> FakeHost::BeginPrintJob(const std::string& title, const std::string& folder,
                                                        bool& cancelled) {
  printJobTitles.push_back(title);
  printJobFolders.push_back(folder);
  // Each attempt counts, begun or not, since its title is added first. With cancelPrintJobAt = 1
  // the second attempt gives 2 - 1 = 1 and is cancelled; the default -1 never matches.
  cancelled = static_cast<int>(printJobTitles.size()) - 1 == cancelPrintJobAt;
  if (!printer || failPrintJobs || cancelled) return nullptr;
  CanvasGeometry g{printer->paperWidth, printer->paperHeight, printer->printableWidth, printer->printableHeight,
                   printerTwipsPerPixel};
  auto drawing = std::make_shared<Drawing>();
  printJobs.push_back(drawing);
  // The drawing is shared with printJobs, so a test can inspect it after the caller has destroyed
  // the canvas.
  return std::make_unique<RecordingCanvas>(g, drawing);
}

std::vector<std::string> FakeHost::MessageTexts() const {
  std::vector<std::string> texts;
  for (const auto& m : messages) texts.push_back(m.text);
  return texts;
}

}  // namespace krv::test
