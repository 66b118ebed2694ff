/*
 * Saving and recovery end in the same guarded replacement of the open binder's bytes; recovery
 * first parses the copy's list and discards a copy that fails.
 */
#include "files/binder_write.h"

#include "files/binder_file.h"
#include "files/open_files.h"
#include "files/paths.h"
#include "files/recovery.h"
#include "files/recovery_steps.h"
#include "files/safe_write.h"
#include "sheet/app.h"
#include "sheet/message.h"

namespace krv {

bool WriteOpenBinder(App& app, const std::string& image) {
  OpenFiles& f = Files(app);
  const std::string path = f.bindPath;
  const std::string name = NameOf(path);
  int err = SettleEarlierCopy(app, SavedFile::Binder, path, f.bindFd, name);
  // Skipped when settling the earlier copy failed, so err keeps that first error for the message.
  if (!err) err = ReplaceFileContents(path, f.bindLink, f.bindFd, image, f.failHook, RecoveryGuard(app, path));
  if (err) {
    Tell(app, SaveFailedText(app, SavedFile::Binder, err, name));
    return false;
  }
  // A copy from an earlier save that did not end belongs to content now replaced.
  RemoveRecoveryCopy(app.host, path);
  return true;
}

void RecoverOpenBinder(App& app) {
  OpenFiles& f = Files(app);
  const std::string path = f.bindPath;
  const std::string name = NameOf(path);
  if (!OfferRecoveryCopy(app, SavedFile::Binder, path, f.bindFd, name)) return;
  std::string image;
  BinderContents contents;
  const bool read = ReadRecoveryImage(app.host, path, image) == 0;
  MemorySource src(image);
  ByteReader r(src);
  // The head read comes first because it fills BindVer and BindCount; a count of 3 with only two
  // whole entries fails here.
  if (!read || !ReadBinderHead(r, contents) || contents.BindVer != kBindVer || !ReadBinderEntries(r, contents)) {
    RemoveRecoveryCopy(app.host, path);
    Tell(app, CopyUnreadableText(name));
    return;
  }
  // The image is already in memory, so the write can remove the copy it came from.
  WriteOpenBinder(app, image);
}

}  // namespace krv
