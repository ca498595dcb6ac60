#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/history/DrawHistory.h"
#include "core/history/DrawShape.h"
#include "core/tickets/TierCheck.h"

namespace quorvane {

// A line of the output area as a bet: the numbers of each zone a 注 is chosen in (more than a
// zone's count for a 复式), without a 特别号, which only a draw has.
struct HistoryBet {
  std::vector<std::vector<std::int32_t>> zones;  // each ascending
};

// The tickets of a text: its lines that read as bets, the 注 they cover and what those cost.
struct BetLines {
  std::vector<HistoryBet> lines;
  std::uint64_t bets = 0;
  std::int64_t cost = 0;    // yuan; 0 for a game without a price (自定义)
  std::size_t leftOut = 0;  // filled lines that are no bet of the game (a header, say)
};

// Reads one bet a line, perhaps after a label ("01> "): the zones apart by "+" or "|", or by
// position when the line holds exactly a 注; a one-zone game's line may hold more numbers (复式).
BetLines ReadBetLines(std::string_view text, const DrawShape& shape);

// What a bet can win: the game's tiers and then "未中奖"; for a game without tiers (自定义), each
// count of hits from the most down to none ("中6个").
std::vector<std::string> LevelNames(const DrawShape& shape);

// The exact chance a single 注 has of each level in one draw, counted from the rules.
std::vector<double> LevelChances(const DrawShape& shape);

// How the bets fared against draws, each draw checked as 对奖 checks it (TallyTiers): for each
// level the 注 that reached it, the chance alone expected (注 × the level's chance × draws), what
// was spent, and the fixed prizes won; the tiers won whose prize is 浮动 are named, never valued.
struct BetResult {
  std::size_t draws = 0;
  std::uint64_t bets = 0;  // 注 a draw
  std::vector<std::uint64_t> won;
  std::vector<double> expected;
  std::int64_t spent = 0;
  std::int64_t fixedWon = 0;
  std::vector<bool> floating;  // a level whose prize only the draw's announcement gives
};

// A draw of the history as 对奖 takes it.
GameDraw GameDrawOf(const DrawShape& shape, const Draw& draw);

BetResult CheckBets(const DrawShape& shape, const BetLines& bets, const std::vector<Draw>& draws);

// The answer for the player: the draws and 注 checked, each level won against its expectation,
// the 浮动 tiers named, and the total spent against the fixed prizes won.
std::string BetAnswer(const BetResult& result, const DrawShape& shape);

}  // namespace quorvane
