/*
 * Checks that Qt's own texts appear in Chinese and that the paste guard still works once they do.
 * The fixture installs the translator before a test body creates its widgets, so boxes and menus
 * take their texts from it. A machine without the qtbase file skips these tests; the C locale test
 * needs no fixture.
 */
#include "ui/app/Application.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

#include <memory>

#include "ui/app/Platform.h"
#include "ui/widgets/Edit.h"
#include "ui/widgets/PasteGuard.h"

namespace quorvane::ui {
namespace {

// Qt's own texts follow the desktop's language: here Chinese, set up as start-up does it.
class ChineseDesktop : public ::testing::Test {
 public:
  void SetUp() override {
    const QString path = QtTranslationsFolder();
    if (!QFile::exists(path + "/qtbase_zh_CN.qm")) {
      GTEST_SKIP() << "Qt's Chinese translation is not installed (qt6-translations-l10n)";
    }
    translator.reset(InstallQtTranslations(QLocale(QLocale::Chinese, QLocale::China)));
    ASSERT_NE(translator, nullptr);
  }
  void TearDown() override {
    // TearDown runs even after SetUp has skipped, and the translator is then still null.
    if (translator) QCoreApplication::removeTranslator(translator.get());
  }

  std::unique_ptr<QTranslator> translator;
};

TEST_F(ChineseDesktop, BoxesAndMenusSpeakChinese) {
  QMessageBox box(QMessageBox::NoIcon, "Quorvane", "text", QMessageBox::Ok);
  EXPECT_EQ(box.button(QMessageBox::Ok)->text(), "确定");

  QLineEdit edit;
  const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
  QStringList entries;
  for (const QAction* action : menu->actions()) {
    // Keeps what stands before the tab, so a shortcut shown after it doesn't enter the comparison.
    if (!action->isSeparator()) entries << action->text().section('\t', 0, 0);
  }
  EXPECT_EQ(entries.join(' ').toStdString(),
            "撤消(&U) 重做(&R) 剪切(&T) 复制(&C) 粘贴(&P) 删除 全选");
}

TEST_F(ChineseDesktop, TheTranslatedPasteEntryStillTakesOneLine) {
  Edit box;
  PasteGuard::Install(box);
  QGuiApplication::clipboard()->setText("1\n2");
  const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
  // The menu is created directly, so the signal is emitted by hand before the paste entry is
  // looked up by its object name, which translation leaves alone.
  emit box.menuOpening(menu.get(), {});
  auto* paste = menu->findChild<QAction*>("edit-paste");
  ASSERT_NE(paste, nullptr);
  paste->trigger();
  EXPECT_EQ(box.text(), "1");
}

TEST(Translations, NoneForTheCLocale) { EXPECT_EQ(InstallQtTranslations(QLocale::c()), nullptr); }

}  // namespace
}  // namespace quorvane::ui
