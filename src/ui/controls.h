// Models of the controls a window holds. Each is a small struct of the
// properties the program reads and writes; a property write tells the view,
// which mirrors it into the real widget. Events are plain callbacks that the
// window's logic installs and the view calls.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/grid.h"
#include "ui/signal.h"

namespace ui {

class Control;

// A property that tells its control when it changes.
template <class T>
class Prop {
 public:
  explicit Prop(Control* owner, T value = T{}) : owner_(owner), value_(std::move(value)) {}
  Prop(const Prop&) = delete;
  Prop& operator=(const Prop& other) { return *this = other.value_; }
  Prop& operator=(T value);
  operator const T&() const { return value_; }
  const T& get() const { return value_; }

 private:
  Control* owner_;
  T value_;
};

// What a model tells its listeners: a property was written (which one, or
// null for a change of a list), or the control is to take the focus.
struct Notice {
  enum Kind { kProperty = 1, kFocus = 2 };
  Kind kind = kProperty;
  const void* property = nullptr;
  bool operator==(Kind k) const { return kind == k; }
  template <class T>
  bool Is(const Prop<T>& p) const {
    return property == &p;
  }
};

// The name of element i of a control array: "txtKanten(2)".
inline std::string IndexedName(const char* name, int i) { return std::string(name) + "(" + std::to_string(i) + ")"; }

class Control {
 public:
  explicit Control(std::string name = {}) : Name(std::move(name)) {}
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control() = default;

  std::string Name;
  Prop<bool> Visible{this, true};
  Prop<bool> Enabled{this, true};
  Prop<std::string> ToolTipText{this};
  // Position and size in twips within the window, where a window lays it out.
  Prop<int32_t> Left{this}, Top{this}, Width{this}, Height{this};
  // The control's name to assistive tools where its own caption does not
  // tell it apart: a box is named by the label beside it or the frame
  // around it. Empty: the control's own caption, if any.
  std::string AccessibleName;

  // The views listen here.
  using Notice = ui::Notice;
  static constexpr Notice::Kind kProperty = Notice::kProperty, kFocus = Notice::kFocus;
  Signal<Control&, const Notice&> Changed;
  void changed(const void* property = nullptr) { Changed(*this, Notice{kProperty, property}); }
  void SetFocus() { Changed(*this, Notice{kFocus, nullptr}); }

  std::function<void()> GotFocus, LostFocus;
};

template <class T>
Prop<T>& Prop<T>::operator=(T value) {
  if (!(value_ == value)) {
    value_ = std::move(value);
    if (owner_) owner_->changed(this);
  }
  return *this;
}

// A menu item; a separator has an empty caption and is only shown or hidden.
class MenuItem : public Control {
 public:
  explicit MenuItem(std::string name = {}, std::string caption = {}, std::string shortcut = {})
      : Control(std::move(name)), Caption(this, std::move(caption)), Shortcut(std::move(shortcut)) {}
  Prop<std::string> Caption;  // with its "&" access key
  Prop<bool> Checked{this, false};
  std::string Shortcut;  // "Ctrl+S", "F2", ... (fixed at build)
  int HelpContextID = 0;
  bool Separator = false;
  std::vector<MenuItem*> items;  // a submenu's entries, in order
  std::function<void()> Click;
};

class ToolButton : public Control {
 public:
  enum Style { kButton, kCheck, kSeparator };
  ToolButton(std::string key = {}, std::string image = {}, Style style = kButton)
      : Control(key), Key(std::move(key)), Image(std::move(image)), style(style) {}
  std::string Key;
  int Index = 0;      // 1-based position in its toolbar
  std::string Image;  // name of the image in the program's image list
  Style style;
  Prop<bool> Value{this, false};  // pressed
};

class Toolbar : public Control {
 public:
  using Control::Control;
  std::vector<ToolButton*> Buttons;  // Buttons[i] has Index i + 1
  ToolButton* Button(const std::string& key) const {
    for (auto* b : Buttons)
      if (b->Key == key) return b;
    return nullptr;
  }
  ToolButton* ButtonAt(int index) const {
    return index >= 1 && index <= static_cast<int>(Buttons.size()) ? Buttons[index - 1] : nullptr;
  }
  std::function<void(ToolButton&)> ButtonClick;
};

class Panel : public Control {
 public:
  using Control::Control;
  Prop<std::string> Text{this};
};

class StatusBar : public Control {
 public:
  using Control::Control;
  std::vector<Panel*> Panels;  // Panels[i] is panel i + 1
  // Asks the view to paint now (long operations repaint their status text).
  std::function<void()> onRefresh;
  void Refresh() {
    if (onRefresh) onRefresh();
  }
};

class TextBox : public Control {
 public:
  using Control::Control;
  Prop<std::string> Text{this};
  Prop<std::string> PasswordChar{this};
  Prop<bool> Locked{this, false};
  Prop<int> SelStart{this, 0};
  Prop<int> SelLength{this, 0};
  Prop<int> MaxLength{this, 0};
  Prop<Font> TextFont{this};
  std::function<void()> Change;
  std::function<void(int&, int)> KeyDown;
  std::function<void(std::string&)> KeyPress;
  // An input method's pre-edit text at the caret, not yet part of Text
  // (empty when the composition ends).
  std::function<void(const std::string& preedit)> Composition;
  // A paste asked for in the box (its key or its context menu): while set,
  // it takes the place of the box's own paste.
  std::function<void()> Paste;
  // A text the mouse brings into the box (the X selection by the middle
  // button, or a dropped text), with the caret put where it lands: while
  // set, it takes the place of the box's own insertion.
  std::function<void(const std::string& text)> PasteText;

