// A host for tests: message boxes and dialogs answer from a script and are
// recorded, the settings store is a map, the clock is set by hand, windows
// shown modally run a script the test installs. A script must match what the
// test meets: an answer left unused when the host goes fails the test.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/recording_canvas.h"
#include "ui/controls.h"
#include "ui/host.h"

namespace krv::test {

struct ShownMessage {
  std::string text;
  std::string title;
  ui::Buttons buttons;
  ui::Icon icon;
};

class FakeHost : public ui::Host {
 public:
  FakeHost();
  ~FakeHost() override;

  // Answers for the next message boxes, in order. With none left, a box with
  // OK alone answers OK, and a question fails the test: every question a
  // test meets is one it answers.
  std::deque<ui::Answer> answers;
  std::vector<ShownMessage> messages;

  std::map<std::string, std::string> settings;  // "app/section/key"
  int64_t clockMs = 0;
  std::string currentDir = "/tmp";
  std::string programDir = "/opt/krv";
  int mousePointer = 0;
  std::string clipboard;
  // What a modal window does while shown (set fields, press a button).
  std::function<void(ui::Form&)> onModal;
  std::vector<std::string> shownForms;
  int doEventsCalls = 0;

  ui::Answer MsgBox(const std::string& text, ui::Buttons buttons, ui::Icon icon, const std::string& title) override;
  std::string GetSetting(const std::string& app, const std::string& section, const std::string& key,
                         const std::string& fallback) override;
  void SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                   const std::string& value) override;
  int64_t MonotonicMs() override {
    const int64_t now = clockMs;
    clockMs += clockStepMs;
    return now;
  }
  // Sleeping moves the clock on at once; `sleptMs` adds up the waits.
  int64_t sleptMs = 0;
  void Sleep(int ms) override {
    clockMs += ms;
    sleptMs += ms;
  }
  std::string CurrentDir() override { return currentDir; }
  bool SetCurrentDir(const std::string& dir) override {
    currentDir = dir;
    return true;
  }
  std::string ProgramDir() override { return programDir; }
  // The environment the program sees, and the programs it ran.
  std::map<std::string, std::string> environment;
  std::vector<std::vector<std::string>> programsRun;
  std::string EnvironmentValue(const std::string& name) override {
    auto it = environment.find(name);
    return it == environment.end() ? std::string() : it->second;
  }
  bool RunProgram(const std::vector<std::string>& command) override {
    programsRun.push_back(command);
    return true;
  }
  void SetMousePointer(int pointer) override { mousePointer = pointer; }
  std::string ClipboardText() override { return clipboard; }
  void SetClipboardText(const std::string& text) override { clipboard = text; }
  void ShowModal(ui::Form& form, ui::Form* owner) override;
  void ShowModeless(ui::Form& form, ui::Form* owner) override;
  // What happens while the window system handles waiting events (a click
  // between two printed copies).
  std::function<void()> onDoEvents;
  // What the input method hands over when asked to (the test plays it).
  std::function<void()> onFinishComposition;
  int compositionsFinished = 0;
  void FinishComposition() override {
    ++compositionsFinished;
    if (onFinishComposition) onFinishComposition();
  }
  void DoEvents() override {
    ++doEventsCalls;
    if (onDoEvents) onDoEvents();
  }

  // Font dialog: each call records its preset and takes the next answer
  // (a font, or nullopt for Cancel); with none left it fails the test and is
  // cancelled.
  std::deque<std::optional<ui::Font>> fontAnswers;
  std::vector<ui::Font> fontPresets;
  bool ChooseFont(ui::Font& font) override;

