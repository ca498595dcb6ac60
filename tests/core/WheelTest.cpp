#include "core/wheels/Wheel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <random>
#include <stop_token>
#include <vector>

#include "core/wheels/GreedyWheel.h"
#include "core/wheels/ShippedWheels.h"
#include "core/wheels/WheelCheck.h"
#include "core/wheels/WheelSearch.h"
#include "testing/BestKnownWheelSizes.h"
#include "testing/PublishedWheelSizes.h"

namespace quorvane {

// Outside the unnamed namespace, where argument-dependent lookup finds it for gtest's messages.
std::ostream& operator<<(std::ostream& out, Guarantee g) {
  return out << "中" << g.p << "保" << g.t;
}

namespace {

using namespace std::chrono_literals;

std::uint64_t Mask(const WheelTicket& ticket) {
  std::uint64_t mask = 0;
  for (const int x : ticket)
    mask |= std::uint64_t{1} << x;
  return mask;
}

// The model: every p-subset of 0..M-1, as a bit mask, against every ticket.
bool BruteForceIsWheel(const Wheel& wheel) {
  const int p = wheel.guarantee.p, t = wheel.guarantee.t;
  for (std::uint64_t draw = 0; draw < (std::uint64_t{1} << wheel.numbers); ++draw) {
    if (std::popcount(draw) != p) continue;
    bool served = false;
    for (const WheelTicket& ticket : wheel.tickets)
      served = served || std::popcount(draw & Mask(ticket)) >= t;
    if (!served) return false;
  }
  return true;
}

WheelTicket RandomTicket(std::mt19937_64& random, int numbers, int perTicket) {
  std::vector<int> all(numbers);
  for (int i = 0; i < numbers; ++i)
    all[i] = i;
  std::shuffle(all.begin(), all.end(), random);
  WheelTicket ticket(all.begin(), all.begin() + perTicket);
  std::sort(ticket.begin(), ticket.end());
  return ticket;
}

struct Shape {
  int numbers;
  int perTicket;
  Guarantee g;
};

std::ostream& operator<<(std::ostream& out, const Shape& shape) {
  return out << "M=" << shape.numbers << " k=" << shape.perTicket << " " << shape.g;
}

const Shape kSmallShapes[] = {
    {7, 6, {6, 5}},  {8, 6, {6, 5}},  {9, 6, {5, 4}},  {10, 6, {6, 4}}, {10, 5, {5, 3}},
    {11, 6, {6, 3}}, {12, 4, {4, 3}}, {12, 6, {4, 2}}, {9, 3, {2, 2}},  {10, 4, {3, 1}},
    {8, 8, {8, 8}},  {12, 5, {5, 5}}, {7, 3, {3, 2}},  {11, 6, {6, 6}},
};

// A valid wheel, then a few random changes: a ticket dropped, a number swapped, a ticket added,
// so that both answers come up near the border between them.
Wheel Mutated(const Wheel& valid, std::mt19937_64& random) {
  Wheel wheel = valid;
  const int changes = 1 + static_cast<int>(random() % 3);
  for (int c = 0; c < changes; ++c) {
    const auto pick = [&](std::size_t n) { return static_cast<std::ptrdiff_t>(random() % n); };
    switch (random() % 3) {
      case 0:
        if (!wheel.tickets.empty())
          wheel.tickets.erase(wheel.tickets.begin() + pick(wheel.tickets.size()));
        break;
      case 1:
        if (!wheel.tickets.empty()) {
          WheelTicket& ticket = wheel.tickets[pick(wheel.tickets.size())];
          const int x = static_cast<int>(random() % static_cast<unsigned>(wheel.numbers));
          if (std::find(ticket.begin(), ticket.end(), x) == ticket.end()) {
            ticket[pick(ticket.size())] = x;
            std::sort(ticket.begin(), ticket.end());
          }
        }
        break;
      default:
        wheel.tickets.push_back(RandomTicket(random, wheel.numbers, wheel.perTicket));
    }
  }
  return wheel;
}

TEST(Wheel, IsWheelAgreesWithEveryPSubsetCheckedOneByOne) {
  std::mt19937_64 random(20261215);
  for (const Shape& shape : kSmallShapes) {
    const auto valid = SearchWheel(shape.numbers, shape.perTicket, shape.g, 0ms, {}, {});
    ASSERT_TRUE(valid.has_value()) << shape;
    int accepted = 0, rejected = 0;
    for (int trial = 0; trial < 60; ++trial) {
      const Wheel wheel = Mutated(*valid, random);
      const bool expected = BruteForceIsWheel(wheel);
      EXPECT_EQ(IsWheel(wheel), expected) << shape << " trial " << trial;
      (expected ? accepted : rejected)++;
    }
    // Both answers must come up, or the comparison proves little for this shape.
    EXPECT_GT(rejected, 0) << shape;
    EXPECT_GT(accepted, 0) << shape;
  }
}

// The lines of the plane of seven points cover every pair once: none can go.
TEST(Wheel, AWheelMissingAnyOneTicketIsRejected) {
  const std::vector<WheelTicket> lines = {{0, 1, 2}, {0, 3, 4}, {0, 5, 6}, {1, 3, 5},
                                          {1, 4, 6}, {2, 3, 6}, {2, 4, 5}};
  const Wheel plane{7, 3, {2, 2}, lines};
  ASSERT_TRUE(IsWheel(plane));
  // Two of the seven drawn numbers among those of one ticket is 中3保2 as well.
  EXPECT_TRUE(IsWheel(Wheel{7, 3, {3, 2}, lines}));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    Wheel missing = plane;
    missing.tickets.erase(missing.tickets.begin() + static_cast<std::ptrdiff_t>(i));
    EXPECT_FALSE(IsWheel(missing)) << "without line " << i;
    EXPECT_FALSE(BruteForceIsWheel(missing)) << "without line " << i;
  }
}

TEST(Wheel, MalformedWheelsAreRejected) {
  const Wheel good{7, 6, {6, 5}, {{0, 1, 2, 3, 4, 5}}};
  ASSERT_TRUE(IsWheel(good));
  const Wheel bad[] = {
      {7, 6, {6, 5}, {{0, 1, 2, 3, 5, 4}}},   // not ascending
      {7, 6, {6, 5}, {{0, 1, 2, 3, 4, 4}}},   // a number twice
      {7, 6, {6, 5}, {{0, 1, 2, 3, 4, 7}}},   // beyond 0..M-1
      {7, 6, {6, 5}, {{-1, 1, 2, 3, 4, 5}}},  // below 0
      {7, 6, {6, 5}, {{0, 1, 2, 3, 4}}},      // too short
      {7, 6, {6, 7}, {{0, 1, 2, 3, 4, 5}}},   // t > p
      {7, 6, {7, 5}, {{0, 1, 2, 3, 4, 5}}},   // p > k
      {7, 6, {6, 0}, {{0, 1, 2, 3, 4, 5}}},   // t < 1
      {5, 6, {5, 5}, {{0, 1, 2, 3, 4, 5}}},   // k > M
      {65, 6, {6, 5}, {{0, 1, 2, 3, 4, 5}}},  // M too large
      {7, 6, {6, 5}, {}},                     // no ticket
  };
  for (const Wheel& wheel : bad)
    EXPECT_FALSE(IsWheel(wheel)) << "M=" << wheel.numbers << " " << wheel.guarantee;
  // The first ticket alone keeps the guarantee: the repeated number is the only fault.
  EXPECT_FALSE(IsWheel(Wheel{7, 6, {6, 5}, {{0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 6, 6}}}));
}

TEST(Wheel, GuaranteesRunFromTheStrongestDown) {
  const std::vector<Guarantee> forThree = {{3, 3}, {3, 2}, {3, 1}, {2, 2}, {2, 1}, {1, 1}};
  EXPECT_EQ(GuaranteesFor(10, 3), forThree);
  EXPECT_EQ(GuaranteesFor(3, 6), forThree);  // p no larger than M
  EXPECT_EQ(GuaranteesFor(33, 1), (std::vector<Guarantee>{{1, 1}}));
  EXPECT_TRUE(GuaranteesFor(0, 6).empty());
  EXPECT_TRUE(GuaranteesFor(10, 0).empty());
  EXPECT_EQ(GuaranteesFor(20, 6).size(), 21u);
  EXPECT_EQ(GuaranteesFor(20, 6).front(), (Guarantee{6, 6}));
}

TEST(Wheel, DefaultGuaranteeIsKeepOneLessThanTheTicket) {
  struct Case {
    int numbers, perTicket;
    Guarantee expected;
  };
  const Case cases[] = {
      {10, 6, {6, 5}}, {6, 6, {6, 5}},  {5, 6, {5, 5}}, {3, 6, {3, 3}},
      {10, 2, {2, 1}}, {10, 1, {1, 1}}, {0, 6, {0, 0}}, {64, 7, {7, 6}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DefaultGuarantee(c.numbers, c.perTicket), c.expected)
        << c.numbers << " " << c.perTicket;
  }
}

// The chance counted draw by draw: every `drawn`-subset of 1..basic, the selected being 1..M.
double EnumeratedChance(int basic, int drawn, int selected, int p) {
  std::uint64_t hits = 0, all = 0;
  for (std::uint64_t draw = 0; draw < (std::uint64_t{1} << basic); ++draw) {
    if (std::popcount(draw) != drawn) continue;
    ++all;
    if (std::popcount(draw & ((std::uint64_t{1} << selected) - 1)) >= p) ++hits;
  }
  return static_cast<double>(hits) / static_cast<double>(all);
}

TEST(Wheel, GuaranteeChanceIsTheHypergeometricTail) {
  struct Case {
    int basic, drawn, selected, p;
  };
  const Case cases[] = {{10, 3, 4, 1},  {10, 3, 4, 2},  {10, 3, 4, 3},  {16, 6, 9, 4},
                        {16, 6, 9, 6},  {20, 6, 12, 5}, {12, 5, 12, 5}, {14, 6, 3, 2},
                        {18, 7, 10, 0}, {9, 4, 2, 3}};
  for (const Case& c : cases) {
    EXPECT_NEAR(GuaranteeChance(c.basic, c.drawn, c.selected, c.p),
                EnumeratedChance(c.basic, c.drawn, c.selected, c.p), 1e-12)
        << c.basic << " " << c.drawn << " " << c.selected << " " << c.p;
    EXPECT_NEAR(HitChance(c.basic, c.drawn, c.selected, c.p),
                EnumeratedChance(c.basic, c.drawn, c.selected, c.p) -
                    EnumeratedChance(c.basic, c.drawn, c.selected, c.p + 1),
                1e-12)
        << "exactly " << c.p << " of " << c.basic << " " << c.drawn << " " << c.selected;
  }
  // All six of 6 out of 33 on the six selected: one draw in 33 choose 6.
  EXPECT_NEAR(GuaranteeChance(33, 6, 6, 6) * 1107568.0, 1.0, 1e-9);
  // Out of the largest base, the six-number tail is still a positive chance, not 0 or NaN.
  const double far = GuaranteeChance(2147483647, 6, 64, 6);
  EXPECT_GT(far, 0.0);
  EXPECT_LT(far, 1e-40);
  EXPECT_EQ(GuaranteeChance(5, 6, 3, 1), 0.0);  // more drawn than there are
}

TEST(Wheel, SearchHandsOutCheckedWheelsForSmallCases) {
  for (const Shape& shape : kSmallShapes) {
    std::vector<std::size_t> sizes;
    const auto wheel =
        SearchWheel(shape.numbers, shape.perTicket, shape.g, 200ms, {}, [&](const Wheel& found) {
          EXPECT_TRUE(BruteForceIsWheel(found)) << shape;
          sizes.push_back(found.tickets.size());
        });
    ASSERT_TRUE(wheel.has_value()) << shape;
    EXPECT_TRUE(BruteForceIsWheel(*wheel)) << shape;
    EXPECT_EQ(wheel->numbers, shape.numbers);
    EXPECT_EQ(wheel->perTicket, shape.perTicket);
    EXPECT_EQ(wheel->guarantee, shape.g);
    EXPECT_GE(wheel->tickets.size(), WheelLowerBound(shape.numbers, shape.perTicket, shape.g));
    ASSERT_FALSE(sizes.empty()) << shape;
    EXPECT_EQ(sizes.back(), wheel->tickets.size()) << shape;
    for (std::size_t i = 1; i < sizes.size(); ++i)
      EXPECT_LT(sizes[i], sizes[i - 1]) << shape;
  }
}

TEST(Wheel, AllTheNumbersOnOneTicketIsTheWheelForAnyGuarantee) {
  for (const Guarantee g : GuaranteesFor(6, 6)) {
    const auto wheel = SearchWheel(6, 6, g, 100ms, {}, {});
    ASSERT_TRUE(wheel.has_value()) << g;
    EXPECT_EQ(wheel->tickets, (std::vector<WheelTicket>{{0, 1, 2, 3, 4, 5}})) << g;
  }
  const auto single = SearchWheel(7, 6, {6, 5}, 100ms, {}, {});
  ASSERT_TRUE(single.has_value());
  EXPECT_EQ(single->tickets.size(), 1u);
}

TEST(Wheel, TheFirstWheelBuiltIsNoLargerThanBefore) {
  // The sizes of the first wheel the search built where it had no shipped wheel to start from.
  const struct {
    Shape shape;
    std::size_t before;
  } cases[] = {{{10, 6, {6, 5}}, 18}, {{21, 6, {6, 5}}, 2395}};
  for (const auto& c : cases) {
    std::size_t first = 0;
    const auto wheel = SearchWheelFrom(WheelStart::kGreedy, c.shape.numbers, c.shape.perTicket,
                                       c.shape.g, 0ms, {}, [&](const Wheel& found) {
                                         if (first == 0) first = found.tickets.size();
                                       });
    ASSERT_TRUE(wheel.has_value()) << c.shape;
    EXPECT_GT(first, 0u) << c.shape;
    EXPECT_LE(first, c.before) << c.shape;
  }
}

// Schönheim's bound rounds up at every level, not once at the end: where the divisions are not
// exact the two differ (8 numbers, 3 a ticket, 中2保2: ceil(8/3 ceil(7/2)) = 11, not
// ceil(8·7/(3·2)) = 10). Worked out by hand with exact fractions.
TEST(Wheel, TheLowerBoundRoundsUpAtEveryLevel) {
  const struct {
    int numbers, perTicket, t;
    std::uint64_t bound;
  } cases[] = {
      {8, 3, 2, 11},  {9, 4, 2, 7},     {10, 6, 5, 44},   {13, 6, 4, 59},
      {11, 6, 3, 11}, {20, 6, 5, 2624}, {30, 7, 5, 7085}, {17, 5, 4, 476},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WheelLowerBound(c.numbers, c.perTicket, {c.t, c.t}), c.bound)
        << c.numbers << " numbers, " << c.perTicket << " a ticket, t = " << c.t;
  }
}

