#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "core/wheels/NumberGroup.h"
#include "core/wheels/RankSet.h"
#include "core/wheels/Wheel.h"

namespace quorvane {

// Simulated annealing over wheels of a fixed number of tickets, one number of one ticket at a
// time: the cost is the number of weak spots (p-subsets meeting no ticket in t numbers), and a
// move takes a weak spot, a ticket that meets it in t - 1 numbers, and swaps one of the ticket's
// other numbers for one of the spot's, so that the ticket now serves it. What else the swap gains
// and loses is counted before it is made, and the Metropolis rule decides. Small moves keep the
// rest of the wheel's work, which is what lets long runs reach sizes that whole-ticket moves miss.
//
// Under a group of the numbers the wheel is kept a union of whole orbits of tickets: the swap is
// made in one ticket and the whole of its orbit follows (a move that would change the orbit's
// size is not made), which shrinks the search by the group's order.
class SwapAnnealer {
 public:
  // Whether a count per p-subset fits in a few tens of MiB (M up to 63).
  static bool Fits(int numbers, int perTicket, Guarantee g);

  // `start` should be a union of whole orbits; each ticket brings its whole orbit in.
  SwapAnnealer(const Wheel& start, std::uint64_t seed, const NumberGroup& group = {});

  std::uint64_t Cost() const { return weak_.Size(); }
  std::size_t Tickets() const { return tickets_; }
  Wheel Current() const;

  // Drops the ticket (the orbit) that alone serves the fewest p-subsets per ticket.
  void DropLeastNeeded();

  // Runs up to `steps` moves at `temperature` (in weak spots); returns as soon as the cost is 0.
  void Anneal(std::uint64_t steps, double temperature);

 private:
  void AddTicket(std::uint64_t ticket, int by);
  std::uint64_t Alone(std::uint64_t ticket) const;
  void Count(std::uint64_t spot, int by);
  std::vector<std::uint64_t> OrbitOf(std::uint64_t ticket) const;
  bool Move(double temperature);
  bool MoveOrbit(std::size_t orbit, std::uint64_t ticket, double temperature);

  int numbers_, perTicket_;
  Guarantee g_;
  std::mt19937_64 random_;
  std::vector<std::vector<int>> generators_;
  std::vector<std::vector<std::uint64_t>> orbits_;  // the tickets as bit masks, orbit by orbit
  std::size_t tickets_ = 0;
  std::vector<std::uint32_t> served_;  // per p-subset (by colex rank): tickets serving it
  RankSet weak_;                       // the p-subsets served by none
};

}  // namespace quorvane
