#include "ui/app/Placement.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QtTest/QTest>

#include "ui/dialogs/MessageBoxes.h"
#include "ui/window/TForm1.h"

namespace quorvane::ui {
namespace {

TEST(CentredPosition, CentresTheFrameAndKeepsItsTitleBarOnTheScreen) {
  const struct {
    QRect available;
    QSize frame;
    QPoint expected;
  } cases[] = {
      {{0, 0, 1280, 800}, {690, 454}, {295, 173}},      {{0, 0, 1024, 768}, {281, 94}, {371, 337}},
      {{0, 30, 1280, 770}, {690, 454}, {295, 188}},      // a panel along the top
      {{1280, 0, 1920, 1080}, {690, 454}, {1895, 313}},  // the second screen
      {{0, 0, 640, 400}, {1378, 887}, {0, 0}},           // larger than the screen: top-left
      {{0, 0, 640, 400}, {600, 887}, {20, 0}},           // too tall only
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CentredPosition(c.available, c.frame), c.expected)
        << c.frame.width() << "x" << c.frame.height();
  }
}

// Where the frame stands as the platform tells it now, not as the widget last heard of it.
QRect FrameOf(const QWidget& window) { return window.windowHandle()->frameGeometry(); }

// Whether `window`'s frame, title bar included, stands in the middle of its screen's available
// area (to a pixel, for the halves of an odd size). Under a window manager (QUORVANE_EXPECT_FRAME)
// the frame must be a real one, larger than the window: a window centred by its inside alone
// stands half a title bar too low.
bool CentredByItsFrame(const QWidget& window) {
  const QRect frame = FrameOf(window);
  if (qEnvironmentVariableIsSet("QUORVANE_EXPECT_FRAME") && frame.size() == window.size())
    return false;
  const QPoint off = frame.center() - window.screen()->availableGeometry().center();
  return std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1;
}

std::string Where(const QWidget& window) {
  const QRect frame = FrameOf(window);
  const QRect inside = window.geometry();
  const QRect available = window.screen()->availableGeometry();
  return QStringLiteral("frame %1x%2+%3+%4 around %5x%6+%7+%8 on %9x%10+%11+%12")
      .arg(frame.width())
      .arg(frame.height())
      .arg(frame.x())
      .arg(frame.y())
      .arg(inside.width())
      .arg(inside.height())
      .arg(inside.x())
      .arg(inside.y())
      .arg(available.width())
      .arg(available.height())
      .arg(available.x())
      .arg(available.y())
      .toStdString();
}

constexpr int kFramingMs = 15000;  // how long a busy window manager may take to frame a window

TEST(Placement, TheWindowIsCentredByItsFrame) {
  TForm1 form;
  CentreOnDesktop(form);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form, kFramingMs));
  EXPECT_TRUE(QTest::qWaitFor([&] { return CentredByItsFrame(form); }, kFramingMs)) << Where(form);
}

TEST(Placement, MessageBoxesAreCentredByTheirFrame) {
  TForm1 form;
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form, kFramingMs));
  bool centred = false;
  std::string where = "no box";
  QTimer watcher;
  // Looks at the box from inside its own loop, until it is centred or the time is up.
  QObject::connect(&watcher, &QTimer::timeout, [&, started = QDeadlineTimer(kFramingMs)] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    centred = CentredByItsFrame(*box);
    where = Where(*box);
    if (centred || started.hasExpired()) box->button(QMessageBox::Ok)->click();
  });
  watcher.start(20);
  ShowInformationBox(&form, QStringLiteral("没有输入号码进行处理!"));
  EXPECT_TRUE(centred) << where;
}

}  // namespace
}  // namespace quorvane::ui
