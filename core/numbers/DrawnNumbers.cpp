#include "core/numbers/DrawnNumbers.h"

#include <algorithm>

namespace quorvane {

DrawnNumbers::DrawnNumbers(std::uint32_t basicCount, std::size_t perTicket) {
  if (basicCount <= static_cast<std::uint32_t>(kDenseRangeLimit)) {
    stamps_.assign(std::size_t{basicCount} + 1, 0);
  } else {
    sparse_.reserve(perTicket);
  }
}

void DrawnNumbers::StartTicket() {
  if (stamps_.empty()) {
    sparse_.clear();
    return;
  }
  // After 2^32 tickets the generations would repeat; start the stamps afresh instead.
  if (++generation_ == 0) {
    std::fill(stamps_.begin(), stamps_.end(), 0);
    generation_ = 1;
  }
}

}  // namespace quorvane
