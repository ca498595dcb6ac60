#include "Placement.h"

#include <QObject>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace quorvane::ui {

QPoint CentredPosition(const QRect& available, const QSize& frame) {
  QRect placed({}, frame);
  placed.moveCenter(available.center());
  return {std::max(placed.left(), available.left()), std::max(placed.top(), available.top())};
}

namespace {

// Centres its window again whenever the frame around it changes size, until it has done so
// once for a real frame, or gives up after a while on a platform that never tells the frame.
class FrameCentring : public QObject {
 public:
  explicit FrameCentring(QWidget& window) : QObject(&window), window_(window) {
    window.installEventFilter(this);
    QTimer::singleShot(kPatienceMs, this, &QObject::deleteLater);
  }

  void Centre() {
    const QScreen* screen = window_.screen();
    if (screen == nullptr) return;
    frame_ = window_.frameGeometry().size();
    window_.move(CentredPosition(screen->availableGeometry(), frame_));
    if (frame_ != window_.size()) deleteLater();
  }

 protected:
  // Qt learns the frame at no one event (a move for one window, a paint for another), so
  // every event of the window is a chance to see it.
  bool eventFilter(QObject* watched, QEvent* /*event*/) override {
    if (watched == &window_ && window_.frameGeometry().size() != frame_) Centre();
    return false;
  }

 private:
  static constexpr int kPatienceMs = 3000;
  QWidget& window_;
  QSize frame_;
};

}  // namespace

void CentreOnDesktop(QWidget& window) { (new FrameCentring(window))->Centre(); }

}  // namespace quorvane::ui
