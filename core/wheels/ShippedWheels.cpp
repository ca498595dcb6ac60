#include "ShippedWheels.h"

#include <cstdint>

namespace quorvane {
namespace {

// One wheel of the table: its tickets are `count` bit masks from `first` on in kShippedMasks.
struct ShippedEntry {
  int numbers, perTicket, p, t;
  std::size_t first, count;
};

#include "ShippedWheels.inc"

Wheel Decode(const ShippedEntry& entry) {
  Wheel wheel{entry.numbers, entry.perTicket, {entry.p, entry.t}, {}};
  for (std::size_t i = entry.first; i < entry.first + entry.count; ++i) {
    WheelTicket ticket;
    for (int x = 0; x < entry.numbers; ++x)
      if ((kShippedMasks[i] >> x) & 1u) ticket.push_back(x);
    wheel.tickets.push_back(std::move(ticket));
  }
  return wheel;
}

}  // namespace

std::optional<Wheel> ShippedWheel(int numbers, int perTicket, Guarantee g) {
  for (const ShippedEntry& entry : kShippedEntries)
    if (entry.numbers == numbers && entry.perTicket == perTicket && entry.p == g.p &&
        entry.t == g.t)
      return Decode(entry);
  return std::nullopt;
}

std::vector<Wheel> ShippedWheels() {
  std::vector<Wheel> wheels;
  for (const ShippedEntry& entry : kShippedEntries)
    wheels.push_back(Decode(entry));
  return wheels;
}

}  // namespace quorvane
