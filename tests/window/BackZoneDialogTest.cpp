/*
 * Drives the back zone dialog from the output area's menu and from the selected numbers' menu,
 * then compares the resulting tickets. A DialogPlayer is set up before the menu entry is chosen,
 * and its callback fills in, accepts or rejects the dialog while it stands open. Texts wanted
 * later are copied out in that callback. The tests cover the three ways of handing out numbers,
 * undo, refused input, giving up, and output or games where the entry has nothing to do.
 */
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

#include "core/games/GameTables.h"
#include "core/numbers/RandomSource.h"
#include "core/tickets/BackZone.h"
#include "testing/ModalBoxes.h"
#include "testing/RoundWindow.h"

namespace quorvane::testing {
namespace {

const QString kDialog = QStringLiteral("BackZoneDialog");
// Only tickets 01 and 03 lack a back zone; ticket 02 has its 16 already and must come through
// every way unchanged.
const QString kPick = QStringLiteral(
    "33选6随机选号结果\n01> 03 09 14 22 27 31\n02> 01 02 03 04 05 06 + 16\n03> 07 08 09 10 11 12");

class BackZoneRound : public RoundWindow {
 public:
  void SetUp() override {
    RoundWindow::SetUp();
    OutputArea()->setPlainText(kPick);
  }
  // Chooses the way (0 at random, 1 in turn, 2 every combination) and types the numbers.
  static void Fill(QDialog& dialog, int way, const QString& numbers) {
    // The way is chosen first, then the old text is selected so that the typed keys replace it
    // instead of adding to it.
    dialog.findChild<QComboBox*>("back-zone-way")->setCurrentIndex(way);
    auto* box = dialog.findChild<QLineEdit*>("back-zone-numbers");
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    QTest::keyClicks(box, numbers);
  }
  static QString Plan(QDialog& dialog) {
    return dialog.findChild<QLabel*>("back-zone-plan")->text();
  }
};

TEST_F(BackZoneRound, InTurnFillsTheLinesWithoutAndOneUndoTakesItBack) {
  QString plan;
  DialogPlayer player(kDialog, [&](QDialog& dialog) {
    Fill(dialog, 1, QStringLiteral("08 12"));
    plan = Plan(dialog);
    QTest::keyClick(dialog.findChild<QLineEdit*>("back-zone-numbers"), Qt::Key_Return);
  });
  const Choice choice = ChooseInOutput("add-back-zone");
  ASSERT_EQ(choice.outcome, Choice::Outcome::Chosen);
  // Compares entries 1 to 4 only; the first entry of the menu is left out.
  EXPECT_EQ(choice.entries.mid(1, 4),
            QStringList({"逐注筛选全部号码", "对奖…", "保号分析…", "配后区号码…"}));
  ASSERT_EQ(player.Opened(), 1);
  EXPECT_EQ(plan, "配后区号码后共3注 ¥6");
  // 08 goes to ticket 01 and 12 to ticket 03: ticket 02 uses up no number from the list.
  EXPECT_EQ(Output(),
            "33选6随机选号结果\n01> 03 09 14 22 27 31 + 08\n02> 01 02 03 04 05 06 + 16\n"
            "03> 07 08 09 10 11 12 + 12");
  QTest::keyClick(OutputArea(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Output(), kPick);
}

TEST_F(BackZoneRound, EveryCombinationSaysTheNewCountAndCostFirst) {
  QString before, plan;
  DialogPlayer player(kDialog, [&](QDialog& dialog) {
    before = Plan(dialog);
    Fill(dialog, 2, QStringLiteral("01 02 03"));
    plan = Plan(dialog);
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  });
  ASSERT_EQ(ChooseInOutput("add-back-zone").outcome, Choice::Outcome::Chosen);
  EXPECT_EQ(before, "配后区号码后共3注 ¥6");  // at random, the way it opens with
  // Two tickets without a back zone times three numbers, plus the one that has its own, make 7
  // tickets, at ¥2 each ¥14.
  EXPECT_EQ(plan, "配后区号码后共7注 ¥14");
  const QStringList lines = Output().split('\n');
  // The title and 7 tickets. The tickets are numbered anew: 01 to 03 come from the first, 04 is
  // the old 02, and 05 to 07 come from the last.
  ASSERT_EQ(lines.size(), 8);
  EXPECT_EQ(lines[1], "01> 03 09 14 22 27 31 + 01");
  EXPECT_EQ(lines[3], "03> 03 09 14 22 27 31 + 03");
  EXPECT_EQ(lines[4], "04> 01 02 03 04 05 06 + 16");
  EXPECT_EQ(lines[7], "07> 07 08 09 10 11 12 + 03");
}

TEST_F(BackZoneRound, AtRandomEachLineGetsABlueBallOfItsOwn) {
  // A constant clock makes the draw repeatable, so the expected text can be worked out below from
  // a second source.
  ProcessRandom() = RandomSource([] { return std::uint64_t{36}; });
  // The random source is shared by the whole process, so it is put back even when an ASSERT leaves
  // the test early.
  const auto clock = qScopeGuard([] { ProcessRandom() = RandomSource(); });
  DialogPlayer player(kDialog, [&](QDialog& dialog) {
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  });
  ASSERT_EQ(ChooseInOutput("add-back-zone").outcome, Choice::Outcome::Chosen);
  // Has the same clock and is seeded afresh, so it must give the dialog's numbers in the same
  // order. An extra draw on either side would break the match.
  RandomSource same([] { return std::uint64_t{36}; });
  same.Reseed();
  EXPECT_EQ(Output().toStdString(), AddBackZone(kPick.toStdString(), DoubleColourGame(), {}, same));
  for (const QString& line : Output().split('\n').mid(1))
    EXPECT_TRUE(line.contains(QStringLiteral(" + "))) << line.toStdString();
}

TEST_F(BackZoneRound, WrongNumbersKeepTheDialogOpenAndNoTicketsNoDialog) {
  ModalBoxes boxes;
  int round = 0;
  QString plan;
  DialogPlayer player(kDialog, [&](QDialog& dialog) {
    Fill(dialog, 1, QStringLiteral("17"));
    plan = Plan(dialog);
    // 17 is out of range, so OK brings up the message and the dialog stays; the reject below is
    // what closes it.
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    ++round;
    QTest::qWait(50);
    dialog.reject();
  });
  ASSERT_EQ(ChooseInOutput("add-back-zone").outcome, Choice::Outcome::Chosen);
  EXPECT_EQ(plan, "后区号码17不在01到16之间!");
  boxes.Settle(1);
  ASSERT_EQ(boxes.Seen().size(), 1u);
  EXPECT_EQ(boxes.Seen()[0].text, "后区号码17不在01到16之间!");
  EXPECT_EQ(Output(), kPick);

  OutputArea()->setPlainText(QStringLiteral("my notes"));
  ASSERT_EQ(ChooseInOutput("add-back-zone").outcome, Choice::Outcome::Chosen);
  // The count runs on from the first message, so this waits for the second box in all. The
  // player's count stays at 1 because no dialog opened for plain notes.
  boxes.Settle(2);
  ASSERT_EQ(boxes.Seen().size(), 2u);
  EXPECT_EQ(boxes.Seen()[1].text, "机选结果中没有缺少后区号码的号码!");
  EXPECT_EQ(player.Opened(), 1);

  // A game of one zone has no such entry.
  Box("Edit27")->setText(QStringLiteral("7"));
  Box("Edit26")->setText(QStringLiteral("30"));
  EXPECT_EQ(ChooseInOutput("add-back-zone").outcome, Choice::Outcome::Missing);
}

TEST_F(BackZoneRound, ThePickFromTheSelectedNumbersGetsItsBackZoneOrNothingChanges) {
  Box("Edit19")->setFocus(Qt::TabFocusReason);  // the range box is left before the selection
  Box("Edit28")->setText(QStringLiteral("03 05 08 13 21 22 29 31 "));
  int round = 0;
  QString prompt;
  DialogPlayer player(kDialog, [&](QDialog& dialog) {
    // The callback runs once per opening: the first fills the dialog in, the second gives up at
    // once.
    if (round++ == 1) return dialog.reject();
    // The prompt is the label with a buddy, which tells it from the dialog's other labels.
    for (QLabel* label : dialog.findChildren<QLabel*>())
      if (label->buddy() != nullptr) prompt = label->text();
    // One number for five tickets: taken in turn, the list starts over, so each line ends in 07.
    Fill(dialog, 1, QStringLiteral("07"));
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  });
  const Choice choice = ChooseInSelected("pick-with-back-zone");
  ASSERT_EQ(choice.outcome, Choice::Outcome::Chosen);
  // The list's menu opens as it always has; the entry comes after the history's.
  EXPECT_EQ(choice.entries.mid(0, 5),
            QStringList({"用选定号码机选", "用选定号码旋转矩阵…", "撤销上一步", "重做上一步",
                         "用选定号码机选并配后区号码…"}));
  EXPECT_EQ(prompt, "给5行没有后区号码的号码配后区号码（每注1个，01到16）：");
  QStringList lines = Output().split('\n');
  EXPECT_EQ(lines.takeFirst(), "选定号码8选6随机选号结果");
  ASSERT_EQ(lines.size(), 5);
  for (const QString& line : lines) {
    EXPECT_TRUE(line.endsWith(QStringLiteral(" + 07"))) << line.toStdString();
    // Cuts off the ticket number up to '>' and the back zone from '+', leaving the front numbers,
    // which must come from the eight selected.
    for (const QString& number : line.section(QLatin1Char('>'), 1)
                                     .section(QLatin1Char('+'), 0, 0)
                                     .split(QLatin1Char(' '), Qt::SkipEmptyParts))
      EXPECT_TRUE(QStringLiteral("03 05 08 13 21 22 29 31").contains(number));
  }
  // 取消 leaves the output as it was before the pick.
  const QString written = Output();
  ASSERT_EQ(ChooseInSelected("pick-with-back-zone").outcome, Choice::Outcome::Chosen);
  EXPECT_EQ(player.Opened(), 2);
  // The second pick must leave no trace, not even tickets without a back zone.
  EXPECT_EQ(Output(), written);
}

}  // namespace
}  // namespace quorvane::testing
