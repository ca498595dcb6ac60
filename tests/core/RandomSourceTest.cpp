#include "core/numbers/RandomSource.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "testing/ChiSquare.h"

namespace quorvane {
namespace {

std::vector<std::uint32_t> Draws(RandomSource& random, std::uint32_t bound, int count) {
  std::vector<std::uint32_t> draws;
  draws.reserve(count);
  for (int i = 0; i < count; ++i)
    draws.push_back(random.Below(bound));
  return draws;
}

// The first words a source seeded with `seed` gives.
std::vector<std::uint64_t> Words(std::uint64_t seed) {
  RandomSource random([seed] { return seed; });
  return {random(), random(), random(), random()};
}

// A re-seeded source starts over whatever came before: half a word left by Below, whole words
// taken by a standard distribution.
TEST(RandomSource, ReseedingWithTheSameSeedRepeatsTheDraws) {
  RandomSource random([] { return 42u; });
  const std::vector<std::uint32_t> first = Draws(random, 1000, 9);
  random.Reseed();
  EXPECT_EQ(Draws(random, 1000, 9), first);
  random();
  random.Reseed();
  EXPECT_EQ(Draws(random, 1000, 9), first);
}

// The clock's count is 64 bits wide and its high half changes too, if rarely; a seed that
// differs from another in any one bit starts another sequence.
TEST(RandomSource, EveryBitOfTheSeedCounts) {
  constexpr std::uint64_t kSeed = 0x0123456789ABCDEF;
  const std::vector<std::uint64_t> words = Words(kSeed);
  for (int bit = 0; bit < 64; ++bit)
    EXPECT_NE(Words(kSeed ^ (std::uint64_t{1} << bit)), words) << "bit " << bit;
  EXPECT_NE(Words(std::uint64_t{1} << 32), Words(0));
}

TEST(RandomSource, BelowIsUniformOverSmallRanges) {
  RandomSource random([] { return 2024u; });
  for (const std::uint32_t bound : {1u, 2u, 3u, 7u, 33u, 100u}) {
    SCOPED_TRACE(bound);
    constexpr int kDraws = 100000;
    std::vector<double> counts(bound, 0.0);
    for (const std::uint32_t draw : Draws(random, bound, kDraws)) {
      ASSERT_LT(draw, bound);
      ++counts[draw];
    }
    if (bound == 1) continue;
    EXPECT_LT(ChiSquare(counts, std::vector<double>(bound, double{kDraws} / bound)),
              ChiSquareLimit(bound - 1));
  }
}

// 2^32 is two and a half times this bound, so the remainder of 32 random bits would fall in the
// lower half of the range three times in five. Uniform draws fall there half the time, give or
// take 0.0016 over these draws; the bound allows nearly twenty times that.
TEST(RandomSource, BelowFavoursNoPartOfARangeThatDoesNotDivideTheBits) {
  constexpr std::uint32_t kBound = 1717986918;
  constexpr int kDraws = 100000;
  RandomSource random([] { return 7u; });
  int lower = 0;
  for (const std::uint32_t draw : Draws(random, kBound, kDraws)) {
    ASSERT_LT(draw, kBound);
    if (draw < kBound / 2) ++lower;
  }
  EXPECT_NEAR(static_cast<double>(lower) / kDraws, 0.5, 0.03);
}

}  // namespace
}  // namespace quorvane
