/*
 * Checks one bet against three kept draws through the dialog's own methods, without showing it.
 * Each choice of draws replaces the answer text, which is read right after it.
 */
#include <gtest/gtest.h>

#include "ui/dialogs/HistoryCheckDialog.h"

namespace quorvane::testing {
namespace {

const std::vector<Draw> kHistory = {{"2026001", "", {{3, 7, 12, 19, 25, 31}, {5}}},
                                    {"2026002", "", {{1, 2, 3, 4, 5, 6}, {16}}},
                                    {"2026003", "", {{8, 9, 10, 11, 13, 14}, {1}}}};

TEST(HistoryCheckDialog, ChecksTheNewestDrawFirstThenAnyIssueOrTheLastDraws) {
  const DrawShape shape = TwoColourShape();
  ui::HistoryCheckDialog dialog(nullptr, shape, ReadBetLines("01> 03 07 12 19 25 30 + 05\n", shape),
                                kHistory);
  // The newest: nothing but 未中奖.
  EXPECT_TRUE(dialog.Answer().startsWith("开奖号码 2026003 08 09 10 11 13 14 + 01"))
      << dialog.Answer().toStdString();
  EXPECT_TRUE(dialog.Answer().contains("未中奖：1 注")) << dialog.Answer().toStdString();
  // The bet has 03 07 12 19 25 and the blue 05 of this draw and misses only 31.
  dialog.ChooseIssue("2026001");
  EXPECT_TRUE(dialog.Answer().contains("三等奖：1 注")) << dialog.Answer().toStdString();
  EXPECT_TRUE(dialog.Answer().contains("固定奖金共 ¥3000")) << dialog.Answer().toStdString();
  // One 注 at ¥2 over 3 draws costs ¥6. 2026002 shares only the red 03 and 2026003 nothing, so the
  // ¥3000 comes from 2026001 alone.
  dialog.ChooseLast(3);
  EXPECT_TRUE(dialog.Answer().contains("1 注，对了 3 期")) << dialog.Answer().toStdString();
  EXPECT_TRUE(dialog.Answer().contains("共花费 ¥6，固定奖金共 ¥3000"))
      << dialog.Answer().toStdString();
}

}  // namespace
}  // namespace quorvane::testing
