#pragma once

#include <string_view>

#include "core/forms/TextBox.h"

namespace quorvane {

// The boxes of the random pick, as the window provides them.
class PickForm {
 public:
  virtual ~PickForm() = default;
  virtual TextBox& TicketCount() = 0;  // Edit19, T
  virtual TextBox& BasicCount() = 0;   // Edit26, N
  virtual TextBox& PerTicket() = 0;    // Edit27, k
  virtual TextBox& Output() = 0;       // Memo1: receives its whole new text in one SetText
  virtual void ShowInformation(std::string_view text) = 0;  // the modal information box
};

}  // namespace quorvane