  // Replaces the selection with `text` as typing does: the caret goes after
  // it, and the box's own undo can take it back, as one step of its own
  // (as a paste) or with the typing around it. The view showing the box does
  // it (onReplaceSel answers true); without one the model edits itself.
  void ReplaceSel(const std::string& text, bool ownUndoStep = false);
  std::function<bool(const std::string& text, bool ownUndoStep)> onReplaceSel;

  // Gives the box the focus with its whole text selected, so that what is
  // typed next replaces the text: the box a message about its value sends
  // the focus back to.
  void SetFocusSelectingAll();
};

class Label : public Control {
 public:
  using Control::Control;
  Prop<std::string> Caption{this};
};

class CheckBox : public Control {
 public:
  using Control::Control;
  Prop<std::string> Caption{this};
  Prop<int> Value{this, 0};  // 0 unticked, 1 ticked, 2 greyed
  std::function<void()> Click;
};

class OptionButton : public Control {
 public:
  using Control::Control;
  Prop<std::string> Caption{this};
  Prop<bool> Value{this, false};
  std::function<void()> Click;
};

class ListControl : public Control {
 public:
  using Control::Control;
  const std::vector<std::string>& List() const { return list_; }
  int ListCount() const { return static_cast<int>(list_.size()); }
  void AddItem(std::string item) {
    list_.push_back(std::move(item));
    changed();
  }
  void RemoveItem(int index) {
    if (index < 0 || index >= ListCount()) return;
    list_.erase(list_.begin() + index);
    if (ListIndex >= ListCount()) ListIndex = ListCount() - 1;
    changed();
  }
  void ClearList() {
    list_.clear();
    ListIndex = -1;
    changed();
  }
  Prop<int> ListIndex{this, -1};
  std::function<void()> Click;

 private:
  std::vector<std::string> list_;
};

class ComboBox : public ListControl {
 public:
  using ListControl::ListControl;
  Prop<std::string> Text{this};
  std::function<void()> Change;
};

class ListBox : public ListControl {
 public:
  using ListControl::ListControl;
};

class CommandButton : public Control {
 public:
  using Control::Control;
  Prop<std::string> Caption{this};
  bool Default = false;  // Enter
  bool Cancel = false;   // Esc
  std::function<void()> Click;
};

class Frame : public Control {
 public:
  using Control::Control;
  Prop<std::string> Caption{this};
};

// A vertical bar paired with a text box: up raises the value by 1 within Min..Max.
class SpinButton : public Control {
 public:
  using Control::Control;
  Prop<int> Value{this, 0};
  int Min = 0, Max = 100;
  std::function<void()> Change;
};

class TabControl : public Control {
 public:
  using Control::Control;
  std::vector<std::string> TabCaption;
  Prop<int> Tab{this, 0};
  std::function<void(int previousTab)> Click;
};

// A window. Its logic derives from it; the view shows it modally or not.
class Form : public Control {
 public:
  using Control::Control;
  enum State { kNormal = 0, kMinimized = 1, kMaximized = 2 };
  Prop<std::string> Caption{this};
  Prop<int> WindowState{this, kNormal};
  Prop<int> MousePointer{this, 0};
  // Client area in twips, written by the view.
  int32_t ScaleWidth = 0, ScaleHeight = 0;

  virtual void Form_Load() {}
  virtual void Form_Activate() {}
  virtual void Form_Resize() {}
  // cancel = true keeps the window; unloadMode 0 the window frame, 1 code.
  virtual void Form_QueryUnload(bool& /*cancel*/, int /*unloadMode*/) {}
  virtual void Form_Unload(bool& /*cancel*/) {}

  // Closes the window (Unload Me): runs Form_Unload and asks the view to close.
  void Unload();
  bool IsLoaded() const { return loaded_; }
  void MarkLoaded(bool on) { loaded_ = on; }
  std::function<void()> onClose;    // the view closes the real window
  std::function<void()> onRepaint;  // the view repaints now

  void Refresh() {
    if (onRepaint) onRepaint();
  }

 private:
  bool loaded_ = false;
};

inline void Form::Unload() {
  if (!loaded_) return;
  bool cancel = false;
  Form_Unload(cancel);
  if (cancel) return;
  loaded_ = false;
  if (onClose) onClose();
}

}  // namespace ui
