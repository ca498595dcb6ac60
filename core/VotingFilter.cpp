#include "VotingFilter.h"

#include <algorithm>
#include <random>
#include <string>

#include "NumberText.h"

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
  std::vector<std::int64_t> tallies(std::max(entries, 0), 0);
  if (tallies.empty()) return tallies;

  // The votes that entry i gets out of those the entries before it left over are binomial, with
  // an even share of the entries from i on; drawn in turn, the tallies have exactly the law of
  // single uniform votes. The 64-bit type matters: the binomial's set-up multiplies the number of
  // trials, which overflows a 32-bit int near the largest base.
  std::int64_t left = std::max<std::int64_t>(votes, 0);
  for (int i = 0; i + 1 < entries && left > 0; ++i) {
    std::binomial_distribution<std::int64_t> share(left, 1.0 / (entries - i));
    tallies[i] = share(random);
    left -= tallies[i];
  }
  tallies.back() += left;
  return tallies;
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
