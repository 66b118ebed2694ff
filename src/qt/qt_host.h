// The real host: Qt message boxes, QSettings, the clipboard, real windows.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "ui/host.h"

class QPrinter;
class QSettings;

namespace ui {
class Form;
}

namespace krv::qt {

class HelpWindow;

// Makes the Qt window that shows a form model.
using ViewFactory = std::function<QWidget*(ui::Form& form, QWidget* parent)>;

class QtHost : public ui::Host {
 public:
  QtHost();
  ~QtHost() override;

  template <class FormT>
  void RegisterView(ViewFactory factory) {
    factories_[std::type_index(typeid(FormT))] = std::move(factory);
  }
  // The Qt window shown for a form, to own the windows shown over it.
  void SetWidgetOf(ui::Form& form, QWidget* widget) { widgets_[&form] = widget; }
  QWidget* WidgetOf(ui::Form* form) const;

  ui::Answer MsgBox(const std::string& text, ui::Buttons buttons, ui::Icon icon, const std::string& title) override;
  std::string GetSetting(const std::string& app, const std::string& section, const std::string& key,
                         const std::string& fallback) override;
  void SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                   const std::string& value) override;
  int64_t MonotonicMs() override;
  void Sleep(int ms) override;
  std::string CurrentDir() override;
  bool SetCurrentDir(const std::string& dir) override;
  std::string ProgramDir() override;
  void SetMousePointer(int pointer) override;
  std::string ClipboardText() override;
  void SetClipboardText(const std::string& text) override;
  void ShowModal(ui::Form& form, ui::Form* owner) override;
  void ShowModeless(ui::Form& form, ui::Form* owner) override;
  void DoEvents() override;
  void FinishComposition() override;
  std::optional<std::string> OpenFileDialog(const ui::FileDialogSpec& request) override;
  std::optional<std::string> SaveFileDialog(const ui::FileDialogSpec& request) override;
  bool ChooseFont(ui::Font& font) override;
  // The input box, the colour dialog and the text measure (qt_host_dialogs.cpp).
  std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                      const std::string& defaultText) override;
  std::optional<uint32_t> ChooseColor(uint32_t preset) override;
  double MeasureText(const ui::Font& font, const std::string& text) override;
  // Printer orientation, web pages and the help window (qt_host_services.cpp).
  int PrinterOrientation() override;
  void OpenUrl(const std::string& address) override;
  std::string EnvironmentValue(const std::string& name) override;
  bool RunProgram(const std::vector<std::string>& command) override;
  bool ShowHelp(const std::string& helpFile, HelpCommand command, int topic, const std::string& keyword,
                ui::Form* owner) override;
  // Closes the help window, if it is open (at shut-down).
  void CloseHelp();
  // The printers and the printer setup dialog (qt_host_print.cpp). With no
  // printer installed the program prints into PDF files: the current
  // printer is then "PDF", and each document asks where it goes.
  std::vector<std::string> PrinterNames() override;
  std::optional<ui::PrinterSettings> CurrentPrinter() override;
  bool SelectPrinter(const std::string& deviceName) override;
  bool SetPrinterProperty(ui::PrinterProperty property, int value) override;
  std::optional<ui::PrinterSettings> PrinterSetupDialog(const ui::PrinterSettings& preset, ui::Form* owner,
                                                        int32_t flags) override;
  std::unique_ptr<ui::PageCanvas> BeginPrintJob(const std::string& title, const std::string& folder,
                                                bool& cancelled) override;

 private:
  QWidget* makeView(ui::Form& form, ui::Form* owner);
  std::unordered_map<std::type_index, ViewFactory> factories_;
  std::unordered_map<ui::Form*, QWidget*> widgets_;
  bool hourglass_ = false;
  QPointer<HelpWindow> help_;
  // The window a file dialog last gave the activation back to.
  QPointer<QWidget> returnTo_;
  // The window a message box or another dialog stands over: the active one,
  // else the one a file dialog gave the activation back to, which some
  // window managers (openbox) have not made active yet when the next box
  // opens; a box without it would open in the middle of the screen.
  QWidget* dialogParent() const;
  // The program's current printer, made at its first use.
  QPrinter& printer();
  struct PrinterDeleter {
    void operator()(QPrinter* p) const;
  };
  std::unique_ptr<QPrinter, PrinterDeleter> printer_;
  std::string lastPdf_;
  // The settings files in use, each read once and written back by Qt when
  // the event loop next runs (and when the host goes), rather than read,
  // rewritten and synced to disk for every key.
  QSettings* settingsStore(const std::string& app);
  std::unordered_map<std::string, std::unique_ptr<QSettings>> stores_;
};

}  // namespace krv::qt
