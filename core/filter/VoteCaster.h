#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "core/filter/ShareTable.h"
#include "core/numbers/RandomSource.h"

namespace quorvane {

// Casts a filter run's votes, as CastVotes describes. Each entry's share is binomial; up to
// kTableTrials trials it is drawn from a ShareTable, one word a draw, and above from the standard
// law, whose set-up takes a dozen logarithms, exponentials and log-gammas. Either set-up costs
// more than a draw, so a caster keeps those it made, and the runs of a batch, whose tickets
// mostly share their sizes and votes, make each only once. Which way a share is drawn depends on
// its trials alone and a set-up holds no state of the draws: a caster that keeps nothing draws
// exactly what one that keeps everything does.
class VoteCaster {
 public:
  // A caster for one run keeps nothing: its set-ups would be used once.
  explicit VoteCaster(bool keepSetUps = true) : keepSetUps_(keepSetUps) {}

  std::vector<std::int64_t> Cast(RandomSource& random, int entries, std::int64_t votes);

 private:
  using Share = std::binomial_distribution<std::int64_t>;

  std::int64_t DrawShare(RandomSource& random, std::int64_t trials, int entriesLeft);
  const Share::param_type& ShareOf(std::int64_t trials, int entriesLeft);
  const ShareTable& TableOf(std::int64_t trials, int entriesLeft);

  // Indexed by the entries the trials are shared among, then the trials. Bases far larger than
  // the window's own, or more entries than a row has, are set up afresh each time.
  static constexpr std::int64_t kMostTrials = 1 << 14;
  static constexpr int kMostEntries = 64;
  std::vector<std::vector<std::optional<Share::param_type>>> shares_;
  Share::param_type uncached_;

  // A table holds about twenty entries per standard deviation of its share, which is
  // sqrt(base / entries) at every step of a run: a base of 4096 gives tables of a few hundred
  // entries, and a batch visits a few thousand of them. Past the budget (a few megabytes) new
  // tables are built for their draw and dropped.
  static constexpr std::int64_t kTableTrials = 1 << 12;
  static constexpr std::size_t kTableBudget = std::size_t{1} << 21;
  std::vector<std::vector<std::unique_ptr<ShareTable>>> tables_;
  std::size_t tabled_ = 0;
  std::optional<ShareTable> uncachedTable_;
  bool keepSetUps_;
};

}  // namespace quorvane
