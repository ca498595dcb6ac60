#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tickets/TicketGenerator.h"
#include "core/wheels/Wheel.h"

namespace quorvane {

// Told to the player when the filter left more numbers than a wheel can be built over.
inline constexpr std::string_view kTooManyForWheel = "选定号码超过64个，无法组成旋转矩阵!";
// Told when a ticket of the wheel would hold no number.
inline constexpr std::string_view kNoNumbersPerTicket = "每注选号个数必须大于0!";
// Told when the guarantee chosen needs more tickets than a wheel may have.
std::string WheelTooBigMessage(Guarantee guarantee);

// What a wheel over the selected numbers is built from.
struct WheelRequest {
  std::vector<std::int32_t> numbers;  // the selected numbers, ascending: M of them
  int perTicket = 0;                  // k, from Edit27
  std::int32_t basicCount = 0;        // N, from Edit26: what a draw is drawn from
};

// Reads k and then N from the form (a text that is not a whole number raises ConversionError)
// and the numbers of `selectedList`, and refuses, with an information box, a k below 1, more
// numbers than kMaxWheelNumbers and a k beyond them; the output is never touched.
std::optional<WheelRequest> ReadWheelRequest(PickForm& form, std::string_view selectedList);

// The shipped wheel for these inputs once the check has taken it: what the dialog shows before
// the search has looked at anything. Nothing where none is shipped.
std::optional<Wheel> ReadyWheel(int numbers, int perTicket, Guarantee g);

// "中6保5".
std::string GuaranteeName(Guarantee guarantee);

// A chance as a percentage the player can read however small it is: two decimals from 1 % up,
// three significant digits below ("0.0834%"), "0%" and "100%" for the sure cases.
std::string ChanceText(double chance);

// The output text of a wheel over `numbers`: the header "选定号码" M "选" k "旋转矩阵中" p "保" t
// "共" count "注", then its tickets as the pick writes them, labelled from 01, each ticket's
// numbers ascending. A wheel with bankers names them after the "选" k: `bankers`, such as
// "胆码03 07" (BankersHeaderText).
std::string WheelText(const std::vector<std::int32_t>& numbers, const Wheel& wheel,
                      std::string_view bankers = {});

}  // namespace quorvane
