#include "core/wheels/SwapAnnealer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "core/wheels/GreedyWheel.h"
#include "core/wheels/NumberGroup.h"
#include "core/wheels/OrbitAnnealer.h"
#include "core/wheels/WheelCheck.h"
#include "testing/WheelOrbits.h"

namespace quorvane {
namespace {

// The model: every p-subset of 0..M-1, as a bit mask, against every ticket.
std::uint64_t BruteForceWeakSpots(const Wheel& wheel) {
  const int p = wheel.guarantee.p, t = wheel.guarantee.t;
  std::vector<std::uint64_t> masks;
  for (const auto& ticket : wheel.tickets) {
    std::uint64_t mask = 0;
    for (const int x : ticket)
      mask |= std::uint64_t{1} << x;
    masks.push_back(mask);
  }
  std::uint64_t weak = 0;
  for (std::uint64_t spot = 0; spot < (std::uint64_t{1} << wheel.numbers); ++spot) {
    if (std::popcount(spot) != p) continue;
    bool served = false;
    for (const std::uint64_t mask : masks)
      served = served || std::popcount(mask & spot) >= t;
    weak += !served;
  }
  return weak;
}

Wheel Greedy(int numbers, int k, Guarantee g) { return *BuildGreedyWheel(numbers, k, g, {}).wheel; }

// The count of weak spots kept move by move agrees with a count from scratch, hot (most moves
// taken, gains and losses alike) and after tickets are dropped.
TEST(SwapAnnealer, KeepsTheCountOfWeakSpotsExact) {
  struct Case {
    int numbers, k;
    Guarantee g;
  };
  const Case cases[] = {
      {10, 6, {4, 4}}, {12, 6, {6, 4}}, {11, 5, {5, 3}}, {11, 6, {5, 5}}, {13, 7, {6, 5}}};
  for (const Case& c : cases) {
    SwapAnnealer annealer(Greedy(c.numbers, c.k, c.g), 7);
    EXPECT_EQ(annealer.Cost(), 0u) << c.numbers << " " << c.g.p << c.g.t;
    for (int round = 0; round < 4 && annealer.Tickets() > 1; ++round) {
      annealer.DropLeastNeeded();
      ASSERT_EQ(annealer.Cost(), BruteForceWeakSpots(annealer.Current()));
      annealer.Anneal(500, 50.0);
      const Wheel now = annealer.Current();
      ASSERT_EQ(annealer.Cost(), BruteForceWeakSpots(now)) << c.numbers << " " << c.g.p << c.g.t;
      for (const auto& ticket : now.tickets) {
        ASSERT_EQ(ticket.size(), static_cast<std::size_t>(c.k));
        ASSERT_TRUE(std::is_sorted(ticket.begin(), ticket.end()));
        ASSERT_EQ(std::adjacent_find(ticket.begin(), ticket.end()), ticket.end());
      }
    }
  }
}

// From the greedy wheel down to sizes known to be reachable (optimal ones where marked), each
// wheel of cost 0 checked over every draw. A minute is far beyond what the search needs.
TEST(SwapAnnealer, ReachesKnownSizes) {
  struct Case {
    int numbers, k;
    Guarantee g;
    std::size_t target;
  };
  const Case cases[] = {
      {11, 5, {4, 4}, 66},  // the Steiner system S(4,5,11): optimal
      {10, 6, {6, 4}, 3},   // optimal
      {9, 6, {4, 4}, 12},
      {10, 6, {6, 5}, 14},
  };
  for (const Case& c : cases) {
    SwapAnnealer annealer(Greedy(c.numbers, c.k, c.g), 1);
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (annealer.Tickets() > c.target && std::chrono::steady_clock::now() < end) {
      if (annealer.Cost() == 0) {
        EXPECT_TRUE(IsWheel(annealer.Current()));
        annealer.DropLeastNeeded();
      }
      annealer.Anneal(1000, 0.5);
    }
    while (annealer.Cost() != 0 && std::chrono::steady_clock::now() < end)
      annealer.Anneal(1000, 0.5);
    EXPECT_EQ(annealer.Tickets(), c.target) << c.numbers << " " << c.g.p << c.g.t;
    EXPECT_EQ(annealer.Cost(), 0u) << c.numbers << " " << c.g.p << c.g.t;
    EXPECT_TRUE(IsWheel(annealer.Current())) << c.numbers << " " << c.g.p << c.g.t;
  }
}

// Under a group, every move and every drop keeps the wheel a union of whole orbits, and the
// count of weak spots stays exact.
TEST(SwapAnnealer, UnderAGroupKeepsWholeOrbits) {
  struct Case {
    int numbers, k;
    Guarantee g;
    const char* groupName;
  };
  const Case cases[] = {{12, 6, {4, 4}, "c:4.4.4"},
                        {13, 6, {6, 4}, "c:3.3.3.3"},
                        {11, 5, {5, 4}, "c:11"},
                        {14, 6, {5, 5}, "c:7.7"}};
  for (const Case& c : cases) {
    const NumberGroup group = *ParseNumberGroup(c.groupName, c.numbers);
    std::optional<Wheel> start;
    OrbitAnnealer(c.numbers, c.k, c.g, group, OrbitAnnealer::Method::kAnneal, 3)
        .Run(std::chrono::steady_clock::now(), {}, [&](const Wheel& wheel) { start = wheel; });
    ASSERT_TRUE(start) << c.groupName;
    SwapAnnealer annealer(*start, 5, group);
    ASSERT_EQ(annealer.Tickets(), start->tickets.size()) << c.groupName;
    for (int round = 0; round < 3 && annealer.Tickets() > 1; ++round) {
      annealer.DropLeastNeeded();
      annealer.Anneal(300, 2.0);
      const Wheel now = annealer.Current();
      ASSERT_EQ(now.tickets.size(), annealer.Tickets()) << c.groupName;
      EXPECT_TRUE(IsInvariant(now, group)) << c.groupName;
      ASSERT_EQ(annealer.Cost(), BruteForceWeakSpots(now)) << c.groupName;
    }
  }
}

TEST(SwapAnnealer, RefusesCountsTooLargeToHold) {
  EXPECT_TRUE(SwapAnnealer::Fits(20, 6, {6, 4}));
  EXPECT_FALSE(SwapAnnealer::Fits(64, 6, {6, 4}));
  EXPECT_FALSE(SwapAnnealer::Fits(40, 7, {7, 4}));
}

}  // namespace
}  // namespace quorvane
