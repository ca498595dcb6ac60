/*
 * Checks that a group's short name parses into permutations of 0..numbers-1 generating a group of
 * the expected size, that masks move under them, that malformed or ill-fitting names are refused,
 * and that the candidates are readable and distinct. Elements multiplies the generators out by
 * brute force, so orders and fixed numbers are counted on the permutations themselves.
 */
#include "core/wheels/NumberGroup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace quorvane {
namespace {

// Every element the generators make, by closure: small groups only.
std::set<std::vector<int>> Elements(const NumberGroup& group, int numbers) {
  // The identity is put in by hand, so the result has one element even when there are no
  // generators.
  std::vector<int> identity(numbers);
  for (int x = 0; x < numbers; ++x)
    identity[x] = x;
  std::set<std::vector<int>> seen{identity};
  std::vector<std::vector<int>> todo{identity};
  // Each element taken off the list is followed by every generator, and only products not seen
  // before go back on. The loop ends because there are finitely many permutations; inverses need
  // no step of their own, being powers of the generators in a finite group.
  while (!todo.empty()) {
    const std::vector<int> element = todo.back();
    todo.pop_back();
    for (const auto& generator : group.generators) {
      std::vector<int> product(numbers);
      // The element acts first and the generator second.
      for (int x = 0; x < numbers; ++x)
        product[x] = generator[element[x]];
      if (seen.insert(product).second) todo.push_back(product);
    }
  }
  return seen;
}

TEST(NumberGroup, NamesGiveGroupsOfTheirOrder) {
  struct Case {
    std::string name;
    int numbers;
    std::size_t order;
    int fixed;  // numbers every element leaves in place
  };
  // c:4.6 turns both cycles at once, so its order is lcm(4, 6) = 12, while p:4.4 turns them
  // independently, 4 * 4 = 16. For m:13.3, the powers of 3 modulo 13 are 3, 9, 1, which gives 13 *
  // 3 = 39.
  const Case cases[] = {{"1", 9, 1, 9},           {"c:15", 16, 15, 1},   {"c:7.7", 14, 7, 0},
                        {"c:5.5.5", 17, 5, 2},    {"c:4.6", 10, 12, 0},  {"p:4.4", 16, 16, 0},
                        {"p:2.2.2.2", 17, 16, 1}, {"m:13.3", 15, 39, 2}, {"m:11.10", 12, 22, 1},
                        {"p:2.2x3", 15, 4, 3},    {"p:2.3x2", 12, 6, 0}, {"p:3x5", 15, 3, 0}};
  for (const Case& c : cases) {
    const auto group = ParseNumberGroup(c.name, c.numbers);
    ASSERT_TRUE(group.has_value()) << c.name;
    // Sorted images must read 0, 1, 2 and so on. A repeated or out-of-range image stops the test
    // here, before Elements uses images as indexes.
    for (const auto& generator : group->generators) {
      std::vector<int> sorted = generator;
      std::sort(sorted.begin(), sorted.end());
      for (int x = 0; x < c.numbers; ++x)
        ASSERT_EQ(sorted[x], x) << c.name;
    }
    const auto elements = Elements(*group, c.numbers);
    EXPECT_EQ(elements.size(), c.order) << c.name;
    int fixed = 0;
    // Each true adds 1, so this counts the numbers no element moves: c:5.5.5 on 17 numbers covers
    // 15 and leaves 2.
    for (int x = 0; x < c.numbers; ++x)
      fixed += std::all_of(elements.begin(), elements.end(),
                           [x](const std::vector<int>& e) { return e[x] == x; });
    EXPECT_EQ(fixed, c.fixed) << c.name;
  }
}

TEST(NumberGroup, ImageOfMaskMovesEachNumberAlone) {
  // c:5 on 7 numbers: 0 -> 1 -> ... -> 4 -> 0, and 5 and 6 fixed.
  const auto turn = ParseNumberGroup("c:5", 7)->generators.at(0);
  // Bit x stands for number x. 0b1110001 holds 0, 4, 5 and 6: 0 goes to 1, 4 wraps to 0, the
  // others stay, giving 0b1100011.
  const std::pair<std::uint64_t, std::uint64_t> cases[] = {
      {0b0000000, 0b0000000}, {0b0000001, 0b0000010}, {0b0010000, 0b0000001},
      {0b1110001, 0b1100011}, {0b0011111, 0b0011111}, {0b1010100, 0b1001001}};
  for (const auto& [mask, image] : cases)
    EXPECT_EQ(ImageOfMask(turn, mask), image) << mask;
}

TEST(NumberGroup, RefusesSpecsThatDoNotRead) {
  // Names fail for size as well as form: p:2.2x4 needs 4 * 4 = 16 numbers and has 15. Six factors
  // of 64 multiply to 2^36, which is 0 in 32 bits, so a wrapped product must not pass as fitting.
  const std::pair<std::string, int> bad[] = {{"c:21", 20},
                                             {"c:7.7", 13},
                                             {"p:5.5", 20},
                                             {"m:12.5", 14},
                                             {"m:13.13", 14},
                                             {"m:13", 14},
                                             {"x:3", 10},
                                             {"c:", 10},
                                             {"c:3.a", 10},
                                             {"c:3..3", 10},
                                             {"", 10},
                                             {"c:0", 10},
                                             {"p:2.2x4", 15},
                                             {"p:2.2x", 15},
                                             {"p:2.2x0", 15},
                                             {"c:4x3", 15},
                                             {"p:2x2x2", 15},
                                             {"p:2.2x3.3", 15},
                                             {"p:64.64.64.64.64.64", 20},
                                             {"c:99999999999", 20},
                                             {"c:3.", 10},
                                             {"p:2.2.x3", 15},
                                             {"p:2.2x99999999999", 20}};
  for (const auto& [name, numbers] : bad)
    EXPECT_FALSE(ParseNumberGroup(name, numbers).has_value()) << name << " on " << numbers;
}

TEST(NumberGroup, EveryCandidateReadsAndIsTriedOnce) {
  for (int numbers = 7; numbers <= 20; ++numbers) {
    const std::vector<std::string> specs = CandidateGroups(numbers);
    EXPECT_FALSE(specs.empty()) << numbers;
    // A set drops repeats, so equal sizes mean no name is listed twice.
    EXPECT_EQ(std::set<std::string>(specs.begin(), specs.end()).size(), specs.size()) << numbers;
    for (const std::string& name : specs)
      EXPECT_TRUE(ParseNumberGroup(name, numbers).has_value()) << name << " on " << numbers;
  }
}

// Products of two cycles on a grid of all the numbers, or all but one or two, whatever its sides.
TEST(NumberGroup, CandidatesHoldEveryGridOfTheNumbers) {
  // On 20 numbers, p:2.10 and p:4.5 cover all, while p:2.9 and p:3.6 cover 18 and leave two fixed.
  const std::pair<int, std::vector<std::string>> cases[] = {
      {16, {"p:2.7", "p:2.8", "p:3.5", "p:4.4"}},
      {20, {"p:2.9", "p:2.10", "p:3.6", "p:4.5"}},
      {9, {"p:2.4", "p:3.3"}},
  };
  for (const auto& [numbers, grids] : cases) {
    const std::vector<std::string> specs = CandidateGroups(numbers);
    for (const std::string& grid : grids)
      EXPECT_NE(std::find(specs.begin(), specs.end(), grid), specs.end())
          << grid << " on " << numbers;
    // A grid of six leaves at least three numbers over for each count in the table, so it must not
    // be offered.
    EXPECT_EQ(std::find(specs.begin(), specs.end(), "p:2.3"), specs.end()) << numbers;
  }
}

}  // namespace
}  // namespace quorvane
