#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/forms/PickForm.h"
#include "core/numbers/DrawnNumbers.h"
#include "core/numbers/RandomSource.h"

namespace quorvane {

// More tickets than this would take the window's memory and time without bound (T can be typed
// up to 2147483647), so such a pick is refused.
inline constexpr std::int32_t kMaxTickets = 100000;

// Told to the player when a ticket would need more numbers than the filter left.
inline constexpr std::string_view kTicketLongerThanSelection = "每注选号个数不能大于选定号码个数!";

// The random pick: re-seeds `random`, reads T, N and k in that order (a text that is not a whole
// number raises ConversionError), refuses T > kMaxTickets and tickets that cannot be drawn
// (TicketDraw::CanDraw) with an information box, and otherwise replaces the output's text with
// BuildTicketText. A failure or a refusal leaves the output as it was.
void GenerateTickets(PickForm& form, RandomSource& random);

// The pick of the tickets to bet on, from the numbers the filter left: as GenerateTickets, but it
// reads T and k only and draws from the numbers of `selectedList` (a number list text) instead of
// 1..N, under the header "选定号码" + M + "选" + k's text + "随机选号结果", M being how many they
// are. A ticket of more numbers than there are is refused.
void GenerateTicketsFrom(PickForm& form, std::string_view selectedList, RandomSource& random);

// The information-box text for a pick that must be refused, if it must.
std::optional<std::string_view> PickRefusal(std::int32_t tickets, std::int32_t basicCount,
                                            std::int32_t perTicket);

// Draws ticket after ticket of k distinct numbers of 1..N, each ordered k-tuple equally likely
// and every ticket independent of the ones before. k <= 0 draws nothing.
class TicketDraw {
 public:
  // Throws std::invalid_argument unless CanDraw(basicCount, perTicket).
  TicketDraw(std::int32_t basicCount, std::int32_t perTicket);

  // Draws from `numbers` (distinct, each at least 1) instead of 1..N; throws
  // std::invalid_argument unless CanDraw(numbers.size(), perTicket).
  TicketDraw(std::vector<std::int32_t> numbers, std::int32_t perTicket);

  // Whether tickets of k of 1..N can be drawn: empty ones always, others only when k <= N, as a
  // ticket of more numbers could never be completed.
  static bool CanDraw(std::int32_t basicCount, std::int32_t perTicket) {
    return perTicket <= 0 || perTicket <= basicCount;
  }

  std::size_t MaxTicketLength() const { return maxTicketLength_; }

  // Writes one blank and one number token for each number of a fresh ticket, in the order
  // drawn, from `out` on, and returns the end.
  char* WriteTicket(char* out, RandomSource& random);

  // WriteTicket onto the end of a string.
  void AppendTicket(std::string& out, RandomSource& random);

 private:
  std::uint32_t basicCount_;
  std::int32_t perTicket_;
  std::vector<std::int32_t> numbers_;  // what draws 1..N stand for; empty: themselves
  std::size_t maxTicketLength_;
  DrawnNumbers drawn_;
};

// The output text of a pick: the header line (the two box texts verbatim around "选", then
// "随机选号结果"), then for each of the `tickets` tickets its label, ">" and its numbers. Lines
// are separated by '\n' with none after the last, so the text area shows no empty last line.
// Takes the arguments GenerateTickets accepts (PickRefusal gives nothing for them).
std::string BuildTicketText(std::string_view basicCountText, std::string_view perTicketText,
                            std::int32_t tickets, std::int32_t basicCount, std::int32_t perTicket,
                            RandomSource& random);

// The start of a ticket line, after the break that ends the line before: "\n01>". Writes from
// `out` on and returns the end.
char* WriteTicketLabel(char* out, std::uint32_t label);

// One number of a ticket line: a blank and its token, " 07".
char* WriteTicketNumber(char* out, std::uint32_t number);

// The same text under any header, from any draw.
std::string BuildTicketText(std::string header, std::int32_t tickets, TicketDraw& draw,
                            RandomSource& random);

}  // namespace quorvane
