#include "GreedyWheel.h"

#include <algorithm>
#include <vector>

#include "Combinations.h"
#include "UncoveredWalk.h"
#include "WheelCheck.h"

namespace quorvane {
namespace {

// How many t-subsets made of x and t-1 numbers of `chosen` are not yet covered. Called for
// every number and every ticket of the first wheel, so without allocations.
int NewlyCovered(const SubsetBits& covered, const std::vector<int>& chosen, int x, int t) {
  const int r = t - 1, n = static_cast<int>(chosen.size());
  int positions[kMaxWheelNumbers];
  for (int i = 0; i < r; ++i)
    positions[i] = i;
  int count = 0;
  while (true) {
    std::uint64_t rank = 0;
    int place = 1;
    bool placed = false;
    for (int i = 0; i < r; ++i) {
      const int e = chosen[positions[i]];
      if (!placed && x < e) {
        rank += Binomial(x, place++);
        placed = true;
      }
      rank += Binomial(e, place++);
    }
    if (!placed) rank += Binomial(x, place);
    if (!covered.Test(rank)) ++count;
    if (!NextCombination(positions, r, n)) return count;
  }
}

WheelTicket FillTicket(const SubsetBits& covered, const std::vector<int>& uses,
                       const std::vector<int>& start, int numbers, int perTicket, int t) {
  WheelTicket ticket = start;
  while (static_cast<int>(ticket.size()) < perTicket) {
    int best = -1, bestGain = -1;
    for (int x = 0; x < numbers; ++x) {
      if (std::binary_search(ticket.begin(), ticket.end(), x)) continue;
      const int gain = NewlyCovered(covered, ticket, x, t);
      if (gain > bestGain || (gain == bestGain && uses[x] < uses[best])) {
        best = x;
        bestGain = gain;
      }
    }
    ticket.insert(std::upper_bound(ticket.begin(), ticket.end(), best), best);
  }
  return ticket;
}

}  // namespace

GreedyOutcome BuildGreedyWheel(int numbers, int perTicket, Guarantee g, std::stop_token stop) {
  Wheel wheel{numbers, perTicket, g, {}};
  SubsetBits covered(Binomial(numbers, g.t));
  std::vector<int> uses(numbers, 0);
  bool tooBig = false;
  UncoveredWalk walk(numbers, g.p, g.t, covered);
  const bool finished = walk.Run(
      [&](const std::vector<int>& uncovered) {
        if (wheel.tickets.size() == kMaxWheelTickets) {
          tooBig = true;
          return false;
        }
        const std::vector<int> start(uncovered.begin(), uncovered.begin() + g.t);
        WheelTicket ticket = FillTicket(covered, uses, start, numbers, perTicket, g.t);
        MarkSubsets(covered, ticket, g.t);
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
