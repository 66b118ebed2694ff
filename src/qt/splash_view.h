// The splash window's view: a frameless box with the program's picture and
// the labels of its model.
#pragma once

#include <QWidget>

namespace krv {
class FrmSplash;
}

namespace krv::qt {

class SplashView : public QWidget {
  Q_OBJECT
 public:
  SplashView(FrmSplash& form, QWidget* parent);
};

}  // namespace krv::qt
