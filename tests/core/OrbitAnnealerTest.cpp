#include "core/wheels/OrbitAnnealer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <stop_token>
#include <vector>

#include "core/wheels/WheelCheck.h"
#include "testing/WheelOrbits.h"

namespace quorvane {
namespace {

std::set<std::vector<int>> TicketSet(const Wheel& wheel) {
  return {wheel.tickets.begin(), wheel.tickets.end()};
}

// Runs until a wheel of `target` tickets (stopping there) or a minute, far beyond what the
// search needs on any machine: the test is about what it finds, not how soon.
std::vector<Wheel> RunTo(int numbers, int k, Guarantee g, const char* groupName,
                         OrbitAnnealer::Method method, std::size_t target) {
  const NumberGroup group = *ParseNumberGroup(groupName, numbers);
  EXPECT_TRUE(OrbitAnnealer::Fits(numbers, k, g, group));
  OrbitAnnealer annealer(numbers, k, g, group, method, 1);
  std::stop_source stop;
  std::vector<Wheel> found;
  annealer.Run(std::chrono::steady_clock::now() + std::chrono::minutes(1), stop.get_token(),
               [&](const Wheel& wheel) {
                 found.push_back(wheel);
                 if (wheel.tickets.size() <= target) stop.request_stop();
               });
  return found;
}

TEST(OrbitAnnealer, FindsWheelsMadeOfWholeOrbits) {
  struct Case {
    int numbers, k;
    Guarantee g;
    const char* groupName;
    OrbitAnnealer::Method method;
    std::size_t target;  // a size the search reaches at once (a Steiner system, a known size)
  };
  const Case cases[] = {
      {11, 5, {4, 4}, "c:11", OrbitAnnealer::Method::kAnneal, 66},  // S(4,5,11)
      {11, 5, {4, 4}, "c:11", OrbitAnnealer::Method::kTabu, 66},
      {13, 4, {2, 2}, "c:13", OrbitAnnealer::Method::kAnneal, 13},  // the plane of order 3
      {10, 4, {3, 3}, "1", OrbitAnnealer::Method::kAnneal, 30},     // C(10,4,3)
      {11, 6, {6, 5}, "1", OrbitAnnealer::Method::kAnneal, 22},     // L(11,6,6,5)
      {10, 6, {6, 4}, "1", OrbitAnnealer::Method::kTabu, 3},        // L(10,6,6,4)
      {11, 5, {4, 4}, "c:11", OrbitAnnealer::Method::kWeigh, 66},
      {13, 4, {2, 2}, "c:13", OrbitAnnealer::Method::kWeigh, 13},
      {11, 6, {6, 5}, "1", OrbitAnnealer::Method::kWeigh, 22},
      {13, 4, {2, 2}, "c:3.3.3.3", OrbitAnnealer::Method::kWeigh, 13},  // mixed orbit sizes
  };
  for (const Case& c : cases) {
    const auto found = RunTo(c.numbers, c.k, c.g, c.groupName, c.method, c.target);
    ASSERT_FALSE(found.empty()) << c.groupName;
    EXPECT_EQ(found.back().tickets.size(), c.target) << c.groupName << " " << c.numbers;
    const NumberGroup group = *ParseNumberGroup(c.groupName, c.numbers);
    for (std::size_t i = 0; i < found.size(); ++i) {
      EXPECT_TRUE(IsWheel(found[i])) << c.groupName << " " << found[i].tickets.size();
      EXPECT_TRUE(IsInvariant(found[i], group)) << c.groupName;
      EXPECT_EQ(TicketSet(found[i]).size(), found[i].tickets.size()) << c.groupName;
      if (i > 0) {
        EXPECT_LT(found[i].tickets.size(), found[i - 1].tickets.size()) << c.groupName;
      }
    }
  }
}

// Lists of what each ticket serves beyond a few hundred MiB are refused, not built.
TEST(OrbitAnnealer, RefusesListsTooLargeToHold) {
  const NumberGroup one = *ParseNumberGroup("1", 20);
  EXPECT_FALSE(OrbitAnnealer::Fits(20, 7, {7, 4}, one));
  EXPECT_TRUE(OrbitAnnealer::Fits(20, 7, {7, 6}, one));
  EXPECT_FALSE(OrbitAnnealer::Fits(64, 6, {5, 5}, one));
}

}  // namespace
}  // namespace quorvane
