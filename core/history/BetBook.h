#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/history/BetCheck.h"
#include "core/history/DrawHistory.h"
#include "core/history/DrawShape.h"

namespace quorvane {

// Tickets kept as the bet for one 期: the output area's text as it stood.
struct KeptBet {
  std::string issue;
  std::string tickets;

  bool operator==(const KeptBet&) const = default;
};

// The 期 after the newest of `history` (its number plus one, as wide): the default of a new bet;
// empty for an empty history.
std::string NextIssue(const std::vector<Draw>& history);

// The bets as the application-data file keeps them: a line naming the game, then each bet as a
// line "bet <期> <length in bytes>" and its text, then a line "end" with the CRC-32 of all before.
std::string WriteBets(const std::vector<KeptBet>& bets, const DrawShape& shape);
// The bets a kept file holds; nothing when it is damaged or of another game.
std::optional<std::vector<KeptBet>> ReadBets(std::string_view bytes, const DrawShape& shape);

// A bet against its draw, when the history has it.
struct BetStanding {
  KeptBet bet;
  BetLines lines;
  std::optional<Draw> draw;  // nothing until the draw is in the history
  BetResult result;          // against `draw` (no draws while there is none)
};
BetStanding StandingOf(const KeptBet& bet, const std::vector<Draw>& history,
                       const DrawShape& shape);

// One line of the bets' list: "第2026001期  10 注  20 元  中：五等奖 1 注，六等奖 2 注；固定奖金 20
// 元" or "… 未开奖".
std::string BetSummary(const BetStanding& standing, const DrawShape& shape);

// The totals over every bet whose draw has come: spent, and the fixed prizes won, 浮动 tiers named.
std::string BetTotals(const std::vector<BetStanding>& standings, const DrawShape& shape);

// What the player is told of the kept bets whose 期 an import just brought: each bet's summary.
std::string ArrivedBets(const std::vector<KeptBet>& bets, const std::vector<std::string>& issues,
                        const std::vector<Draw>& history, const DrawShape& shape);

}  // namespace quorvane
