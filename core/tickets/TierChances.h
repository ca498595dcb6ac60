#pragma once

#include <cstdint>
#include <functional>
#include <stop_token>
#include <vector>

namespace quorvane {

// What one draw is and how its hits make the prize tiers, as the chance count needs it: a front
// zone of `frontCount` numbers of 1..frontLast, a back zone of `backCount` of 1..backLast (none
// when backCount is 0), and, where `special` is set, one more number from the front range
// beside the front zone's.
struct DrawRules {
  std::int32_t frontLast = 0;
  int frontCount = 0;
  std::int32_t backLast = 0;
  int backCount = 0;
  bool special = false;
  int tiers = 0;  // tier 0 is the highest
  // The tier a 注 with these hits wins, its highest only; -1 for none.
  std::function<int(int frontHits, int backHits, bool specialHit)> tierOf;
};

// One 注 over the M numbers the tickets use: the bit mask of its front numbers' indices among
// them, and the bit mask of its back numbers (bit n - 1 for the number n).
struct BetTicket {
  std::uint64_t front = 0;
  std::uint64_t back = 0;
};

// How many of all a game's equally likely draws make each tier the best any ticket wins.
struct TierChances {
  enum class Outcome { kDone, kTooLarge, kStopped };
  Outcome outcome = Outcome::kDone;
  std::vector<std::uint64_t> draws;  // index tier; the last entry: no ticket wins anything
  std::uint64_t total = 0;           // every draw the game can have

  double Chance(std::size_t entry) const {
    return total == 0 ? 0.0 : static_cast<double>(draws.at(entry)) / static_cast<double>(total);
  }
};

// The work one answer is given: a step is one ticket looked at for one front-zone outcome, or one
// back-zone outcome against one distinct back zone of the tickets.
inline constexpr std::uint64_t kMaxChanceSteps = std::uint64_t{1} << 28;

// Counted exactly, never sampled: every subset of the M numbers (M <= 64) that the front zone
// can share with them is taken once, weighted by how many front draws share exactly it, and
// against it every back-zone draw and every 特别号. `numbers` is M.
TierChances FindTierChances(const DrawRules& rules, int numbers,
                            const std::vector<BetTicket>& tickets, std::stop_token stop = {},
                            std::uint64_t maxSteps = kMaxChanceSteps);

}  // namespace quorvane
