#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorvane {

// A group of permutations of the numbers 0..M-1, given by its generators. A wheel made of whole
// orbits of tickets under it is searched and checked orbit by orbit.
struct NumberGroup {
  std::string name;
  std::vector<std::vector<int>> generators;  // each a permutation: generators[g][x] is x's image
};

// The image of a set of numbers (bit x for number x) under one permutation of them.
std::uint64_t ImageOfMask(const std::vector<int>& permutation, std::uint64_t mask);

// Reads a group from a short name, the numbers it leaves over staying fixed:
//   "1"            the group of one element
//   "c:15"         one 15-cycle; "c:7.7" two 7-cycles turned together; "c:5.5.5"
//   "p:4.4"        Z4 x Z4 on a 4 by 4 grid (any number of factors: "p:2.2.2.2")
//   "p:2.2x3"      Z2 x Z2 on three 2 by 2 grids at once, as c:4.4.4 turns three cycles
//   "m:13.3"       x -> x+1 and x -> 3x modulo the prime 13
// nullopt when the name does not read or needs more numbers than there are.
std::optional<NumberGroup> ParseNumberGroup(const std::string& name, int numbers);

// Groups worth trying for M numbers: cyclic ones with up to three fixed numbers, several cycles
// turned together, products of small cyclic groups, and multipliers modulo a prime.
std::vector<std::string> CandidateGroups(int numbers);

}  // namespace quorvane
