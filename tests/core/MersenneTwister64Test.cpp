#include "core/numbers/MersenneTwister64.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

namespace quorvane {
namespace {

// Word for word the standard engine, across the first round (built lazily), the second and
// third (whole blocks), for seeds that set the top bits, the low bits, all bits or none.
TEST(MersenneTwister64, DrawsWhatTheStandardEngineDraws) {
  for (const std::uint64_t seed :
       {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{5489}, std::uint64_t{0xFFFFFFFFFFFFFFFF},
        std::uint64_t{0x8000000000000000}, std::uint64_t{0x0123456789ABCDEF}}) {
    SCOPED_TRACE(seed);
    std::mt19937_64 standard(seed);
    MersenneTwister64 lazy(seed);
    for (int draw = 0; draw < 1000; ++draw)
      ASSERT_EQ(lazy(), standard()) << "draw " << draw;
  }
}

// Re-seeding in the middle of any round, the first lazy one included, starts the sequence over.
TEST(MersenneTwister64, ReseedingAtAnyPointStartsOver) {
  std::mt19937_64 standard;
  MersenneTwister64 lazy;
  for (const int drawn : {0, 1, 155, 156, 157, 311, 312, 313, 700}) {
    SCOPED_TRACE(drawn);
    for (int draw = 0; draw < drawn; ++draw)
      lazy();
    const auto seed = static_cast<std::uint64_t>(drawn) * 0x9E3779B97F4A7C15u;
    lazy.seed(seed);
    standard.seed(seed);
    for (int draw = 0; draw < 400; ++draw)
      ASSERT_EQ(lazy(), standard()) << "draw " << draw;
  }
}

// The C++ standard names the 10000th draw of a default-constructed std::mt19937_64.
TEST(MersenneTwister64, DefaultSeedGivesTheStandardsTenThousandthDraw) {
  MersenneTwister64 lazy;
  for (int draw = 1; draw < 10000; ++draw)
    lazy();
  EXPECT_EQ(lazy(), 9981545732273789042u);
}

}  // namespace
}  // namespace quorvane
