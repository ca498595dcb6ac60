/*
 * Checks FindTierChances against a count made the slow way. For small games, random tickets go
 * both to FindTierChances and to a model that walks every possible draw and files it under the
 * best tier won by the tickets together; the counts must match exactly. Tickets hold indices
 * rather than numbers, and only the model is told which numbers they stand for. A second test
 * covers the two outcomes that end without an answer, a limit passed and a stop requested.
 */
#include "core/tickets/TierChances.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <random>
#include <stop_token>
#include <vector>

namespace quorvane {
namespace {

using Outcome = TierChances::Outcome;

// Every subset of `size` of 1..last as a bit mask (bit n - 1 for n).
std::vector<std::uint64_t> AllDraws(int last, int size) {
  std::vector<std::uint64_t> draws;
  // Walks all 2^last masks, so it suits only small ranges: 1024 masks for last 10, of which 120
  // have 3 bits. The shift needs last below 64.
  for (std::uint64_t mask = 0; mask < (std::uint64_t{1} << last); ++mask)
    if (std::popcount(mask) == size) draws.push_back(mask);
  return draws;
}

// The model: every draw of the game, front, back and 特别号, against every ticket, with the
// tickets' M indices standing for the numbers `meaning` gives them.
std::vector<std::uint64_t> CountByEveryDraw(const DrawRules& rules,
                                            const std::vector<BetTicket>& tickets,
                                            const std::vector<int>& meaning) {
  // One entry per tier, 0 being the best, and a last one for draws on which no ticket wins.
  std::vector<std::uint64_t> draws(static_cast<std::size_t>(rules.tiers) + 1, 0);
  // A game without a back part still needs one pass of the loop below, so it gets a single empty
  // mask.
  const auto backs = rules.backCount > 0 ? AllDraws(rules.backLast, rules.backCount)
                                         : std::vector<std::uint64_t>{0};
  for (const std::uint64_t front : AllDraws(rules.frontLast, rules.frontCount)) {
    // 0 is no number of the game, so without a special number specialHit stays false.
    std::vector<int> specials{0};
    if (rules.special) {
      specials.clear();
      for (int n = 1; n <= rules.frontLast; ++n)
        if ((front >> (n - 1) & 1) == 0) specials.push_back(n);
    }
    for (const std::uint64_t back : backs)
      for (const int special : specials) {
        // Each draw is counted once, however many tickets win: tiers 3 and 1 on two tickets count
        // as 1 alone.
        int best = rules.tiers;
        for (const BetTicket& ticket : tickets) {
          int frontHits = 0;
          bool specialHit = false;
          // Clears the lowest set bit each time, so it visits just the indices the ticket holds.
          for (std::uint64_t rest = ticket.front; rest != 0; rest &= rest - 1) {
            const int number = meaning[static_cast<std::size_t>(std::countr_zero(rest))];
            frontHits += static_cast<int>(front >> (number - 1) & 1);
            specialHit = specialHit || number == special;
          }
          const int tier = rules.tierOf(frontHits, std::popcount(back & ticket.back), specialHit);
          if (tier >= 0) best = std::min(best, tier);
        }
        ++draws[static_cast<std::size_t>(best)];
      }
  }
  return draws;
}

std::uint64_t RandomMask(std::mt19937_64& random, int last, int size) {
  std::vector<int> all(static_cast<std::size_t>(last));
  for (int i = 0; i < last; ++i)
    all[static_cast<std::size_t>(i)] = i;
  // Taking the first entries of a shuffled list gives distinct bits, so the mask has exactly
  // `size` of them; size must not exceed last.
  std::shuffle(all.begin(), all.end(), random);
  std::uint64_t mask = 0;
  for (int i = 0; i < size; ++i)
    mask |= std::uint64_t{1} << all[static_cast<std::size_t>(i)];
  return mask;
}

// Small games with the shapes of the real ones; the last gives a prize for missing every front
// number, which a count that assumed more hits always win more would get wrong.
struct SmallGame {
  const char* name;
  DrawRules rules;
};

std::vector<SmallGame> SmallGames() {
  return {
      {"front and one back",
       {9, 3, 5, 1, false, 5,
        [](int f, int b, bool) {
          if (f == 3) return b == 1 ? 0 : 1;
          // Tier 3 is reached in two ways, by 2 + 0 and by 1 + 1.
          if (f == 2) return b == 1 ? 2 : 3;
          if (b == 1) return f == 1 ? 3 : 4;
          return -1;
        }}},
      {"front and two back",
       {8, 3, 6, 2, false, 4,
        [](int f, int b, bool) {
          if (f == 3) return b == 2 ? 0 : 1;
          if (f + b >= 3) return 2;
          // More hits can win less here: 0 + 0 takes tier 3, while 1 + 0 wins nothing.
          if (f == 0 && b == 0) return 3;
          return -1;
        }}},
      {"a special number",
       {10, 3, 0, 0, true, 4,
        [](int f, int, bool s) {
          if (f == 3) return 0;
          if (f == 2) return s ? 1 : 2;
          return f == 1 && s ? 3 : -1;
        }}},
  };
}

TEST(TierChancesTest, AgreesWithEveryDrawOfSmallGames) {
  std::mt19937_64 random(36);
  for (const SmallGame& game : SmallGames()) {
    const DrawRules& rules = game.rules;
    // With M 3 every ticket has the same front, so repeated fronts are covered; with M equal to
    // frontLast no number lies outside the tickets' indices.
    for (const int numbers : {3, 5, 7, rules.frontLast}) {
      for (const int count : {1, 2, 6}) {
        SCOPED_TRACE(std::string(game.name) + ", M " + std::to_string(numbers) + ", " +
                     std::to_string(count) + " tickets");
        std::vector<BetTicket> tickets;
        tickets.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i)
          tickets.push_back(
              {RandomMask(random, numbers, rules.frontCount),
               rules.backCount > 0 ? RandomMask(random, rules.backLast, rules.backCount) : 0});
        // The M indices stand for M numbers of the range taken at random.
        std::vector<int> range(static_cast<std::size_t>(rules.frontLast));
        for (int n = 0; n < rules.frontLast; ++n)
          range[static_cast<std::size_t>(n)] = n + 1;
        std::shuffle(range.begin(), range.end(), random);
        range.resize(static_cast<std::size_t>(numbers));

        // The call does not get `range`: over all draws the counts are the same whichever distinct
        // numbers the indices stand for.
        const TierChances chances = FindTierChances(rules, numbers, tickets);
        ASSERT_EQ(chances.outcome, Outcome::kDone);
        const auto expected = CountByEveryDraw(rules, tickets, range);
        EXPECT_EQ(chances.draws, expected);
        std::uint64_t total = 0;
        for (const std::uint64_t draws : expected)
          total += draws;
        // The first game, for example, has 84 fronts times 5 backs, 420 draws.
        EXPECT_EQ(chances.total, total);
      }
    }
  }
}

TEST(TierChancesTest, GivesUpPastTheLimitAndWhenStopped) {
  const DrawRules rules = SmallGames().front().rules;
  std::vector<BetTicket> tickets(50, {0b111, 1});
  const TierChances large = FindTierChances(rules, 9, tickets, {}, 1000);
  EXPECT_EQ(large.outcome, Outcome::kTooLarge);
  EXPECT_TRUE(large.draws.empty());
  std::stop_source stop;
  // Stopped before the call, so the outcome does not hang on timing.
  stop.request_stop();
  EXPECT_EQ(FindTierChances(rules, 9, tickets, stop.get_token()).outcome, Outcome::kStopped);
}

}  // namespace
}  // namespace quorvane
