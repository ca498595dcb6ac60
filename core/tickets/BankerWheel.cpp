/*
 * Reads the bankers of a wheel and turns a smaller wheel over the remaining numbers into one over
 * them all. A guarantee is moved down by the number of bankers to find the inner wheel and up
 * again to describe the full one. Bankers and tickets are held as indices into the selected
 * numbers, and become numbers again only in the header text. ReadChosenNumbers returns those
 * indices ascending, as WithBankers needs them.
 */
#include "core/tickets/BankerWheel.h"

#include <algorithm>

#include "core/numbers/NumberText.h"
#include "core/tickets/TicketPaste.h"

namespace quorvane {

NumbersRead ReadChosenNumbers(std::string_view text, const std::vector<std::int32_t>& allowed,
                              std::string_view what) {
  NumbersRead read;
  const TicketPaste paste = ReadTicketPaste(text);
  if (paste.kind == TicketPaste::Kind::Refused) {
    read.refusal = std::string(what) + "只能是号码，用空格或逗号隔开!";
    return read;
  }
  for (const std::string& token : paste.numbers) {
    const std::int32_t number = ParseInteger(token);
    // A binary search, so `allowed` has to be ascending. Indices accepted before a refusal stay in
    // the result, so the refusal must be looked at first.
    const auto at = std::ranges::lower_bound(allowed, number);
    if (at == allowed.end() || *at != number) {
      read.refusal = std::string(what) + FormatNumber(number) + "不在可选的号码中!";
      return read;
    }
    const int index = static_cast<int>(at - allowed.begin());
    if (std::ranges::find(read.indices, index) != read.indices.end()) {
      read.refusal = std::string(what) + FormatNumber(number) + "重复!";
      return read;
    }
    read.indices.push_back(index);
  }
  std::ranges::sort(read.indices);
  return read;
}

NumbersRead ReadBankers(std::string_view text, const std::vector<std::int32_t>& numbers,
                        int perTicket) {
  NumbersRead read = ReadChosenNumbers(text, numbers, "胆码");
  if (read.refusal.empty() && static_cast<int>(read.indices.size()) > perTicket - 1) {
    read.refusal = "胆码最多" + std::to_string(std::max(perTicket - 1, 0)) + "个!";
    read.indices.clear();
  }
  return read;
}

std::vector<Guarantee> BankerGuarantees(int numbers, int perTicket, int bankers) {
  std::vector<Guarantee> guarantees = GuaranteesFor(numbers - bankers, perTicket - bankers);
  // 12 numbers, 6 a ticket and 2 bankers ask for the guarantees of 10 numbers, 4 a ticket; an
  // inner 中4保3 becomes 中6保5.
  for (Guarantee& g : guarantees)
    g = {g.p + bankers, g.t + bankers};
  return guarantees;
}

Guarantee DefaultBankerGuarantee(int numbers, int perTicket, int bankers) {
  const Guarantee inner = DefaultGuarantee(numbers - bankers, perTicket - bankers);
  // p = 0 stands for no guarantee and is passed on unshifted, or 2 bankers would turn it into a 中2
  // that looks real.
  if (inner.p == 0) return inner;
  return {inner.p + bankers, inner.t + bankers};
}

Guarantee InnerGuarantee(Guarantee outer, int bankers) {
  return {outer.p - bankers, outer.t - bankers};
}

Wheel WithBankers(const Wheel& inner, const std::vector<int>& bankers, int numbers,
                  Guarantee outer) {
  // The inner wheel's index i means others[i]. With 5 numbers and bankers {1,3}, others is
  // {0,2,4}, so the inner ticket {0,2} becomes {0,1,3,4}.
  std::vector<int> others;
  for (int i = 0; i < numbers; ++i)
    if (!std::ranges::binary_search(bankers, i)) others.push_back(i);
  Wheel wheel{numbers, inner.perTicket + static_cast<int>(bankers.size()), outer, {}};
  wheel.tickets.reserve(inner.tickets.size());
  for (const WheelTicket& ticket : inner.tickets) {
    WheelTicket full = bankers;
    for (const int index : ticket)
      full.push_back(others.at(static_cast<std::size_t>(index)));
    std::ranges::sort(full);
    wheel.tickets.push_back(std::move(full));
  }
  return wheel;
}

// For 2 bankers and a draw of 6 out of 33 this is 6/33 × 5/32, about 2.8%.
double BankersDrawnChance(int basic, int perTicket, int bankers) {
  return HitChance(basic, perTicket, bankers, bankers);
}

double BankerConditionChance(int basic, int perTicket, int numbers, int bankers, int p) {
  // Once the bankers are drawn, the rest of the draw is perTicket - bankers out of basic - bankers
  // numbers, so the second factor is a chance under that condition and the two multiply.
  return BankersDrawnChance(basic, perTicket, bankers) *
         GuaranteeChance(basic - bankers, perTicket - bankers, numbers - bankers, p - bankers);
}

std::string BankersHeaderText(const std::vector<std::int32_t>& numbers,
                              const std::vector<int>& bankers) {
  if (bankers.empty()) return {};
  std::string text = "胆码";
  for (std::size_t i = 0; i < bankers.size(); ++i) {
    if (i > 0) text += ' ';
    text += FormatNumber(numbers.at(static_cast<std::size_t>(bankers[i])));
  }
  return text;
}

}  // namespace quorvane
