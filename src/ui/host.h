// Everything outside the program: message boxes, the settings store, the
// clock, folders, the clipboard, showing windows. The real one sits on the
// toolkit; tests use a scripted fake.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/page_canvas.h"

namespace ui {

class Form;
struct Font;

enum class Buttons { OK, OKCancel, YesNo, YesNoCancel };
enum class Icon { None, Information, Exclamation, Critical, Question };
enum class Answer { OK, Cancel, Yes, No };

// Mouse pointer shapes.
enum Pointer { kPointerDefault = 0, kPointerHourglass = 11 };

// What an open or save file dialog shows. Each filter pairs a name with the
// patterns it matches, blank-separated ("*.KRV *.krv").
struct FileFilter {
  std::string name;
  std::string patterns;
};
struct FileDialogSpec {
  std::string title;
  std::vector<FileFilter> filters;  // the first one is selected
  std::string initialDir;           // empty: the dialog's own choice
  std::string fileName;             // proposed name; empty for none
  std::string defaultExt;           // added to a name typed without one
  bool confirmOverwrite = false;    // save dialog: ask before replacing a file
  Form* owner = nullptr;            // the window it is placed over; none: the active one
};

// A printer and the settings the program reads and sets.
struct PrinterSettings {
  std::string deviceName;
  int16_t orientation = 1;  // 1 portrait, 2 landscape
  int16_t copies = 1;
  int16_t paperSize = 9;  // Windows paper code: 8 A3, 9 A4, 11 A5, 12 B4, 13 B5, 1 Letter
  int16_t duplex = 1;     // 1 one-sided, 2 long edge, 3 short edge
  // The whole sheet and the area the printer can print on, twips.
  double paperWidth = 0, paperHeight = 0;
  double printableWidth = 0, printableHeight = 0;
};
enum class PrinterProperty { Copies, Duplex, Orientation, PaperSize };

class Host {
 public:
  virtual ~Host() = default;

  // Text lines are separated by LF.
  virtual Answer MsgBox(const std::string& text, Buttons buttons, Icon icon, const std::string& title) = 0;

  // Per-user settings store, string values by application, section and key.
  virtual std::string GetSetting(const std::string& app, const std::string& section, const std::string& key,
                                 const std::string& fallback) = 0;
  virtual void SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                           const std::string& value) = 0;

  // Milliseconds of a clock that never goes back.
  virtual int64_t MonotonicMs() = 0;
  // Waits `ms` milliseconds, handling no events.
  virtual void Sleep(int ms) = 0;

  virtual std::string CurrentDir() = 0;
  virtual bool SetCurrentDir(const std::string& dir) = 0;
  // The folder of the program file, without a trailing separator.
  virtual std::string ProgramDir() = 0;

  virtual void SetMousePointer(int pointer) = 0;

  virtual std::string ClipboardText() = 0;
  virtual void SetClipboardText(const std::string& text) = 0;

  // Shows a window; a modal one returns once it has closed.
  virtual void ShowModal(Form& form, Form* owner) = 0;
  virtual void ShowModeless(Form& form, Form* owner) = 0;

  // Lets the window system handle waiting events (paints, clicks).
  virtual void DoEvents() = 0;

  // Has the input method hand over what it is composing, as it does when a
  // program asks for it (some input methods commit their pre-edit when
  // asked to commit, others when reset), and end the composition. What it
  // hands over reaches the control with the focus as input-method events
  // before this returns; one that hands over nothing leaves nothing.
  virtual void FinishComposition() = 0;

  // Page orientation of the default printer: 1 portrait, 2 landscape;
  // portrait when no printer is installed.
  virtual int PrinterOrientation() = 0;

  // The installed printers by device name, the program's current printer
  // (nullopt when there is none), choosing another one, and setting one of
  // its properties (false when the printer refuses the value).
  virtual std::vector<std::string> PrinterNames() = 0;
  virtual std::optional<PrinterSettings> CurrentPrinter() = 0;
  virtual bool SelectPrinter(const std::string& deviceName) = 0;
  virtual bool SetPrinterProperty(PrinterProperty property, int value) = 0;
  // The printer setup dialog preset with `preset`: the printer and the
  // settings chosen, or nullopt when the user cancelled. It changes nothing
  // itself; the caller applies the choice.
  virtual std::optional<PrinterSettings> PrinterSetupDialog(const PrinterSettings& preset, Form* owner,
                                                            int32_t flags) = 0;
  // Begins one printed document on the current printer: the canvas of its
  // first page, or nullptr when no document could be begun; `cancelled` then
  // tells that the user cancelled choosing where it goes (the PDF file) rather
  // than that the printer failed. Destroying the canvas without EndDoc
  // abandons the document.
  // `folder` is where a file it goes into is proposed (the data file's; empty
  // for none).
  virtual std::unique_ptr<PageCanvas> BeginPrintJob(const std::string& title, const std::string& folder,
                                                    bool& cancelled) = 0;

  // Opens a web address in the default browser; a failure shows nothing.
  virtual void OpenUrl(const std::string& address) = 0;

  // A variable of the program's environment (the user's folders); empty when
  // it is not set.
  virtual std::string EnvironmentValue(const std::string& name) = 0;
  // Runs a program found on the search path with its arguments, without a
  // shell and with its output discarded, and waits for it to end. False when
  // it could not be started.
  virtual bool RunProgram(const std::vector<std::string>& command) = 0;

  // Shows the program's help file: its contents, one numbered topic, or its
  // keyword search preset with `keyword`. False when the file cannot be read.
  enum class HelpCommand { Contents, Topic, Search };
  // The help window stands over `owner`.
  virtual bool ShowHelp(const std::string& helpFile, HelpCommand command, int topic, const std::string& keyword,
                        Form* owner) = 0;

  // The font dialog, offering the scalable fonts of screen and printer and
  // preset with `font`. True with `font` set to the choice; false when the
  // user cancelled or the dialog could not be shown (`font` unchanged).
  virtual bool ChooseFont(Font& font) = 0;

  // An input box with a prompt, a title and a proposed answer: the text the
  // user left in it, or nullopt when the box was cancelled.
  virtual std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                              const std::string& defaultText) = 0;

  // The colour dialog preset with `preset` (a Windows colour 0x00BBGGRR, or
  // 0x80000000 + n for system colour n): the chosen colour 0x00BBGGRR, or
  // nullopt when the user cancelled.
  virtual std::optional<uint32_t> ChooseColor(uint32_t preset) = 0;

  // The width in twips of a text printed in a font (its name and size count),
  // as the default printer would print it.
  virtual double MeasureText(const Font& font, const std::string& text) = 0;

  // The open and save file dialogs: the chosen file's full path, or nullopt
  // when the user cancelled.
  virtual std::optional<std::string> OpenFileDialog(const FileDialogSpec& request) = 0;
  virtual std::optional<std::string> SaveFileDialog(const FileDialogSpec& request) = 0;
};

}  // namespace ui
