#include "ui/window/BatchFilter.h"

#include "core/filter/TicketBatch.h"
#include "ui/dialogs/ProgressRun.h"

namespace quorvane::ui {

namespace {

// Tickets a slice filters: a small fraction of a turn of the event loop.
constexpr std::size_t kTicketsASlice = 64;

}  // namespace

void FilterEveryTicketWithProgress(QWidget* owner, FilterForm& form, std::string_view lines,
                                   RandomSource& random) {
  TicketBatch batch(form, lines, random);
  if (const auto& refusal = batch.Refusal()) return form.ShowInformation(*refusal);
  const bool finished =
      ProgressRun::Run(owner, QStringLiteral("正在逐注筛选全部号码…"), batch.Tickets(), [&] {
        batch.Run(kTicketsASlice);
        return batch.Done();
      });
  if (finished) batch.WriteBack();
}

}  // namespace quorvane::ui
