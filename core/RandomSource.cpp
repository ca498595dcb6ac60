#include "RandomSource.h"

#include <chrono>
#include <utility>

namespace quorvane {

RandomSource::RandomSource(Seeder seeder) : seeder_(std::move(seeder)) { Reseed(); }

void RandomSource::Reseed() {
  const std::uint64_t seed = seeder_();
  // A seed_seq spreads the seed's bits over the whole engine state, so that seeds a few clock
  // ticks apart still start far apart.
  std::seed_seq sequence{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)};
  engine_.seed(sequence);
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
