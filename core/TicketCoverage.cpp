#include "TicketCoverage.h"

#include <algorithm>

#include "NumberText.h"
#include "TicketPaste.h"
#include "WheelPick.h"

namespace quorvane {
namespace {

// Names shown before the rest is shortened to "…".
constexpr std::size_t kNamesShown = 20;

std::string Names(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size() && i <= kNamesShown; ++i) {
    if (i > 0) text += ' ';
    text += i < kNamesShown ? names[i] : "…";
  }
  return text;
}

}  // namespace

std::vector<GuaranteeRow> GuaranteeRows(const std::vector<int>& kept, std::int32_t basic,
                                        int drawSize, int numbers) {
  std::vector<GuaranteeRow> rows;
  for (int h = std::min(drawSize, numbers); h >= 1; --h)
    rows.push_back(
        {h, kept.at(static_cast<std::size_t>(h)), HitChance(basic, drawSize, numbers, h)});
  return rows;
}

std::string KeptText(const GuaranteeRow& row) {
  if (row.kept == 0) return "中" + std::to_string(row.drawn) + "不保";
  return GuaranteeName({row.drawn, row.kept});
}

std::string RowChanceText(const GuaranteeRow& row) {
  return "恰好中" + std::to_string(row.drawn) + "个的机会：" + ChanceText(row.chance);
}

std::vector<std::uint64_t> TicketMasks(const Wheel& wheel) {
  std::vector<std::uint64_t> masks;
  masks.reserve(wheel.tickets.size());
  for (const WheelTicket& ticket : wheel.tickets) {
    std::uint64_t mask = 0;
    for (const int index : ticket)
      mask |= std::uint64_t{1} << index;
    masks.push_back(mask);
  }
  return masks;
}

TicketCoverage AnalyseTickets(std::string_view lines, std::int32_t basic, int drawSize,
                              std::stop_token stop, std::uint64_t maxSteps) {
  TicketCoverage coverage;
  std::vector<std::vector<std::int32_t>> tickets;
  for (std::size_t lineNumber = 1; !lines.empty(); ++lineNumber) {
    const std::size_t end = std::min(lines.find('\n'), lines.size());
    TicketPaste paste = ReadTicketPaste(lines.substr(0, end));
    lines.remove_prefix(std::min(end + 1, lines.size()));
    if (paste.kind != TicketPaste::Kind::Ticket) continue;
    std::vector<std::int32_t> ticket;
    for (const std::string& number : paste.numbers)
      ticket.push_back(ParseInteger(number));
    std::ranges::sort(ticket);
    if (ticket.front() < 1 || ticket.back() > basic ||
        std::ranges::adjacent_find(ticket) != ticket.end()) {
      coverage.leftOut.push_back(paste.label.empty() ? "第" + std::to_string(lineNumber) + "行"
                                                     : std::move(paste.label));
      continue;
    }
    coverage.numbers.insert(coverage.numbers.end(), ticket.begin(), ticket.end());
    tickets.push_back(std::move(ticket));
  }
  coverage.tickets = tickets.size();
  std::ranges::sort(coverage.numbers);
  coverage.numbers.erase(std::ranges::unique(coverage.numbers).begin(), coverage.numbers.end());
  const int numbers = static_cast<int>(coverage.numbers.size());
  if (tickets.empty()) {
    coverage.refusal = kNoTicketsToAnalyse;
  } else if (numbers > kMaxWheelNumbers) {
    coverage.refusal = "这些号码用了" + std::to_string(numbers) + "个号码，保号分析最多分析" +
                       std::to_string(kMaxWheelNumbers) + "个号码!";
  } else if (drawSize < 1) {
    coverage.refusal = kNoNumbersPerTicket;
  }
  if (!coverage.refusal.empty()) return coverage;

  std::vector<std::uint64_t> masks;
  for (const auto& ticket : tickets) {
    std::uint64_t mask = 0;
    for (const std::int32_t number : ticket)
      mask |= std::uint64_t{1} << (std::ranges::lower_bound(coverage.numbers, number) -
                                   coverage.numbers.begin());
    masks.push_back(mask);
  }
  const int most = std::min(drawSize, numbers);
  const GuaranteeLevels levels =
      FindGuaranteeLevels(numbers, masks, most, std::move(stop), maxSteps);
  if (levels.outcome == GuaranteeLevels::Outcome::kTooLarge) {
    coverage.refusal = kLevelsTooLarge;
  } else if (levels.outcome == GuaranteeLevels::Outcome::kDone) {
    coverage.rows = GuaranteeRows(levels.kept, basic, drawSize, numbers);
  }
  return coverage;
}

std::string CoverageAnswer(const TicketCoverage& coverage) {
  if (!coverage.refusal.empty()) return coverage.refusal;
  std::vector<std::string> numbers;
  for (const std::int32_t number : coverage.numbers)
    numbers.push_back(FormatNumber(number));
  std::string answer = "共" + std::to_string(coverage.tickets) + "注，用了" +
                       std::to_string(coverage.numbers.size()) + "个号码（" + Names(numbers) + "）";
  for (const GuaranteeRow& row : coverage.rows)
    answer += "\n" + KeptText(row) + "　" + RowChanceText(row);
  if (!coverage.leftOut.empty())
    answer += "\n有" + std::to_string(coverage.leftOut.size()) + "行不是有效的号码，没有分析：" +
              Names(coverage.leftOut);
  return answer;
}

}  // namespace quorvane
