#pragma once

#include <cstdint>
#include <functional>
#include <random>

#include "core/numbers/MersenneTwister64.h"

namespace quorvane {

// The program's one source of random numbers. Every filter run and every random pick starts by
// re-seeding it; the seed comes from the clock unless a test supplies its own.
//
// Every draw goes through it: Below for a uniform integer, and, since it is a uniform random bit
// generator, the standard distributions for anything else.
class RandomSource {
 public:
  using Seeder = std::function<std::uint64_t()>;
  using result_type = std::uint64_t;

  explicit RandomSource(Seeder seeder = ClockSeed);

  // Takes a fresh seed from the seeder; the draws that follow depend on that seed alone.
  void Reseed();

  // A uniform integer in 0..bound-1 (bound >= 1), without modulo bias.
  std::uint32_t Below(std::uint32_t bound);

  // 64 uniform random bits.
  result_type operator()() { return engine_(); }
  static constexpr result_type min() { return Engine::min(); }
  static constexpr result_type max() { return Engine::max(); }

  // The high-resolution clock's count, which differs between any two presses of a button.
  static std::uint64_t ClockSeed();

 private:
  using Engine = MersenneTwister64;

  std::uint32_t Next32Bits();

  Seeder seeder_;
  Engine engine_;
  // Below needs 32 random bits and the engine gives 64 at a time; the other half waits here.
  std::uint64_t spareBits_ = 0;
  bool hasSpareBits_ = false;
};

// Lemire's multiply-and-reject: the high half of bits * bound is uniform over 0..bound-1 once the
// few low halves that would favour some results are rejected. Inline, since the pick calls it
// for every number of every ticket.
inline std::uint32_t RandomSource::Below(std::uint32_t bound) {
  std::uint64_t product = std::uint64_t{Next32Bits()} * bound;
  if (static_cast<std::uint32_t>(product) < bound) {
    const std::uint32_t threshold = (0u - bound) % bound;
    while (static_cast<std::uint32_t>(product) < threshold)
      product = std::uint64_t{Next32Bits()} * bound;
  }
  return static_cast<std::uint32_t>(product >> 32);
}

inline std::uint32_t RandomSource::Next32Bits() {
  if (hasSpareBits_) {
    hasSpareBits_ = false;
    return static_cast<std::uint32_t>(spareBits_ >> 32);
  }
  spareBits_ = engine_();
  hasSpareBits_ = true;
  return static_cast<std::uint32_t>(spareBits_);
}

// The source the window's actions use.
RandomSource& ProcessRandom();

}  // namespace quorvane
