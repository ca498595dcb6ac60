#pragma once

#include <cstdint>
#include <vector>

namespace quorvane {

// The binomial law of the votes one entry gets out of `trials`, each falling on it with odds
// 1/`entries`, laid out for drawing by inversion: one 64-bit word a draw, against the dozen
// logarithms, normal deviates and log-gammas of a rejection sampler. The law is tabulated from
// its mode outwards until a count's chance falls below 2^-72 (what lies beyond adds up to less
// than 2^-68), in long double, and its distribution function kept as fractions of 2^64; a guide
// over the top bits of the word starts the search next to its answer, so a draw reads one or two
// entries. Built only for bases small enough that a batch's tables fit in a few megabytes.
class ShareTable {
 public:
  ShareTable(std::int64_t trials, int entries);

  // The count that the word `word` falls on: 64 uniform bits give each count its chance to
  // within 2^-64.
  std::int64_t CountAt(std::uint64_t word) const;

  template <typename Bits>
  std::int64_t Draw(Bits& random) const {
    return CountAt(static_cast<std::uint64_t>(random()));
  }

  // The table's size in entries, which a cache of tables counts against its budget.
  std::size_t Size() const { return upTo_.size(); }

 private:
  std::int64_t first_ = 0;            // the smallest count the table holds
  std::vector<std::uint64_t> upTo_;   // 2^64 times the chance of a count <= first_ + i
  std::vector<std::uint32_t> guide_;  // the first i whose upTo_ exceeds j * 2^64 / guide size
  int guideShift_ = 63;
};

}  // namespace quorvane
