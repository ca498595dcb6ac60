#include "ShippedWheels.h"

#include <cstdint>
#include <string_view>

#include "Combinations.h"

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

#include "ShippedWheels.inc"

// The k-subset of colex rank `rank`, ascending.
WheelTicket Unrank(std::uint64_t rank, int k) {
  WheelTicket ticket(k);
  int c = k - 1;
  while (Binomial(c + 1, k) <= rank)
    ++c;
  for (int i = k; i >= 1; --i) {
    while (Binomial(c, i) > rank)
      --c;
    ticket[i - 1] = c;
    rank -= Binomial(c, i);
    --c;
  }
  return ticket;
}

Wheel Decode(const ShippedEntry& entry) {
  Wheel wheel{entry.numbers, entry.perTicket, {entry.p, entry.t}, {}};
  std::uint64_t rank = 0, delta = 0;
  for (const char c : entry.tickets) {
    if (const auto last = kLast.find(c); last != std::string_view::npos) {
      rank += delta * 32 + last;
      delta = 0;
      wheel.tickets.push_back(Unrank(rank, entry.perTicket));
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
