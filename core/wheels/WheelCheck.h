#pragma once

#include <cstdint>

#include "core/wheels/Combinations.h"
#include "core/wheels/Wheel.h"

namespace quorvane {

// Exhaustive: the wheel is well formed (1 <= k <= M <= kMaxWheelNumbers, its guarantee among
// GuaranteesFor, every ticket k ascending indices in 0..M-1) and every p-subset of 0..M-1 meets
// some ticket in at least t numbers.
bool IsWheel(const Wheel& wheel);

// The pieces IsWheel and the search share.

// 1 <= k <= M <= kMaxWheelNumbers and g among GuaranteesFor(M, k).
bool IsWheelShape(int numbers, int perTicket, Guarantee g);

// Whether the exhaustive check fits a desktop: one bit per t-subset, and a walk over the
// p-subsets that a bad wheel may make visit nearly all of them.
bool CheckIsFeasible(int numbers, Guarantee g);

// k ascending indices in 0..M-1.
bool IsTicketOf(const WheelTicket& ticket, int numbers, int perTicket);

// Marks the t-subsets of `ticket`.
void MarkSubsets(SubsetBits& covered, const WheelTicket& ticket, int t);

// The t-subsets the wheel's tickets hold.
SubsetBits CoveredSubsets(const Wheel& wheel);

}  // namespace quorvane
