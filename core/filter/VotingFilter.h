#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/forms/FilterForm.h"
#include "core/numbers/RandomSource.h"

namespace quorvane {

// Told to the player when every filter box is empty.
inline constexpr std::string_view kNothingEntered = "没有输入号码进行处理!";

// One press of the filter button: casts the base's votes among the filled boxes and excludes the
// numbers of the count's most-voted boxes from the pool, then hands the focus back to Edit1.
// A text that is not a whole number raises ConversionError out of here; exclusions already made
// stay made and the focus is not moved.
void RunFilter(FilterForm& form, RandomSource& random);

// The tallies of `votes` votes, each falling uniformly on one of `entries` entries (none when
// votes <= 0). Takes the same time for any number of votes.
std::vector<std::int64_t> CastVotes(RandomSource& random, int entries, std::int64_t votes);

// The entries that `passes` exclusion passes choose, in order. Each pass takes the highest tally,
// the leftmost on a tie, and sets it to 0. The list ends at the first pass that finds every tally
// at 0: it picks the first entry, and so would every later pass, changing nothing more.
std::vector<int> PassWinners(std::vector<std::int64_t> tallies, std::int64_t passes);

}  // namespace quorvane
