#include "core/wheels/UncoveredWalk.h"

#include <algorithm>
#include <bit>

namespace quorvane {
namespace {

// The numbers x with from <= x < to.
std::uint64_t Between(int from, int to) {
  const auto below = [](int n) {
    return n >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1;
  };
  return from >= to ? 0 : below(to) & ~below(from);
}

}  // namespace

UncoveredWalk::UncoveredWalk(int numbers, int p, int t, const SubsetBits& covered,
                             std::uint64_t maxCompletions)
    : numbers_(numbers),
      p_(p),
      t_(t),
      covered_(covered),
      maxCompletions_(maxCompletions),
      prefix_(p),
      open_(p + 1),
      ranks_(std::max(t - 1, 1)),
      dead_(p + 1) {
  ranks_[0] = {0};
  for (int j = 1; j <= t - 2; ++j)
    ranks_[j].reserve(Binomial(p, j));
}

bool UncoveredWalk::Run(const Found& found, std::stop_token stop) {
  found_ = &found;
  stop_ = std::move(stop);
  steps_ = 0;
  dead_ = p_ + 1;
  FindCompletions();
  // With t = 1 a number alone is a t-subset; otherwise none is made with fewer than t numbers.
  open_[0] = Between(0, numbers_);
  if (t_ == 1)
    for (int x = 0; x < numbers_; ++x)
      if (covered_.Test(Binomial(x, 1))) open_[0] &= ~(std::uint64_t{1} << x);
  return Walk(0);
}

bool UncoveredWalk::Walk(int depth) {
  // prefix_[depth] takes each open number in turn that leaves room for the rest of the p.
  const int last = numbers_ - (p_ - depth);
  for (int y = -1;;) {
    if ((++steps_ & 0xffff) == 0 && stop_.stop_requested()) return false;
    const std::uint64_t left = open_[depth] & Between(y + 1, last + 1);
    if (left == 0) return true;
    y = std::countr_zero(left);
    prefix_[depth] = y;
    if (depth + 1 == p_) {
      if (!(*found_)(prefix_)) return false;
    } else {
      open_[depth + 1] = Extensions(depth, y, open_[depth] & Between(y + 1, numbers_));
      if (std::popcount(open_[depth + 1]) >= p_ - depth - 1) {
        Extend(depth, y);
        if (!Walk(depth + 1)) return false;
      }
    }
    // `found` may have covered this prefix, and with it every extension still to come.
    if (dead_ <= depth) return true;
    dead_ = p_ + 1;
  }
}

// A larger index y joins the first `depth` indices, as the largest of each j-subset it makes
// with the (j-1)-subsets before it: each adds Binomial(y, j) to their ranks.
void UncoveredWalk::Extend(int depth, int y) {
  for (int j = 1; j <= t_ - 2; ++j) {
    std::vector<std::uint64_t>& ranks = ranks_[j];
    ranks.resize(Binomial(depth, j));  // what a longer prefix had appended goes
    const std::uint64_t term = Binomial(y, j);
    const std::uint64_t* shorter = ranks_[j - 1].data();
    for (std::uint64_t i = 0, n = Binomial(depth, j - 1); i < n; ++i)
      ranks.push_back(shorter[i] + term);
  }
}

// The marked t-subsets whose largest number is x take the ranks Binomial(x, t) + r, r being the
// rank of the other t-1 among the (t-1)-subsets of 0..x-1: one pass over `covered` finds them all.
void UncoveredWalk::FindCompletions() {
  completions_.clear();
  if (t_ == 1 || Binomial(numbers_, t_ - 1) > maxCompletions_) return;
  completions_.assign(Binomial(numbers_, t_ - 1), 0);
  for (int x = t_ - 1; x < numbers_; ++x) {
    const std::uint64_t base = Binomial(x, t_), bit = std::uint64_t{1} << x;
    for (std::uint64_t r = 0, n = Binomial(x, t_ - 1); r < n; ++r)
      if (covered_.Test(base + r)) completions_[r] |= bit;
  }
}

// Of `candidates` (all above y, each making no marked t-subset with the first `depth` indices),
// those that make none with y either: x, y and each (t-2)-subset of the first `depth`.
std::uint64_t UncoveredWalk::Extensions(int depth, int y, std::uint64_t candidates) const {
  if (t_ == 1) return candidates;
  const std::uint64_t* ranks = ranks_[t_ - 2].data();
  const std::uint64_t subsets = Binomial(depth, t_ - 2), withY = Binomial(y, t_ - 1);
  std::uint64_t open = candidates;
  if (!completions_.empty()) {
    for (std::uint64_t i = 0; i < subsets; ++i)
      open &= ~completions_[ranks[i] + withY];
    return open;
  }
  for (std::uint64_t left = candidates; left != 0; left &= left - 1) {
    const int x = std::countr_zero(left);
    const std::uint64_t withX = withY + Binomial(x, t_);
    for (std::uint64_t i = 0; i < subsets; ++i)
      if (covered_.Test(ranks[i] + withX)) {
        open &= ~(std::uint64_t{1} << x);
        break;
      }
  }
  return open;
}

// Newly marked t-subsets all lie within `numbers`: a number of them stops extending a prefix
// that holds t-1 of them, and a prefix that holds t of them is covered.
void UncoveredWalk::Marked(const std::vector<int>& numbers) {
  if (!completions_.empty())
    ForEachSubset(numbers, t_, [this](const std::vector<int>& subset) {
      const int x = subset.back();  // the rest ranks as the t-subset less x's own term
      completions_[ColexRank(subset) - Binomial(x, t_)] |= std::uint64_t{1} << x;
      return true;
    });
  std::uint64_t mask = 0;
  for (const int x : numbers)
    mask |= std::uint64_t{1} << x;
  int shared = 0;  // of the numbers, how many the first d indices hold
  for (int d = 0; d < p_; ++d) {
    if (shared >= t_ - 1) open_[d] &= ~mask;
    if ((mask >> prefix_[d]) & 1u) ++shared;
    if (shared >= t_) {
      dead_ = std::min(dead_, d + 1);
      return;
    }
  }
}

}  // namespace quorvane
