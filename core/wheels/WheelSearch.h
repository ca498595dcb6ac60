#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>

#include "core/wheels/Wheel.h"

namespace quorvane {

// True when no wheel for these inputs will be handed out: the inputs are not a wheel's (see
// IsWheel), the smallest possible wheel already exceeds kMaxWheelTickets, the first wheel the
// search builds would, or the exhaustive check would take more memory or time than a desktop
// has. Deterministic, and quick when a bound decides; otherwise it builds that first wheel.
// SearchWheel returns nullopt at once for exactly these inputs.
bool WheelTooBig(int numbers, int perTicket, Guarantee g);

// A lower bound on the tickets of any wheel for these inputs: Schönheim's for p == t, for p > t
// the p-subsets over those a single ticket can serve. 0 for inputs that are not a wheel's.
std::uint64_t WheelLowerBound(int numbers, int perTicket, Guarantee g);

// Seeks the fewest tickets until `budget` runs out or `stop` is requested. Calls `better` (from
// the calling thread) with each strictly smaller wheel as soon as it is found, the first one
// included, each one already accepted by IsWheel. Returns the best; nullopt if stopped before
// the first, or if WheelTooBig (tell the two apart by asking WheelTooBig). The same seed and
// the same amount of work give the same wheels.
std::optional<Wheel> SearchWheel(int numbers, int perTicket, Guarantee g,
                                 std::chrono::milliseconds budget, std::stop_token stop,
                                 const std::function<void(const Wheel&)>& better,
                                 std::uint64_t seed = 1);

// Where the search starts: from the shipped wheel where there is one (as SearchWheel does),
// or always from the greedy wheel, which shows what the search finds on its own.
enum class WheelStart { kShipped, kGreedy };

std::optional<Wheel> SearchWheelFrom(WheelStart start, int numbers, int perTicket, Guarantee g,
                                     std::chrono::milliseconds budget, std::stop_token stop,
                                     const std::function<void(const Wheel&)>& better,
                                     std::uint64_t seed = 1);

}  // namespace quorvane
