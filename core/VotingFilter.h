#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "NumberPool.h"
#include "RandomSource.h"
#include "TextBox.h"

namespace quorvane {

inline constexpr int kFilterEntries = 21;

// What a filter run sees of the window.
class FilterForm {
 public:
  virtual ~FilterForm() = default;
  // 0..20 in box order: Edit1..Edit15, then Edit20..Edit25.
  virtual TextBox& Entry(int position) = 0;
  virtual TextBox& Base() = 0;                              // Edit16, the number of votes B
  virtual TextBox& Count() = 0;                             // Edit17, the number of passes K
  virtual PoolTexts Pool() = 0;                             // Edit26, Edit18, Edit28
  virtual void ShowInformation(std::string_view text) = 0;  // the modal information box
  virtual void FocusFirstEntry() = 0;                       // move the keyboard focus to Edit1
};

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
