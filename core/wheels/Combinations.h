#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace quorvane {

namespace combinations_detail {

using BinomialTable = std::array<std::array<std::uint64_t, 65>, 65>;

constexpr BinomialTable MakeBinomials() {
  BinomialTable table{};
  for (int n = 0; n <= 64; ++n) {
    table[n][0] = 1;
    for (int r = 1; r <= n; ++r)
      table[n][r] = table[n - 1][r - 1] + (r <= n - 1 ? table[n - 1][r] : 0);
  }
  return table;
}

inline constexpr BinomialTable kBinomials = MakeBinomials();

}  // namespace combinations_detail

// n choose r for 0 <= n <= 64, exact in 64 bits (the largest, 64 choose 32, is below 2^61);
// 0 when r is outside 0..n. Inline, since the wheel's checks rank sets in their inner loops.
inline std::uint64_t Binomial(int n, int r) {
  if (n < 0 || n > 64 || r < 0 || r > n) return 0;
  return combinations_detail::kBinomials[n][r];
}

// The colex rank of an ascending set c_1 < c_2 < ... < c_r of indices: the sum of
// Binomial(c_i, i). The r-subsets of 0..M-1 take the ranks 0..Binomial(M, r)-1, and a set's
// rank does not depend on M, so that a set grown by a larger index adds one term.
template <typename Indices>
std::uint64_t ColexRank(const Indices& ascending) {
  std::uint64_t rank = 0;
  int position = 1;
  for (const auto index : ascending)
    rank += Binomial(static_cast<int>(index), position++);
  return rank;
}

// The colex rank of the set of a bit mask's bits.
inline std::uint64_t ColexRankOfMask(std::uint64_t mask) {
  std::uint64_t rank = 0;
  for (int position = 1; mask != 0; mask &= mask - 1)
    rank += Binomial(std::countr_zero(mask), position++);
  return rank;
}

// The r-subset of 0..numbers-1 of colex rank `rank` (below Binomial(numbers, r)), ascending.
std::vector<int> ColexUnrank(std::uint64_t rank, int r, int numbers);

// Steps positions[0..r-1] (ascending, in 0..n-1) to the next r-combination in lexicographic
// order; false after the last.
inline bool NextCombination(int* positions, int r, int n) {
  int i = r - 1;
  while (i >= 0 && positions[i] == n - r + i)
    --i;
  if (i < 0) return false;
  ++positions[i];
  for (int j = i + 1; j < r; ++j)
    positions[j] = positions[j - 1] + 1;
  return true;
}

// Calls visit(subset) with every r-subset of `set` (as a vector of its elements, ascending when
// `set` is), in lexicographic order of positions; stops early when visit returns false.
// Returns false when it was stopped.
template <typename Visit>
bool ForEachSubset(const std::vector<int>& set, int r, Visit&& visit) {
  const int n = static_cast<int>(set.size());
  if (r < 0 || r > n) return true;
  std::vector<int> positions(r), subset(r);
  for (int i = 0; i < r; ++i)
    positions[i] = i;
  while (true) {
    for (int i = 0; i < r; ++i)
      subset[i] = set[positions[i]];
    if (!visit(subset)) return false;
    if (!NextCombination(positions.data(), r, n)) return true;
  }
}

// One bit per r-subset of 0..M-1, by colex rank.
class SubsetBits {
 public:
  explicit SubsetBits(std::uint64_t size) : size_(size), words_((size + 63) / 64, 0) {}
  bool Test(std::uint64_t rank) const { return (words_[rank >> 6] >> (rank & 63)) & 1u; }
  void Set(std::uint64_t rank) { words_[rank >> 6] |= std::uint64_t{1} << (rank & 63); }
  bool All() const;

 private:
  std::uint64_t size_;
  std::vector<std::uint64_t> words_;
};

}  // namespace quorvane
