#include "files/messages.h"

#include "ui/text.h"

namespace krv {

namespace {

const char* Noun(SavedFile kind) { return kind == SavedFile::Data ? "データファイル" : "バインダ"; }

}  // namespace

std::string FileReplacedText(SavedFile kind, const std::string& name) {
  return std::string(Noun(kind)) + "が開いたときのファイルではなくなっているため、保存できません。\nFileName : " + name;
}

std::string AskRecoveryText(SavedFile kind, bool mixed, const std::string& name) {
  const std::string noun = Noun(kind);
  std::string text = "この" + noun + "は前回の保存が途中で中断されています。\n";
  text +=
      mixed ? noun + "は前回の内容と保存しようとした内容が混ざって壊れています。そのまま使うと壊れた内容になります。\n"
            : noun + "は前回の内容のままです（中断した保存は何も書き込んでいません）。\n";
  text += "保存しようとした内容が回復用のコピーに残っています。\n";
  if (kind == SavedFile::Data)
    text += mixed ? "回復用のコピーを開きますか？（「いいえ」で壊れたファイルをそのまま開きます）\n"
                  : "回復用のコピーを開きますか？（「いいえ」で前回の内容のまま開きます）\n";
  else
    text += mixed ? "回復用のコピーの内容に戻しますか？（「いいえ」で壊れたバインダをそのまま使います）\n"
                  : "回復用のコピーの内容に戻しますか？（「いいえ」で前回の内容のまま使います）\n";
  return text + "FileName : " + name;
}

std::string CopySetAsideText(SavedFile kind, const std::string& aside, const std::string& name) {
  const std::string noun = Noun(kind);
  return "この" + noun + "には前回中断した保存の回復用のコピーがありますが、" + noun +
         "はその後変更されたか、別のファイルに置き換えられています。\n" + noun +
         "はそのまま使い、回復用のコピーは次の名前で残しました。\n" + aside + "\nFileName : " + name;
}

std::string CopyUnreadableText(const std::string& name) {
  return "回復用のコピーを正常に読み込めないため、削除しました。\nFileName : " + name;
}

std::string StateFolderRefusedText(const std::string& folder) {
  return "回復用のコピーを置くフォルダが他のユーザーのものか、他のユーザーも書き込めるため、"
         "ファイルをそのまま書き換えて保存することはできません。\nFolder : " +
         folder;
}

std::string DataSaveFailedText(int err) { return "データファイルを保存できませんでした。" + ui::IntText(err); }

std::string BinderSaveFailedText(int err) { return "バインダを保存できませんでした。" + ui::IntText(err); }

std::string LoadFailedText(int step, const std::string& name) {
  return "データファイルを正常に読み込めません。" + ui::IntText(step) + "\nFileName : " + name;
}

std::string EarlierLoadFailedText(int step, const std::string& name) {
  return "データファイルを正常に読み込めません。\nError Code : " + ui::IntText(step) + "\nFileName(Ver.1x) : " + name;
}

}  // namespace krv
