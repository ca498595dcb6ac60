// Entry point of the tests that drive real widgets: one application object for the whole run,
// always on the off-screen platform so that no display is needed.
#include <gtest/gtest.h>

#include "Application.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  quorvane::ui::Application application(argc, argv);
  return RUN_ALL_TESTS();
}
