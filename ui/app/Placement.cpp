#include "ui/app/Placement.h"

#include <QObject>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace quorvane::ui {

QPoint CentredPosition(const QRect& available, const QSize& frame) {
  QRect placed({}, frame);
  placed.moveCenter(available.center());
  return {std::max(placed.left(), available.left()), std::max(placed.top(), available.top())};
}

namespace {

// The frame's size as the platform knows it now. The widget's own record of its frame is
// refreshed only when the window moves, and a window manager that frames a window where it
// stands does not move it: the record would keep the frameless size for good.
QSize FrameSize(const QWidget& window) {
  const QWindow* handle = window.windowHandle();
  return handle != nullptr ? handle->frameGeometry().size() : window.frameGeometry().size();
}

// Puts the window's frame at `position`, by the platform's knowledge of the frame for the same
// reason: QWidget::move puts the inside at the point given plus the frame the widget last
// recorded, which may be none.
void MoveFrameTo(QWidget& window, QPoint position) {
  const QWindow* handle = window.windowHandle();
  if (handle == nullptr) {
    window.move(position);
    return;
  }
  const QMargins frame = handle->frameMargins();
  const QPoint inside = position + QPoint(frame.left(), frame.top());
  window.move(inside - (window.geometry().topLeft() - window.pos()));
}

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
    const QSize frame = FrameSize(window_);
    // A frame smaller than the window is none yet: a window manager part way through framing it.
    if (screen == nullptr || frame.width() < window_.width() || frame.height() < window_.height())
      return;
    frame_ = frame;
    MoveFrameTo(window_, CentredPosition(screen->availableGeometry(), frame_));
    if (frame_ != window_.size()) deleteLater();
  }

 protected:
  // Qt learns the frame at no one event (a move for one window, a paint for another), so
  // every event of the window is a chance to see it.
  bool eventFilter(QObject* watched, QEvent* /*event*/) override {
    if (watched == &window_ && FrameSize(window_) != frame_) Centre();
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
