#pragma once

#include <cstdint>
#include <functional>
#include <stop_token>
#include <vector>

#include "core/wheels/Combinations.h"

namespace quorvane {

// Walks, in lexicographic order, the p-subsets of 0..M-1 (M <= 64) that hold no t-subset marked
// in `covered` (a wheel's weak spots: a draw there finds no ticket with t of its numbers). Each
// prefix carries, as a bit mask, the numbers that may still extend it: those that make no marked
// t-subset with it. A prefix that no number extends far enough is left with all its extensions,
// so a good wheel is walked in a small part of the Binomial(M, p) subsets.
class UncoveredWalk {
 public:
  // Called with each such p-subset, ascending; returns false to end the walk. It may mark more
  // t-subsets in `covered`, and then tells the walk with Marked before it returns.
  using Found = std::function<bool(const std::vector<int>&)>;

  // Up to maxCompletions (t-1)-subsets, the walk keeps for each the numbers that complete it to a
  // marked t-subset, so that extending a prefix costs one look a (t-2)-subset of it instead of
  // one a number and subset; beyond, it looks in `covered` (the table would outgrow a desktop).
  static constexpr std::uint64_t kMaxCompletions = std::uint64_t{1} << 22;  // 32 MiB
  UncoveredWalk(int numbers, int p, int t, const SubsetBits& covered,
                std::uint64_t maxCompletions = kMaxCompletions);

  // False when `found` or `stop` ended the walk early.
  bool Run(const Found& found, std::stop_token stop = {});

  // From within `found`: every t-subset of `numbers` (ascending) is marked now.
  void Marked(const std::vector<int>& numbers);

 private:
  bool Walk(int depth);
  void Extend(int depth, int y);
  std::uint64_t Extensions(int depth, int y, std::uint64_t candidates) const;
  void FindCompletions();

  int numbers_, p_, t_;
  const SubsetBits& covered_;
  std::uint64_t maxCompletions_;
  // completions_[r]: the numbers x, each above all of the (t-1)-subset of colex rank r, that make
  // a marked t-subset with it; empty when there are more than maxCompletions_ such subsets.
  std::vector<std::uint64_t> completions_;
  const Found* found_ = nullptr;
  std::stop_token stop_;
  std::uint64_t steps_ = 0;
  std::vector<int> prefix_;
  // open_[d]: the numbers above prefix_[d-1] that make no marked t-subset with the first d.
  std::vector<std::uint64_t> open_;
  // ranks_[j]: the colex ranks of the j-subsets (j <= t-2) of the prefix, in colex order of their
  // positions, so that those of its first d indices are the first Binomial(d, j): a step deeper
  // appends the subsets with the new index and never copies the rest.
  std::vector<std::vector<std::uint64_t>> ranks_;
  // After Marked: the length of the shortest prefix that now holds a marked t-subset (p + 1
  // when none does), which the walk leaves as it returns to it.
  int dead_;
};

}  // namespace quorvane
