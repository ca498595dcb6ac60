#pragma once

#include <array>
#include <cstdint>

namespace quorvane {

// The 64-bit Mersenne Twister, word for word the sequence of std::mt19937_64 for the same seed,
// but ready to draw right after seeding. The standard engine builds all 312 words of its state
// when seeded and transforms all of them before its first draw; a source re-seeded for every
// ticket of a large batch and drawing a dozen words from each seed spent most of its time there.
// Here the first round of the state is built and transformed only as far as the draws reach:
// the k-th word of the first round needs the seeded words up to k + 156 and nothing beyond.
class MersenneTwister64 {
 public:
  using result_type = std::uint64_t;
  static constexpr result_type min() { return 0; }
  static constexpr result_type max() { return UINT64_MAX; }

  explicit MersenneTwister64(result_type value = 5489u) { seed(value); }

  void seed(result_type value);
  result_type operator()();

 private:
  static constexpr int kWords = 312;
  static constexpr int kShift = 156;

  void TwistNext();
  void SeedThrough(int index);
  void TwistWord(int index);

  std::array<result_type, kWords> state_{};
  int seeded_ = 0;   // words of the seeded state built so far; kWords once the first is complete
  int twisted_ = 0;  // words of the current round transformed so far
  int next_ = 0;     // the word the next draw tempers
};

inline MersenneTwister64::result_type MersenneTwister64::operator()() {
  if (next_ == twisted_) TwistNext();
  result_type z = state_[next_++];
  z ^= (z >> 29) & 0x5555555555555555u;
  z ^= (z << 17) & 0x71D67FFFEDA60000u;
  z ^= (z << 37) & 0xFFF7EEE000000000u;
  return z ^ (z >> 43);
}

}  // namespace quorvane
