#include "core/wheels/GuaranteeLevels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <random>
#include <stop_token>
#include <vector>

namespace quorvane {
namespace {

using Outcome = GuaranteeLevels::Outcome;

// The model: every h-subset of 0..M-1, as a bit mask, against every ticket.
std::vector<int> BruteForceLevels(int numbers, const std::vector<std::uint64_t>& tickets,
                                  int most) {
  std::vector<int> kept(static_cast<std::size_t>(most) + 1, 0);
  for (int h = 1; h <= most; ++h) {
    int least = h;
    for (std::uint64_t draw = 0; draw < (std::uint64_t{1} << numbers); ++draw) {
      if (std::popcount(draw) != h) continue;
      int best = 0;
      for (const std::uint64_t ticket : tickets)
        best = std::max(best, std::popcount(draw & ticket));
      least = std::min(least, best);
    }
    kept[static_cast<std::size_t>(h)] = least;
  }
  return kept;
}

std::uint64_t RandomTicket(std::mt19937_64& random, int numbers, int size) {
  std::vector<int> all(static_cast<std::size_t>(numbers));
  for (int i = 0; i < numbers; ++i)
    all[static_cast<std::size_t>(i)] = i;
  std::shuffle(all.begin(), all.end(), random);
  std::uint64_t mask = 0;
  for (int i = 0; i < size; ++i)
    mask |= std::uint64_t{1} << all[static_cast<std::size_t>(i)];
  return mask;
}

TEST(GuaranteeLevels, AgreeWithEveryHSubsetCheckedOneByOne) {
  // Tickets of one length and of mixed lengths, few and many, some numbers on no ticket.
  std::mt19937_64 random(23);
  for (int trial = 0; trial < 300; ++trial) {
    const int numbers = 1 + static_cast<int>(random() % 14);
    const int count = static_cast<int>(random() % 40);
    const bool mixed = trial % 3 == 0;
    const int perTicket = 1 + static_cast<int>(random() % static_cast<unsigned>(numbers));
    std::vector<std::uint64_t> tickets;
    for (int i = 0; i < count; ++i) {
      const int size =
          mixed ? 1 + static_cast<int>(random() % static_cast<unsigned>(numbers)) : perTicket;
      tickets.push_back(RandomTicket(random, numbers, size));
    }
    const int most = std::min(numbers, 1 + static_cast<int>(random() % 8));
    const GuaranteeLevels levels = FindGuaranteeLevels(numbers, tickets, most);
    ASSERT_EQ(levels.outcome, Outcome::kDone);
    EXPECT_EQ(levels.kept, BruteForceLevels(numbers, tickets, most))
        << "trial " << trial << ": M=" << numbers << " tickets=" << count;
  }
}

TEST(GuaranteeLevels, KnownWheels) {
  // The seven lines of the plane of order 2 over 0..6: any two numbers share a line, so any
  // three drawn meet some line in two, and the four off a line fill none; one ticket of all six
  // numbers keeps whatever is drawn.
  const std::vector<std::uint64_t> plane = {0b0001011, 0b0010110, 0b0101100, 0b1011000,
                                            0b0110001, 0b1100010, 0b1000101};
  EXPECT_EQ(FindGuaranteeLevels(7, plane, 4).kept, (std::vector<int>{0, 1, 2, 2, 2}));
  EXPECT_EQ(FindGuaranteeLevels(6, {0b111111}, 6).kept, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
  // A number on no ticket: one drawn number may miss every ticket.
  EXPECT_EQ(FindGuaranteeLevels(4, {0b0111}, 3).kept, (std::vector<int>{0, 0, 1, 2}));
  EXPECT_EQ(FindGuaranteeLevels(5, {}, 2).kept, (std::vector<int>{0, 0, 0}));
}

TEST(GuaranteeLevels, ReachesSixtyFourNumbers) {
  // Bits 60..63 are where a shift or a mask one too narrow would lose numbers.
  std::vector<std::uint64_t> tickets;
  for (int start = 0; start < 64; start += 4)
    tickets.push_back(std::uint64_t{0xF} << start);
  const GuaranteeLevels levels = FindGuaranteeLevels(64, tickets, 6);
  ASSERT_EQ(levels.outcome, Outcome::kDone);
  // Sixteen disjoint tickets: sixteen drawn numbers can fall one a ticket.
  EXPECT_EQ(levels.kept, (std::vector<int>{0, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(FindGuaranteeLevels(64, tickets, 17).kept.back(), 2);
}

TEST(GuaranteeLevels, GivesUpPastTheLimitOrWhenStopped) {
  std::mt19937_64 random(7);
  std::vector<std::uint64_t> tickets;
  for (int i = 0; i < 200; ++i)
    tickets.push_back(RandomTicket(random, 40, 6));
  const GuaranteeLevels small = FindGuaranteeLevels(40, tickets, 6, {}, 1000);
  EXPECT_EQ(small.outcome, Outcome::kTooLarge);
  EXPECT_TRUE(small.kept.empty());
  std::stop_source stop;
  stop.request_stop();
  EXPECT_EQ(FindGuaranteeLevels(40, tickets, 6, stop.get_token()).outcome, Outcome::kStopped);
  EXPECT_EQ(FindGuaranteeLevels(40, tickets, 6).outcome, Outcome::kDone);
}

}  // namespace
}  // namespace quorvane
