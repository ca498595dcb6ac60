#include "CentredDialog.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>

#include <memory>

#include "DrawDialog.h"
#include "WheelDialog.h"

namespace quorvane::ui {
namespace {

// The program's dialogs are laid out to one size. Such a window must ask for a frame without a
// sizing border: with one, Windows offers sizing arrows on a frame that cannot size, and a window
// manager under wine draws a sizing handle below the dialog.
TEST(CentredDialog, TheProgramsDialogsHaveOneSizeAndNoSizingBorder) {
  const struct {
    const char* name;
    std::unique_ptr<CentredDialog> dialog;
  } dialogs[] = {
      {"对奖", std::make_unique<DrawDialog>(nullptr, 33, 6, QString())},
      {"旋转矩阵", std::make_unique<WheelDialog>(
                       nullptr, WheelRequest{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 6, 33})},
  };
  for (const auto& [name, dialog] : dialogs) {
    SCOPED_TRACE(name);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint));
    dialog->reject();
  }
}

}  // namespace
}  // namespace quorvane::ui
