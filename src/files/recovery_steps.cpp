/*
 * Connects saving and opening to the recovery copies, acting on the state ExamineRecoveryCopy
 * reports. A save settles a copy that isn't the file's, then writes in place inside the guard,
 * which makes a fresh copy first. An open deals with whatever copy such a write left behind.
 */
#include "files/recovery_steps.h"

#include <cerrno>

#include "files/open_files.h"
#include "files/recovery.h"
#include "sheet/app.h"
#include "sheet/message.h"

namespace krv {

namespace {

// Sets the copy aside and says where; false when it stayed in the way.
bool SetAside(App& app, SavedFile kind, const std::string& path, const std::string& name, int& err) {
  std::string aside;
  err = SetRecoveryCopyAside(app.host, path, aside);
  if (!err) Tell(app, CopySetAsideText(kind, aside, name));
  return err == 0;
}

}  // namespace

int SettleEarlierCopy(App& app, SavedFile kind, const std::string& path, int fd, const std::string& name) {
  int err = 0;
  // Every other state returns 0 and leaves the copy in place.
  if (ExamineRecoveryCopy(app.host, path, fd) == CopyState::Other) SetAside(app, kind, path, name, err);
  return err;
}

InPlaceGuard RecoveryGuard(App& app, const std::string& path) {
  const ui::WriteHook& hook = Files(app).failHook;
  // The path and hook are captured by value, but app by reference, so it must outlive the guard.
  return InPlaceGuard{[&app, path, hook](int fd, std::string_view image) {
                        if (int err = hook ? hook(WriteStep::RecoveryCopy) : 0) return err;
                        return WriteRecoveryCopy(app.host, path, fd, image);
                      },
                      [&app, path](bool fileWhole) {
                        // A write that fails after changing bytes passes false; the copy stays,
                        // and the next open can offer it as Mixed.
                        if (fileWhole) RemoveRecoveryCopy(app.host, path);
                      }};
}

bool OfferRecoveryCopy(App& app, SavedFile kind, const std::string& path, int fd, const std::string& name) {
  int err = 0;
  const CopyState state = ExamineRecoveryCopy(app.host, path, fd);
  switch (state) {
    case CopyState::None: return false;
    case CopyState::Same: RemoveRecoveryCopy(app.host, path); return false;
    // Left where it is when it cannot be moved: the next open tries again.
    case CopyState::Other: SetAside(app, kind, path, name, err); return false;
    case CopyState::Old:
    case CopyState::Mixed: break;
  }
  // Yes, the first button, is the default answer.
  const std::string text = AskRecoveryText(kind, state == CopyState::Mixed, name);
  // Answering No leaves the copy, so an unchanged file brings the question again.
  return app.host.MsgBox(text, ui::Buttons::YesNo, ui::Icon::None, "KRV") == ui::Answer::Yes;
}

std::string SaveFailedText(App& app, SavedFile kind, int err, const std::string& name) {
  if (err == kFileReplaced) return FileReplacedText(kind, name);
  // This code is -1, not an errno value, so it is handled before the general texts.
  if (err == kStateFolderRefused) return StateFolderRefusedText(RecoveryFolder(app.host));
  return kind == SavedFile::Data ? DataSaveFailedText(err) : BinderSaveFailedText(err);
}

}  // namespace krv