TEST(Wheel, TooBigIsToldApartFromStopped) {
  struct Case {
    Shape shape;
    bool tooBig;
  };
  const Case cases[] = {
      {{64, 6, {6, 5}}, true},     // over a million tickets at the least
      {{64, 6, {6, 6}}, true},     // every 6-subset of 64
      {{40, 6, {5, 5}}, true},     // 658008 5-subsets, at most 6 on a ticket
      {{5, 6, {5, 5}}, true},      // k > M is no wheel
      {{64, 20, {10, 10}}, true},  // a check beyond a desktop's memory
      {{38, 6, {5, 5}}, true},     // the bound, 83942, fits; the first wheel does not
      {{37, 6, {5, 5}}, false},    // the bound, 74993, and the first wheel fit
      {{20, 6, {6, 5}}, false},   {{64, 6, {6, 3}}, false}, {{64, 6, {3, 3}}, false},
  };
  for (const Case& c : cases) {
    const Shape& s = c.shape;
    EXPECT_EQ(WheelTooBig(s.numbers, s.perTicket, s.g), c.tooBig) << s;
    if (!c.tooBig) continue;
    bool called = false;
    EXPECT_FALSE(SearchWheel(s.numbers, s.perTicket, s.g, 1000ms, {}, [&](const Wheel&) {
      called = true;
    })) << s;
    EXPECT_FALSE(called) << s;
  }
}

