#include "core/wheels/GreedyWheel.h"

#include <algorithm>
#include <vector>

#include "core/wheels/Combinations.h"
#include "core/wheels/UncoveredWalk.h"
#include "core/wheels/WheelCheck.h"

namespace quorvane {
namespace {

// Where a number x would stand among a (t-1)-subset of the ticket, the colex rank of the
// t-subset they make is `base` plus Binomial(x, position): the subset's numbers below x keep
// their places, those above move up one. Which ones are below depends only on the gap of the
// ticket x falls into, so each gap gets its ranks once, and a candidate costs one look a subset.
struct GapRank {
  std::uint64_t base;
  int position;
};

class TicketFiller {
 public:
  TicketFiller(const SubsetBits& covered, const std::vector<int>& uses, int numbers, int t)
      : covered_(covered), uses_(uses), numbers_(numbers), t_(t) {}

  WheelTicket Fill(WheelTicket ticket, int perTicket) {
    while (static_cast<int>(ticket.size()) < perTicket) {
      int best = -1, bestGain = -1;
      std::size_t gap = 0;
      bool ranked = false;  // ranks_ are those of `gap`
      for (int x = 0; x < numbers_; ++x) {
        while (gap < ticket.size() && ticket[gap] < x) {
          ++gap;
          ranked = false;
        }
        if (gap < ticket.size() && ticket[gap] == x) continue;
        if (!ranked) RankGap(ticket, static_cast<int>(gap));
        ranked = true;
        const int gain = NewlyCovered(x);
        if (gain > bestGain || (gain == bestGain && uses_[x] < uses_[best])) {
          best = x;
          bestGain = gain;
        }
      }
      ticket.insert(std::upper_bound(ticket.begin(), ticket.end(), best), best);
    }
    return ticket;
  }

 private:
  // The (t-1)-subsets of the ticket, each as it ranks with a number in the gap before
  // ticket[gap] (after the last one when gap is the ticket's size).
  void RankGap(const WheelTicket& ticket, int gap) {
    const int n = static_cast<int>(ticket.size()), r = t_ - 1;
    ranks_.resize(static_cast<std::size_t>(Binomial(n, r)));
    int positions[kMaxWheelNumbers];
    for (int i = 0; i < r; ++i)
      positions[i] = i;
    for (GapRank& rank : ranks_) {
      rank = {0, 1};
      for (int i = 0; i < r; ++i) {
        const bool below = positions[i] < gap;
        rank.base += Binomial(ticket[positions[i]], i + (below ? 1 : 2));
        rank.position += below ? 1 : 0;
      }
      NextCombination(positions, r, n);
    }
  }

  // How many t-subsets made of x and t-1 numbers of the ticket are not yet covered.
  int NewlyCovered(int x) const {
    int count = 0;
    for (const GapRank& rank : ranks_)
      count += covered_.Test(rank.base + Binomial(x, rank.position)) ? 0 : 1;
    return count;
  }

  const SubsetBits& covered_;
  const std::vector<int>& uses_;
  int numbers_, t_;
  std::vector<GapRank> ranks_;  // its room is kept from gap to gap and ticket to ticket
};

}  // namespace

GreedyOutcome BuildGreedyWheel(int numbers, int perTicket, Guarantee g, std::stop_token stop) {
  Wheel wheel{numbers, perTicket, g, {}};
  SubsetBits covered(Binomial(numbers, g.t));
  std::vector<int> uses(numbers, 0);
  bool tooBig = false;
  TicketFiller filler(covered, uses, numbers, g.t);
  UncoveredWalk walk(numbers, g.p, g.t, covered);
  const bool finished = walk.Run(
      [&](const std::vector<int>& uncovered) {
        if (wheel.tickets.size() == kMaxWheelTickets) {
          tooBig = true;
          return false;
        }
        WheelTicket ticket =
            filler.Fill(WheelTicket(uncovered.begin(), uncovered.begin() + g.t), perTicket);
        MarkSubsets(covered, ticket, g.t);
        walk.Marked(ticket);
        for (const int x : ticket)
          ++uses[x];
        wheel.tickets.push_back(std::move(ticket));
        return true;
      },
      stop);
  if (!finished) return {std::nullopt, tooBig};
  return {std::move(wheel), false};
}

}  // namespace quorvane
