#include "settings/association.h"

#include "ui/host.h"
#include "ui/regular_file.h"
#include "ui/safe_write.h"

#ifdef _WIN32

#include <windows.h>

namespace krv {

namespace {

std::wstring wide(const std::string& utf8) {
  if (utf8.empty()) return {};
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring out(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
  return out;
}

// Creates or opens a key of the current user's classes and sets its default value.
void setDefaultValue(const std::wstring& subKey, const std::wstring& value) {
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, (L"Software\\Classes\\" + subKey).c_str(), 0, nullptr, 0,
                      KEY_SET_VALUE | KEY_CREATE_SUB_KEY, nullptr, &key, nullptr) != ERROR_SUCCESS)
    return;
  RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                 static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
  RegCloseKey(key);
}

}  // namespace

std::string ProgramFilePath(ui::Host& host) { return host.ProgramDir() + "\\KRV.EXE"; }

void RegisterFileAssociation(ui::Host& host, const std::string& programPath) {
  (void)host;
  setDefaultValue(L".krv", L"KRVfile");
  setDefaultValue(L"KRVfile\\shell\\open\\command", L"\"" + wide(programPath) + L"\" \"%1\"");
}

}  // namespace krv

#else

#include <filesystem>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

namespace krv {

namespace {

namespace fs = std::filesystem;

constexpr const char* kMimeType = "application/x-krv";
constexpr const char* kDesktopId = "krv.desktop";

// An XDG base folder: the variable when it holds an absolute path, else the
// folder below the home folder.
std::optional<fs::path> baseDir(ui::Host& host, const char* variable, const char* belowHome) {
  const std::string value = host.EnvironmentValue(variable);
  if (!value.empty() && fs::path(value).is_absolute()) return fs::path(value);
  const std::string home = host.EnvironmentValue("HOME");
  if (!home.empty()) return fs::path(home) / belowHome;
  return std::nullopt;
}

// Replaces a file whole through the safe writer, so that a failed write
// never leaves half a file (mimeapps.list holds the user's other choices). A
// link is followed, so a linked file stays linked.
bool writeFile(const fs::path& path, const std::string& text) {
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  return ui::WriteFileSafely(path.string(), text, 0644) == 0;
}

// Anything but a regular file (a FIFO would block the read for good) is
// not read.
std::optional<std::string> readFile(const fs::path& path) {
  std::string text;
  if (ui::ReadRegularFile(path.string(), text) != 0) return std::nullopt;
  return text;
}

std::string mimePackage() {
  return std::string(
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
             "  <mime-type type=\"") +
         kMimeType +
         "\">\n"
         "    <glob pattern=\"*.krv\" case-sensitive=\"false\"/>\n"
         "  </mime-type>\n"
         "</mime-info>\n";
}

// The program path as one quoted argument of a desktop entry's Exec key:
// inside the quotes ", `, $ and \ take a backslash and % is doubled; then the
// value's own escapes for backslash and control characters.
std::string execArgument(const std::string& path) {
  std::string quoted = "\"";
  for (char c : path) {
    if (c == '%') {
      quoted += "%%";
      continue;
    }
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    quoted += c;
  }
  quoted += '"';
  std::string value;
  for (char c : quoted) {
    switch (c) {
      case '\\': value += "\\\\"; break;
      case '\n': value += "\\n"; break;
      case '\t': value += "\\t"; break;
      case '\r': value += "\\r"; break;
      default: value += c;
    }
  }
  return value;
}

std::string desktopEntry(const std::string& programPath) {
  return std::string(
             "[Desktop Entry]\n"
             "Type=Application\n"
             "Name=KRV\n"
             "Exec=") +
         execArgument(programPath) + " %f\nMimeType=" + kMimeType + ";\nNoDisplay=true\n";
}

std::string trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r");
  return std::string(s.substr(first, last - first + 1));
}

// mimeapps.list with our entry as the default for the type: an existing line
// for the type in [Default Applications] is replaced, else one is added at the
// top of that section, which is appended when missing. Every other line stays.
std::string withDefaultApplication(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  const std::string entry = std::string(kMimeType) + "=" + kDesktopId;

  size_t header = lines.size();
  for (size_t i = 0; i < lines.size(); ++i)
    if (trimmed(lines[i]) == "[Default Applications]") {
      header = i;
      break;
    }
  if (header == lines.size()) {
    if (!lines.empty() && !trimmed(lines.back()).empty()) lines.emplace_back();
    lines.emplace_back("[Default Applications]");
    lines.push_back(entry);
  } else {
    bool found = false;
    for (size_t i = header + 1; i < lines.size(); ++i) {
      const std::string line = trimmed(lines[i]);
      if (!line.empty() && line.front() == '[') break;
      const auto eq = line.find('=');
      if (eq != std::string::npos && trimmed(std::string_view(line).substr(0, eq)) == kMimeType) {
        lines[i] = entry;
        found = true;
      }
    }
    if (!found) lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(header) + 1, entry);
  }
  std::string out;
  for (const auto& line : lines) out += line + "\n";
  return out;
}

}  // namespace

std::string ProgramFilePath(ui::Host& host) { return host.ProgramDir() + "/krv"; }

void RegisterFileAssociation(ui::Host& host, const std::string& programPath) {
  if (const auto data = baseDir(host, "XDG_DATA_HOME", ".local/share")) {
    // The user's mime database is rebuilt when the tool is installed.
    if (writeFile(*data / "mime" / "packages" / "krv.xml", mimePackage()))
      host.RunProgram({"update-mime-database", (*data / "mime").string()});
    writeFile(*data / "applications" / kDesktopId, desktopEntry(programPath));
  }
  if (const auto config = baseDir(host, "XDG_CONFIG_HOME", ".config")) {
    const fs::path list = *config / "mimeapps.list";
    std::error_code ec;
    const auto old = readFile(list);
    // An existing list that cannot be read is left alone rather than replaced.
    if (old || (!fs::exists(list, ec) && !ec)) writeFile(list, withDefaultApplication(old.value_or(std::string())));
  }
}

}  // namespace krv

#endif
