#include "OrbitAnnealer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <queue>

#include "Combinations.h"

namespace quorvane {
namespace {

// Every subset of 0..M-1 of one size is ranked in a table of this many at most.
constexpr std::uint64_t kMaxRanked = std::uint64_t{1} << 22;
// Entries of the lists of what each ticket orbit serves: 4 bytes each, twice.
constexpr std::uint64_t kMaxServes = std::uint64_t{1} << 25;
constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

std::uint64_t RankOfMask(std::uint64_t mask) {
  std::uint64_t rank = 0;
  for (int position = 1; mask != 0; mask &= mask - 1)
    rank += Binomial(std::countr_zero(mask), position++);
  return rank;
}

std::uint64_t Apply(const std::vector<int>& permutation, std::uint64_t mask) {
  std::uint64_t image = 0;
  for (; mask != 0; mask &= mask - 1)
    image |= std::uint64_t{1} << permutation[std::countr_zero(mask)];
  return image;
}

// The orbits of the r-subsets: which orbit each rank lies in, and the members of each orbit
// one after another.
struct Orbits {
  std::vector<std::uint32_t> of;
  std::vector<std::uint64_t> members;
  std::vector<std::uint32_t> start, size;
};

Orbits FindOrbits(int numbers, int r, const NumberGroup& group) {
  Orbits orbits;
  orbits.of.assign(Binomial(numbers, r), kNone);
  std::vector<int> positions(r);
  for (int i = 0; i < r; ++i)
    positions[i] = i;
  std::vector<std::uint64_t> stack;
  do {
    std::uint64_t mask = 0;
    for (const int x : positions)
      mask |= std::uint64_t{1} << x;
    if (orbits.of[RankOfMask(mask)] != kNone) continue;
    const auto id = static_cast<std::uint32_t>(orbits.start.size());
    orbits.start.push_back(static_cast<std::uint32_t>(orbits.members.size()));
    orbits.of[RankOfMask(mask)] = id;
    stack.push_back(mask);
    while (!stack.empty()) {
      const std::uint64_t member = stack.back();
      stack.pop_back();
      orbits.members.push_back(member);
      for (const auto& generator : group.generators) {
        const std::uint64_t image = Apply(generator, member);
        std::uint32_t& seen = orbits.of[RankOfMask(image)];
        if (seen == kNone) {
          seen = id;
          stack.push_back(image);
        }
      }
    }
    orbits.size.push_back(static_cast<std::uint32_t>(orbits.members.size()) - orbits.start.back());
  } while (NextCombination(positions.data(), r, numbers));
  return orbits;
}

// The p-subsets that meet one ticket in t numbers or more.
std::uint64_t ServedPerTicket(int numbers, int perTicket, Guarantee g) {
  std::uint64_t served = 0;
  for (int i = g.t; i <= g.p; ++i)
    served += Binomial(perTicket, i) * Binomial(numbers - perTicket, g.p - i);
  return served;
}

// Calls visit(mask) with every p-subset meeting `ticket` in t numbers or more.
template <typename Visit>
void ForEachServed(int numbers, std::uint64_t ticket, Guarantee g, Visit&& visit) {
  std::vector<int> inside, outside;
  for (int x = 0; x < numbers; ++x)
    ((ticket >> x) & 1u ? inside : outside).push_back(x);
  const int k = static_cast<int>(inside.size()), rest = static_cast<int>(outside.size());
  for (int i = g.t; i <= std::min(k, g.p); ++i) {
    const int j = g.p - i;
    if (j > rest) continue;
    std::vector<int> a(i), b(j);
    for (int n = 0; n < i; ++n)
      a[n] = n;
    do {
      std::uint64_t part = 0;
      for (const int n : a)
        part |= std::uint64_t{1} << inside[n];
      for (int n = 0; n < j; ++n)
        b[n] = n;
      do {
        std::uint64_t spot = part;
        for (const int n : b)
          spot |= std::uint64_t{1} << outside[n];
        visit(spot);
      } while (NextCombination(b.data(), j, rest));
    } while (NextCombination(a.data(), i, k));
  }
}

}  // namespace

bool OrbitAnnealer::Fits(int numbers, int perTicket, Guarantee g, const NumberGroup& group) {
  if (numbers > 63 || perTicket > numbers || g.t < 1 || g.t > g.p || g.p > perTicket) return false;
  if (Binomial(numbers, perTicket) > kMaxRanked || Binomial(numbers, g.p) > kMaxRanked)
    return false;
  const Orbits blocks = FindOrbits(numbers, perTicket, group);
  return blocks.size.size() * ServedPerTicket(numbers, perTicket, g) <= kMaxServes;
}

OrbitAnnealer::OrbitAnnealer(int numbers, int perTicket, Guarantee g, const NumberGroup& group,
                             Method method, std::uint64_t seed)
    : numbers_(numbers),
      perTicket_(perTicket),
      g_(g),
      group_(group),
      method_(method),
      random_(seed) {
  BuildOrbits();
}

void OrbitAnnealer::BuildOrbits() {
  Orbits blocks = FindOrbits(numbers_, perTicket_, group_);
  blockMembers_ = std::move(blocks.members);
  blockStart_ = std::move(blocks.start);
  blockSize_ = std::move(blocks.size);
  const Orbits spots = FindOrbits(numbers_, g_.p, group_);
  spotSize_ = spots.size;
  meanSpotOrbit_ =
      static_cast<double>(spots.members.size()) / static_cast<double>(spotSize_.size());
  // What each ticket orbit serves: what its first member serves, in orbits.
  std::vector<std::uint32_t> stamp(spotSize_.size(), kNone);
  for (std::uint32_t b = 0; b < blockSize_.size(); ++b) {
    servesStart_.push_back(static_cast<std::uint32_t>(serves_.size()));
    ForEachServed(numbers_, blockMembers_[blockStart_[b]], g_, [&](std::uint64_t spot) {
      const std::uint32_t orbit = spots.of[RankOfMask(spot)];
      if (stamp[orbit] == b) return;
      stamp[orbit] = b;
      serves_.push_back(orbit);
    });
  }
  servesStart_.push_back(static_cast<std::uint32_t>(serves_.size()));
  std::vector<std::uint32_t> count(spotSize_.size() + 1, 0);
  for (const std::uint32_t s : serves_)
    ++count[s + 1];
  for (std::size_t s = 1; s < count.size(); ++s)
    count[s] += count[s - 1];
  serversStart_ = count;
  servers_.resize(serves_.size());
  for (std::uint32_t b = 0; b < blockSize_.size(); ++b)
    for (std::uint32_t i = servesStart_[b]; i < servesStart_[b + 1]; ++i)
      servers_[count[serves_[i]]++] = b;
  isChosen_.assign(blockSize_.size(), 0);
  tabuUntil_.assign(blockSize_.size(), 0);
  cover_.assign(spotSize_.size(), 0);
  weakAt_.assign(spotSize_.size(), kNone);
  for (std::uint32_t s = 0; s < spotSize_.size(); ++s) {
    weakAt_[s] = static_cast<std::uint32_t>(weak_.size());
    weak_.push_back(s);
    weakSpots_ += spotSize_[s];
  }
}

void OrbitAnnealer::Add(std::uint32_t block) {
  isChosen_[block] = 1;
  chosen_.push_back(block);
  for (std::uint32_t i = servesStart_[block]; i < servesStart_[block + 1]; ++i) {
    const std::uint32_t s = serves_[i];
    if (cover_[s]++ != 0) continue;
    const std::uint32_t at = weakAt_[s], last = weak_.back();
    weak_[at] = last;
    weakAt_[last] = at;
    weak_.pop_back();
    weakAt_[s] = kNone;
    weakSpots_ -= spotSize_[s];
  }
}

// Takes `block` out of the chosen ones (the last chosen takes its place there).
void OrbitAnnealer::Remove(std::uint32_t block) {
  isChosen_[block] = 0;
  const auto at = std::find(chosen_.begin(), chosen_.end(), block);
  *at = chosen_.back();
  chosen_.pop_back();
  for (std::uint32_t i = servesStart_[block]; i < servesStart_[block + 1]; ++i) {
    const std::uint32_t s = serves_[i];
    if (--cover_[s] != 0) continue;
    weakAt_[s] = static_cast<std::uint32_t>(weak_.size());
    weak_.push_back(s);
    weakSpots_ += spotSize_[s];
  }
}

// The p-subsets that would turn weak without `block`.
std::uint64_t OrbitAnnealer::Loss(std::uint32_t block) const {
  std::uint64_t loss = 0;
  for (std::uint32_t i = servesStart_[block]; i < servesStart_[block + 1]; ++i)
    if (cover_[serves_[i]] == 1) loss += spotSize_[serves_[i]];
  return loss;
}

std::uint64_t OrbitAnnealer::Tickets() const {
  std::uint64_t tickets = 0;
  for (const std::uint32_t b : chosen_)
    tickets += blockSize_[b];
  return tickets;
}

Wheel OrbitAnnealer::Current() const {
  Wheel wheel{numbers_, perTicket_, g_, {}};
  for (const std::uint32_t b : chosen_)
    for (std::uint32_t i = blockStart_[b]; i < blockStart_[b] + blockSize_[b]; ++i) {
      WheelTicket ticket;
      for (std::uint64_t mask = blockMembers_[i]; mask != 0; mask &= mask - 1)
        ticket.push_back(std::countr_zero(mask));
      wheel.tickets.push_back(std::move(ticket));
    }
  std::sort(wheel.tickets.begin(), wheel.tickets.end());
  return wheel;
}

// Lazily: the best orbit (newly served p-subsets per ticket) only gets worse as others join.
void OrbitAnnealer::Greedy() {
  const auto gain = [this](std::uint32_t b) {
    std::uint64_t fresh = 0;
    for (std::uint32_t i = servesStart_[b]; i < servesStart_[b + 1]; ++i)
      if (cover_[serves_[i]] == 0) fresh += spotSize_[serves_[i]];
    return static_cast<double>(fresh) / blockSize_[b];
  };
  std::priority_queue<std::pair<double, std::uint32_t>> queue;
  for (std::uint32_t b = 0; b < blockSize_.size(); ++b)
    queue.push({gain(b) + 1e-9 * static_cast<double>(random_() % 1000), b});
  while (weakSpots_ > 0 && !queue.empty()) {
    const std::uint32_t b = queue.top().second;
    queue.pop();
    const double now = gain(b);
    if (now <= 0) continue;
    if (!queue.empty() && now < queue.top().first) {
      queue.push({now, b});
      continue;
    }
    Add(b);
  }
}

// A weak orbit gets a ticket orbit that serves it, in place of the least needed of two chosen
// at random; the Metropolis rule on the weak spots left.
void OrbitAnnealer::Anneal(double temperature) {
  const std::uint32_t spot = weak_[random_() % weak_.size()];
  const std::uint32_t count = serversStart_[spot + 1] - serversStart_[spot];
  const std::uint32_t in = servers_[serversStart_[spot] + random_() % count];
  if (isChosen_[in] || chosen_.empty()) return;
  std::uint32_t out = chosen_[random_() % chosen_.size()];
  const std::uint32_t other = chosen_[random_() % chosen_.size()];
  if (other != out && Loss(other) < Loss(out)) out = other;
  const auto before = static_cast<double>(weakSpots_);
  Remove(out);
  Add(in);
  const double delta = (static_cast<double>(weakSpots_) - before) / meanSpotOrbit_;
  if (delta <= 0) return;
  if (std::uniform_real_distribution<double>(0.0, 1.0)(random_) < std::exp(-delta / temperature))
    return;
  Remove(in);
  Add(out);
}

// A weak orbit gets the ticket orbit serving it that serves most weak spots, in place of the
// chosen orbit whose loss is least then; neither may undo a recent move (tabu), and the move is
// made even when it leaves more weak spots, so that the search walks out of a local minimum.
// Now and then the new orbit is one at random among those serving the weak orbit.
void OrbitAnnealer::Tabu(double noise) {
  ++clock_;
  const std::uint32_t spot = weak_[random_() % weak_.size()];
  const std::uint32_t from = serversStart_[spot], count = serversStart_[spot + 1] - from;
  std::uint32_t in = kNone;
  if (std::uniform_real_distribution<double>(0.0, 1.0)(random_) < noise) {
    in = servers_[from + random_() % count];
    if (isChosen_[in]) return;
  } else {
    std::int64_t most = -1;
    std::uint32_t ties = 0;
    for (std::uint32_t i = from; i < from + count; ++i) {
      const std::uint32_t b = servers_[i];
      if (isChosen_[b] || tabuUntil_[b] > clock_) continue;
      std::int64_t gain = 0;
      for (std::uint32_t j = servesStart_[b]; j < servesStart_[b + 1]; ++j)
        if (cover_[serves_[j]] == 0) gain += spotSize_[serves_[j]];
      if (gain > most) {
        most = gain;
        in = b;
        ties = 1;
      } else if (gain == most && random_() % ++ties == 0) {
        in = b;
      }
    }
    if (in == kNone) return;
  }
  Add(in);
  std::uint32_t out = kNone;
  std::uint64_t least = std::numeric_limits<std::uint64_t>::max();
  std::uint32_t ties = 0;
  for (const std::uint32_t b : chosen_) {
    if (b == in || tabuUntil_[b] > clock_) continue;
    const std::uint64_t loss = Loss(b);
    if (loss < least) {
      least = loss;
      out = b;
      ties = 1;
    } else if (loss == least && random_() % ++ties == 0) {
      out = b;
    }
  }
  if (out == kNone) {
    Remove(in);
    return;
  }
  Remove(out);
  tabuUntil_[out] = clock_ + tabuTenure_;
  tabuUntil_[in] = clock_ + tabuTenure_;
}

void OrbitAnnealer::DropLeastNeeded() {
  std::uint32_t chosen = chosen_.front();
  double fewest = std::numeric_limits<double>::max();
  for (const std::uint32_t b : chosen_) {
    // Per ticket: a large orbit that is little needed is the better one to give up.
    const double need =
        static_cast<double>(Loss(b)) / blockSize_[b] + 1e-6 * static_cast<double>(random_() % 1000);
    if (need < fewest) {
      fewest = need;
      chosen = b;
    }
  }
  Remove(chosen);
}

void OrbitAnnealer::Run(std::chrono::steady_clock::time_point end, std::stop_token stop,
                        const std::function<void(const Wheel&)>& better) {
  Greedy();
  std::uint64_t best = Tickets();
  if (weakSpots_ == 0) better(Current());
  // Cooling cycles: from warm enough to give up a few orbits' worth of weak spots down to
  // nearly greedy, then warm again if the wheel is still not whole.
  // Annealing: cooling cycles from warm enough to give up a few orbits' worth of weak spots
  // down to nearly greedy, then warm again if the wheel is still not whole.
  constexpr double kHot = 1.0, kCold = 0.02;
  const std::uint64_t cycle = 20000 + 40 * static_cast<std::uint64_t>(blockSize_.size());
  // Tabu: the share of moves that take a serving orbit at random.
  constexpr double kNoise = 0.1;
  std::uint64_t step = 0;
  while (!stop.stop_requested() && std::chrono::steady_clock::now() < end) {
    for (int i = 0; i < 256; ++i, ++step) {
      if (weakSpots_ == 0) {
        if (Tickets() < best) {
          best = Tickets();
          better(Current());
        }
        if (chosen_.size() <= 1) return;
        DropLeastNeeded();
        step = 0;
        continue;
      }
      if (method_ == Method::kTabu) {
        tabuTenure_ = 1 + chosen_.size() / 8 + random_() % 8;
        Tabu(kNoise);
      } else {
        const double done = static_cast<double>(step % cycle) / static_cast<double>(cycle);
        Anneal(kHot * std::pow(kCold / kHot, done));
      }
    }
  }
}

}  // namespace quorvane
