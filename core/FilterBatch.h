#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "RandomSource.h"
#include "VotingFilter.h"

namespace quorvane {

// Told to the player when the output area holds no ticket to filter.
inline constexpr std::string_view kNoTicketsToFilter = "机选结果中没有可筛选的号码!";

// The numbers of `line` when it reads as a ticket, as a pasted ticket line does ("01> 07 23 05"),
// else nothing.
std::optional<std::vector<std::string>> TicketOfLine(std::string_view line);

// Filters every ticket among `lines` (the output area's text), in order, as if each were pasted
// into the first filter box and the filter button pressed; lines that are no ticket are skipped.
// A failure ends the batch at its ticket, with what the runs before it did still done, and goes
// on out of here as RunFilter's does. Without any ticket it only tells the player.
//
// The runs are made on a copy of the boxes' texts, written back once at the end (or at the
// failure): a batch of a hundred thousand tickets would otherwise redraw the window millions of
// times for states no one sees.
void FilterEveryTicket(FilterForm& form, std::string_view lines, RandomSource& random);

}  // namespace quorvane
