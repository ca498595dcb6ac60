#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "core/numbers/RandomSource.h"

namespace quorvane {

// Casts a filter run's votes, as CastVotes describes. The binomial law of each entry's share is
// set up from its number of trials and its odds with a dozen logarithms, exponentials and
// log-gammas, which cost more than the draw itself; a caster keeps the set-ups it made, so that
// the runs of a batch, whose tickets mostly share their sizes and votes, make each only once.
// The draws are those of a fresh law: a set-up holds no state of the draws.
class VoteCaster {
 public:
  // A caster for one run keeps nothing: its set-ups would be used once.
  explicit VoteCaster(bool keepSetUps = true) : keepSetUps_(keepSetUps) {}

  std::vector<std::int64_t> Cast(RandomSource& random, int entries, std::int64_t votes);

 private:
  using Share = std::binomial_distribution<std::int64_t>;

  const Share::param_type& ShareOf(std::int64_t trials, int entriesLeft);

  // Indexed by the entries the trials are shared among, then the trials. Bases far larger than
  // the window's own, or more entries than a row has, are set up afresh each time.
  static constexpr std::int64_t kMostTrials = 1 << 14;
  static constexpr int kMostEntries = 64;
  std::vector<std::vector<std::optional<Share::param_type>>> shares_;
  Share::param_type uncached_;
  bool keepSetUps_;
};

}  // namespace quorvane
