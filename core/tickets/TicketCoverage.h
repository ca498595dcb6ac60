#pragma once

#include <cstddef>
#include <cstdint>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "core/wheels/GuaranteeLevels.h"
#include "core/wheels/Wheel.h"

namespace quorvane {

// One row of the table of what tickets guarantee: when `drawn` of the numbers drawn fall among
// the M the tickets use, some ticket holds at least `kept` of them, and `chance` is how likely a
// draw is to put exactly `drawn` there. GuaranteeRows writes the row's texts beside.
struct GuaranteeRow {
  int drawn = 0;
  int kept = 0;
  double chance = 0.0;
  std::string keptText;      // KeptText: "中6保5"
  std::string chanceText;    // ChanceText of the chance: "0.0123%"
  std::string chanceInFull;  // RowChanceText: "恰好中6个的机会：0.0123%"
};

// The rows from h = min(drawSize, M) down to 1, for a draw of `drawSize` numbers of 1..basic;
// `kept` as FindGuaranteeLevels gives it, for h = 0..min(drawSize, M) at least.
std::vector<GuaranteeRow> GuaranteeRows(const std::vector<int>& kept, std::int32_t basic,
                                        int drawSize, int numbers);

// What a wheel keeps at every level, as the wheel dialog and 保号分析 show it.
struct LevelTable {
  GuaranteeLevels::Outcome outcome = GuaranteeLevels::Outcome::kDone;
  std::vector<GuaranteeRow> rows;  // when done: GuaranteeRows, h = min(drawSize, M) down to 1
};

// Works out, over every h-subset of the wheel's M numbers, what its tickets keep when h of a
// draw of `drawSize` numbers of 1..basic fall among them, with each row's chance and texts.
// Stopped by `stop`, or refused past `maxSteps`, it has no rows.
LevelTable FindLevelTable(const Wheel& wheel, std::int32_t basic, int drawSize,
                          std::stop_token stop = {}, std::uint64_t maxSteps = kMaxLevelSteps);

// "中6保5"; "中1不保" when nothing is kept.
std::string KeptText(const GuaranteeRow& row);

// "恰好中6个的机会：0.0123%".
std::string RowChanceText(const GuaranteeRow& row);

// The wheel's tickets as bit masks of its indices.
std::vector<std::uint64_t> TicketMasks(const Wheel& wheel);

// Told when the levels cannot be worked out within kMaxLevelSteps.
inline constexpr std::string_view kLevelsTooLarge =
    "号码和注数太多：逐一核对每种开出情况的计算量超过了上限（约2.7亿步），"
    "无法完成保号分析!";
// Told when the output area holds no ticket to analyse.
inline constexpr std::string_view kNoTicketsToAnalyse = "机选结果中没有可分析的号码!";

// 保号分析: what the ticket lines of the output area guarantee, over the numbers they use.
struct TicketCoverage {
  std::vector<std::int32_t> numbers;  // the numbers the tickets use, ascending: the M
  std::size_t tickets = 0;
  std::string leftOut;  // the lines not analysed, named with why (LeftOutText); empty for none
  std::vector<GuaranteeRow> rows;
  std::string refusal;  // why there is no answer; empty when there is one
};

// Reads the ticket lines of `lines` as 对奖 does (ReadTicketLines): every line that is no ticket
// of distinct numbers of 1..basic is left out and named with why.
// Refuses without a ticket, over more than kMaxWheelNumbers numbers, and when the work goes
// past `maxSteps`; an empty refusal with no rows when `stop` ended it.
TicketCoverage AnalyseTickets(std::string_view lines, std::int32_t basic, int drawSize,
                              std::stop_token stop = {}, std::uint64_t maxSteps = kMaxLevelSteps);

// The answer for the player: "共12注，用了16个号码：…", each row, and the lines left out.
std::string CoverageAnswer(const TicketCoverage& coverage);

}  // namespace quorvane
