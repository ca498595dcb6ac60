// The program's icon as the desktop sees it: drawn from the built-in SVG (which needs Qt's SVG
// plugins at run time), shown by the main window, and tied to the installed desktop entry.
#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>

#include "core/program/Version.h"
#include "ui/window/TForm1.h"

namespace quorvane::ui {
namespace {

QImage Drawn(const QIcon& icon, int size) {
  return icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST(DesktopIcon, IsDrawnFromTheSvgAtEverySize) {
  const QIcon icon = QApplication::windowIcon();
  ASSERT_FALSE(icon.isNull());
  for (int size : {16, 32, 48, 256}) {
    SCOPED_TRACE(size);
    const QImage image = Drawn(icon, size);
    ASSERT_EQ(image.width(), size);
    ASSERT_EQ(image.height(), size);
    // Round balls on a clear ground: the corners stay transparent, the middle is painted, and
    // the front ball below the middle is red.
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(size - 1, 0)), 0);
    const QRgb front = image.pixel(size / 2, size * 90 / 128);
    EXPECT_EQ(qAlpha(front), 255);
    const QRgb ball = image.pixel(size / 2, size * 112 / 128);
    EXPECT_GT(qRed(ball), 2 * qGreen(ball)) << std::hex << ball;
    EXPECT_GT(qRed(ball), 2 * qBlue(ball)) << std::hex << ball;
  }
}

TEST(DesktopIcon, IsTheMainWindowsIconAndNamesTheDesktopEntry) {
  TForm1 form;
  EXPECT_EQ(Drawn(form.windowIcon(), 32), Drawn(QApplication::windowIcon(), 32));
  // The installed entry is <id>.desktop; its Icon names the same file.
  EXPECT_EQ(QGuiApplication::desktopFileName(), QLatin1String(kApplicationId));
}

}  // namespace
}  // namespace quorvane::ui
