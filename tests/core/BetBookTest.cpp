/*
 * Checks the store of bets kept for coming draws: naming the next issue, writing and reading the
 * bets as bytes, and settling a bet against the history. StandingOf pairs a bet with the draw of
 * its issue, and the summaries and totals are built from that standing.
 */
#include "core/history/BetBook.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvane {
namespace {

const std::vector<Draw> kHistory = {{"2026001", "", {{3, 7, 12, 19, 25, 31}, {5}}},
                                    {"2026002", "", {{1, 2, 3, 4, 5, 6}, {16}}}};

// The issue is raised as a plain number, so a carry may lengthen it, as 999 to 1000. An empty
// history gives an empty name.
TEST(BetBook, NextIssueFollowsTheNewest) {
  EXPECT_EQ(NextIssue(kHistory), "2026003");
  EXPECT_EQ(NextIssue({{"2026099", "", {}}}), "2026100");
  EXPECT_EQ(NextIssue({{"999", "", {}}}), "1000");
  EXPECT_EQ(NextIssue({}), "");
}

TEST(BetBook, KeepsBetsWholeOrNotAtAll) {
  const std::vector<KeptBet> bets = {{"2026002", "01> 01 02 03 04 05 06 + 16\nbet 1 2\nend 0\n"},
                                     {"2026003", ""}};
  const std::string bytes = WriteBets(bets, TwoColourShape());
  ASSERT_EQ(ReadBets(bytes, TwoColourShape()), bets);
  EXPECT_EQ(ReadBets(WriteBets({}, TwoColourShape()), TwoColourShape()), std::vector<KeptBet>{});
  // Each shorter prefix, the empty one included, must be refused rather than read as fewer bets.
  for (std::size_t size = 0; size < bytes.size(); ++size)
    EXPECT_FALSE(ReadBets(bytes.substr(0, size), TwoColourShape())) << size;
  std::string changed = bytes;
  // Turns 16 into 76, one byte changed with the length kept.
  changed[bytes.find("16")] = '7';
  EXPECT_FALSE(ReadBets(changed, TwoColourShape()));
  EXPECT_FALSE(ReadBets(bytes, BigLottoShape()));
}

// The first line has five reds and the blue, worth ¥3000, and the second wins nothing. The waiting
// bet's ¥2 stays out of the totals until its draw is known.
TEST(BetBook, ABetIsCheckedOnceItsDrawIsInTheHistory) {
  const DrawShape shape = TwoColourShape();
  const KeptBet won{"2026002", "01> 01 02 03 04 05 07 + 16\n02> 08 09 10 11 13 14 + 01\n"};
  const KeptBet waiting{"2026003", "01> 01 02 03 04 05 07 + 16\n"};
  const BetStanding standing = StandingOf(won, kHistory, shape);
  ASSERT_TRUE(standing.draw.has_value());
  EXPECT_EQ(BetSummary(standing, shape),
            "第2026002期  2 注  ¥4  开奖 01 02 03 04 05 06 + 16  中：三等奖 1 注；固定奖金 ¥3000");
  EXPECT_EQ(BetSummary(StandingOf(waiting, kHistory, shape), shape),
            "第2026003期  1 注  ¥2  未开奖");
  EXPECT_EQ(BetTotals({standing, StandingOf(waiting, kHistory, shape)}, shape),
            "已开奖的 1 期投注：共花费 ¥4，固定奖金共 ¥3000");
  const std::string arrived = ArrivedBets({won, waiting}, {"2026002"}, kHistory, shape);
  EXPECT_NE(arrived.find("这次导入的开奖中有你记下的投注"), std::string::npos);
  EXPECT_NE(arrived.find("第2026002期"), std::string::npos);
  EXPECT_EQ(arrived.find("第2026003期"), std::string::npos);
  EXPECT_EQ(ArrivedBets({waiting}, {"2026002"}, kHistory, shape), "");
}

}  // namespace
}  // namespace quorvane
