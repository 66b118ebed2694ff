// A host for tests: message boxes answer from a script and are recorded, the
// settings store is a map, the clock is set by hand, windows shown modally
// run a script the test installs.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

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
  // Answers for the next message boxes, in order; when none is left a box
  // answers OK, or Yes for questions.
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
  int64_t MonotonicMs() override { return clockMs; }
  std::string CurrentDir() override { return currentDir; }
  bool SetCurrentDir(const std::string& dir) override {
    currentDir = dir;
    return true;
  }
  std::string ProgramDir() override { return programDir; }
  void SetMousePointer(int pointer) override { mousePointer = pointer; }
  std::string ClipboardText() override { return clipboard; }
  void SetClipboardText(const std::string& text) override { clipboard = text; }
  void ShowModal(ui::Form& form, ui::Form* owner) override;
  void ShowModeless(ui::Form& form, ui::Form* owner) override;
  void DoEvents() override { ++doEventsCalls; }

  // The texts of the message boxes shown so far.
  std::vector<std::string> MessageTexts() const;
};

}  // namespace krv::test
