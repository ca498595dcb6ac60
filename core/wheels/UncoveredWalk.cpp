#include "UncoveredWalk.h"

namespace quorvane {

UncoveredWalk::UncoveredWalk(int numbers, int p, int t, const SubsetBits& covered)
    : numbers_(numbers),
      p_(p),
      t_(t),
      covered_(covered),
      prefix_(p),
      ranks_(p + 1, std::vector<std::vector<std::uint64_t>>(t)),
      holds_(p + 1, false) {
  ranks_[0][0] = {0};
}

bool UncoveredWalk::Run(const Found& found, std::stop_token stop) {
  found_ = &found;
  stop_ = std::move(stop);
  steps_ = 0;
  return Walk(0, 0);
}

bool UncoveredWalk::Walk(int depth, int from) {
  for (int x = from; x <= numbers_ - (p_ - depth); ++x) {
    if ((++steps_ & 0xffff) == 0 && stop_.stop_requested()) return false;
    Push(depth, x);
    if (!holds_[depth + 1]) {
      if (depth + 1 < p_) {
        if (!Walk(depth + 1, x + 1)) return false;
      } else {
        if (!(*found_)(prefix_)) return false;
        RecheckPrefixes();
      }
    }
    // `found` may have covered this prefix, and with it every extension still to come.
    if (holds_[depth]) return true;
  }
  return true;
}

// A larger index x joins the first `depth` indices: each j-subset with x adds Binomial(x, j+1).
void UncoveredWalk::Push(int depth, int x) {
  prefix_[depth] = x;
  const auto& from = ranks_[depth];
  auto& to = ranks_[depth + 1];
  to[0] = {0};
  for (int j = 1; j < t_; ++j) {
    to[j] = from[j];
    const std::uint64_t term = Binomial(x, j);
    for (const std::uint64_t rank : from[j - 1])
      to[j].push_back(rank + term);
  }
  holds_[depth + 1] = holds_[depth] || MeetsCovered(depth, x);
}

// Whether x with some (t-1)-subset of the first `depth` indices is marked.
bool UncoveredWalk::MeetsCovered(int depth, int x) const {
  const std::uint64_t term = Binomial(x, t_);
  for (const std::uint64_t rank : ranks_[depth][t_ - 1])
    if (covered_.Test(rank + term)) return true;
  return false;
}

void UncoveredWalk::RecheckPrefixes() {
  for (int d = 0; d < p_; ++d)
    holds_[d + 1] = holds_[d] || MeetsCovered(d, prefix_[d]);
}

}  // namespace quorvane
