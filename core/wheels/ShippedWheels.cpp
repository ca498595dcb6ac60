#include "core/wheels/ShippedWheels.h"

#include <cstdint>
#include <string_view>

#include "core/wheels/Combinations.h"

namespace quorvane {
namespace {

// One wheel of the table. Its tickets are k-subsets in ascending colex rank, written as the
// differences of those ranks, each in base 32: leading digits from kLead, the last one from
// kLast, so that the table stays a few characters a ticket and compiles at once.
struct ShippedEntry {
  int numbers, perTicket, p, t;
  std::string_view tickets;
};

constexpr std::string_view kLast = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdef";
constexpr std::string_view kLead = "ghijklmnopqrstuvwxyz0123456789+/";

#include "core/wheels/ShippedWheels.inc"

Wheel Decode(const ShippedEntry& entry) {
  Wheel wheel{entry.numbers, entry.perTicket, {entry.p, entry.t}, {}};
  std::uint64_t rank = 0, delta = 0;
  for (const char c : entry.tickets) {
    if (const auto last = kLast.find(c); last != std::string_view::npos) {
      rank += delta * 32 + last;
      delta = 0;
      wheel.tickets.push_back(ColexUnrank(rank, entry.perTicket, entry.numbers));
    } else {
      delta = delta * 32 + kLead.find(c);
    }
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
