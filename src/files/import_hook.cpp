/*
 * Passes the reader's request on to the importer, dropping the mode.
 */
#include "files/import_hook.h"

#include "files/earlier_import.h"

namespace krv {

int LoadData(App& app, int16_t& /*mode*/) { return krv::LoadData(app); }

}  // namespace krv
