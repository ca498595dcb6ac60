#include "core/filter/VotingFilter.h"

#include <algorithm>
#include <string>

#include "core/filter/NumberPool.h"
#include "core/filter/VoteCaster.h"
#include "core/numbers/NumberText.h"

namespace quorvane {

void RunFilter(FilterForm& form, RandomSource& random) {
  random.Reseed();

  // Only the boxes the player filled take part, in box order: an empty box between two numbers
  // neither draws votes nor can be chosen. A box holding only a blank is filled.
  std::vector<std::string> entries;
  for (int position = 0; position < kFilterEntries; ++position) {
    std::string text = form.Entry(position).Text();
    if (!text.empty()) entries.push_back(std::move(text));
  }
  if (entries.empty()) {
    form.ShowInformation(kNothingEntered);
    return;
  }

  const std::int32_t base = ParseInteger(form.Base().Text());
  const std::int32_t count = ParseInteger(form.Count().Text());

  const std::vector<std::int64_t> tallies =
      CastVotes(random, static_cast<int>(entries.size()), base);
  for (int winner : PassWinners(tallies, count))
    ExcludeNumber(form.Pool(), entries[winner]);

  form.FocusFirstEntry();
}

std::vector<std::int64_t> CastVotes(RandomSource& random, int entries, std::int64_t votes) {
  return VoteCaster(false).Cast(random, entries, votes);
}

std::vector<int> PassWinners(std::vector<std::int64_t> tallies, std::int64_t passes) {
  std::vector<int> winners;
  for (std::int64_t pass = 0; pass < passes && !tallies.empty(); ++pass) {
    // max_element gives the first of equal highest tallies, which is the leftmost entry.
    const auto highest = std::max_element(tallies.begin(), tallies.end());
    winners.push_back(static_cast<int>(highest - tallies.begin()));
    // A winner already at 0 leaves the tallies as they were, so every later pass would pick it
    // again; ending here is what makes a huge count cost no more than a small one.
    if (*highest == 0) break;
    *highest = 0;
  }
  return winners;
}

}  // namespace quorvane
