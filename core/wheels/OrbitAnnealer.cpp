#include "core/wheels/OrbitAnnealer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <optional>
#include <queue>
#include <span>

#include "core/wheels/Combinations.h"

namespace quorvane {
namespace {

constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

// The block of `blocks` with the least score, ties broken at random; blocks scored nullopt are
// passed over, and kNone is returned when all are. The most of a gain is the least of its
// complement, ~gain.
template <typename Blocks, typename Score>
std::uint32_t Least(const Blocks& blocks, const Score& score, std::mt19937_64& random) {
  std::uint32_t least = kNone, ties = 0;
  std::uint64_t lowest = 0;
  for (const std::uint32_t b : blocks) {
    const std::optional<std::uint64_t> s = score(b);
    if (!s) continue;
    if (least == kNone || *s < lowest) {
      lowest = *s;
      least = b;
      ties = 1;
    } else if (*s == lowest && random() % ++ties == 0) {
      least = b;
    }
  }
  return least;
}

}  // namespace

bool OrbitAnnealer::Fits(int numbers, int perTicket, Guarantee g, const NumberGroup& group) {
  return OrbitCover::Fits(numbers, perTicket, g, group);
}

OrbitAnnealer::OrbitAnnealer(int numbers, int perTicket, Guarantee g, const NumberGroup& group,
                             Method method, std::uint64_t seed)
    : model_(numbers, perTicket, g, group), method_(method), random_(seed) {
  StartEmpty();
}

void OrbitAnnealer::StartEmpty() {
  std::uint64_t spots = 0;
  for (const std::uint32_t size : model_.spotSize)
    spots += size;
  meanSpotOrbit_ = static_cast<double>(spots) / static_cast<double>(model_.SpotOrbits());
  isChosen_.assign(model_.blockSize.size(), 0);
  tabuUntil_.assign(model_.blockSize.size(), 0);
  cover_.assign(model_.spotSize.size(), 0);
  weak_.Reset(model_.SpotOrbits(), true);
  weakSpots_ = spots;
  if (method_ != Method::kWeigh) return;
  weight_.assign(model_.spotSize.size(), 1);
  servedBy_.assign(model_.spotSize.size(), 0);
  ownWeight_.assign(model_.blockSize.size(), 0);
  weakWeight_.resize(model_.blockSize.size());
  for (std::uint32_t b = 0; b < model_.blockSize.size(); ++b)
    weakWeight_[b] = model_.servesStart[b + 1] - model_.servesStart[b];
}

void OrbitAnnealer::Add(std::uint32_t block) {
  isChosen_[block] = 1;
  chosen_.push_back(block);
  for (std::uint32_t i = model_.servesStart[block]; i < model_.servesStart[block + 1]; ++i) {
    const std::uint32_t s = model_.serves[i];
    if (method_ == Method::kWeigh) Served(s, block, cover_[s]);
    if (cover_[s]++ != 0) continue;
    weak_.Erase(s);
    weakSpots_ -= model_.spotSize[s];
  }
}

// Takes `block` out of the chosen ones (the last chosen takes its place there).
void OrbitAnnealer::Remove(std::uint32_t block) {
  isChosen_[block] = 0;
  const auto at = std::find(chosen_.begin(), chosen_.end(), block);
  *at = chosen_.back();
  chosen_.pop_back();
  for (std::uint32_t i = model_.servesStart[block]; i < model_.servesStart[block + 1]; ++i) {
    const std::uint32_t s = model_.serves[i];
    if (method_ == Method::kWeigh) Unserved(s, block, cover_[s]);
    if (--cover_[s] != 0) continue;
    weak_.Insert(s);
    weakSpots_ += model_.spotSize[s];
  }
}

// `spot`, served `before` times, is served by `block` too.
void OrbitAnnealer::Served(std::uint32_t spot, std::uint32_t block, std::uint32_t before) {
  const std::uint64_t w = weight_[spot];
  if (before == 0) {
    for (std::uint32_t i = model_.serversStart[spot]; i < model_.serversStart[spot + 1]; ++i)
      weakWeight_[model_.servers[i]] -= w;
    ownWeight_[block] += w;
  } else if (before == 1) {
    ownWeight_[servedBy_[spot]] -= w;
  }
  servedBy_[spot] ^= block;
}

// `spot`, served `before` times, is no longer served by `block`.
void OrbitAnnealer::Unserved(std::uint32_t spot, std::uint32_t block, std::uint32_t before) {
  const std::uint64_t w = weight_[spot];
  servedBy_[spot] ^= block;
  if (before == 1) {
    for (std::uint32_t i = model_.serversStart[spot]; i < model_.serversStart[spot + 1]; ++i)
      weakWeight_[model_.servers[i]] += w;
    ownWeight_[block] -= w;
  } else if (before == 2) {
    ownWeight_[servedBy_[spot]] += w;
  }
}

// Every weak spot orbit weighs one more.
void OrbitAnnealer::WeighWeakOnce() {
  for (std::size_t i = 0; i < weak_.Size(); ++i) {
    const auto s = static_cast<std::uint32_t>(weak_[i]);
    ++weight_[s];
    for (std::uint32_t j = model_.serversStart[s]; j < model_.serversStart[s + 1]; ++j)
      ++weakWeight_[model_.servers[j]];
  }
}

// The p-subsets that would turn weak without `block`.
std::uint64_t OrbitAnnealer::Loss(std::uint32_t block) const {
  std::uint64_t loss = 0;
  for (std::uint32_t i = model_.servesStart[block]; i < model_.servesStart[block + 1]; ++i)
    if (cover_[model_.serves[i]] == 1) loss += model_.spotSize[model_.serves[i]];
  return loss;
}

// The weak p-subsets that `block` would serve.
std::uint64_t OrbitAnnealer::Gain(std::uint32_t block) const {
  std::uint64_t gain = 0;
  for (std::uint32_t i = model_.servesStart[block]; i < model_.servesStart[block + 1]; ++i)
    if (cover_[model_.serves[i]] == 0) gain += model_.spotSize[model_.serves[i]];
  return gain;
}

std::uint64_t OrbitAnnealer::Tickets() const {
  std::uint64_t tickets = 0;
  for (const std::uint32_t b : chosen_)
    tickets += model_.blockSize[b];
  return tickets;
}

Wheel OrbitAnnealer::Current() const { return model_.WheelOf(chosen_); }

// Lazily: the best orbit (newly served p-subsets per ticket) only gets worse as others join.
void OrbitAnnealer::Greedy() {
  const auto gain = [this](std::uint32_t b) {
    return static_cast<double>(Gain(b)) / model_.blockSize[b];
  };
  std::priority_queue<std::pair<double, std::uint32_t>> queue;
  for (std::uint32_t b = 0; b < model_.blockSize.size(); ++b)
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
  const auto spot = static_cast<std::uint32_t>(weak_[random_() % weak_.Size()]);
  const std::uint32_t count = model_.serversStart[spot + 1] - model_.serversStart[spot];
  const std::uint32_t in = model_.servers[model_.serversStart[spot] + random_() % count];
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
  const auto spot = static_cast<std::uint32_t>(weak_[random_() % weak_.Size()]);
  const std::uint32_t from = model_.serversStart[spot],
                      count = model_.serversStart[spot + 1] - from;
  std::uint32_t in = kNone;
  if (std::uniform_real_distribution<double>(0.0, 1.0)(random_) < noise) {
    in = model_.servers[from + random_() % count];
    if (isChosen_[in]) return;
  } else {
    const std::span<const std::uint32_t> servers(model_.servers.data() + from, count);
    in = Least(
        servers,
        [this](std::uint32_t b) -> std::optional<std::uint64_t> {
          if (isChosen_[b] || tabuUntil_[b] > clock_) return std::nullopt;
          return ~Gain(b);
        },
        random_);
    if (in == kNone) return;
  }
  Add(in);
  const std::uint32_t out = Least(
      chosen_,
      [&](std::uint32_t b) -> std::optional<std::uint64_t> {
        if (b == in || tabuUntil_[b] > clock_) return std::nullopt;
        return Loss(b);
      },
      random_);
  if (out == kNone) {
    Remove(in);
    return;
  }
  Remove(out);
  tabuUntil_[out] = clock_ + tabuTenure_;
  tabuUntil_[in] = clock_ + tabuTenure_;
}

// Weighed per ticket, so that orbits of different sizes compare.
std::uint64_t OrbitAnnealer::WeighedLoss(std::uint32_t block) const {
  return ownWeight_[block] * 1024 / model_.blockSize[block];
}

// Drops the chosen orbit whose weighed loss is least, among those no recent move forbids unless
// `anyway`; false when every one is forbidden.
bool OrbitAnnealer::DropLeastWeighed(bool anyway) {
  const std::uint32_t out = Least(
      chosen_,
      [&](std::uint32_t b) -> std::optional<std::uint64_t> {
        if (!anyway && tabuUntil_[b] > clock_) return std::nullopt;
        return WeighedLoss(b);
      },
      random_);
  if (out == kNone) return false;
  Remove(out);
  tabuUntil_[out] = clock_ + 2;
  return true;
}

// One move of a search that keeps the wheel below `below` tickets and weighs what it leaves
// weak: the chosen orbit whose weighed loss is least goes, the orbit serving a weak orbit at
// random with the most weighed gain comes, neither undoing the move before; more go while the
// wheel is not below `below`. Then every orbit still weak weighs one more, so that spots that
// stay weak get served in the end even at the price of others.
void OrbitAnnealer::Weigh(std::uint64_t below) {
  ++clock_;
  DropLeastWeighed(false);
  const auto spot = static_cast<std::uint32_t>(weak_[random_() % weak_.Size()]);
  const std::uint32_t from = model_.serversStart[spot], to = model_.serversStart[spot + 1];
  const std::span<const std::uint32_t> servers(model_.servers.data() + from, to - from);
  std::uint32_t in = Least(
      servers,
      [this](std::uint32_t b) -> std::optional<std::uint64_t> {
        if (isChosen_[b] || tabuUntil_[b] > clock_) return std::nullopt;
        return ~(weakWeight_[b] * 1024 / model_.blockSize[b]);
      },
      random_);
  if (in == kNone) in = model_.servers[from + random_() % (to - from)];
  if (!isChosen_[in]) {
    Add(in);
    tabuUntil_[in] = clock_ + 2;
  }
  while (Tickets() >= below && weakSpots_ > 0)
    DropLeastWeighed(true);
  WeighWeakOnce();
}

void OrbitAnnealer::DropLeastNeeded() {
  std::uint32_t chosen = chosen_.front();
  double fewest = std::numeric_limits<double>::max();
  for (const std::uint32_t b : chosen_) {
    // Per ticket: a large orbit that is little needed is the better one to give up.
    const double need = static_cast<double>(Loss(b)) / model_.blockSize[b] +
                        1e-6 * static_cast<double>(random_() % 1000);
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
  // Annealing: cooling cycles from warm enough to give up a few orbits' worth of weak spots
  // down to nearly greedy, then warm again if the wheel is still not whole.
  constexpr double kHot = 1.0, kCold = 0.02;
  const std::uint64_t cycle = 20000 + 40 * static_cast<std::uint64_t>(model_.blockSize.size());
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
        if (method_ == Method::kWeigh)
          DropLeastWeighed(true);
        else
          DropLeastNeeded();
        step = 0;
        continue;
      }
      if (method_ == Method::kWeigh) {
        Weigh(best);
      } else if (method_ == Method::kTabu) {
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
