#pragma once

#include <optional>
#include <stop_token>

#include "core/wheels/Wheel.h"

namespace quorvane {

struct GreedyOutcome {
  std::optional<Wheel> wheel;  // none when stopped or too big
  bool tooBig = false;         // more than kMaxWheelTickets were needed
};

// The search's first wheel, deterministic: while some p-subset holds no covered t-subset, the
// first such (in lexicographic order) gets a ticket of its first t numbers, filled up number by
// number with the one that covers most new t-subsets (the least used on a tie). Expects
// IsWheelShape and CheckIsFeasible.
GreedyOutcome BuildGreedyWheel(int numbers, int perTicket, Guarantee g, std::stop_token stop);

}  // namespace quorvane
