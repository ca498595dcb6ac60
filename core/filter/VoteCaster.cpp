#include "core/filter/VoteCaster.h"

#include <algorithm>

namespace quorvane {

std::vector<std::int64_t> VoteCaster::Cast(RandomSource& random, int entries, std::int64_t votes) {
  std::vector<std::int64_t> tallies(std::max(entries, 0), 0);
  if (tallies.empty()) return tallies;

  // The votes that entry i gets out of those the entries before it left over are binomial, with
  // an even share of the entries from i on; drawn in turn, the tallies have exactly the law of
  // single uniform votes. The 64-bit type matters: the binomial's set-up multiplies the number of
  // trials, which overflows a 32-bit int near the largest base.
  std::int64_t left = std::max<std::int64_t>(votes, 0);
  for (int i = 0; i + 1 < entries && left > 0; ++i) {
    tallies[i] = DrawShare(random, left, entries - i);
    left -= tallies[i];
  }
  tallies.back() += left;
  return tallies;
}

std::int64_t VoteCaster::DrawShare(RandomSource& random, std::int64_t trials, int entriesLeft) {
  if (trials <= kTableTrials) return TableOf(trials, entriesLeft).Draw(random);
  Share share(ShareOf(trials, entriesLeft));
  return share(random);
}

const ShareTable& VoteCaster::TableOf(std::int64_t trials, int entriesLeft) {
  if (keepSetUps_ && entriesLeft <= kMostEntries) {
    if (tables_.size() <= static_cast<std::size_t>(entriesLeft)) tables_.resize(entriesLeft + 1);
    std::vector<std::unique_ptr<ShareTable>>& byTrials = tables_[entriesLeft];
    if (byTrials.size() <= static_cast<std::size_t>(trials)) byTrials.resize(trials + 1);
    std::unique_ptr<ShareTable>& table = byTrials[trials];
    if (!table && tabled_ <= kTableBudget) {
      table = std::make_unique<ShareTable>(trials, entriesLeft);
      tabled_ += table->Size();
    }
    if (table) return *table;
  }
  uncachedTable_.emplace(trials, entriesLeft);
  return *uncachedTable_;
}

const VoteCaster::Share::param_type& VoteCaster::ShareOf(std::int64_t trials, int entriesLeft) {
  if (!keepSetUps_ || trials > kMostTrials || entriesLeft > kMostEntries) {
    uncached_ = Share::param_type(trials, 1.0 / entriesLeft);
    return uncached_;
  }
  if (shares_.size() <= static_cast<std::size_t>(entriesLeft)) shares_.resize(entriesLeft + 1);
  std::vector<std::optional<Share::param_type>>& byTrials = shares_[entriesLeft];
  if (byTrials.size() <= static_cast<std::size_t>(trials)) byTrials.resize(trials + 1);
  std::optional<Share::param_type>& share = byTrials[trials];
  if (!share) share.emplace(trials, 1.0 / entriesLeft);
  return *share;
}

}  // namespace quorvane
