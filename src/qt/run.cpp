#include "qt/run.h"

#include <QApplication>

#include "qt/main_window.h"
#include "qt/qt_host.h"
#include "sheet/app.h"
#include "sheet/init.h"

namespace krv::qt {

int Run(QApplication& qapp) {
  QtHost host;
  auto app = std::make_unique<App>(host);
  InitData(*app, 0);
  MainWindow window(*app, host);
  window.show();
  return qapp.exec();
}

}  // namespace krv::qt
