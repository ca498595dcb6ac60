#pragma once

#include <cstdint>
#include <functional>
#include <random>

namespace quorvane {

// The program's one source of random numbers. Every filter run and every random pick starts by
// re-seeding it; the seed comes from the clock unless a test supplies its own.
class RandomSource {
 public:
  using Engine = std::mt19937_64;
  using Seeder = std::function<std::uint64_t()>;

  explicit RandomSource(Seeder seeder = ClockSeed);

  // Takes a fresh seed from the seeder.
  void Reseed();

  // A uniform integer in 0..bound-1 (bound >= 1), without modulo bias.
  std::int64_t Below(std::int64_t bound);

  Engine& engine() { return engine_; }

  // The high-resolution clock's count, which differs between any two presses of a button.
  static std::uint64_t ClockSeed();

 private:
  Seeder seeder_;
  Engine engine_;
};

// The source the window's actions use.
RandomSource& ProcessRandom();

}  // namespace quorvane
