#include "core/numbers/MersenneTwister64.h"

#include <algorithm>

namespace quorvane {

void MersenneTwister64::seed(result_type value) {
  state_[0] = value;
  seeded_ = 1;
  twisted_ = 0;
  next_ = 0;
}

void MersenneTwister64::SeedThrough(int index) {
  for (; seeded_ <= index; ++seeded_) {
    const result_type previous = state_[seeded_ - 1];
    state_[seeded_] = 6364136223846793005u * (previous ^ (previous >> 62)) + seeded_;
  }
}

// Transforms the word in place from the words around it: those after it are still of the old
// round and those 156 back (cyclically) already of the new one, exactly as the whole-block
// transformation leaves them when it goes through the words in order.
void MersenneTwister64::TwistWord(int index) {
  constexpr result_type kUpper = ~result_type{0} << 31;
  constexpr result_type kLower = ~kUpper;
  const result_type y = (state_[index] & kUpper) | (state_[(index + 1) % kWords] & kLower);
  state_[index] =
      state_[(index + kShift) % kWords] ^ (y >> 1) ^ ((y & 1) ? 0xB5026F5AA96619E9u : 0);
}

void MersenneTwister64::TwistNext() {
  if (next_ == kWords) twisted_ = next_ = 0;
  // While the seeded state is incomplete, only the one word drawn next; after that, the rest of
  // the round at once.
  const int end = seeded_ < kWords ? twisted_ + 1 : kWords;
  SeedThrough(std::min(end - 1 + kShift, kWords - 1));
  for (; twisted_ < end; ++twisted_)
    TwistWord(twisted_);
}

}  // namespace quorvane
