#pragma once

#include <cstdint>
#include <stop_token>
#include <vector>

namespace quorvane {

// What a set of tickets over M numbers guarantees at every level: kept[h] is the largest x such
// that, whichever h of the M numbers are drawn, some ticket holds at least x of them (中h保x).
struct GuaranteeLevels {
  enum class Outcome {
    kDone,      // kept is filled for h = 0..most
    kTooLarge,  // the work went past the step limit before the answer was known
    kStopped,   // the stop was requested first
  };
  Outcome outcome = Outcome::kDone;
  std::vector<int> kept;  // index h; kept[0] is 0
};

// The work a desktop is given for one answer: each step adds one number to a partial draw or
// counts it in one ticket: 2^28 of them took 0.8 s on a busy two-core machine.
inline constexpr std::uint64_t kMaxLevelSteps = std::uint64_t{1} << 28;

// Exact over every h-subset of 0..numbers-1 (numbers <= 64), for h = 0..most (most <= numbers).
// `tickets` holds each ticket as the bit mask of its numbers. Gives up with kTooLarge past
// `maxSteps` steps and with kStopped as soon as `stop` is requested.
GuaranteeLevels FindGuaranteeLevels(int numbers, const std::vector<std::uint64_t>& tickets,
                                    int most, std::stop_token stop = {},
                                    std::uint64_t maxSteps = kMaxLevelSteps);

}  // namespace quorvane
