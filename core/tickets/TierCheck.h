#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/games/Game.h"
#include "core/tickets/GameDraw.h"
#include "core/tickets/TicketLines.h"

namespace quorvane {

// How a named game's ticket lines fared against one draw, counted in 注: a 复式 line counts as
// every 注 it covers, each of them its highest tier only.
struct TierTally {
  // For each tier of the game, the 注 that won it; the last entry the 注 that won nothing.
  std::vector<std::uint64_t> bets;
  // For each tier, the names of the first kNamesShown lines with a 注 in it, and how many lines.
  std::vector<std::vector<std::string>> labels;
  std::vector<std::size_t> labelledLines;
  // The 注 that could be judged on the first zone alone (the line or the draw lacks the rest), by
  // their hits from none to k, and the names of the first lines with each.
  std::vector<std::uint64_t> frontOnly;
  std::vector<std::vector<std::string>> frontOnlyLabels;
  std::vector<std::size_t> frontOnlyLines;
  std::uint64_t frontOnlyBets = 0;
  std::uint64_t allBets = 0;       // every 注 of the lines checked
  std::int64_t cost = 0;           // what they cost, in yuan
  std::int64_t fixedPrizes = 0;    // the fixed prizes they won, in yuan
  std::uint64_t floatingBets = 0;  // 注 that won a 浮动 tier, whose amount the announcement gives
  std::size_t lines = 0;           // ticket lines checked
};

// The tickets against one draw of `game` (which has tiers): the core of 对奖, also for checking
// the same tickets against each of many draws. `addOn`: every 注 bought with 追加, where the
// game has it.
TierTally TallyTiers(const Game& game, const std::vector<TicketLine>& tickets, const GameDraw& draw,
                     bool addOn = false);

// The answer for the player: the draw, the 注 checked and their cost ("共38注 ¥76"), each tier
// with its amount (or 浮动) and the 注 and lines that won it, what nothing won, the fixed prizes
// summed, the 注 checked on the first zone alone and why, the rules' name and date, and last the
// lines left out; or kNoTicketsToCheck and the lines left out.
std::string TierAnswer(const TicketLines& lines, const GameDraw& draw, const TierTally& tally);

// The output's ticket lines as 对奖 reads them: the range and numbers per ticket from their
// header (else the range box and what most lines hold), and when those fit `chosen`, the game the
// player plays, read as that game's tickets (TicketLines::game set); else as 自定义 tickets.
TicketLines ReadCheckedLines(std::string_view text, std::int32_t basicCount, const Game& chosen);

// The same with the game as PlayedGame finds it for the tickets' own range and numbers per
// ticket: `choice` (a game's name, or empty for none) when it fits them, else the game they name.
TicketLines ReadCheckedLines(std::string_view text, std::int32_t basicCount,
                             std::string_view choice);

// The same in a window that plays `played` (the game its boxes and the player's choice name):
// lines without a header naming their length are that game's tickets when its range is theirs,
// though 复式 lines outnumber the plain ones.
TicketLines ReadCheckedLines(std::string_view text, std::int32_t basicCount,
                             std::string_view choice, const Game& played);

// 对奖's answer for those lines against `draw`: the tiers for a named game, else the hits per
// ticket (DrawCheck) of the draw's front zone, as it was before the program knew any game.
std::string CheckAnswer(const TicketLines& lines, const GameDraw& draw);

// "¥3000".
std::string YuanText(std::int64_t yuan);

}  // namespace quorvane
