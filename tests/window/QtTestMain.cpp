// Entry point of the tests that drive real widgets: one application object for the whole run,
// on the off-screen platform so that no display is needed, unless QUORVANE_TEST_PLATFORM names
// another (xcb, for what only X11 has: the selection that a middle-click pastes). The windows'
// kept rounds go to a folder of each test's own, never the user's, so that every test starts
// as a first start does.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "ui/app/Application.h"
#include "ui/window/RoundKeeper.h"

namespace {

class FolderPerTest : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo& /*test*/) override {
    quorvane::ui::RoundKeeper::UseFolder(rounds_.filePath(QString::number(++tests_)));
  }

 private:
  QTemporaryDir rounds_;
  int tests_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  const QByteArray platform = qgetenv("QUORVANE_TEST_PLATFORM");
  qputenv("QT_QPA_PLATFORM", platform.isEmpty() ? QByteArray("offscreen") : platform);
  ::testing::InitGoogleTest(&argc, argv);
  quorvane::ui::Application application(argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new FolderPerTest);
  return RUN_ALL_TESTS();
}
