#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "RandomSource.h"
#include "TextBox.h"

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

// More tickets than this would take the window's memory and time without bound (T can be typed
// up to 2147483647), so such a pick is refused.
inline constexpr std::int32_t kMaxTickets = 100000;

// Ranges up to this size mark the numbers of a ticket in an array indexed by number; larger
// ones, which the window's two-character box cannot reach, in a hash set sized by k instead.
inline constexpr std::int32_t kDenseRangeLimit = 1 << 16;

// The random pick: re-seeds `random`, reads T, N and k in that order (a text that is not a whole
// number raises ConversionError), refuses T > kMaxTickets and a ticket that cannot be completed
// (1 <= k and N < k) with an information box, and otherwise replaces the output's text with
// BuildTicketText. A failure or a refusal leaves the output as it was.
void GenerateTickets(PickForm& form, RandomSource& random);

// The information-box text for a pick that must be refused, if it must.
std::optional<std::string_view> PickRefusal(std::int32_t tickets, std::int32_t basicCount,
                                            std::int32_t perTicket);

// Draws ticket after ticket of k distinct numbers of 1..N, each ordered k-tuple equally likely
// and every ticket independent of the ones before. k <= 0 draws nothing; 1 <= k requires k <= N
// (std::invalid_argument otherwise) since such a ticket could never be completed.
class TicketDraw {
 public:
  TicketDraw(std::int32_t basicCount, std::int32_t perTicket);

  // The most characters one ticket takes.
  std::size_t MaxTicketLength() const { return maxTicketLength_; }

  // Writes one blank and one number token for each number of a fresh ticket, in the order
  // drawn, from `out` on, and returns the end.
  char* WriteTicket(char* out, RandomSource& random);

  // WriteTicket onto the end of a string.
  void AppendTicket(std::string& out, RandomSource& random);

 private:
  std::uint32_t DrawNumber(RandomSource& random);

  std::uint32_t basicCount_;
  std::int32_t perTicket_;
  std::size_t maxTicketLength_ = 0;
  // Dense ranges: stamps_[r] == ticket_ when r is already on the current ticket, so starting a
  // ticket costs one increment instead of clearing.
  std::vector<std::uint32_t> stamps_;
  std::uint32_t ticket_ = 0;
  std::unordered_set<std::uint32_t> drawn_;  // sparse ranges: the current ticket's numbers
};

// The output text of a pick: the header line (the two box texts verbatim around "选", then
// "随机选号结果"), then for each of the `tickets` tickets its label, ">" and its numbers. Lines
// are separated by '\n' with none after the last, so the text area shows no empty last line.
// Takes the arguments GenerateTickets accepts (PickRefusal gives nothing for them).
std::string BuildTicketText(std::string_view basicCountText, std::string_view perTicketText,
                            std::int32_t tickets, std::int32_t basicCount, std::int32_t perTicket,
                            RandomSource& random);

}  // namespace quorvane
