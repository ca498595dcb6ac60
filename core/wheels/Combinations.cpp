#include "core/wheels/Combinations.h"

namespace quorvane {

std::vector<int> ColexUnrank(std::uint64_t rank, int r, int numbers) {
  std::vector<int> set(r);
  int c = numbers - 1;
  for (int i = r; i >= 1; --i) {
    while (Binomial(c, i) > rank)
      --c;
    set[i - 1] = c;
    rank -= Binomial(c, i);
    --c;
  }
  return set;
}

bool SubsetBits::All() const {
  const std::uint64_t fullWords = size_ / 64;
  for (std::uint64_t i = 0; i < fullWords; ++i)
    if (words_[i] != ~std::uint64_t{0}) return false;
  const std::uint64_t rest = size_ % 64;
  return rest == 0 || words_[fullWords] == (std::uint64_t{1} << rest) - 1;
}

}  // namespace quorvane
