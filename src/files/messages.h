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

// The two kinds of file that are saved and may have a recovery copy.
enum class SavedFile { Data, Binder };

// A save refused because the name (or the link's target) is no longer the
// file that was opened.
std::string FileReplacedText(SavedFile kind, const std::string& name);
// The question at open when a save in place was cut short: the file is the
// old content intact, or (`mixed`) a damaged mix of the two saves.
std::string AskRecoveryText(SavedFile kind, bool mixed, const std::string& name);
// A recovery copy that is not the file's (changed since, replaced, another
// file), set aside under the name `aside`.
std::string CopySetAsideText(SavedFile kind, const std::string& aside, const std::string& name);
// A recovery copy that does not read, removed.
std::string CopyUnreadableText(const std::string& name);
// A save in place refused because the state folder is not the user's own.
std::string StateFolderRefusedText(const std::string& folder);

// A failed save with the system's error number.
std::string DataSaveFailedText(int err);
std::string BinderSaveFailedText(int err);
// A data file that could not be read: the failing load step and the file's
// name, for this version and for the earlier one.
std::string LoadFailedText(int step, const std::string& name);
std::string EarlierLoadFailedText(int step, const std::string& name);

}  // namespace krv
