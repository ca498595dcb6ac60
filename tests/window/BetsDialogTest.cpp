/*
 * Runs the dialog over kept bets on fixed data, with no main window behind it: a bet is matched to
 * a draw by its issue, and the tests read back the list, the totals and the bets left.
 * `AnswerQuestion` must be called before `RemoveClick`, which returns only after its question is
 * answered.
 */
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include "ui/dialogs/BetsDialog.h"

namespace quorvane::testing {
namespace {

const std::vector<Draw> kHistory = {{"2026001", "", {{3, 7, 12, 19, 25, 31}, {5}}}};
// Only 2026001 has a draw. Its bet holds 30 where the draw has 31, so five reds and the blue 05
// match, which gives 三等奖.
const std::vector<KeptBet> kBets = {{"2026001", "01> 03 07 12 19 25 30 + 05\n"},
                                    {"2026002", "01> 01 02 03 04 05 06 + 01\n"}};

// Answers the next question box with `answer` once it is up.
void AnswerQuestion(QMessageBox::StandardButton answer, QString* seen) {
  QTimer::singleShot(0, [=] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // The timer can fire before the box is up; it then sets itself again until the active modal
    // widget is a message box.
    if (box == nullptr) return AnswerQuestion(answer, seen);
    *seen = box->text();
    box->button(answer)->click();
  });
}

TEST(BetsDialog, ListsEachBetWithWhatItWonAndTheTotals) {
  ui::BetsDialog dialog(nullptr, TwoColourShape(), kBets, kHistory);
  auto* list = dialog.findChild<QListWidget*>("bets-list");
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(list->item(0)->text().toStdString(),
            "第2026001期  1 注  ¥2  开奖 03 07 12 19 25 31 + 05  中：三等奖 1 注；固定奖金 ¥3000");
  EXPECT_EQ(list->item(1)->text().toStdString(), "第2026002期  1 注  ¥2  未开奖");
  // The undrawn 2026002 counts in neither sum, so the cost is ¥2 and not ¥4.
  EXPECT_EQ(dialog.findChild<QLabel*>("bets-totals")->text().toStdString(),
            "已开奖的 1 期投注：共花费 ¥2，固定奖金共 ¥3000");
}

TEST(BetsDialog, RemovesABetOnlyAfterTheQuestionAndOpensOne) {
  ui::BetsDialog dialog(nullptr, TwoColourShape(), kBets, kHistory);
  auto* list = dialog.findChild<QListWidget*>("bets-list");
  list->setCurrentRow(1);
  QString question;
  AnswerQuestion(QMessageBox::No, &question);
  dialog.RemoveClick();
  EXPECT_TRUE(question.contains("第2026002期")) << question.toStdString();
  EXPECT_FALSE(dialog.Changed());
  EXPECT_EQ(dialog.Bets().size(), 2u);
  list->setCurrentRow(1);
  AnswerQuestion(QMessageBox::Yes, &question);
  dialog.RemoveClick();
  EXPECT_TRUE(dialog.Changed());
  ASSERT_EQ(dialog.Bets().size(), 1u);
  EXPECT_EQ(dialog.Bets()[0].issue, "2026001");
  list->setCurrentRow(0);
  dialog.OpenClick();
  ASSERT_TRUE(dialog.Opened().has_value());
  EXPECT_EQ(*dialog.Opened(), kBets[0].tickets);
}

}  // namespace
}  // namespace quorvane::testing
