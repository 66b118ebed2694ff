/*
 * Sets SIGXFSZ to ignored process-wide, which child processes inherit by default.
 */
#include "ui/file_size_signal.h"

#include <csignal>

namespace ui {

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace ui
