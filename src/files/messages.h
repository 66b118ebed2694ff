// The texts that more than one file command shows, each in one place.
#pragma once

#include <string>

namespace krv {

inline constexpr const char* kAskSave = "ファイルを保存しますか。";
// A path without a file name, or no name at all.
inline constexpr const char* kBadFileName = "指定に誤りがあります。";
inline constexpr const char* kChooseDataFile = "データファイルを選択してください。";
// A data file that is not of this version (2) or not of the earlier one (1).
inline constexpr const char* kBadDataVersion = "不正なデータファイルです。(2)";
inline constexpr const char* kBadEarlierVersion = "不正なデータファイルです。(1)";
inline constexpr const char* kBinderReadError = "バインダ読み込み中にエラーが発生しました。";
// The binder's open dialog: its title and the name of its file filter.
inline constexpr const char* kOpenBinderTitle = "バインダを開く";
inline constexpr const char* kBinderFilterName = "ﾊﾞｲﾝﾀﾞ File";

// A failed save with the system's error number.
std::string DataSaveFailedText(int err);
std::string BinderSaveFailedText(int err);
// A data file that could not be read: the failing load step and the file's
// name, for this version and for the earlier one.
std::string LoadFailedText(int step, const std::string& name);
std::string EarlierLoadFailedText(int step, const std::string& name);

}  // namespace krv
