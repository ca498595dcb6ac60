#pragma once

#include <algorithm>
#include <set>

#include "core/wheels/NumberGroup.h"
#include "core/wheels/Wheel.h"

namespace quorvane {

// Whether each generator's image of every ticket is a ticket: the wheel is a union of whole orbits.
inline bool IsInvariant(const Wheel& wheel, const NumberGroup& group) {
  const std::set<WheelTicket> tickets(wheel.tickets.begin(), wheel.tickets.end());
  for (const auto& generator : group.generators)
    for (const auto& ticket : wheel.tickets) {
      WheelTicket image;
      for (const int x : ticket)
        image.push_back(generator[x]);
      std::sort(image.begin(), image.end());
      if (!tickets.count(image)) return false;
    }
  return true;
}

}  // namespace quorvane
