#include "core/filter/ShareTable.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace quorvane {

namespace {

constexpr long double kSmallest = 0x1p-72L;

}  // namespace

ShareTable::ShareTable(std::int64_t trials, int entries) {
  trials = std::max<std::int64_t>(trials, 0);
  const long double p = 1.0L / std::max(entries, 1);
  const long double q = 1.0L - p;
  std::vector<long double> chances;
  if (q == 0 || trials == 0) {
    first_ = q == 0 ? trials : 0;
    chances.push_back(1.0L);
  } else {
    // From the mode, where the chance is largest, outwards by the ratio of neighbours: each
    // side's chances only fall from there, so the first one below the cut ends that side.
    const auto mode = std::min<std::int64_t>(
        static_cast<std::int64_t>(std::floor((static_cast<long double>(trials) + 1) * p)), trials);
    const long double n = static_cast<long double>(trials);
    const long double atMode =
        std::exp(std::lgamma(n + 1) - std::lgamma(static_cast<long double>(mode) + 1) -
                 std::lgamma(n - static_cast<long double>(mode) + 1) +
                 static_cast<long double>(mode) * std::log(p) +
                 (n - static_cast<long double>(mode)) * std::log(q));
    const long double pOverQ = p / q, qOverP = q / p;
    std::vector<long double> below;
    for (std::int64_t k = mode; k > 0;) {
      const long double next = (below.empty() ? atMode : below.back()) *
                               (static_cast<long double>(k) * qOverP) /
                               (n - static_cast<long double>(k) + 1);
      if (next < kSmallest) break;
      below.push_back(next);
      --k;
    }
    first_ = mode - static_cast<std::int64_t>(below.size());
    chances.assign(below.rbegin(), below.rend());
    chances.push_back(atMode);
    for (std::int64_t k = mode; k < trials;) {
      const long double next = chances.back() * ((n - static_cast<long double>(k)) * pOverQ) /
                               static_cast<long double>(k + 1);
      if (next < kSmallest) break;
      chances.push_back(next);
      ++k;
    }
  }

  // Scaled by the sum of what was tabulated, so that the last count takes all that is left.
  long double total = 0;
  for (long double chance : chances)
    total += chance;
  upTo_.resize(chances.size());
  const long double scale = 0x1p64L / total;
  long double sum = 0;
  for (std::size_t i = 0; i < chances.size(); ++i) {
    sum += chances[i];
    const long double scaled = sum * scale;
    upTo_[i] = scaled >= 0x1p64L ? std::numeric_limits<std::uint64_t>::max()
                                 : static_cast<std::uint64_t>(scaled);
  }
  upTo_.back() = std::numeric_limits<std::uint64_t>::max();

  const std::size_t guideSize = std::max<std::size_t>(std::bit_ceil(upTo_.size()), 2);
  guideShift_ = 64 - std::countr_zero(guideSize);
  guide_.resize(guideSize);
  std::uint32_t i = 0;
  for (std::size_t j = 0; j < guideSize; ++j) {
    const std::uint64_t start = static_cast<std::uint64_t>(j) << guideShift_;
    while (i + 1 < upTo_.size() && upTo_[i] <= start)
      ++i;
    guide_[j] = i;
  }
}

std::int64_t ShareTable::CountAt(std::uint64_t word) const {
  std::size_t i = guide_[word >> guideShift_];
  const std::size_t last = upTo_.size() - 1;
  while (i < last && word >= upTo_[i])
    ++i;
  return first_ + static_cast<std::int64_t>(i);
}

}  // namespace quorvane
