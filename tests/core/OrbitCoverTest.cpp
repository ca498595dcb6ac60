#include "core/wheels/OrbitCover.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "core/wheels/Combinations.h"

namespace quorvane {
namespace {

// Under a group of several generators, every ticket orbit is closed under each of them (not
// only the first), the orbits split all the tickets between them, and each ticket's orbit is
// the one that lists it.
TEST(OrbitCover, OrbitsAreClosedUnderEveryGenerator) {
  const struct {
    int numbers, perTicket;
    Guarantee g;
    const char* group;
  } cases[] = {
      {16, 3, {2, 2}, "p:4.4"},
      {13, 4, {2, 2}, "m:13.3"},
      {12, 3, {3, 2}, "p:2.2x3"},
      {14, 4, {3, 3}, "p:2.2.2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.group);
    const std::optional<NumberGroup> group = ParseNumberGroup(c.group, c.numbers);
    ASSERT_TRUE(group.has_value());
    ASSERT_GE(group->generators.size(), 2u);
    const OrbitCover cover(c.numbers, c.perTicket, c.g, *group);
    std::uint64_t tickets = 0;
    for (std::uint32_t b = 0; b < cover.TicketOrbits(); ++b) {
      const std::set<std::uint64_t> members(
          cover.blockMembers.begin() + cover.blockStart[b],
          cover.blockMembers.begin() + cover.blockStart[b] + cover.blockSize[b]);
      ASSERT_EQ(members.size(), cover.blockSize[b]) << "orbit " << b << " lists a ticket twice";
      tickets += members.size();
      for (const std::uint64_t member : members) {
        EXPECT_EQ(cover.OrbitOfTicket(member), b);
        for (std::size_t generator = 0; generator < group->generators.size(); ++generator) {
          EXPECT_TRUE(members.contains(ImageOfMask(group->generators[generator], member)))
              << "orbit " << b << " is left by generator " << generator;
        }
      }
    }
    EXPECT_EQ(tickets, Binomial(c.numbers, c.perTicket));
    EXPECT_EQ(std::accumulate(cover.spotSize.begin(), cover.spotSize.end(), std::uint64_t{0}),
              Binomial(c.numbers, c.g.p));
  }
}

}  // namespace
}  // namespace quorvane
