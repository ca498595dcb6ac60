#include "core/wheels/UncoveredWalk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <stop_token>
#include <vector>

namespace quorvane {
namespace {

using Subset = std::vector<int>;

struct Shape {
  int numbers, p, t;
  double marked;  // the share of t-subsets marked at the start
};

std::ostream& operator<<(std::ostream& out, const Shape& s) {
  return out << "M=" << s.numbers << " p=" << s.p << " t=" << s.t << " marked " << s.marked;
}

const Shape kShapes[] = {
    {6, 3, 1, 0.3},  {8, 4, 1, 0.5},  {9, 3, 2, 0.4},   {10, 5, 2, 0.6},   {12, 6, 3, 0.5},
    {12, 5, 4, 0.3}, {14, 7, 5, 0.2}, {13, 6, 5, 0.02}, {11, 11, 3, 0.01}, {9, 9, 8, 0.0},
    {16, 5, 3, 0.0}, {20, 4, 3, 0.7}, {64, 3, 2, 0.6},  {64, 2, 1, 0.5},   {40, 3, 2, 0.97},
};

SubsetBits RandomMarks(const Shape& s, std::mt19937_64& random) {
  const std::uint64_t all = Binomial(s.numbers, s.t);
  SubsetBits covered(all);
  std::bernoulli_distribution marked(s.marked);
  for (std::uint64_t rank = 0; rank < all; ++rank)
    if (marked(random)) covered.Set(rank);
  return covered;
}

bool HoldsMarked(const SubsetBits& covered, const Subset& set, int t) {
  return !ForEachSubset(set, t, [&](const Subset& sub) { return !covered.Test(ColexRank(sub)); });
}

// The model: every p-subset in lexicographic order, those that hold no marked t-subset; `found`
// as the walk takes it, so that marks it makes count for the subsets after.
template <typename Found>
void BruteForceWalk(const Shape& s, const SubsetBits& covered, Found&& found) {
  std::vector<int> all(static_cast<std::size_t>(s.numbers));
  for (int x = 0; x < s.numbers; ++x)
    all[static_cast<std::size_t>(x)] = x;
  ForEachSubset(all, s.p, [&](const Subset& set) {
    if (!HoldsMarked(covered, set, s.t)) found(set);
    return true;
  });
}

void Mark(SubsetBits& covered, const Subset& set, int t) {
  ForEachSubset(set, t, [&](const Subset& sub) {
    covered.Set(ColexRank(sub));
    return true;
  });
}

// The walk with its table of completions, and without (as over too many (t-1)-subsets).
const std::uint64_t kCompletionLimits[] = {UncoveredWalk::kMaxCompletions, 0};

TEST(UncoveredWalk, ListsTheSubsetsWithNothingMarkedInOrder) {
  for (const std::uint64_t limit : kCompletionLimits) {
    std::mt19937_64 random(20270103);
    for (const Shape& s : kShapes) {
      const SubsetBits covered = RandomMarks(s, random);
      std::vector<Subset> expected, walked;
      BruteForceWalk(s, covered, [&](const Subset& set) { expected.push_back(set); });
      UncoveredWalk walk(s.numbers, s.p, s.t, covered, limit);
      EXPECT_TRUE(walk.Run([&](const Subset& set) {
        walked.push_back(set);
        return true;
      })) << s
          << " limit " << limit;
      EXPECT_EQ(walked, expected) << s << " limit " << limit;
    }
  }
}

// As the greedy wheel does: each subset found gets marks of its own, the t-subsets of a set of
// numbers that holds some of it (its first t, say) or none of it, and the walk goes on with them.
TEST(UncoveredWalk, MarksMadeOnTheWayCountForWhatFollows) {
  for (const std::uint64_t limit : kCompletionLimits) {
    for (const Shape& s : kShapes) {
      for (const int held : {s.t, s.t - 1, 0}) {
        const auto marksFor = [&](const Subset& set, std::mt19937_64& random) {
          Subset numbers(set.begin(), set.begin() + held);
          std::uniform_int_distribution<int> number(0, s.numbers - 1);
          for (int extra = 0; extra < 3; ++extra) {
            const int x = number(random);
            if (std::find(set.begin(), set.end(), x) == set.end() &&
                std::find(numbers.begin(), numbers.end(), x) == numbers.end())
              numbers.push_back(x);
          }
          std::sort(numbers.begin(), numbers.end());
          return numbers;
        };
        std::mt19937_64 seeds(7);
        const SubsetBits start = RandomMarks(s, seeds);
        std::vector<Subset> expected, walked;
        SubsetBits model = start;
        std::mt19937_64 modelRandom(11);
        BruteForceWalk(s, model, [&](const Subset& set) {
          expected.push_back(set);
          Mark(model, marksFor(set, modelRandom), s.t);
        });
        SubsetBits covered = start;
        std::mt19937_64 walkRandom(11);
        UncoveredWalk walk(s.numbers, s.p, s.t, covered, limit);
        EXPECT_TRUE(walk.Run([&](const Subset& set) {
          walked.push_back(set);
          const Subset numbers = marksFor(set, walkRandom);
          Mark(covered, numbers, s.t);
          walk.Marked(numbers);
          return true;
        })) << s
            << " held " << held << " limit " << limit;
        EXPECT_EQ(walked, expected) << s << " held " << held << " limit " << limit;
      }
    }
  }
}

TEST(UncoveredWalk, EndsWhenFoundSaysSoOrWhenStopped) {
  const SubsetBits nothing(Binomial(30, 3));
  int calls = 0;
  UncoveredWalk walk(30, 6, 3, nothing);
  EXPECT_FALSE(walk.Run([&](const Subset&) { return ++calls < 5; }));
  EXPECT_EQ(calls, 5);

  std::stop_source stop;
  stop.request_stop();
  calls = 0;
  EXPECT_FALSE(walk.Run([&](const Subset&) { return ++calls, true; }, stop.get_token()));
  EXPECT_LT(calls, 593775);  // far from all the 6-subsets of 30
}

}  // namespace
}  // namespace quorvane
