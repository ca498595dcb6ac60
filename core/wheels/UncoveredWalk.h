#pragma once

#include <cstdint>
#include <functional>
#include <stop_token>
#include <vector>

#include "Combinations.h"

namespace quorvane {

// Walks, in lexicographic order, the p-subsets of 0..M-1 that hold no t-subset marked in
// `covered` (a wheel's weak spots: a draw there finds no ticket with t of its numbers). A prefix
// that already holds a marked t-subset is left with all its extensions, so a good wheel is
// walked in a small part of the Binomial(M, p) subsets.
class UncoveredWalk {
 public:
  // Called with each such p-subset, ascending. It may mark more t-subsets in `covered` (the walk
  // notices); it returns false to end the walk.
  using Found = std::function<bool(const std::vector<int>&)>;

  UncoveredWalk(int numbers, int p, int t, const SubsetBits& covered);

  // False when `found` or `stop` ended the walk early.
  bool Run(const Found& found, std::stop_token stop = {});

 private:
  bool Walk(int depth, int from);
  void Push(int depth, int x);
  bool MeetsCovered(int depth, int x) const;
  void RecheckPrefixes();

  int numbers_, p_, t_;
  const SubsetBits& covered_;
  const Found* found_ = nullptr;
  std::stop_token stop_;
  std::uint64_t steps_ = 0;
  std::vector<int> prefix_;
  // ranks_[d][j]: the colex ranks of the j-subsets (j < t) of the prefix's first d indices.
  std::vector<std::vector<std::vector<std::uint64_t>>> ranks_;
  // holds_[d]: the prefix's first d indices hold a marked t-subset.
  std::vector<bool> holds_;
};

}  // namespace quorvane
