// The one QApplication of a benchmark run, on the offscreen platform unless
// another one is asked for.
#pragma once

#include <QApplication>

namespace krv::bench {

inline QApplication& Application() {
  // Left alive until the process ends.
  static QApplication* app = [] {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "krv_bench";
    static char* argv[] = {name, nullptr};
    return new QApplication(argc, argv);
  }();
  return *app;
}

}  // namespace krv::bench