  // Input boxes: each call records its request and takes the next answer (a
  // text, or nullopt for Cancel); with none left it fails the test and is
  // cancelled.
  struct InputRequest {
    std::string prompt, title, defaultText;
  };
  std::deque<std::optional<std::string>> inputAnswers;
  std::vector<InputRequest> inputRequests;
  std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                      const std::string& defaultText) override;

  // Colour dialog: each call records its preset and takes the next answer (a
  // colour, or nullopt for Cancel); with none left it fails the test and is
  // cancelled.
  std::deque<std::optional<uint32_t>> colorAnswers;
  std::vector<uint32_t> colorPresets;
  std::optional<uint32_t> ChooseColor(uint32_t preset) override;

  // Text measure: `measure` when set, else 10 twips per point of font size
  // for each character. Every font measured with is recorded.
  std::function<double(const ui::Font&, const std::string&)> measure;
  std::vector<ui::Font> measuredFonts;
  double MeasureText(const ui::Font& font, const std::string& text) override;

  // Printer, web pages and help: the orientation the default printer
  // reports, the addresses opened, every help request, and whether the help
  // file can be read.
  int printerOrientation = 1;
  std::vector<std::string> openedUrls;
  struct HelpRequest {
    std::string file;
    HelpCommand command;
    int topic;
    std::string keyword;
  };
  std::vector<HelpRequest> helpRequests;
  bool helpReadable = true;
  int PrinterOrientation() override { return printerOrientation; }
  void OpenUrl(const std::string& address) override { openedUrls.push_back(address); }
  bool ShowHelp(const std::string& helpFile, HelpCommand command, int topic, const std::string& keyword,
                ui::Form* /*owner*/) override {
    helpRequests.push_back({helpFile, command, topic, keyword});
    return helpReadable;
  }
  // Printers: the current one (nullopt: none installed) and the installed
  // names; the setup dialog records its presets and takes the next answer
  // (settings, or nullopt for Cancel; with none left it fails the test and
  // is cancelled); the
  // properties set and the printers selected are recorded, those in
  // `refusedProperties` refused. Each document begun is a recording canvas
  // of the printer's geometry, its drawing kept in `printJobs`; with
  // `failPrintJobs` none can be begun, and the job numbered
  // `cancelPrintJobAt` (0 the first) is cancelled where its output is chosen.
  std::optional<ui::PrinterSettings> printer = DefaultPrinter();
  std::vector<std::string> printerNames{"Fake Printer"};
  std::deque<std::optional<ui::PrinterSettings>> printerDialogAnswers;
  std::vector<ui::PrinterSettings> printerDialogPresets;
  std::vector<std::pair<ui::PrinterProperty, int>> printerPropertiesSet;
  std::vector<ui::PrinterProperty> refusedProperties;
  std::vector<std::string> printersSelected;
  std::vector<std::shared_ptr<Drawing>> printJobs;
  std::vector<std::string> printJobTitles;
  std::vector<std::string> printJobFolders;  // the folder each job proposes for its file
  bool failPrintJobs = false;
  int cancelPrintJobAt = -1;
  double printerTwipsPerPixel = 2.4;
  static ui::PrinterSettings DefaultPrinter();
  std::vector<std::string> PrinterNames() override { return printer ? printerNames : std::vector<std::string>{}; }
  std::optional<ui::PrinterSettings> CurrentPrinter() override { return printer; }
  bool SelectPrinter(const std::string& deviceName) override;
  bool SetPrinterProperty(ui::PrinterProperty property, int value) override;
  std::optional<ui::PrinterSettings> PrinterSetupDialog(const ui::PrinterSettings& preset, ui::Form* owner,
                                                        int32_t flags) override;
  std::unique_ptr<ui::PageCanvas> BeginPrintJob(const std::string& title, const std::string& folder,
                                                bool& cancelled) override;

  // Each reading of the clock moves it on by this much, so that a loop that
  // waits for the clock always ends.
  int64_t clockStepMs = 1;

  // File dialogs: each call records its request and takes the next answer (a
  // full path, or nullopt for Cancel); with none left it fails the test and
  // is cancelled.
  std::deque<std::optional<std::string>> fileAnswers;
  std::vector<ui::FileDialogSpec> fileDialogs;
  std::optional<std::string> OpenFileDialog(const ui::FileDialogSpec& request) override;
  std::optional<std::string> SaveFileDialog(const ui::FileDialogSpec& request) override;

  // The texts of the message boxes shown so far.
  std::vector<std::string> MessageTexts() const;
};

}  // namespace krv::test
