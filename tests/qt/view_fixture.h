// What the dialog view tests share: the real host with a settings store of
// its own and message boxes recorded instead of shown, and a fresh sheet
// behind an empty main window that the dialogs are shown over.
#pragma once

#include <QWidget>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "qt/qt_host.h"
#include "support/sheet_fixture.h"

namespace krv::qt {

class TestHost : public QtHost {
 public:
  std::map<std::string, std::string> settings;
  std::vector<std::string> messages;
  std::string GetSetting(const std::string& app, const std::string& section, const std::string& key,
                         const std::string& fallback) override {
    auto it = settings.find(app + "/" + section + "/" + key);
    return it == settings.end() ? fallback : it->second;
  }
  void SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                   const std::string& value) override {
    settings[app + "/" + section + "/" + key] = value;
  }
  ui::Answer MsgBox(const std::string& text, ui::Buttons, ui::Icon, const std::string&) override {
    messages.push_back(text);
    return ui::Answer::OK;
  }
};

class DialogOverMainTest : public test::AppTest<TestHost> {
 protected:
  // The sheet started up and the main window shown at this size.
  void ShowMainWindow(int width, int height) {
    test::StartUpSheet(*app);
    main = std::make_unique<QWidget>();
    main->resize(width, height);
    host.SetWidgetOf(m, main.get());
    main->show();
  }
  std::unique_ptr<QWidget> main;
};

}  // namespace krv::qt
