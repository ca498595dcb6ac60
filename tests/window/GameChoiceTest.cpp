/*
 * Drives the main window's output menu to check which game is ticked there. GameMenu opens the
 * menu, records its game entries and may then trigger one; Checked picks the ticked text out of
 * such a record. The tests change the number boxes or the choice between two readings, so a change
 * shows in the next reading, not in the one that made it.
 */
#include <QAction>
#include <QFile>
#include <QMenu>

#include <vector>

#include "testing/ModalBoxes.h"
#include "testing/RoundWindow.h"
#include "ui/window/GameChoice.h"

namespace quorvane::testing {
namespace {

struct GameEntry {
  QString text;
  bool checked;
  bool enabled;
};

class GameChoiceRound : public RoundWindow {
 public:
  // Opens the output area's menu and reads its 玩法 submenu as it opened; then chooses the entry
  // whose text starts with `choose`, if given.
  std::vector<GameEntry> GameMenu(const QString& choose = {}) {
    // Filled from inside the callback, while the menu is open. If the submenu is not found it
    // stays empty, so a caller should check the size before it indexes.
    std::vector<GameEntry> entries;
    OutputArea()->setFocus(Qt::MouseFocusReason);
    const Choice choice = ContextMenuChooser::Open(
        OutputArea()->viewport(), {5, 5}, {QStringLiteral("none")}, [&](QMenu& menu) {
          auto* games = menu.findChild<QMenu*>("game-menu");
          if (games == nullptr) return;
          QAction* chosen = nullptr;
          for (QAction* action : games->actions()) {
            if (action->isSeparator()) continue;
            entries.push_back({action->text(), action->isChecked(), action->isEnabled()});
            if (!choose.isEmpty() && action->text().startsWith(choose)) chosen = action;
          }
          // Triggered after the loop, so the record holds the ticks as they stood before the
          // choice.
          if (chosen != nullptr) chosen->trigger();
        });
    EXPECT_TRUE(choice.entries.contains(QStringLiteral("玩法")));
    // The form is made active again and waited for, so that the next step finds the window as this
    // one did.
    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    return entries;
  }

  static QString Checked(const std::vector<GameEntry>& entries) {
    for (const GameEntry& entry : entries)
      if (entry.checked) return entry.text;
    return {};
  }
};

TEST_F(GameChoiceRound, TheBoxesNameTheGameAndThePlayerMayChooseAnother) {
  const std::vector<GameEntry> first = GameMenu();
  // Four games and, last, the disabled line that names the source of the prize rules. The later
  // indexing relies on this count.
  ASSERT_EQ(first.size(), 5u);
  const QStringList texts = {
      "自定义", "双色球（红球33选6 + 蓝球16选1）", "大乐透（前区35选5 + 后区12选2）",
      "七乐彩（基本号30选7，另开特别号）",
      QStringLiteral("奖级据《中国福利彩票双色球游戏规则（中国福彩网转载）》（2018-10-12），") +
          "以官方开奖公告为准"};
  // With 33 and 6 in the boxes only 自定义 and 双色球 can be chosen; the other two games need different
  // boxes.
  const std::vector<bool> enabled = {true, true, false, false, false};
  for (std::size_t i = 0; i < first.size(); ++i) {
    SCOPED_TRACE(texts[static_cast<qsizetype>(i)].toStdString());
    EXPECT_EQ(first[i].text, texts[static_cast<qsizetype>(i)]);
    EXPECT_EQ(first[i].enabled, enabled[i]);
  }
  EXPECT_EQ(Checked(first), texts[1]);

  // 自定义 chosen: 对奖 answers in hits, as it did before it knew any game; kept for the next
  // start.
  GameMenu("自定义");
  EXPECT_EQ(Checked(GameMenu()), "自定义");
  EXPECT_TRUE(QFile::exists(ui::GameChoice::FilePath()));
  OutputArea()->setPlainText("33选6随机选号结果\n01> 03 07 12 19 25 31 + 08");
  BoxRecorder boxes;
  DialogPlayer player(QStringLiteral("DrawDialog"), [](QDialog& dialog) {
    auto* box = dialog.findChild<ui::Edit*>("draw-numbers");
    box->setText("03 07 12 19 25 31");
    dialog.accept();
  });
  ASSERT_EQ(ChooseInOutput("check-draw").outcome, Choice::Outcome::Chosen);
  (void)QTest::qWaitFor([&] { return !boxes.Seen().empty(); }, 3000);
  ASSERT_EQ(boxes.Seen().size(), 1u);
  EXPECT_TRUE(
      boxes.Seen()[0].text.startsWith("开奖号码：03 07 12 19 25 31\n共1注\n中6个：1注（01）"))
      << boxes.Seen()[0].text.toStdString();

  // The new window is built before the assignment destroys the old one.
  form = std::make_unique<ui::TForm1>();
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  // This reading still gives 自定义, carried over from the first window; the choice of 双色球 it makes
  // shows in the reading below.
  EXPECT_EQ(Checked(GameMenu("双色球")), "自定义");
  EXPECT_EQ(Checked(GameMenu()), texts[1]);
}

// A game chosen is dropped once the boxes no longer fit it; the boxes name the game again.
TEST_F(GameChoiceRound, AChoiceTheBoxesNoLongerFitIsDropped) {
  GameMenu("双色球");
  // 5 of 33 fits no listed game, so the tick falls back to 自定义 and the 双色球 entry is disabled.
  Box("Edit27")->setText("5");
  const std::vector<GameEntry> five = GameMenu();
  EXPECT_EQ(Checked(five), "自定义");
  EXPECT_FALSE(five[1].enabled);
  // The fitting boxes alone bring 双色球 back, with nothing chosen again.
  Box("Edit27")->setText("6");
  EXPECT_EQ(Checked(GameMenu()), "双色球（红球33选6 + 蓝球16选1）");
  Box("Edit26")->setText("35");
  Box("Edit27")->setText("5");
  const std::vector<GameEntry> lotto = GameMenu();
  EXPECT_EQ(Checked(lotto), "大乐透（前区35选5 + 后区12选2）");
  EXPECT_TRUE(lotto.back().text.contains("超级大乐透游戏规则")) << lotto.back().text.toStdString();
  // Text that is no number fits no game either.
  Box("Edit26")->setText("ab");
  EXPECT_EQ(Checked(GameMenu()), "自定义");
}

}  // namespace
}  // namespace quorvane::testing
