#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/tickets/TicketGenerator.h"
#include "testing/StringBox.h"

namespace quorvane {

// A pick form with no window behind it. Its boxes start with the window's defaults (5 tickets
// of 6 of 33) and the output area with `earlierOutput`, none of them written yet.
class StringPickForm final : public PickForm {
 public:
  explicit StringPickForm(std::string earlierOutput = "") : output(std::move(earlierOutput)) {}

  // Types T, N and k into their boxes.
  void Type(std::string_view t, std::string_view n, std::string_view k) {
    ticketCount.SetText(t);
    basicCount.SetText(n);
    perTicket.SetText(k);
  }

  TextBox& TicketCount() override { return ticketCount; }
  TextBox& BasicCount() override { return basicCount; }
  TextBox& PerTicket() override { return perTicket; }
  TextBox& Output() override { return output; }
  void ShowInformation(std::string_view text) override { information.emplace_back(text); }

  StringBox ticketCount{"5"};
  StringBox basicCount{"33"};
  StringBox perTicket{"6"};
  StringBox output;
  std::vector<std::string> information;  // every information box shown, in order
};

}  // namespace quorvane
