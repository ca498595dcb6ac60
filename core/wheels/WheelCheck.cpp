#include "core/wheels/WheelCheck.h"

#include <algorithm>

#include "core/wheels/UncoveredWalk.h"

namespace quorvane {
namespace {

// 32 MiB of bits, and a walk that ends within seconds even when pruning fails.
constexpr std::uint64_t kMaxCheckedSubsets = std::uint64_t{1} << 28;
constexpr std::uint64_t kMaxWalkedSubsets = std::uint64_t{1} << 32;

}  // namespace

bool IsWheelShape(int numbers, int perTicket, Guarantee g) {
  return 1 <= perTicket && perTicket <= numbers && numbers <= kMaxWheelNumbers && 1 <= g.t &&
         g.t <= g.p && g.p <= perTicket;
}

bool CheckIsFeasible(int numbers, Guarantee g) {
  return Binomial(numbers, g.t) <= kMaxCheckedSubsets &&
         (g.p == g.t || Binomial(numbers, g.p) <= kMaxWalkedSubsets);
}

bool IsTicketOf(const WheelTicket& ticket, int numbers, int perTicket) {
  if (static_cast<int>(ticket.size()) != perTicket) return false;
  for (std::size_t i = 0; i < ticket.size(); ++i) {
    if (ticket[i] < 0 || ticket[i] >= numbers) return false;
    if (i > 0 && ticket[i] <= ticket[i - 1]) return false;
  }
  return true;
}

void MarkSubsets(SubsetBits& covered, const WheelTicket& ticket, int t) {
  ForEachSubset(ticket, t, [&covered](const std::vector<int>& subset) {
    covered.Set(ColexRank(subset));
    return true;
  });
}

SubsetBits CoveredSubsets(const Wheel& wheel) {
  SubsetBits covered(Binomial(wheel.numbers, wheel.guarantee.t));
  for (const WheelTicket& ticket : wheel.tickets)
    MarkSubsets(covered, ticket, wheel.guarantee.t);
  return covered;
}

bool IsWheel(const Wheel& wheel) {
  if (!IsWheelShape(wheel.numbers, wheel.perTicket, wheel.guarantee)) return false;
  if (!CheckIsFeasible(wheel.numbers, wheel.guarantee)) return false;
  for (const WheelTicket& ticket : wheel.tickets)
    if (!IsTicketOf(ticket, wheel.numbers, wheel.perTicket)) return false;
  const SubsetBits covered = CoveredSubsets(wheel);
  const Guarantee g = wheel.guarantee;
  if (g.p == g.t) return covered.All();
  UncoveredWalk walk(wheel.numbers, g.p, g.t, covered);
  return walk.Run([](const std::vector<int>&) { return false; });
}

}  // namespace quorvane
