/*
 * Turns the player's form into the input of a wheel and a finished wheel into output text.
 * ReadWheelRequest checks the inputs before a wheel is looked up or searched for, ReadyWheel
 * fetches a shipped one, and WheelText maps the wheel's indices back to the player's numbers.
 * Nothing here keeps state between calls.
 */
#include "core/tickets/WheelPick.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>

#include "core/numbers/NumberList.h"
#include "core/numbers/NumberText.h"
#include "core/wheels/ShippedWheels.h"
#include "core/wheels/WheelCheck.h"

namespace quorvane {

std::string WheelTooBigMessage(Guarantee guarantee) {
  return GuaranteeName(guarantee) + "的旋转矩阵超过" + std::to_string(kMaxWheelTickets) +
         "注，请选择其他保号方式!";
}

std::optional<WheelRequest> ReadWheelRequest(PickForm& form, std::string_view selectedList) {
  const std::int32_t perTicket = ParseInteger(form.PerTicket().Text());
  const std::int32_t basicCount = ParseInteger(form.BasicCount().Text());
  std::vector<std::int32_t> numbers =
      ListedNumbers(selectedList, std::numeric_limits<std::int32_t>::max());
  std::string_view refusal;
  // Must come first: once perTicket is at least 1, its cast to size_t below cannot wrap a negative
  // into a huge count.
  if (perTicket < 1) {
    refusal = kNoNumbersPerTicket;
  } else if (numbers.size() > static_cast<std::size_t>(kMaxWheelNumbers)) {
    refusal = kTooManyForWheel;
  } else if (static_cast<std::size_t>(perTicket) > numbers.size()) {
    refusal = kTicketLongerThanSelection;
  }
  if (!refusal.empty()) {
    form.ShowInformation(refusal);
    return std::nullopt;
  }
  return WheelRequest{std::move(numbers), perTicket, basicCount};
}

std::optional<Wheel> ReadyWheel(int numbers, int perTicket, Guarantee g) {
  auto wheel = ShippedWheel(numbers, perTicket, g);
  // A shipped table that fails the check counts as none, so callers see one empty result for both.
  if (wheel && !IsWheel(*wheel)) wheel.reset();
  return wheel;
}

std::string GuaranteeName(Guarantee guarantee) {
  return "中" + std::to_string(guarantee.p) + "保" + std::to_string(guarantee.t);
}

std::string ChanceText(double chance) {
  const double percent = std::clamp(chance, 0.0, 1.0) * 100.0;
  // Only exact ends lose their decimals, so 99.999 prints as "100.00%", not "100%"; zero must also
  // leave before log10.
  if (percent == 0.0 || percent == 100.0) return percent == 0.0 ? "0%" : "100%";
  constexpr int kMostDecimals = 12;
  // Below 1 the leading zeros are added to two decimals: 0.5 has floor(log10) -1, so 3 decimals
  // give "0.500%".
  const int decimals =
      percent >= 1.0
          ? 2
          : std::min(kMostDecimals, 2 - static_cast<int>(std::floor(std::log10(percent))));
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%.*f%%", decimals, percent);
  return text.data();
}

std::string WheelText(const std::vector<std::int32_t>& numbers, const Wheel& wheel,
                      std::string_view bankers) {
  std::string text = "选定号码" + std::to_string(numbers.size()) + "选" +
                     std::to_string(wheel.perTicket) + std::string(bankers) + "旋转矩阵" +
                     GuaranteeName(wheel.guarantee) + "共" + std::to_string(wheel.tickets.size()) +
                     "注";
  // The longest line: a break, a label and '>', then k <= kMaxWheelNumbers blanks and tokens,
  // a token of at most 10 characters.
  constexpr std::size_t kToken = 10;
  std::array<char, 2 + kToken + kMaxWheelNumbers*(1 + kToken)> line;
  // An estimate for two-digit numbers; longer ones only make the string grow again.
  text.reserve(text.size() + wheel.tickets.size() * (2 + 6 + wheel.perTicket * 3));
  std::uint32_t label = 0;
  for (const WheelTicket& ticket : wheel.tickets) {
    char* out = WriteTicketLabel(line.data(), ++label);
    // Tickets hold indices into `numbers`, so ascending indices print ascending numbers; at()
    // throws on an index beyond the selection.
    for (const int index : ticket)
      out = WriteTicketNumber(
          out, static_cast<std::uint32_t>(numbers.at(static_cast<std::size_t>(index))));
    text.append(line.data(), out);
  }
  return text;
}

}  // namespace quorvane
