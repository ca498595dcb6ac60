/*
 * Holds the bet checker to an independent count. Two tiny games, one with a second zone and one
 * with a special number, are small enough to list each draw with EveryDraw. BruteForce applies the
 * rules to each single bet in each draw, and CheckBets and LevelChances must agree with it. The
 * remaining tests use the two-colour game to check its top chances, which lines are taken as bets,
 * and how the answer words prizes that have no fixed amount.
 */
#include "core/history/BetCheck.h"

#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

namespace quorvane {
namespace {

using Kind = Amount::Kind;

// Small games whose every draw can be counted: 3 of 1..7 and 1 of 1..3, and 3 of 1..7 with a
// 特别号.
constexpr Tier kTiers[] = {{"一等奖", {Kind::Floating, 0}, {}},
                           {"二等奖", {Kind::Fixed, 100}, {}},
                           {"三等奖", {Kind::Fixed, 5}, {}}};
// Each way gives front hits, back hits, whether the special number is needed, and an index into
// kTiers. Several ways may lead to one tier: 3 + 0 and 2 + 1 both give index 1.
constexpr TierWay kTwoZoneWays[] = {
    {3, 1, false, 0}, {3, 0, false, 1}, {2, 1, false, 1}, {2, 0, false, 2}, {1, 1, false, 2}};
// Two hits are worth more with the special number than without. Three hits need no special entry,
// because a bet whose three numbers are all drawn has none left to match it.
constexpr TierWay kSpecialWays[] = {{3, 0, false, 0}, {2, 0, true, 1}, {2, 0, false, 2}};
constexpr Game kTwoZone{.id = GameId::Custom,
                        .name = "两区",
                        .front = {3, 7},
                        .back = {1, 3},
                        .special = false,
                        .price = 2,
                        .addOnPrice = 0,
                        .tiers = kTiers,
                        .ways = kTwoZoneWays,
                        .payoutPercent = 50,
                        .source = {},
                        .frontName = "前区",
                        .backName = "后区",
                        .specialName = "特别号"};
constexpr Game kSpecial{.id = GameId::Custom,
                        .name = "特别号",
                        .front = {3, 7},
                        .back = {},
                        .special = true,
                        .price = 2,
                        .addOnPrice = 0,
                        .tiers = kTiers,
                        .ways = kSpecialWays,
                        .payoutPercent = 50,
                        .source = {},
                        .frontName = "前区",
                        .backName = "后区",
                        .specialName = "特别号"};

// The shape keeps a pointer to its game, which stays valid because the games are constants at
// namespace scope.
DrawShape TwoZone() { return {"t2", "两区", {{"前区", 3, 7}, {"后区", 1, 3}}, &kTwoZone}; }
DrawShape WithSpecial() {
  return {"ts", "特别号", {{"基本号", 3, 7}, {"特别号", 1, 7, true}}, &kSpecial};
}

// Bit n stands for number n and bit 0 is unused, which is why the loops over masks below go in
// steps of 2. The result is ascending.
std::vector<std::int32_t> Members(unsigned mask) {
  std::vector<std::int32_t> numbers;
  for (int n = 1; n <= 7; ++n)
    if (mask & (1u << n)) numbers.push_back(n);
  return numbers;
}

// Every draw of a game: its front zone as masks of 1..7, its second zone's one number.
std::vector<Draw> EveryDraw(const DrawShape& shape) {
  std::vector<Draw> draws;
  const bool special = shape.zones[1].special;
  for (unsigned mask = 0; mask < 256; mask += 2) {
    if (std::popcount(mask) != 3) continue;
    // The two-zone game gives 35 * 3 = 105 draws. With a special number there are 35 * 4 = 140, as
    // the three numbers already drawn cannot be it.
    for (int second = 1; second <= shape.zones[1].high; ++second) {
      if (special && (mask & (1u << second))) continue;
      draws.push_back({std::to_string(draws.size() + 1), "", {Members(mask), {second}}});
    }
  }
  return draws;
}

int Hits(const std::vector<std::int32_t>& a, const std::vector<std::int32_t>& b) {
  int hits = 0;
  for (std::int32_t x : a)
    hits += std::count(b.begin(), b.end(), x) > 0 ? 1 : 0;
  return hits;
}

// The rules applied by hand: every 注 of every line, against every draw, its highest tier.
std::vector<std::uint64_t> BruteForce(const DrawShape& shape, const BetLines& bets,
                                      const std::vector<Draw>& draws) {
  const Game& game = *shape.game;
  // The extra slot at the end counts bets that win nothing. TierOf returns no value for them, and
  // value_or sends them there.
  std::vector<std::uint64_t> won(game.tiers.size() + 1, 0);
  for (const Draw& draw : draws) {
    for (const HistoryBet& line : bets.lines) {
      for (unsigned mask = 0; mask < 256; mask += 2) {
        const std::vector<std::int32_t> front = Members(mask);
        // Keeps the triples that lie wholly in the line's front numbers, so a line of five yields
        // C(5, 3) = 10 single bets.
        if (front.size() != 3 || Hits(front, line.zones[0]) != 3) continue;
        // Without a back zone one dummy number makes the inner loop run exactly once per triple.
        // It is never compared with a draw.
        const std::vector<std::int32_t> backs =
            game.HasBack() ? line.zones[1] : std::vector<std::int32_t>{0};
        for (std::int32_t back : backs) {
          const int backHits = game.HasBack() ? Hits({back}, draw.zones[1]) : 0;
          // The special number counts as hit when it is among the bet's own front numbers, since
          // such a bet names no special number itself.
          const bool special = game.special && Hits(front, draw.zones[1]) > 0;
          ++won[TierOf(game, Hits(front, draw.zones[0]), backHits, special)
                    .value_or(game.tiers.size())];
        }
      }
    }
  }
  return won;
}

TEST(BetCheck, ChancesAndWinsAgreeWithTheRulesAppliedToEveryDraw) {
  for (const DrawShape& shape : {TwoZone(), WithSpecial()}) {
    const std::vector<Draw> draws = EveryDraw(shape);
    // One 注: each level's chance is the share of the draws that give it.
    const BetLines single =
        ReadBetLines(shape.zones[1].special ? "01 02 03" : "01 02 03 + 01", shape);
    // The comparison of chances with shares below holds for one bet, as several bets would add
    // their wins together.
    ASSERT_EQ(single.bets, 1u) << shape.name;
    const BetResult once = CheckBets(shape, single, draws);
    const std::vector<double> chances = LevelChances(shape);
    double total = 0;
    for (std::size_t level = 0; level < chances.size(); ++level) {
      // The draws are equally likely and each is listed once, so wins divided by draws is the
      // exact chance apart from rounding.
      EXPECT_NEAR(chances[level], double(once.won[level]) / double(draws.size()), 1e-12)
          << shape.name << " level " << level;
      EXPECT_NEAR(once.expected[level], double(once.won[level]), 1e-9) << shape.name;
      total += chances[level];
    }
    EXPECT_NEAR(total, 1, 1e-12);
    // A 复式 line and a single one over every draw: the count of each tier, brute force.
    const BetLines lines =
        ReadBetLines(shape.zones[1].special ? "01> 01 02 03 04 05\n02> 02 04 06\n"
                                            : "01> 01 02 03 04 05 + 01 02\n02> 02 04 06 + 03\n",
                     shape);
    // The line of five holds 10 triples and the line of three holds 1, making 11. With a second
    // zone the first line also has two back numbers, so 10 * 2 + 1 = 21.
    EXPECT_EQ(lines.bets, shape.zones[1].special ? 11u : 21u);
    const BetResult result = CheckBets(shape, lines, draws);
    EXPECT_EQ(result.won, BruteForce(shape, lines, draws)) << shape.name;
    // Each bet is paid for again in each draw: in the two-zone game 21 * 2 * 105 = 4410.
    EXPECT_EQ(result.spent, std::int64_t(lines.bets) * 2 * std::int64_t(draws.size()));
    EXPECT_EQ(result.fixedWon, std::int64_t(result.won[1]) * 100 + std::int64_t(result.won[2]) * 5);
    // Tier 0 is the floating one and is left out of fixedWon above. The fourth flag belongs to the
    // slot for no prize.
    EXPECT_EQ(result.floating, (std::vector<bool>{true, false, false, false}));
  }
}

TEST(BetCheck, TheTwoColourJackpotHasItsPublishedChance) {
  // There are C(33, 6) * 16 = 17721088 draws. One of them matches a bet entirely, and 15 match the
  // six reds with another blue.
  const std::vector<double> chances = LevelChances(TwoColourShape());
  EXPECT_NEAR(chances[0] * 17721088.0, 1, 1e-9);
  EXPECT_NEAR(chances[1] * 17721088.0, 15, 1e-9);
}

TEST(BetCheck, ReadsTheOutputsTicketsAndLeavesOutWhatIsNoBet) {
  const BetLines bets = ReadBetLines(
      "双色球随机选号结果\n01> 03 07 12 19 25 31 + 05\n02> 03 07 12 19 25 31 05\n"
      "03> 01 02 03 04 05 06 07 + 01 02\n04> 03 07 12 19 25 + 05\n05> 01 02 03 04 05 34 + 01\n\n",
      TwoColourShape());
  // The second line has no plus, yet its seventh number is taken as the blue. The title, the line
  // with five reds and the line with 34 are left out, while the blank line at the end is not
  // counted.
  EXPECT_EQ(bets.lines.size(), 3u);
  // Seven reds hold 7 bets and two blues double them to 14. With the two single lines that makes
  // 16 bets, costing 32.
  EXPECT_EQ(bets.bets, 1u + 1u + 14u);
  EXPECT_EQ(bets.cost, 32);
  EXPECT_EQ(bets.leftOut, 3u);
  // The window's own k of N: a 复式 line of 8 numbers is 28 注 of 6.
  EXPECT_EQ(ReadBetLines("01> 01 02 03 04 05 06 07 08\n", SingleZoneShape(33, 6)).bets, 28u);
}

TEST(BetCheck, TheAnswerNamesTheFloatingTiersAndNeverValuesThem) {
  const DrawShape shape = TwoColourShape();
  const BetLines bets =
      ReadBetLines("01> 03 07 12 19 25 31 + 05\n02> 03 07 12 19 25 31 + 06\n", shape);
  const std::vector<Draw> draws = {{"2026001", "", {{3, 7, 12, 19, 25, 31}, {5}}},
                                   {"2026002", "", {{1, 2, 3, 4, 5, 6}, {6}}}};
  const BetResult result = CheckBets(shape, bets, draws);
  EXPECT_EQ(result.won[0], 1u);  // 一等奖
  EXPECT_EQ(result.won[1], 1u);  // 二等奖
  EXPECT_EQ(result.won[5], 1u);  // 六等奖: the blue 06 with one red
  EXPECT_EQ(result.fixedWon, 5);
  // Two bets in two draws at ¥2 each. The same four chances give the expected number of top prizes
  // in the answer: 4 / 17721088 = 2.26e-07.
  EXPECT_EQ(result.spent, 8);
  const std::string answer = BetAnswer(result, shape);
  EXPECT_NE(answer.find("一等奖：1 注（随机期望 2.26e-07 注），浮动奖金"), std::string::npos)
      << answer;
  EXPECT_NE(answer.find("共花费 ¥8，固定奖金共 ¥5；另中一等奖、二等奖，为浮动奖金"),
            std::string::npos)
      << answer;
}

}  // namespace
}  // namespace quorvane
