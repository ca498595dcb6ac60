#pragma once

#include <string_view>

#include "core/forms/FilterForm.h"
#include "core/numbers/RandomSource.h"

namespace quorvane {

// Filters every ticket among `lines` (the output area's text), in order, as if each were pasted
// into the first filter box and the filter button pressed; lines that are no ticket are skipped.
// A failure ends the batch at its ticket, with what the runs before it did still done, and goes
// on out of here as RunFilter's does. Without any ticket, or with a ticket longer than the row,
// it only tells the player. TicketBatch does the work, in slices for a window that wants them.
void FilterEveryTicket(FilterForm& form, std::string_view lines, RandomSource& random);

}  // namespace quorvane
