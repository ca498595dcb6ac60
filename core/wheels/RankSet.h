#pragma once

#include <cstdint>
#include <limits>
#include <vector>

namespace quorvane {

// A set of ranks in 0..size-1 with insertion, removal and indexing in constant time: the weak
// spots an annealer keeps, and draws its next target from at random.
class RankSet {
 public:
  // Empty, or holding every rank when `full`.
  void Reset(std::uint64_t size, bool full) {
    members_.clear();
    at_.assign(size, kAbsent);
    if (full)
      for (std::uint64_t rank = 0; rank < size; ++rank)
        Insert(rank);
  }

  bool Contains(std::uint64_t rank) const { return at_[rank] != kAbsent; }
  std::size_t Size() const { return members_.size(); }
  bool Empty() const { return members_.empty(); }
  std::uint64_t operator[](std::size_t i) const { return members_[i]; }

  void Insert(std::uint64_t rank) {
    at_[rank] = static_cast<std::uint32_t>(members_.size());
    members_.push_back(rank);
  }

  // The last member takes the removed one's place.
  void Erase(std::uint64_t rank) {
    const std::uint32_t at = at_[rank];
    const std::uint64_t last = members_.back();
    members_[at] = last;
    at_[last] = at;
    members_.pop_back();
    at_[rank] = kAbsent;
  }

 private:
  static constexpr std::uint32_t kAbsent = std::numeric_limits<std::uint32_t>::max();
  std::vector<std::uint64_t> members_;
  std::vector<std::uint32_t> at_;  // per rank: its place in members_, or kAbsent
};

}  // namespace quorvane