TEST(Wheel, AStopRequestEndsTheSearch) {
  std::stop_source before;
  before.request_stop();
  EXPECT_FALSE(SearchWheel(14, 6, {6, 5}, 10000ms, before.get_token(), {}));

  // Stopped as the first wheel arrives: that wheel is the answer, long before the budget.
  std::stop_source during;
  int calls = 0;
  const auto wheel =
      SearchWheel(16, 6, {6, 5}, std::chrono::hours(1), during.get_token(), [&](const Wheel&) {
        ++calls;
        during.request_stop();
      });
  ASSERT_TRUE(wheel.has_value());
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(IsWheel(*wheel));
}

// Cases the search finishes by reaching the lower bound (Steiner systems, found by the local
// search), so that whole runs are compared, not however far each got in its time.
TEST(Wheel, TheSameSeedFindsTheSameWheels) {
  const Shape shapes[] = {{9, 3, {2, 2}}, {10, 4, {3, 3}}, {13, 4, {2, 2}}};
  for (const Shape& s : shapes) {
    const auto run = [&s](std::uint64_t seed) {
      std::vector<std::vector<WheelTicket>> found;
      // From the greedy wheel: a shipped wheel at the bound would leave the search nothing to do.
      SearchWheelFrom(
          WheelStart::kGreedy, s.numbers, s.perTicket, s.g, std::chrono::minutes(2), {},
          [&](const Wheel& wheel) { found.push_back(wheel.tickets); }, seed);
      return found;
    };
    const auto first = run(7);
    ASSERT_FALSE(first.empty()) << s;
    EXPECT_EQ(first.back().size(), WheelLowerBound(s.numbers, s.perTicket, s.g)) << s;
    EXPECT_EQ(run(7), first) << s;
    // Another seed takes another way, or the seed would not be used at all.
    EXPECT_NE(run(8), first) << s;
  }
}

