// Everything outside the program: message boxes, the settings store, the
// clock, folders, the clipboard, showing windows. The real one sits on the
// toolkit; tests use a scripted fake.
#pragma once

#include <cstdint>
#include <string>

namespace ui {

class Form;

enum class Buttons { OK, OKCancel, YesNo, YesNoCancel };
enum class Icon { None, Information, Exclamation, Critical, Question };
enum class Answer { OK, Cancel, Yes, No };

// Mouse pointer shapes.
enum Pointer { kPointerDefault = 0, kPointerHourglass = 11 };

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
};

}  // namespace ui
