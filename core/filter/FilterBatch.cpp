#include "core/filter/FilterBatch.h"

#include "core/filter/TicketBatch.h"

namespace quorvane {

void FilterEveryTicket(FilterForm& form, std::string_view lines, RandomSource& random) {
  TicketBatch batch(form, lines, random);
  if (const auto& refusal = batch.Refusal()) return form.ShowInformation(*refusal);
  batch.Run(batch.Tickets());
  batch.WriteBack();
}

}  // namespace quorvane
