#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "core/wheels/RankSet.h"
#include "core/wheels/Wheel.h"

namespace quorvane {

// Local search over wheels of a fixed number of tickets: the cost is the number of weak spots
// (p-subsets that meet no ticket in t numbers; for p == t the t-subsets no ticket holds), and a
// move puts a weak spot's t numbers onto the ticket that holds most of them already, accepted by
// the Metropolis rule. One wheel of cost 0 gives the next smaller by dropping its least needed
// ticket.
class WheelAnnealer {
 public:
  // Whether the counts the search keeps fit in memory and its moves stay quick.
  static bool Fits(int numbers, int perTicket, Guarantee g);

  WheelAnnealer(const Wheel& start, std::uint64_t seed);

  std::size_t Cost() const { return weak_.Size(); }
  std::size_t Tickets() const { return tickets_.size(); }
  Wheel Current() const;

  // Drops the ticket whose t-subsets no other ticket holds in the fewest cases.
  void DropLeastNeededTicket();

  // Runs up to `steps` moves; returns as soon as the cost is 0.
  void Anneal(std::uint64_t steps);

 private:
  template <typename Change>
  void ForTouchedSubsets(const std::vector<int>& ticket, std::uint64_t onlyWith, Change&& change);
  void AddTicketSubsets(const std::vector<int>& ticket, std::uint64_t onlyWith);
  void RemoveTicketSubsets(const std::vector<int>& ticket, std::uint64_t onlyWith);
  void Covered(std::uint64_t tRank);
  void Uncovered(std::uint64_t tRank);
  void ChangeHits(std::uint64_t tRank, int by);
  std::vector<int> TargetSubset();
  void RandomMove(const std::vector<int>& target, double chance);
  std::size_t TicketHoldingMost(const std::vector<int>& target);
  void Replace(std::size_t index, std::vector<int> ticket);
  std::uint64_t Mask(const std::vector<int>& ticket) const;
  std::uint64_t RankOfPositions(const std::vector<int>& ticket, std::size_t combination) const;

  int numbers_, perTicket_;
  Guarantee g_;
  std::mt19937_64 random_;
  std::vector<std::vector<int>> tickets_;
  std::vector<std::uint64_t> masks_;  // each ticket's numbers as bits
  // The t-combinations of positions 0..k-1, t at a time.
  std::vector<int> combinations_;
  std::size_t combinationCount_ = 0;
  std::vector<std::uint32_t> holders_;  // per t-subset: how many tickets hold it
  std::vector<std::uint32_t> hits_;     // per p-subset (p > t): its held t-subsets
  // The weak spots: t-subsets when p == t, else p-subsets.
  RankSet weak_;
};

}  // namespace quorvane
