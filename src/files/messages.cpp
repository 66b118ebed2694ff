/*
 * Builds the messages that have a variable part: save failures end in the error number, load
 * failures give the step and then the file name on its own line.
 */
#include "files/messages.h"

#include "ui/text.h"

namespace krv {

std::string DataSaveFailedText(int err) { return "データファイルを保存できませんでした。" + ui::IntText(err); }

std::string BinderSaveFailedText(int err) { return "バインダを保存できませんでした。" + ui::IntText(err); }

std::string LoadFailedText(int step, const std::string& name) {
  return "データファイルを正常に読み込めません。" + ui::IntText(step) + "\nFileName : " + name;
}

std::string EarlierLoadFailedText(int step, const std::string& name) {
  return "データファイルを正常に読み込めません。\nError Code : " + ui::IntText(step) + "\nFileName(Ver.1x) : " + name;
}

}  // namespace krv
