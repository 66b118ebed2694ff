// The program's configured texts, addresses and version, in one place.
#pragma once

namespace krv::config {

// The application's title: the main window's caption, the splash and the
// about box.
inline constexpr const char* ApplicationTitle = "KRV 観点別評価";
// The rights line of the splash and the about box.
inline constexpr const char* RightsText = "Copyright (C) KRV の作者";

// The Help menu's web pages; an empty address opens nothing.
inline constexpr const char* HomePageAddress = "";
inline constexpr const char* ForumAddress = "";
// The caption of the home-page item, W its access key.
inline constexpr const char* HomePageCaption = "KRV ホームページ(&W)";

// The name under which the per-user settings are kept.
inline constexpr const char* SettingsName = "KRV";
// The help file beside the program.
inline constexpr const char* HelpFileName = "krv-help.html";
// The program file's name without extension, as the about box shows it.
inline constexpr const char* ExecutableName = "krv";

// The build reads the version from these three lines too.
inline constexpr int VersionMajor = 2;
inline constexpr int VersionMinor = 1;
inline constexpr int VersionRevision = 2;

}  // namespace krv::config
