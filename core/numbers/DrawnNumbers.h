#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_set>
#include <vector>

namespace quorvane {

// Ranges up to this size mark the numbers of a ticket in an array indexed by number; larger
// ones, which the window's two-character box cannot reach, in a hash set sized by k instead.
inline constexpr std::int32_t kDenseRangeLimit = 1 << 16;

// The numbers already on the ticket being drawn, so that a repeat can be drawn again.
class DrawnNumbers {
 public:
  // For tickets of at most `perTicket` numbers of 1..basicCount.
  DrawnNumbers(std::uint32_t basicCount, std::size_t perTicket);

  // Forgets the numbers of the ticket before.
  void StartTicket();

  // Puts `number` (1..basicCount) on the ticket; false when it is there already.
  bool Add(std::uint32_t number) {
    if (stamps_.empty()) return sparse_.insert(number).second;
    if (stamps_[number] == generation_) return false;
    stamps_[number] = generation_;
    return true;
  }

 private:
  // Dense ranges: each ticket is a new generation, and stamps_[r] == generation_ when r is on
  // the current ticket, so starting a ticket costs one increment instead of clearing the array.
  std::vector<std::uint32_t> stamps_;
  std::uint32_t generation_ = 0;
  std::unordered_set<std::uint32_t> sparse_;
};

}  // namespace quorvane
