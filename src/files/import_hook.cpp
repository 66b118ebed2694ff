#include "files/import_hook.h"

#include "files/reader.h"
#include "sheet/app.h"

namespace krv {

// Until the importer of the earlier format is in place, such a file is
// refused as a file of an unknown version.
int LoadData(App& app, int16_t& /*mode*/) {
  app.host.MsgBox("不正なデータファイルです。(2)", ui::Buttons::OK, ui::Icon::None, "KRV");
  app.host.SetMousePointer(ui::kPointerDefault);
  ResetAfterFailedLoad(app);
  return 0;
}

}  // namespace krv
