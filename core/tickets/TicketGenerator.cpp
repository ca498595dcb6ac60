/*
 * Draws random tickets for a pick form and lays them out as one text, a header followed by a
 * labelled line per ticket. Both entry points re-seed, parse the boxes, refuse by information box
 * or build a TicketDraw, over 1..N or over a given list, for BuildTicketText. WriteTicket writes
 * through a bare pointer, so the length bound set in the TicketDraw constructors must cover the
 * buffers that BuildTicketText and AppendTicket size from it.
 */
#include "core/tickets/TicketGenerator.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "core/numbers/NumberList.h"
#include "core/numbers/NumberText.h"

namespace quorvane {

namespace {

// The figure in this text is kMaxTickets written out, so the two have to change together.
constexpr std::string_view kTooManyTickets = "机选注数不能超过100000注!";
constexpr std::string_view kTicketTooLong = "每注选号个数不能大于基本号码个数!";

// The length of the number token of `value`: its decimal digits, at least two.
std::size_t TokenLength(std::uint32_t value) {
  // Dividing by 100 first covers the two places already counted: 7 gives 2, 100 leaves 1 and gives
  // 3, 100000 leaves 1000 and gives 6.
  std::size_t length = 2;
  for (value /= 100; value > 0; value /= 10)
    ++length;
  return length;
}

// k, once it is known that tickets of k of 1..N can be drawn.
std::int32_t DrawablePerTicket(std::int32_t basicCount, std::int32_t perTicket) {
  if (!TicketDraw::CanDraw(basicCount, perTicket)) {
    throw std::invalid_argument("a ticket of " + std::to_string(perTicket) +
                                " distinct numbers cannot be drawn from 1.." +
                                std::to_string(basicCount));
  }
  return perTicket;
}

}  // namespace

void GenerateTickets(PickForm& form, RandomSource& random) {
  random.Reseed();
  // The texts are kept: the header repeats two of them exactly as typed.
  const std::string ticketsText = form.TicketCount().Text();
  const std::int32_t tickets = ParseInteger(ticketsText);
  const std::string basicCountText = form.BasicCount().Text();
  const std::int32_t basicCount = ParseInteger(basicCountText);
  const std::string perTicketText = form.PerTicket().Text();
  const std::int32_t perTicket = ParseInteger(perTicketText);

  if (const auto refusal = PickRefusal(tickets, basicCount, perTicket)) {
    form.ShowInformation(*refusal);
    return;
  }
  form.Output().SetText(
      BuildTicketText(basicCountText, perTicketText, tickets, basicCount, perTicket, random));
}

void GenerateTicketsFrom(PickForm& form, std::string_view selectedList, RandomSource& random) {
  random.Reseed();
  const std::int32_t tickets = ParseInteger(form.TicketCount().Text());
  const std::string perTicketText = form.PerTicket().Text();
  const std::int32_t perTicket = ParseInteger(perTicketText);

  std::vector<std::int32_t> numbers =
      ListedNumbers(selectedList, std::numeric_limits<std::int32_t>::max());
  const auto selected = static_cast<std::int32_t>(numbers.size());
  if (tickets > kMaxTickets) {
    form.ShowInformation(kTooManyTickets);
    return;
  }
  // Tested here and not through PickRefusal because the message differs. An empty selection is
  // refused for k of 1 or more, while k <= 0 passes and gives lines with a label alone.
  if (!TicketDraw::CanDraw(selected, perTicket)) {
    form.ShowInformation(kTicketLongerThanSelection);
    return;
  }
  TicketDraw draw(std::move(numbers), perTicket);
  std::string header = "选定号码" + std::to_string(selected) + "选";
  header.append(perTicketText).append("随机选号结果");
  form.Output().SetText(BuildTicketText(std::move(header), tickets, draw, random));
}

std::optional<std::string_view> PickRefusal(std::int32_t tickets, std::int32_t basicCount,
                                            std::int32_t perTicket) {
  if (tickets > kMaxTickets) return kTooManyTickets;
  if (!TicketDraw::CanDraw(basicCount, perTicket)) return kTicketTooLong;
  return std::nullopt;
}

// Members are set in declared order, so the k check throws before the length and drawn_ are
// derived from perTicket_. For N = 33 and k = 6 a ticket takes at most 6 * (1 + 2) = 18
// characters.
TicketDraw::TicketDraw(std::int32_t basicCount, std::int32_t perTicket)
    : basicCount_(static_cast<std::uint32_t>(std::max(basicCount, 0))),
      perTicket_(std::max(DrawablePerTicket(basicCount, perTicket), 0)),
      maxTicketLength_(static_cast<std::size_t>(perTicket_) * (1 + TokenLength(basicCount_))),
      drawn_(perTicket_ > 0 ? basicCount_ : 0, static_cast<std::size_t>(perTicket_)) {}

TicketDraw::TicketDraw(std::vector<std::int32_t> numbers, std::int32_t perTicket)
    : TicketDraw(static_cast<std::int32_t>(numbers.size()), perTicket) {
  // The tokens are those of the numbers drawn, not of their places among them.
  if (!numbers.empty()) {
    const auto largest =
        static_cast<std::uint32_t>(*std::max_element(numbers.begin(), numbers.end()));
    // With 10 numbers whose largest is 120 and k = 6, the delegated bound of 18 grows to 6 * (1 +
    // 3) = 24; keeping 18 would let WriteTicket run past the buffer.
    maxTicketLength_ = static_cast<std::size_t>(perTicket_) * (1 + TokenLength(largest));
  }
  numbers_ = std::move(numbers);
}

char* TicketDraw::WriteTicket(char* out, RandomSource& random) {
  drawn_.StartTicket();
  // Drawing again on a repeat keeps every ordered tuple of distinct numbers equally likely.
  for (std::int32_t taken = 0; taken < perTicket_;) {
    const std::uint32_t drawn = random.Below(basicCount_) + 1;
    // A repeat leaves out and taken as they were. The loop can end because the constructor made
    // sure that k <= N.
    if (!drawn_.Add(drawn)) continue;
    const auto number = numbers_.empty() ? drawn : static_cast<std::uint32_t>(numbers_[drawn - 1]);
    out = WriteTicketNumber(out, number);
    ++taken;
  }
  return out;
}

void TicketDraw::AppendTicket(std::string& out, RandomSource& random) {
  // Kept as an offset, as the resize may move the characters. The string is first grown to the
  // bound, then cut at the end WriteTicket returns.
  const std::size_t start = out.size();
  out.resize(start + maxTicketLength_);
  out.resize(static_cast<std::size_t>(WriteTicket(out.data() + start, random) - out.data()));
}

char* WriteTicketLabel(char* out, std::uint32_t label) {
  *out++ = '\n';
  out = WriteNumberToken(out, label);
  *out++ = '>';
  return out;
}

char* WriteTicketNumber(char* out, std::uint32_t number) {
  *out++ = ' ';
  return WriteNumberToken(out, number);
}

std::string BuildTicketText(std::string_view basicCountText, std::string_view perTicketText,
                            std::int32_t tickets, std::int32_t basicCount, std::int32_t perTicket,
                            RandomSource& random) {
  TicketDraw draw(basicCount, perTicket);
  std::string header;
  header.append(basicCountText).append("选").append(perTicketText).append("随机选号结果");
  return BuildTicketText(std::move(header), tickets, draw, random);
}

std::string BuildTicketText(std::string header, std::int32_t tickets, TicketDraw& draw,
                            RandomSource& random) {
  std::string text = std::move(header);
  const auto lines = static_cast<std::uint32_t>(std::max(tickets, 0));
  // Room for the longest lines: '\n', the label, '>' and the ticket. The text is written in
  // place and cut to its length at the end.
  const std::uint64_t lineBound = 2 + TokenLength(lines) + draw.MaxTicketLength();
  const std::size_t headerLength = text.size();
  // For 100 tickets of 6 from 33 the bound is 2 + 3 + 18 = 23 a line, 2300 in all; labels 01 to 99
  // take one character less, so 2201 are used and the rest is cut.
  text.resize(headerLength + lines * lineBound);
  char* out = text.data() + headerLength;
  // The label is written first, its end being where the ticket starts. Resizing the string inside
  // this loop would leave out dangling.
  for (std::uint32_t label = 1; label <= lines; ++label)
    out = draw.WriteTicket(WriteTicketLabel(out, label), random);
  text.resize(static_cast<std::size_t>(out - text.data()));
  return text;
}

}  // namespace quorvane
