#include "core/wheels/SwapAnnealer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "core/wheels/Combinations.h"

namespace quorvane {
namespace {

constexpr std::uint64_t kMaxSpots = std::uint64_t{1} << 24;

std::uint64_t MaskOfRank(std::uint64_t rank, int r, int numbers) {
  std::uint64_t mask = 0;
  for (const int x : ColexUnrank(rank, r, numbers))
    mask |= std::uint64_t{1} << x;
  return mask;
}

// Calls visit(subset) with every r-subset of `set`'s bits, as bit masks.
template <typename Visit>
void ForEachSubset(std::uint64_t set, int r, Visit&& visit) {
  int bits[64];
  int n = 0;
  for (std::uint64_t rest = set; rest != 0; rest &= rest - 1)
    bits[n++] = std::countr_zero(rest);
  if (r > n || r < 0) return;
  int at[64];
  for (int i = 0; i < r; ++i)
    at[i] = i;
  while (true) {
    std::uint64_t subset = 0;
    for (int i = 0; i < r; ++i)
      subset |= std::uint64_t{1} << bits[at[i]];
    visit(subset);
    int i = r - 1;
    while (i >= 0 && at[i] == n - r + i)
      --i;
    if (i < 0) return;
    ++at[i];
    for (int j = i + 1; j < r; ++j)
      at[j] = at[j - 1] + 1;
  }
}

// Calls visit(spot) with every p-subset that `ticket` serves: i >= t of its numbers and p - i of
// the others.
template <typename Visit>
void ForEachServed(int numbers, std::uint64_t ticket, Guarantee g, Visit&& visit) {
  const std::uint64_t others = ((std::uint64_t{1} << numbers) - 1) & ~ticket;
  for (int i = g.t; i <= g.p; ++i)
    ForEachSubset(ticket, i, [&](std::uint64_t inside) {
      ForEachSubset(others, g.p - i, [&](std::uint64_t outside) { visit(inside | outside); });
    });
}

}  // namespace

bool SwapAnnealer::Fits(int numbers, int perTicket, Guarantee g) {
  return numbers <= 63 && perTicket <= numbers && g.t >= 1 && g.t <= g.p && g.p <= perTicket &&
         Binomial(numbers, g.p) <= kMaxSpots;
}

SwapAnnealer::SwapAnnealer(const Wheel& start, std::uint64_t seed, const NumberGroup& group)
    : numbers_(start.numbers),
      perTicket_(start.perTicket),
      g_(start.guarantee),
      random_(seed),
      generators_(group.generators) {
  const std::uint64_t spots = Binomial(numbers_, g_.p);
  served_.assign(spots, 0);
  weak_.Reset(spots, true);
  std::vector<std::uint64_t> taken;
  for (const auto& ticket : start.tickets) {
    std::uint64_t mask = 0;
    for (const int x : ticket)
      mask |= std::uint64_t{1} << x;
    if (std::find(taken.begin(), taken.end(), mask) != taken.end()) continue;
    orbits_.push_back(OrbitOf(mask));
    for (const std::uint64_t member : orbits_.back()) {
      taken.push_back(member);
      AddTicket(member, +1);
    }
    tickets_ += orbits_.back().size();
  }
}

Wheel SwapAnnealer::Current() const {
  Wheel wheel{numbers_, perTicket_, g_, {}};
  for (const auto& orbit : orbits_)
    for (std::uint64_t mask : orbit) {
      WheelTicket ticket;
      for (; mask != 0; mask &= mask - 1)
        ticket.push_back(std::countr_zero(mask));
      wheel.tickets.push_back(std::move(ticket));
    }
  std::sort(wheel.tickets.begin(), wheel.tickets.end());
  return wheel;
}

std::vector<std::uint64_t> SwapAnnealer::OrbitOf(std::uint64_t ticket) const {
  std::vector<std::uint64_t> orbit{ticket};
  for (std::size_t i = 0; i < orbit.size(); ++i)
    for (const auto& generator : generators_) {
      const std::uint64_t image = ImageOfMask(generator, orbit[i]);
      if (std::find(orbit.begin(), orbit.end(), image) == orbit.end()) orbit.push_back(image);
    }
  return orbit;
}

void SwapAnnealer::Count(std::uint64_t spot, int by) {
  const std::uint64_t rank = ColexRankOfMask(spot);
  std::uint32_t& served = served_[rank];
  if (by > 0 && served++ == 0)
    weak_.Erase(rank);
  else if (by < 0 && --served == 0)
    weak_.Insert(rank);
}

void SwapAnnealer::AddTicket(std::uint64_t ticket, int by) {
  ForEachServed(numbers_, ticket, g_, [&](std::uint64_t spot) { Count(spot, by); });
}

std::uint64_t SwapAnnealer::Alone(std::uint64_t ticket) const {
  std::uint64_t alone = 0;
  ForEachServed(numbers_, ticket, g_,
                [&](std::uint64_t spot) { alone += served_[ColexRankOfMask(spot)] == 1; });
  return alone;
}

void SwapAnnealer::DropLeastNeeded() {
  if (orbits_.empty()) return;
  std::size_t chosen = 0, ties = 0;
  double fewest = std::numeric_limits<double>::max();
  for (std::size_t o = 0; o < orbits_.size(); ++o) {
    std::uint64_t alone = 0;
    for (const std::uint64_t ticket : orbits_[o])
      alone += Alone(ticket);
    const double perTicket = static_cast<double>(alone) / static_cast<double>(orbits_[o].size());
    if (perTicket < fewest) {
      fewest = perTicket;
      chosen = o;
      ties = 1;
    } else if (perTicket == fewest && random_() % ++ties == 0) {
      chosen = o;
    }
  }
  for (const std::uint64_t ticket : orbits_[chosen])
    AddTicket(ticket, -1);
  tickets_ -= orbits_[chosen].size();
  orbits_[chosen] = std::move(orbits_.back());
  orbits_.pop_back();
}

void SwapAnnealer::Anneal(std::uint64_t steps, double temperature) {
  for (std::uint64_t step = 0; step < steps && !weak_.Empty(); ++step)
    Move(temperature);
}

// Ticket B becomes B' = B - x + y. A p-subset changes state only if it holds exactly t of B's
// numbers with x among them and not y (lost), or the same with x and y exchanged (gained): the
// rest is t - 1 of B's other numbers and p - t of the numbers in neither.
bool SwapAnnealer::Move(double temperature) {
  if (orbits_.empty()) return false;
  const std::uint64_t spot = MaskOfRank(weak_[random_() % weak_.Size()], g_.p, numbers_);
  std::size_t orbit = 0, member = 0, ties = 0;
  int most = -1;
  for (std::size_t o = 0; o < orbits_.size(); ++o)
    for (std::size_t m = 0; m < orbits_[o].size(); ++m) {
      const int shared = std::popcount(orbits_[o][m] & spot);
      if (shared > most) {
        most = shared;
        orbit = o;
        member = m;
        ties = 1;
      } else if (shared == most && random_() % ++ties == 0) {
        orbit = o;
        member = m;
      }
    }
  const std::uint64_t ticket = orbits_[orbit][member];
  const auto pick = [this](std::uint64_t set) {
    int skip = static_cast<int>(random_() % static_cast<unsigned>(std::popcount(set)));
    for (; skip > 0; --skip)
      set &= set - 1;
    return set & -set;
  };
  const std::uint64_t outOfSpot = ticket & ~spot, missing = spot & ~ticket;
  if (outOfSpot == 0 || missing == 0) return false;
  const std::uint64_t x = pick(outOfSpot), y = pick(missing);
  if (orbits_[orbit].size() > 1 || !generators_.empty())
    return MoveOrbit(orbit, (ticket & ~x) | y, temperature);
  const std::uint64_t all = (std::uint64_t{1} << numbers_) - 1;
  const std::uint64_t others = ticket & ~x, neither = all & ~ticket & ~y;
  std::int64_t delta = 0;
  ForEachSubset(others, g_.t - 1, [&](std::uint64_t inside) {
    ForEachSubset(neither, g_.p - g_.t, [&](std::uint64_t outside) {
      delta += served_[ColexRankOfMask(inside | outside | x)] == 1;
      delta -= served_[ColexRankOfMask(inside | outside | y)] == 0;
    });
  });
  if (delta > 0 && std::uniform_real_distribution<double>(0.0, 1.0)(random_) >=
                       std::exp(-static_cast<double>(delta) / temperature))
    return false;
  ForEachSubset(others, g_.t - 1, [&](std::uint64_t inside) {
    ForEachSubset(neither, g_.p - g_.t, [&](std::uint64_t outside) {
      Count(inside | outside | x, -1);
      Count(inside | outside | y, +1);
    });
  });
  orbits_[orbit][member] = others | y;
  return true;
}

// The orbit gives way to the changed ticket's orbit if that is as large; made, then taken back
// if the Metropolis rule (on the change per ticket) refuses it.
bool SwapAnnealer::MoveOrbit(std::size_t orbit, std::uint64_t ticket, double temperature) {
  std::vector<std::uint64_t> after = OrbitOf(ticket);
  if (after.size() != orbits_[orbit].size()) return false;
  const auto before = static_cast<double>(weak_.Size());
  for (const std::uint64_t member : orbits_[orbit])
    AddTicket(member, -1);
  for (const std::uint64_t member : after)
    AddTicket(member, +1);
  const double delta =
      (static_cast<double>(weak_.Size()) - before) / static_cast<double>(after.size());
  if (delta > 0 &&
      std::uniform_real_distribution<double>(0.0, 1.0)(random_) >= std::exp(-delta / temperature)) {
    for (const std::uint64_t member : after)
      AddTicket(member, -1);
    for (const std::uint64_t member : orbits_[orbit])
      AddTicket(member, +1);
    return false;
  }
  orbits_[orbit] = std::move(after);
  return true;
}

}  // namespace quorvane
