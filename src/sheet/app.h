// The running program: the sheet, the main window's controls and the system
// services. One instance; tests make a fresh one with a fake host.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "sheet/frm_main.h"
#include "sheet/sheet.h"
#include "ui/host.h"

namespace krv {

// The files the sheet holds open (files subsystem, files/open_files.h).
struct OpenFiles;

struct App {
  // Made and destroyed in one place (app.cpp): the sheet, the main window
  // and the dialogs are large, and every caller would otherwise compile
  // their construction and destruction anew.
  explicit App(ui::Host& h);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  ui::Host& host;
  std::unique_ptr<Sheet> sheet;
  Sheet& s;
  FrmMain frmMain;
  // The open data and binder files; made by the files subsystem on first use.
  std::shared_ptr<OpenFiles> files;
  // The program's help file (set at start-up); empty = no help.
  std::string HelpFile;
  // How many hourglass guards are held (sheet/hourglass.h).
  int hourglassDepth = 0;
  // Commits the entry still being typed into the sheet grid, as Enter
  // commits it; installed by the cell editor. Every command reaches it
  // through sheet/open_entry.h.
  std::function<bool()> commitOpenEntry;

  // The subsystems' dialogs, each made at its first use (FormT(App&)) and kept
  // for the whole run. Destroyed before the main window.
  std::unordered_map<std::type_index, std::unique_ptr<ui::Form>> dialogs;
  template <class FormT>
  FormT& Dialog() {
    auto& slot = dialogs[std::type_index(typeid(FormT))];
    if (!slot) slot = std::make_unique<FormT>(*this);
    return static_cast<FormT&>(*slot);
  }
};

}  // namespace krv
