#pragma once

#include <string_view>

#include "core/forms/FilterForm.h"
#include "core/numbers/RandomSource.h"

class QWidget;

namespace quorvane::ui {

// 逐注筛选全部号码 in the window: FilterEveryTicket's batch run in slices under a progress box
// (see ProgressRun). A batch the player cancels leaves every box as it was.
void FilterEveryTicketWithProgress(QWidget* owner, FilterForm& form, std::string_view lines,
                                   RandomSource& random);

}  // namespace quorvane::ui