// The shipped wheels come from offline runs of the search; each is checked here as the search
// checks its own, and against the model where the model is quick.
TEST(Wheel, EveryShippedWheelIsAWheel) {
  const std::vector<Wheel> shipped = ShippedWheels();
  ASSERT_FALSE(shipped.empty());
  for (const Wheel& wheel : shipped) {
    const Shape shape{wheel.numbers, wheel.perTicket, wheel.guarantee};
    EXPECT_TRUE(IsWheel(wheel)) << shape;
    if (wheel.numbers <= 14) {
      EXPECT_TRUE(BruteForceIsWheel(wheel)) << shape;
    }
    EXPECT_GE(wheel.tickets.size(), WheelLowerBound(shape.numbers, shape.perTicket, shape.g));
  }
}

// A wheel is shipped only where it beats the greedy wheel the search would start from, except
// for 6 numbers a ticket up to 20 numbers, which keeps every case found; the table holds every
// game's, 6 numbers a ticket beyond 20 numbers and the smaller games of the banker wheels.
TEST(Wheel, ShippedWheelsBeatTheGreedyWheelForEveryGame) {
  std::vector<int> games;
  bool beyondTwenty = false;
  for (const Wheel& wheel : ShippedWheels()) {
    const auto greedy = BuildGreedyWheel(wheel.numbers, wheel.perTicket, wheel.guarantee, {}).wheel;
    ASSERT_TRUE(greedy.has_value());
    if (wheel.perTicket == 6 && wheel.numbers <= 20) {
      EXPECT_LE(wheel.tickets.size(), greedy->tickets.size())
          << Shape{wheel.numbers, wheel.perTicket, wheel.guarantee};
    } else {
      EXPECT_LT(wheel.tickets.size(), greedy->tickets.size())
          << Shape{wheel.numbers, wheel.perTicket, wheel.guarantee};
    }
    games.push_back(wheel.perTicket);
    beyondTwenty = beyondTwenty || (wheel.perTicket == 6 && wheel.numbers > 20);
  }
  for (const int k : {3, 4, 5, 6, 7})
    EXPECT_NE(std::find(games.begin(), games.end(), k), games.end()) << k;
  EXPECT_TRUE(beyondTwenty);
}

