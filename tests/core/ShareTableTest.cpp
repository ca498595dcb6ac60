#include "core/filter/ShareTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace quorvane {
namespace {

// The binomial law built up one trial at a time, each trial a vote that falls on the entry or
// not: no factorial, no ratio of neighbours, nothing the table shares.
std::vector<long double> LawByTrials(std::int64_t trials, int entries) {
  const long double p = 1.0L / entries;
  std::vector<long double> law{1.0L};
  for (std::int64_t trial = 0; trial < trials; ++trial) {
    law.push_back(0);
    for (std::size_t k = law.size() - 1; k > 0; --k)
      law[k] = law[k] * (1 - p) + law[k - 1] * p;
    law[0] *= 1 - p;
  }
  return law;
}

// Words spread evenly over all 2^64 values, a point in the middle of each of kWords slices: the
// share of them that falls on a count is its chance to within one slice, with no sampling.
TEST(ShareTable, EvenlySpreadWordsFallOnEachCountByItsChance) {
  constexpr std::uint64_t kWords = 1 << 20;
  constexpr std::uint64_t kSlice = std::uint64_t{1} << 44;
  const struct {
    std::int64_t trials;
    int entries;
  } cases[] = {{0, 2},    {1, 2},   {3, 2},   {4, 3}, {5, 21},    {1000, 21},
               {953, 20}, {100, 2}, {47, 64}, {9, 1}, {4096, 21}, {4096, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.trials << " trials, " << c.entries << " entries");
    const ShareTable table(c.trials, c.entries);
    const std::vector<long double> law = LawByTrials(c.trials, c.entries);
    std::vector<std::uint64_t> falls(law.size());
    for (std::uint64_t j = 0; j < kWords; ++j) {
      const std::int64_t count = table.CountAt(j * kSlice + kSlice / 2);
      ASSERT_GE(count, 0);
      ASSERT_LE(count, c.trials);
      ++falls[count];
    }
    for (std::size_t k = 0; k < law.size(); ++k) {
      EXPECT_NEAR(static_cast<long double>(falls[k]) / kWords, law[k], 1.0L / kWords)
          << "count " << k;
    }
  }
}

// The table ends where the chances beyond it add up to nothing a draw could show: what lies
// outside the counts that the lowest and the highest word fall on is within the words' own
// grain, 2^-64, of nothing.
TEST(ShareTable, LeavesOutOnlyCountsOfNegligibleChance) {
  for (const auto& [trials, entries] :
       {std::pair<std::int64_t, int>{1000, 21}, {4096, 2}, {200, 7}, {30, 2}, {2, 2}}) {
    SCOPED_TRACE(testing::Message() << trials << " trials, " << entries << " entries");
    const ShareTable table(trials, entries);
    const std::int64_t lowest = table.CountAt(0);
    const std::int64_t highest = table.CountAt(std::numeric_limits<std::uint64_t>::max());
    EXPECT_LE(static_cast<std::size_t>(highest - lowest + 1), table.Size());
    const std::vector<long double> law = LawByTrials(trials, entries);
    long double outside = 0;
    for (std::int64_t k = 0; k <= trials; ++k) {
      if (k < lowest || k > highest) outside += law[k];
    }
    EXPECT_LT(outside, 0x1p-63L);
  }
}

}  // namespace
}  // namespace quorvane
