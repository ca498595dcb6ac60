#pragma once

#include <cstddef>
#include <cstdint>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "core/games/Game.h"
#include "core/tickets/BackZone.h"
#include "core/tickets/TicketCoverage.h"
#include "core/tickets/TierChances.h"

namespace quorvane {

// The draw of a named game as the chance count takes it: its zones, its 特别号 and its tiers.
DrawRules DrawRulesOf(const Game& game);

// What the tickets of a text are worth in one draw of a named game, exactly: for each tier the
// chance that it is the best any of them wins (and that none wins anything), and the fixed
// prizes they can expect, against what they cost.
struct BetValue {
  std::uint64_t bets = 0;    // the 注 judged, each 复式 line counted by the 注 it covers
  std::int64_t cost = 0;     // what they cost in yuan
  std::size_t unjudged = 0;  // ticket lines left out: without their back zone in a two-zone game
  TierChances chances;
  // The fixed prizes the 注 win in one draw on average, in yuan: `fixedNumerator / chances.total`
  // exactly; the 浮动 tiers are not in it.
  std::uint64_t fixedNumerator = 0;
  std::string refusal;  // why there is no answer; empty when there is one
};

// Reads the ticket lines of `text` as 配后区号码 does (ReadBetLine) and counts what they are
// worth; refuses a game without tiers, no line to judge, more than kMaxWheelNumbers front numbers
// and work past `maxSteps`; an empty refusal without chances when `stop` ended it.
BetValue ValueOfTickets(std::string_view text, const Game& game, std::stop_token stop = {},
                        std::uint64_t maxSteps = kMaxChanceSteps);

// One line of the chance table: "三等奖（¥3000）" and "0.0123%"; the last row is "不中奖".
struct TierChanceRow {
  std::string tier;
  std::string chance;
};
std::vector<TierChanceRow> TierChanceRows(const Game& game, const BetValue& value);

// "固定奖金的期望：每期¥5.23，投入¥76（一等奖、二等奖为浮动奖金，未计入）".
std::string ExpectedPrizeText(const Game& game, const BetValue& value);

// What a guarantee of t front numbers assures in prize words when its condition holds:
// "至少一注中5个红球：四等奖（¥200）；这一注也中蓝球时为三等奖（¥3000）".
std::string GuaranteePrizeText(const Game& game, int kept);

// "奖级依据：…（2018-10-12），以官方开奖公告为准".
std::string RulesNote(const Game& game);

// Yuan to the fen, rounded: "5.23".
std::string YuanText(std::uint64_t numerator, std::uint64_t denominator);

// The chance table, the expected prizes and the rules' note as lines of an answer.
std::string ValueAnswer(const Game& game, const BetValue& value);

// 保号分析's answer for a game: CoverageAnswer with the cost beside the count
// ("共3注 ¥6，用了8个号码…") and, when some of the tickets of `text` can be judged as they would be
// bet, what they are worth (ValueAnswer). A game without tiers answers as CoverageAnswer does.
std::string AnalysisAnswer(const TicketCoverage& coverage, const Game& game, std::string_view text);

}  // namespace quorvane
