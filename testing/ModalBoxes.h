#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QtTest/QTest>

#include <algorithm>
#include <vector>

namespace quorvane::testing {

// What a message box showed before the watcher answered it.
struct SeenBox {
  QString title;
  QString text;
  QMessageBox::Icon icon;
  int buttons;
  QString okText;  // what the OK button reads
  Qt::TextFormat format;
  QRect frame;     // where it stood, title bar included
  QRect screen;    // the available area of its screen
  QWidget* owner;  // the window it stands in front of
};

// Answers every modal message box with OK as soon as it opens, and remembers what it showed.
class ModalBoxes {
 public:
  ModalBoxes() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
    timer_.start();
  }

  const std::vector<SeenBox>& Seen() const { return seen_; }

  // Lets the event loop run until `count` boxes have been seen, then a little longer, so that a
  // box too many has its chance to show up.
  void Settle(std::size_t count) {
    (void)QTest::qWaitFor([&] { return seen_.size() >= count; }, 3000);
    QTest::qWait(50);
  }

 private:
  void Answer() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    int buttons = 0;
    for (QAbstractButton* button : box->buttons())
      buttons |= box->standardButton(button);
    const QScreen* screen = box->screen();
    seen_.push_back({box->windowTitle(), box->text(), box->icon(), buttons,
                     box->button(QMessageBox::Ok)->text(), box->textFormat(), box->frameGeometry(),
                     screen != nullptr ? screen->availableGeometry() : QRect(),
                     box->parentWidget()});
    box->button(QMessageBox::Ok)->click();
  }

  QTimer timer_;
  std::vector<SeenBox> seen_;
};

// Answers every message box with OK the moment it has opened, inside the box's own loop, and
// remembers what each showed and how many boxes were ever open at once. Nothing is polled, so a
// long run of actions is not slowed down by waiting for boxes.
class BoxRecorder : public QObject {
 public:
  BoxRecorder() { qApp->installEventFilter(this); }
  ~BoxRecorder() override { qApp->removeEventFilter(this); }

  const std::vector<SeenBox>& Seen() const { return seen_; }
  int MostOpenAtOnce() const { return mostOpen_; }
  void Forget() {
    seen_.clear();
    mostOpen_ = 0;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show) return false;
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (box == nullptr) return false;
    int open = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (qobject_cast<QMessageBox*>(window) != nullptr && window->isVisible()) ++open;
    }
    mostOpen_ = std::max(mostOpen_, open);
    int buttons = 0;
    for (QAbstractButton* button : box->buttons())
      buttons |= box->standardButton(button);
    const QScreen* screen = box->screen();
    const QAbstractButton* ok = box->button(QMessageBox::Ok);
    seen_.push_back(
        {box->windowTitle(), box->text(), box->icon(), buttons,
         ok != nullptr ? ok->text() : QString(), box->textFormat(), box->frameGeometry(),
         screen != nullptr ? screen->availableGeometry() : QRect(), box->parentWidget()});
    // The box's loop has not started yet: the answer must wait for it.
    QMetaObject::invokeMethod(
        box,
        [box] {
          if (QAbstractButton* answer = box->button(QMessageBox::Ok)) {
            answer->click();
          } else {
            box->reject();
          }
        },
        Qt::QueuedConnection);
    return false;
  }

 private:
  std::vector<SeenBox> seen_;
  int mostOpen_ = 0;
};

}  // namespace quorvane::testing
