#include <algorithm>
#include <limits>

#include "core/wheels/Combinations.h"
#include "core/wheels/GreedyWheel.h"
#include "core/wheels/ShippedWheels.h"
#include "core/wheels/Wheel.h"
#include "core/wheels/WheelAnnealer.h"
#include "core/wheels/WheelCheck.h"
#include "core/wheels/WheelSearch.h"

namespace quorvane {
namespace {

// Moves between looks at the clock and the stop request: well below a millisecond.
constexpr std::uint64_t kStepsBetweenLooks = 1024;

constexpr std::uint64_t kHuge = std::uint64_t{1} << 62;

// Schönheim: ceil(M/k ceil((M-1)/(k-1) ... ceil((M-t+1)/(k-t+1)))), saturated far beyond any
// wheel that is built.
std::uint64_t SchoenheimBound(int numbers, int perTicket, int t) {
  std::uint64_t bound = 1;
  for (int i = t - 1; i >= 0; --i) {
    const auto num = static_cast<std::uint64_t>(numbers - i);
    const auto den = static_cast<std::uint64_t>(perTicket - i);
    if (bound > kHuge / num) return kHuge;
    bound = (bound * num + den - 1) / den;
  }
  return bound;
}

// Each ticket serves the p-subsets that meet it in t or more numbers.
std::uint64_t CountingBound(int numbers, int perTicket, Guarantee g) {
  std::uint64_t served = 0;
  for (int i = g.t; i <= g.p; ++i)
    served += Binomial(perTicket, i) * Binomial(numbers - perTicket, g.p - i);
  const std::uint64_t all = Binomial(numbers, g.p);
  return (all + served - 1) / served;
}

bool BoundTooBig(int numbers, int perTicket, Guarantee g) {
  return !IsWheelShape(numbers, perTicket, g) || !CheckIsFeasible(numbers, g) ||
         WheelLowerBound(numbers, perTicket, g) > kMaxWheelTickets;
}

}  // namespace

std::uint64_t WheelLowerBound(int numbers, int perTicket, Guarantee g) {
  if (!IsWheelShape(numbers, perTicket, g)) return 0;
  if (g.p == g.t) return SchoenheimBound(numbers, perTicket, g.t);
  return CountingBound(numbers, perTicket, g);
}

bool WheelTooBig(int numbers, int perTicket, Guarantee g) {
  return BoundTooBig(numbers, perTicket, g) || BuildGreedyWheel(numbers, perTicket, g, {}).tooBig;
}

std::optional<Wheel> SearchWheel(int numbers, int perTicket, Guarantee g,
                                 std::chrono::milliseconds budget, std::stop_token stop,
                                 const std::function<void(const Wheel&)>& better,
                                 std::uint64_t seed) {
  return SearchWheelFrom(WheelStart::kShipped, numbers, perTicket, g, budget, std::move(stop),
                         better, seed);
}

std::optional<Wheel> SearchWheelFrom(WheelStart start, int numbers, int perTicket, Guarantee g,
                                     std::chrono::milliseconds budget, std::stop_token stop,
                                     const std::function<void(const Wheel&)>& better,
                                     std::uint64_t seed) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point end = Clock::now() + budget;
  if (stop.stop_requested() || BoundTooBig(numbers, perTicket, g)) return std::nullopt;
  std::optional<Wheel> first =
      start == WheelStart::kShipped ? ShippedWheel(numbers, perTicket, g) : std::nullopt;
  if (!first || !IsWheel(*first)) first = BuildGreedyWheel(numbers, perTicket, g, stop).wheel;
  if (!first || !IsWheel(*first)) return std::nullopt;
  Wheel best = std::move(*first);
  if (better) better(best);
  const std::uint64_t bound = WheelLowerBound(numbers, perTicket, g);
  if (!WheelAnnealer::Fits(numbers, perTicket, g)) return best;
  WheelAnnealer annealer(best, seed);
  while (annealer.Tickets() > bound && !stop.stop_requested() && Clock::now() < end) {
    if (annealer.Cost() == 0) annealer.DropLeastNeededTicket();
    annealer.Anneal(kStepsBetweenLooks);
    if (annealer.Cost() != 0) continue;
    Wheel found = annealer.Current();
    if (found.tickets.size() < best.tickets.size() && IsWheel(found)) {
      best = std::move(found);
      if (better) better(best);
    }
  }
  return best;
}

}  // namespace quorvane
