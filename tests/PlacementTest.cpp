#include "Placement.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace quorvane::ui
