#include "core/filter/VoteCaster.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <vector>

namespace quorvane {

// A batch draws its votes through a caster that keeps its set-ups, a single filter run through
// one that keeps none; both must draw the same tallies from the same seeds, or a batch would not
// be the runs made one by one. The bases cross from tabled shares to the standard law within a
// run, and the casts come in the order of a batch, one caster for all of them.
TEST(VoteCaster, KeepingSetUpsChangesNoTally) {
  for (std::int64_t base :
       std::initializer_list<std::int64_t>{1, 7, 1000, 4095, 4096, 4097, 5000, 30000, 2147483647}) {
    VoteCaster keeping;
    std::uint64_t keptSeed = 11, freshSeed = 11;
    RandomSource keptRandom([&] { return keptSeed++; });
    RandomSource freshRandom([&] { return freshSeed++; });
    for (int cast = 0; cast < 300; ++cast) {
      const int entries = 2 + cast % 20;
      keptRandom.Reseed();
      freshRandom.Reseed();
      const std::vector<std::int64_t> kept = keeping.Cast(keptRandom, entries, base);
      const std::vector<std::int64_t> fresh = VoteCaster(false).Cast(freshRandom, entries, base);
      ASSERT_EQ(kept, fresh) << "base " << base << ", cast " << cast;
      ASSERT_EQ(std::accumulate(kept.begin(), kept.end(), std::int64_t{0}), base);
    }
  }
}

}  // namespace quorvane
