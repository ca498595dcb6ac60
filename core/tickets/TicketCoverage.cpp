/*
 * Works out what a set of ticket lines guarantees and words it for the player. AnalyseTickets
 * reads the lines, gathers the distinct numbers they use and rewrites the tickets as a wheel over
 * positions in that sorted list. FindLevelTable passes the wheel as bit masks to
 * FindGuaranteeLevels, and GuaranteeRows adds chances and texts to the levels it returns.
 * CoverageAnswer then joins the finished rows, or gives the refusal alone.
 */
#include "core/tickets/TicketCoverage.h"

#include <algorithm>

#include "core/numbers/NumberText.h"
#include "core/tickets/TicketLines.h"
#include "core/tickets/WheelPick.h"

namespace quorvane {
namespace {

// The numbers, shortened to "…" past kNamesShown as lines' names are.
std::string Names(const std::vector<std::string>& names) {
  std::string text;
  // Runs one step past kNamesShown so that a longer list gets a single "…"; a list of exactly
  // kNamesShown names gets none.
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
  for (int h = std::min(drawSize, numbers); h >= 1; --h) {
    GuaranteeRow row;
    row.drawn = h;
    // `kept` is indexed by h itself, entry 0 included; at() throws if the vector is too short. The
    // texts below read `kept` and `chance` from the row, so these must be set first.
    row.kept = kept.at(static_cast<std::size_t>(h));
    row.chance = HitChance(basic, drawSize, numbers, h);
    row.keptText = KeptText(row);
    row.chanceText = ChanceText(row.chance);
    row.chanceInFull = RowChanceText(row);
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string KeptText(const GuaranteeRow& row) {
  if (row.kept == 0) return "中" + std::to_string(row.drawn) + "不保";
  return GuaranteeName({row.drawn, row.kept});
}

std::string RowChanceText(const GuaranteeRow& row) {
  return "恰好中" + std::to_string(row.drawn) + "个的机会：" + ChanceText(row.chance);
}

// Bit i stands for the wheel's index i, so a ticket {0, 2, 3} becomes 1 + 4 + 8 = 13. Indices must
// lie in 0..63, as a wider shift is undefined.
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

LevelTable FindLevelTable(const Wheel& wheel, std::int32_t basic, int drawSize,
                          std::stop_token stop, std::uint64_t maxSteps) {
  LevelTable table;
  const GuaranteeLevels levels =
      FindGuaranteeLevels(wheel.numbers, TicketMasks(wheel), std::min(drawSize, wheel.numbers),
                          std::move(stop), maxSteps);
  // The outcome is passed on even when there are no rows, so that a caller can tell a stopped
  // search from one that was too large.
  table.outcome = levels.outcome;
  if (levels.outcome == GuaranteeLevels::Outcome::kDone)
    table.rows = GuaranteeRows(levels.kept, basic, drawSize, wheel.numbers);
  return table;
}

TicketCoverage AnalyseTickets(std::string_view lines, std::int32_t basic, int drawSize,
                              std::stop_token stop, std::uint64_t maxSteps) {
  TicketCoverage coverage;
  const TicketLines read = ReadTicketLines(lines, basic);
  coverage.leftOut = LeftOutText(read, "没有分析");
  std::vector<std::vector<std::int32_t>> tickets;
  for (const TicketLine& line : read.tickets) {
    coverage.numbers.insert(coverage.numbers.end(), line.numbers.begin(), line.numbers.end());
    tickets.push_back(line.numbers);
  }
  coverage.tickets = tickets.size();
  std::ranges::sort(coverage.numbers);
  // std::unique rather than its ranges form, which clang 14 (the fuzz build's) cannot compile
  // against libstdc++ 12.
  coverage.numbers.erase(std::unique(coverage.numbers.begin(), coverage.numbers.end()),
                         coverage.numbers.end());
  const int numbers = static_cast<int>(coverage.numbers.size());
  if (tickets.empty()) {
    coverage.refusal = kNoTicketsToAnalyse;
  } else if (numbers > kMaxWheelNumbers) {
    coverage.refusal = "这些号码用了" + std::to_string(numbers) + "个号码，保号分析最多分析" +
                       std::to_string(kMaxWheelNumbers) + "个号码!";
  } else if (drawSize < 1) {
    coverage.refusal = kNoNumbersPerTicket;
  }
  // A refused coverage still carries its numbers, ticket count and left-out lines, but no rows.
  if (!coverage.refusal.empty()) return coverage;

  // The tickets as a wheel over the indices of the numbers they use.
  Wheel wheel{numbers, drawSize, {}, {}};
  for (const auto& ticket : tickets) {
    WheelTicket indices;
    // Each number is in the sorted list, so lower_bound lands on it exactly: with 03 09 14 in use,
    // the ticket 09 14 becomes the indices 1 and 2.
    for (const std::int32_t number : ticket)
      indices.push_back(static_cast<int>(std::ranges::lower_bound(coverage.numbers, number) -
                                         coverage.numbers.begin()));
    wheel.tickets.push_back(std::move(indices));
  }
  // The chances are of the range the tickets were read in, their header's when it names one.
  LevelTable table = FindLevelTable(wheel, read.basicCount, drawSize, std::move(stop), maxSteps);
  // A stopped search sets no refusal, so callers must take an empty refusal without rows as
  // stopped, not as a result.
  if (table.outcome == GuaranteeLevels::Outcome::kTooLarge) coverage.refusal = kLevelsTooLarge;
  coverage.rows = std::move(table.rows);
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
    answer += "\n" + row.keptText + "　" + row.chanceInFull;
  if (!coverage.leftOut.empty()) answer += "\n" + coverage.leftOut;
  return answer;
}

}  // namespace quorvane
