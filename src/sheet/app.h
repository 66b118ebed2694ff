// The running program: the sheet, the main window's controls and the system
// services. One instance; tests make a fresh one with a fake host.
#pragma once

#include <memory>

#include "sheet/frm_main.h"
#include "sheet/sheet.h"
#include "ui/host.h"

namespace krv {

struct App {
  explicit App(ui::Host& h) : host(h), sheet(std::make_unique<Sheet>()), s(*sheet) {}
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  ui::Host& host;
  std::unique_ptr<Sheet> sheet;
  Sheet& s;
  FrmMain frmMain;
};

}  // namespace krv
