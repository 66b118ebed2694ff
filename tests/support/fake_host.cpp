#include "support/fake_host.h"

#include "ui/text.h"

namespace krv::test {

ui::Answer FakeHost::MsgBox(const std::string& text, ui::Buttons buttons, ui::Icon icon, const std::string& title) {
  messages.push_back({text, title, buttons, icon});
  if (!answers.empty()) {
    const ui::Answer a = answers.front();
    answers.pop_front();
    return a;
  }
  switch (buttons) {
    case ui::Buttons::YesNo:
    case ui::Buttons::YesNoCancel: return ui::Answer::Yes;
    default: return ui::Answer::OK;
  }
}

std::string FakeHost::GetSetting(const std::string& app, const std::string& section, const std::string& key,
                                 const std::string& fallback) {
  auto it = settings.find(app + "/" + section + "/" + key);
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
  if (onModal) onModal(form);
  // A window the script left open is closed by its frame.
  if (form.IsLoaded()) {
    bool cancel = false;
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
  if (fontAnswers.empty()) return false;
  const std::optional<ui::Font> answer = fontAnswers.front();
  fontAnswers.pop_front();
  if (!answer) return false;
  font = *answer;
  return true;
}

std::optional<std::string> FakeHost::InputBox(const std::string& prompt, const std::string& title,
                                              const std::string& defaultText) {
  inputRequests.push_back({prompt, title, defaultText});
  if (inputAnswers.empty()) return std::nullopt;
  std::optional<std::string> answer = inputAnswers.front();
  inputAnswers.pop_front();
  return answer;
}

std::optional<uint32_t> FakeHost::ChooseColor(uint32_t preset) {
  colorPresets.push_back(preset);
  if (colorAnswers.empty()) return std::nullopt;
  const std::optional<uint32_t> answer = colorAnswers.front();
  colorAnswers.pop_front();
  return answer;
}

double FakeHost::MeasureText(const ui::Font& font, const std::string& text) {
  measuredFonts.push_back(font);
  if (measure) return measure(font, text);
  return static_cast<double>(ui::CodePoints(text)) * font.size * 10.0;
}

std::optional<std::string> FakeHost::OpenFileDialog(const ui::FileDialogSpec& request) {
  fileDialogs.push_back(request);
  if (fileAnswers.empty()) return std::nullopt;
  std::optional<std::string> answer = fileAnswers.front();
  fileAnswers.pop_front();
  return answer;
}

std::optional<std::string> FakeHost::SaveFileDialog(const ui::FileDialogSpec& request) { return OpenFileDialog(request); }

std::vector<std::string> FakeHost::MessageTexts() const {
  std::vector<std::string> texts;
  for (const auto& m : messages) texts.push_back(m.text);
  return texts;
}

}  // namespace krv::test
