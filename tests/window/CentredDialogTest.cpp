#include "ui/dialogs/CentredDialog.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QtTest/QTest>

#include <memory>
#include <vector>

#include "testing/FocusedAccessibles.h"
#include "ui/dialogs/DrawDialog.h"
#include "ui/dialogs/WheelDialog.h"

namespace quorvane::ui {
namespace {

struct NamedDialog {
  const char* name;
  std::unique_ptr<CentredDialog> dialog;
};

std::vector<NamedDialog> TheProgramsDialogs() {
  std::vector<NamedDialog> dialogs;
  dialogs.push_back(
      {"对奖", std::make_unique<DrawDialog>(nullptr, GameById(GameId::Custom), 33, 6, QString())});
  dialogs.push_back(
      {"旋转矩阵", std::make_unique<WheelDialog>(
                       nullptr, WheelRequest{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 6, 33})});
  return dialogs;
}

// The program's dialogs are laid out to one size. Such a window must ask for a frame without a
// sizing border: with one, Windows offers sizing arrows on a frame that cannot size, and a window
// manager under wine draws a sizing handle below the dialog.
TEST(CentredDialog, TheProgramsDialogsHaveOneSizeAndNoSizingBorder) {
  for (const auto& [name, dialog] : TheProgramsDialogs()) {
    SCOPED_TRACE(name);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint));
    dialog->reject();
  }
}

// Tab to 确定 is heard as the button alone: the button box, a nameless panel, must not count as
// focused beside it.
TEST(CentredDialog, TabToOkIsHeardAsTheButtonAlone) {
  for (const auto& [name, dialog] : TheProgramsDialogs()) {
    SCOPED_TRACE(name);
    dialog->show();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    QPushButton* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    for (int i = 0; i < 20 && QApplication::focusWidget() != ok; ++i)
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), ok);
    EXPECT_EQ(testing::FocusedInTree(QAccessible::queryAccessibleInterface(dialog.get())),
              QStringList({QStringLiteral("%1 %2").arg(QAccessible::Button).arg(ok->text())}));
    dialog->reject();
  }
}

}  // namespace
}  // namespace quorvane::ui