// A wheel a player can find in a published table must never be smaller than the one the dialog
// shows first: a regenerated table that lost or grew a case fails here.
TEST(Wheel, ShippedWheelsAreNoLargerThanThePublishedOnes) {
  for (const auto& [key, published] : PublishedWheelSizes()) {
    const auto [numbers, p, t] = key;
    const Shape shape{numbers, 6, {p, t}};
    const auto shipped = ShippedWheel(numbers, 6, {p, t});
    ASSERT_TRUE(shipped.has_value()) << shape;
    EXPECT_LE(shipped->tickets.size(), published.tickets) << shape << " " << published.source;
  }
}

// The best known sizes that are the program's own, or that its wheels beat: a regenerated table
// that lost such a case or grew it fails here.
TEST(Wheel, ShippedWheelsKeepTheSizesTheyReachedOrBeat) {
  for (const auto& [key, best] : BestKnownWheelSizes()) {
    const auto [k, numbers, p, t] = key;
    if (best.source != best_known::kOwn && !best.beaten) continue;
    const Shape shape{numbers, k, {p, t}};
    const auto shipped = ShippedWheel(numbers, k, {p, t});
    ASSERT_TRUE(shipped.has_value()) << shape;
    if (best.beaten) {
      EXPECT_LT(shipped->tickets.size(), best.tickets) << shape << " " << best.source;
    } else {
      EXPECT_LE(shipped->tickets.size(), best.tickets) << shape;
    }
  }
}

TEST(Wheel, TheSearchStartsFromTheShippedWheel) {
  for (const Wheel& wheel : ShippedWheels()) {
    std::vector<std::size_t> sizes;
    const auto found = SearchWheel(wheel.numbers, wheel.perTicket, wheel.guarantee, 0ms, {},
                                   [&](const Wheel& w) { sizes.push_back(w.tickets.size()); });
    ASSERT_TRUE(found.has_value());
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_EQ(sizes.front(), wheel.tickets.size());
    EXPECT_EQ(found->tickets.size(), wheel.tickets.size());
  }
}

}  // namespace
}  // namespace quorvane
