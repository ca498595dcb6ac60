#include "core/numbers/RandomSource.h"

#include <chrono>
#include <utility>

namespace quorvane {

RandomSource::RandomSource(Seeder seeder) : seeder_(std::move(seeder)) { Reseed(); }

namespace {

// SplitMix64's finaliser: a bijection of 64-bit values under which seeds a few clock ticks apart
// come out far apart in every bit.
std::uint64_t Mixed(std::uint64_t seed) {
  seed += 0x9E3779B97F4A7C15u;
  seed = (seed ^ (seed >> 30)) * 0xBF58476D1CE4E5B9u;
  seed = (seed ^ (seed >> 27)) * 0x94D049BB133111EBu;
  return seed ^ (seed >> 31);
}

}  // namespace

void RandomSource::Reseed() {
  // The engine's own seeding spreads one 64-bit value over its whole state. A seed_seq would do
  // the same at ten times the cost, which a batch filtering every ticket of a large pick (one
  // re-seeding a ticket) would feel; for the same reason the engine builds that state lazily.
  engine_.seed(Mixed(seeder_()));
  hasSpareBits_ = false;
}

std::uint64_t RandomSource::ClockSeed() {
  return static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

RandomSource& ProcessRandom() {
  static RandomSource source;
  return source;
}

}  // namespace quorvane
