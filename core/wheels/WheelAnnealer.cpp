#include "core/wheels/WheelAnnealer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "core/wheels/Combinations.h"
#include "core/wheels/WheelCheck.h"

namespace quorvane {
namespace {

// A few hundred MiB of counts at most, and a move that touches a few thousand of them.
constexpr std::uint64_t kMaxCounted = std::uint64_t{1} << 24;
constexpr std::uint64_t kMaxHitsPerSubset = 4096;
// For p > t every p-subset is counted, and setting up the counts takes seconds beyond this.
constexpr std::uint64_t kMaxSpots = std::uint64_t{1} << 21;
constexpr std::uint64_t kMaxSubsetsPerTicket = 1024;
constexpr std::size_t kMaxScannedTickets = 4096;

// Warm enough to leave a local minimum a few weak spots deep now and then, cold enough to settle
// at none: tried against 0.1 to 1.2, and against cooling cycles, on the cases of the benchmark.
constexpr double kTemperature = 0.3;

}  // namespace

bool WheelAnnealer::Fits(int numbers, int perTicket, Guarantee g) {
  if (!IsWheelShape(numbers, perTicket, g)) return false;
  if (Binomial(numbers, g.t) > kMaxCounted) return false;
  if (Binomial(perTicket, g.t) > kMaxSubsetsPerTicket) return false;
  return g.p == g.t || (Binomial(numbers, g.p) <= kMaxSpots &&
                        Binomial(numbers - g.t, g.p - g.t) <= kMaxHitsPerSubset);
}

WheelAnnealer::WheelAnnealer(const Wheel& start, std::uint64_t seed)
    : numbers_(start.numbers), perTicket_(start.perTicket), g_(start.guarantee), random_(seed) {
  std::vector<int> positions(perTicket_);
  for (int i = 0; i < perTicket_; ++i)
    positions[i] = i;
  ForEachSubset(positions, g_.t, [this](const std::vector<int>& combination) {
    combinations_.insert(combinations_.end(), combination.begin(), combination.end());
    ++combinationCount_;
    return true;
  });
  holders_.assign(Binomial(numbers_, g_.t), 0);
  const std::uint64_t spots = Binomial(numbers_, g_.p);
  if (g_.p > g_.t) hits_.assign(spots, 0);
  weak_.Reset(spots, true);
  for (const WheelTicket& ticket : start.tickets) {
    tickets_.push_back(ticket);
    masks_.push_back(Mask(ticket));
    AddTicketSubsets(ticket, ~std::uint64_t{0});
  }
}

Wheel WheelAnnealer::Current() const {
  Wheel wheel{numbers_, perTicket_, g_, tickets_};
  std::sort(wheel.tickets.begin(), wheel.tickets.end());
  return wheel;
}

std::uint64_t WheelAnnealer::Mask(const std::vector<int>& ticket) const {
  std::uint64_t mask = 0;
  for (const int x : ticket)
    mask |= std::uint64_t{1} << x;
  return mask;
}

std::uint64_t WheelAnnealer::RankOfPositions(const std::vector<int>& ticket,
                                             std::size_t combination) const {
  const int* positions = &combinations_[combination * static_cast<std::size_t>(g_.t)];
  std::uint64_t rank = 0;
  for (int i = 0; i < g_.t; ++i)
    rank += Binomial(ticket[positions[i]], i + 1);
  return rank;
}

// Only the t-subsets with a number of `onlyWith` change when a move swaps those numbers.
template <typename Change>
void WheelAnnealer::ForTouchedSubsets(const std::vector<int>& ticket, std::uint64_t onlyWith,
                                      Change&& change) {
  for (std::size_t c = 0; c < combinationCount_; ++c) {
    const int* positions = &combinations_[c * static_cast<std::size_t>(g_.t)];
    bool touched = false;
    for (int i = 0; i < g_.t && !touched; ++i)
      touched = (onlyWith >> ticket[positions[i]]) & 1u;
    if (touched) change(RankOfPositions(ticket, c));
  }
}

void WheelAnnealer::AddTicketSubsets(const std::vector<int>& ticket, std::uint64_t onlyWith) {
  ForTouchedSubsets(ticket, onlyWith, [this](std::uint64_t rank) {
    if (holders_[rank]++ == 0) Covered(rank);
  });
}

void WheelAnnealer::RemoveTicketSubsets(const std::vector<int>& ticket, std::uint64_t onlyWith) {
  ForTouchedSubsets(ticket, onlyWith, [this](std::uint64_t rank) {
    if (--holders_[rank] == 0) Uncovered(rank);
  });
}

void WheelAnnealer::Covered(std::uint64_t tRank) {
  if (g_.p == g_.t) {
    weak_.Erase(tRank);
  } else {
    ChangeHits(tRank, +1);
  }
}

void WheelAnnealer::Uncovered(std::uint64_t tRank) {
  if (g_.p == g_.t) {
    weak_.Insert(tRank);
  } else {
    ChangeHits(tRank, -1);
  }
}

// Every p-subset over the t-subset: the t-subset merged with each (p-t)-subset of the rest.
void WheelAnnealer::ChangeHits(std::uint64_t tRank, int by) {
  const int t = g_.t, r = g_.p - g_.t;
  const std::vector<int> subset = ColexUnrank(tRank, t, numbers_);
  int rest[kMaxWheelNumbers];
  int n = 0;
  for (int x = 0, i = 0; x < numbers_; ++x) {
    if (i < t && subset[i] == x) {
      ++i;
    } else {
      rest[n++] = x;
    }
  }
  // The hot loop of a search for p > t: the spots' ranks merged by hand, without allocating.
  int positions[kMaxWheelNumbers];
  for (int j = 0; j < r; ++j)
    positions[j] = j;
  do {
    std::uint64_t rank = 0;
    int place = 1, i = 0, j = 0;
    while (i < t || j < r) {
      const bool fromSubset = j == r || (i < t && subset[i] < rest[positions[j]]);
      const int x = fromSubset ? subset[i++] : rest[positions[j++]];
      rank += Binomial(x, place++);
    }
    if (by > 0) {
      if (hits_[rank]++ == 0) weak_.Erase(rank);
    } else {
      if (--hits_[rank] == 0) weak_.Insert(rank);
    }
  } while (NextCombination(positions, r, n));
}

// A weak spot's t numbers: for p > t, t of the spot's p, chosen at random.
std::vector<int> WheelAnnealer::TargetSubset() {
  const std::uint64_t rank = weak_[random_() % weak_.Size()];
  std::vector<int> spot = ColexUnrank(rank, g_.p, numbers_);
  if (g_.p == g_.t) return spot;
  for (int i = 0; i < g_.t; ++i)
    std::swap(spot[i], spot[i + static_cast<int>(random_() % static_cast<unsigned>(g_.p - i))]);
  spot.resize(g_.t);
  std::sort(spot.begin(), spot.end());
  return spot;
}

// Of the tickets sharing most numbers with the target, one at random; in a wheel of many
// thousand tickets, of a stretch of them from a random one on, so that a move stays quick.
std::size_t WheelAnnealer::TicketHoldingMost(const std::vector<int>& target) {
  const std::uint64_t mask = Mask(target);
  int most = -1;
  std::size_t chosen = 0, ties = 0;
  const std::size_t count = masks_.size(), scanned = std::min(count, kMaxScannedTickets);
  const std::size_t from = scanned < count ? random_() % count : 0;
  for (std::size_t n = 0, i = from; n < scanned; ++n, i = i + 1 == count ? 0 : i + 1) {
    const int shared = std::popcount(masks_[i] & mask);
    if (shared > most) {
      most = shared;
      chosen = i;
      ties = 1;
    } else if (shared == most && random_() % ++ties == 0) {
      chosen = i;
    }
  }
  return chosen;
}

void WheelAnnealer::Replace(std::size_t index, std::vector<int> ticket) {
  const std::uint64_t before = masks_[index], after = Mask(ticket);
  RemoveTicketSubsets(tickets_[index], before & ~after);
  tickets_[index] = std::move(ticket);
  masks_[index] = after;
  AddTicketSubsets(tickets_[index], after & ~before);
}

void WheelAnnealer::Anneal(std::uint64_t steps) {
  std::uniform_real_distribution<double> uniform(0.0, 1.0);
  for (std::uint64_t step = 0; step < steps && !weak_.Empty(); ++step) {
    const std::vector<int> target = TargetSubset();
    RandomMove(target, uniform(random_));
  }
}

// The target's missing numbers take the places of as many others of the ticket holding most of
// the target, chosen at random; the Metropolis rule on the change in weak spots.
void WheelAnnealer::RandomMove(const std::vector<int>& target, double chance) {
  const std::size_t index = TicketHoldingMost(target);
  const std::vector<int> before = tickets_[index];
  std::vector<int> keep, drop;
  for (const int x : before)
    (std::binary_search(target.begin(), target.end(), x) ? keep : drop).push_back(x);
  std::shuffle(drop.begin(), drop.end(), random_);
  std::vector<int> after = target;
  after.insert(after.end(), drop.begin() + static_cast<std::ptrdiff_t>(target.size() - keep.size()),
               drop.end());
  std::sort(after.begin(), after.end());
  const auto costBefore = static_cast<double>(weak_.Size());
  Replace(index, std::move(after));
  const double delta = static_cast<double>(weak_.Size()) - costBefore;
  if (delta > 0 && chance >= std::exp(-delta / kTemperature)) Replace(index, before);
}

void WheelAnnealer::DropLeastNeededTicket() {
  std::size_t chosen = 0, fewest = std::numeric_limits<std::size_t>::max(), ties = 0;
  for (std::size_t i = 0; i < tickets_.size(); ++i) {
    std::size_t alone = 0;
    for (std::size_t c = 0; c < combinationCount_; ++c)
      alone += holders_[RankOfPositions(tickets_[i], c)] == 1;
    if (alone < fewest) {
      fewest = alone;
      chosen = i;
      ties = 1;
    } else if (alone == fewest && random_() % ++ties == 0) {
      chosen = i;
    }
  }
  RemoveTicketSubsets(tickets_[chosen], ~std::uint64_t{0});
  tickets_[chosen] = std::move(tickets_.back());
  masks_[chosen] = masks_.back();
  tickets_.pop_back();
  masks_.pop_back();
}

}  // namespace quorvane
