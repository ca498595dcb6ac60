#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/games/Game.h"
#include "core/numbers/RandomSource.h"

namespace quorvane {

// How 配后区号码 gives back-zone numbers to the ticket lines that have none.
enum class BackZoneWay {
  kRandom,            // each ticket its own, uniformly
  kInTurn,            // 每注轮流: the numbers given, ticket after ticket; the count stays
  kEveryCombination,  // 全部组合: each ticket once with every choice of the numbers given
};

struct BackZoneChoice {
  BackZoneWay way = BackZoneWay::kRandom;
  std::vector<std::int32_t> numbers;  // the numbers given, ascending; unused at random
};

// The back-zone numbers a player typed for `game` ("03 08 11"): each of 1..last, none twice, at
// least as many as a 注 takes. A refusal says why not; an empty box is refused too.
struct BackNumbersRead {
  std::vector<std::int32_t> numbers;  // ascending
  std::string refusal;
};
BackNumbersRead ReadBackNumbers(std::string_view text, const Game& game);

// One line of tickets split at its '+': the front part ("01> 03 09 14 22 27 31") and the back
// numbers after it, if the line has a '+' at all.
struct BetLine {
  std::vector<std::int32_t> front;
  std::vector<std::int32_t> back;
  bool hasBack = false;
};
// A line of the output area read as a 注 or a 复式 of `game`: label and numbers, perhaps a '+'
// and back numbers; nothing when it is no such line (a header, text, numbers out of range or
// twice, too few numbers in either zone).
std::optional<BetLine> ReadBetLine(std::string_view line, const Game& game);

// What 配后区号码 would do to a text: how many lines get back numbers and how many 注 the text
// holds after. A refusal when no line lacks them, when the numbers given are too few for the way
// chosen, or past kMaxTickets 注.
struct BackZonePlan {
  std::size_t lines = 0;   // ticket lines without back numbers
  std::uint64_t bets = 0;  // the 注 of every ticket line after, 复式 lines counted by their 注
  std::int64_t cost = 0;   // what those 注 cost in yuan
  std::string refusal;
};
BackZonePlan PlanBackZone(std::string_view text, const Game& game, const BackZoneChoice& choice);

// "配后区号码后共76注 ¥152".
std::string PlanText(const BackZonePlan& plan);

// "38注 ¥76".
std::string BetsAndCost(std::uint64_t bets, std::int64_t cost);

// How many 注 `tickets` ticket lines of k front numbers make and what they cost, once given
// their back zone as `back` says (none for as they are): "38注 ¥76", with every combination
// "38注，配后区号码后76注 ¥152"; only "38注" for a game without a price.
std::string TicketsAndCost(std::uint64_t tickets, const Game& game,
                           const std::optional<BackZoneChoice>& back);

// The text with back numbers added to every ticket line that has none, written after " + " in
// ascending order; every other line as it was. With every combination each such line becomes
// one line a choice, the labels of all labelled lines are written anew from 01 and a wheel's
// header counts the lines it heads. Only for a choice PlanBackZone does not refuse.
std::string AddBackZone(std::string_view text, const Game& game, const BackZoneChoice& choice,
                        RandomSource& random);

}  // namespace quorvane
