#pragma once

#include <cstdint>
#include <vector>

#include "core/wheels/NumberGroup.h"
#include "core/wheels/Wheel.h"

namespace quorvane {

// A wheel problem folded by a group of the numbers. A wheel made of whole orbits of tickets is
// as symmetric as the group, so an orbit of p-subsets is served as a whole or not at all: the
// problem becomes a cover of spot orbits by ticket orbits, which both the local searches and an
// exact solver work on.
struct OrbitCover {
  int numbers = 0, perTicket = 0;
  Guarantee g{};
  // Ticket orbits: their members (as bit masks) from blockStart on, and their sizes.
  std::vector<std::uint64_t> blockMembers;
  std::vector<std::uint32_t> blockStart, blockSize;
  std::vector<std::uint32_t> blockOf;  // per ticket (by colex rank): its orbit
  // Spot orbits (of p-subsets) and their sizes.
  std::vector<std::uint32_t> spotSize;
  // Which spot orbits each ticket orbit serves, and the reverse.
  std::vector<std::uint32_t> servesStart, serves;
  std::vector<std::uint32_t> serversStart, servers;

  // Whether the orbits and the lists of what each serves fit in a few hundred MiB.
  static bool Fits(int numbers, int perTicket, Guarantee g, const NumberGroup& group);

  OrbitCover(int numbers, int perTicket, Guarantee g, const NumberGroup& group);

  std::size_t TicketOrbits() const { return blockSize.size(); }
  std::size_t SpotOrbits() const { return spotSize.size(); }

  // The orbit of a ticket given as a bit mask.
  std::uint32_t OrbitOfTicket(std::uint64_t ticket) const;

  // The wheel made of the chosen ticket orbits, its tickets sorted.
  Wheel WheelOf(const std::vector<std::uint32_t>& chosen) const;
};

}  // namespace quorvane
