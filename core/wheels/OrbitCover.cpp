#include "core/wheels/OrbitCover.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "core/wheels/Combinations.h"

namespace quorvane {
namespace {

// Every subset of 0..M-1 of one size is ranked in a table of this many at most.
constexpr std::uint64_t kMaxRanked = std::uint64_t{1} << 22;
// Entries of the lists of what each ticket orbit serves: 4 bytes each, twice.
constexpr std::uint64_t kMaxServes = std::uint64_t{1} << 25;
constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

// The orbits of the r-subsets: which orbit each rank lies in, and the members of each orbit
// one after another.
struct Orbits {
  std::vector<std::uint32_t> of;
  std::vector<std::uint64_t> members;
  std::vector<std::uint32_t> start, size;
};

Orbits FindOrbits(int numbers, int r, const NumberGroup& group) {
  Orbits orbits;
  orbits.of.assign(Binomial(numbers, r), kNone);
  std::vector<int> positions(r);
  for (int i = 0; i < r; ++i)
    positions[i] = i;
  std::vector<std::uint64_t> stack;
  do {
    std::uint64_t mask = 0;
    for (const int x : positions)
      mask |= std::uint64_t{1} << x;
    if (orbits.of[ColexRankOfMask(mask)] != kNone) continue;
    const auto id = static_cast<std::uint32_t>(orbits.start.size());
    orbits.start.push_back(static_cast<std::uint32_t>(orbits.members.size()));
    orbits.of[ColexRankOfMask(mask)] = id;
    stack.push_back(mask);
    while (!stack.empty()) {
      const std::uint64_t member = stack.back();
      stack.pop_back();
      orbits.members.push_back(member);
      for (const auto& generator : group.generators) {
        const std::uint64_t image = ImageOfMask(generator, member);
        std::uint32_t& seen = orbits.of[ColexRankOfMask(image)];
        if (seen == kNone) {
          seen = id;
          stack.push_back(image);
        }
      }
    }
    orbits.size.push_back(static_cast<std::uint32_t>(orbits.members.size()) - orbits.start.back());
  } while (NextCombination(positions.data(), r, numbers));
  return orbits;
}

// The p-subsets that meet one ticket in t numbers or more.
std::uint64_t ServedPerTicket(int numbers, int perTicket, Guarantee g) {
  std::uint64_t served = 0;
  for (int i = g.t; i <= g.p; ++i)
    served += Binomial(perTicket, i) * Binomial(numbers - perTicket, g.p - i);
  return served;
}

// Calls visit(mask) with every p-subset meeting `ticket` in t numbers or more.
template <typename Visit>
void ForEachServed(int numbers, std::uint64_t ticket, Guarantee g, Visit&& visit) {
  std::vector<int> inside, outside;
  for (int x = 0; x < numbers; ++x)
    ((ticket >> x) & 1u ? inside : outside).push_back(x);
  const int k = static_cast<int>(inside.size()), rest = static_cast<int>(outside.size());
  for (int i = g.t; i <= std::min(k, g.p); ++i) {
    const int j = g.p - i;
    if (j > rest) continue;
    std::vector<int> a(i), b(j);
    for (int n = 0; n < i; ++n)
      a[n] = n;
    do {
      std::uint64_t part = 0;
      for (const int n : a)
        part |= std::uint64_t{1} << inside[n];
      for (int n = 0; n < j; ++n)
        b[n] = n;
      do {
        std::uint64_t spot = part;
        for (const int n : b)
          spot |= std::uint64_t{1} << outside[n];
        visit(spot);
      } while (NextCombination(b.data(), j, rest));
    } while (NextCombination(a.data(), i, k));
  }
}

}  // namespace

bool OrbitCover::Fits(int numbers, int perTicket, Guarantee g, const NumberGroup& group) {
  if (numbers > 63 || perTicket > numbers || g.t < 1 || g.t > g.p || g.p > perTicket) return false;
  if (Binomial(numbers, perTicket) > kMaxRanked || Binomial(numbers, g.p) > kMaxRanked)
    return false;
  const Orbits blocks = FindOrbits(numbers, perTicket, group);
  return blocks.size.size() * ServedPerTicket(numbers, perTicket, g) <= kMaxServes;
}

OrbitCover::OrbitCover(int numbersIn, int perTicketIn, Guarantee gIn, const NumberGroup& group)
    : numbers(numbersIn), perTicket(perTicketIn), g(gIn) {
  Orbits blocks = FindOrbits(numbers, perTicket, group);
  blockMembers = std::move(blocks.members);
  blockStart = std::move(blocks.start);
  blockOf = std::move(blocks.of);
  blockSize = std::move(blocks.size);
  const Orbits spots = FindOrbits(numbers, g.p, group);
  spotSize = spots.size;
  // What each ticket orbit serves: what its first member serves, in orbits.
  std::vector<std::uint32_t> stamp(spotSize.size(), kNone);
  for (std::uint32_t b = 0; b < blockSize.size(); ++b) {
    servesStart.push_back(static_cast<std::uint32_t>(serves.size()));
    ForEachServed(numbers, blockMembers[blockStart[b]], g, [&](std::uint64_t spot) {
      const std::uint32_t orbit = spots.of[ColexRankOfMask(spot)];
      if (stamp[orbit] == b) return;
      stamp[orbit] = b;
      serves.push_back(orbit);
    });
  }
  servesStart.push_back(static_cast<std::uint32_t>(serves.size()));
  std::vector<std::uint32_t> count(spotSize.size() + 1, 0);
  for (const std::uint32_t s : serves)
    ++count[s + 1];
  for (std::size_t s = 1; s < count.size(); ++s)
    count[s] += count[s - 1];
  serversStart = count;
  servers.resize(serves.size());
  for (std::uint32_t b = 0; b < blockSize.size(); ++b)
    for (std::uint32_t i = servesStart[b]; i < servesStart[b + 1]; ++i)
      servers[count[serves[i]]++] = b;
}

std::uint32_t OrbitCover::OrbitOfTicket(std::uint64_t ticket) const {
  return blockOf[ColexRankOfMask(ticket)];
}

Wheel OrbitCover::WheelOf(const std::vector<std::uint32_t>& chosen) const {
  Wheel wheel{numbers, perTicket, g, {}};
  for (const std::uint32_t b : chosen)
    for (std::uint32_t i = blockStart[b]; i < blockStart[b] + blockSize[b]; ++i) {
      WheelTicket ticket;
      for (std::uint64_t mask = blockMembers[i]; mask != 0; mask &= mask - 1)
        ticket.push_back(std::countr_zero(mask));
      wheel.tickets.push_back(std::move(ticket));
    }
  std::sort(wheel.tickets.begin(), wheel.tickets.end());
  return wheel;
}

}  // namespace quorvane
