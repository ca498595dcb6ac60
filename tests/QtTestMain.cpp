// Entry point of the tests that drive real widgets: one application object for the whole run,
// on the off-screen platform so that no display is needed, unless QUORVANE_TEST_PLATFORM names
// another (xcb, for what only X11 has: the selection that a middle-click pastes).
#include <gtest/gtest.h>

#include "Application.h"

int main(int argc, char** argv) {
  const QByteArray platform = qgetenv("QUORVANE_TEST_PLATFORM");
  qputenv("QT_QPA_PLATFORM", platform.isEmpty() ? QByteArray("offscreen") : platform);
  ::testing::InitGoogleTest(&argc, argv);
  quorvane::ui::Application application(argc, argv);
  return RUN_ALL_TESTS();
}
