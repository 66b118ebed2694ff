// The preview window's view: the row of buttons along the top and the
// paper, a picture kept as an image, laid where the form places them.
#pragma once

#include <QWidget>
#include <memory>

namespace krv {
class FrmPreview;
}

namespace krv::qt {

class PreviewCanvas;

class PreviewView : public QWidget {
  Q_OBJECT
 public:
  PreviewView(FrmPreview& form, QWidget* parent);
  ~PreviewView() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // In the normal state, the window takes the main window's place and size.
  void layOverMainWindow();
  // The size the window will show at once mapped; empty when not known.
  QSize sizeToShow() const;
  // Lays the page out for `size` of the window, unless it already is.
  void layOut(QSize size);

  FrmPreview& form_;
  QWidget* paper_ = nullptr;
  std::unique_ptr<PreviewCanvas> canvas_;
  bool placed_ = false;
  QSize laidOut_;  // the window size the page was last laid out for
};

}  // namespace krv::qt
