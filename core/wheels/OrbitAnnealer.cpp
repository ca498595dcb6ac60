#include "OrbitAnnealer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <queue>

#include "Combinations.h"

namespace quorvane {
namespace {

constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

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
}

void OrbitAnnealer::Add(std::uint32_t block) {
  isChosen_[block] = 1;
  chosen_.push_back(block);
  for (std::uint32_t i = model_.servesStart[block]; i < model_.servesStart[block + 1]; ++i) {
    const std::uint32_t s = model_.serves[i];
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
    if (--cover_[s] != 0) continue;
    weak_.Insert(s);
    weakSpots_ += model_.spotSize[s];
  }
}

// The p-subsets that would turn weak without `block`.
std::uint64_t OrbitAnnealer::Loss(std::uint32_t block) const {
  std::uint64_t loss = 0;
  for (std::uint32_t i = model_.servesStart[block]; i < model_.servesStart[block + 1]; ++i)
    if (cover_[model_.serves[i]] == 1) loss += model_.spotSize[model_.serves[i]];
  return loss;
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
    std::uint64_t fresh = 0;
    for (std::uint32_t i = model_.servesStart[b]; i < model_.servesStart[b + 1]; ++i)
      if (cover_[model_.serves[i]] == 0) fresh += model_.spotSize[model_.serves[i]];
    return static_cast<double>(fresh) / model_.blockSize[b];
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
    std::int64_t most = -1;
    std::uint32_t ties = 0;
    for (std::uint32_t i = from; i < from + count; ++i) {
      const std::uint32_t b = model_.servers[i];
      if (isChosen_[b] || tabuUntil_[b] > clock_) continue;
      std::int64_t gain = 0;
      for (std::uint32_t j = model_.servesStart[b]; j < model_.servesStart[b + 1]; ++j)
        if (cover_[model_.serves[j]] == 0) gain += model_.spotSize[model_.serves[j]];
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
  // Cooling cycles: from warm enough to give up a few orbits' worth of weak spots down to
  // nearly greedy, then warm again if the wheel is still not whole.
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
