#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/games/Game.h"

namespace quorvane {

// Why a line of tickets was left out, in the order a line is judged: the first that applies.
enum class LineFault {
  Unreadable,   // something other than a label, numbers and separators ("05> 01 xx 03")
  OutOfRange,   // a number outside 1..N
  Repeated,     // a number written twice
  WrongLength,  // not k numbers
  // A named game's lines only, judged after the faults above:
  TooFew,          // fewer than k numbers in the first zone (a 复式 may hold more)
  BackOutOfRange,  // a second-zone number outside its range
  BackRepeated,    // a second-zone number written twice
  BackTooFew,      // a second zone, but short of the game's count
  NoBackZone,      // a "+" in a game that has no second zone
};

// A line named by its label ("03" for "03> …"), else by its number ("第7行").
struct TicketLine {
  std::string name;
  std::vector<std::int32_t> numbers;  // a ticket's, in the order written; the first zone only
  std::vector<std::int32_t> back;     // the numbers after its "+", if any
};

struct LeftOutLine {
  std::string name;
  LineFault fault;
};

// The tickets among the lines of a text such as the output area holds, each line read as a
// pasted ticket is (a label, numbers and separators; full-width digits are digits). Header lines
// the program writes and lines without anything on them are passed over; every other line is
// either a ticket or left out with its fault, so that nothing on it goes unmentioned.
struct TicketLines {
  // N: tickets take numbers of 1..N, as their first header names it ("33选6随机选号结果"), else
  // as the range box says.
  std::int32_t basicCount = 0;
  // k: the numbers per ticket its first header names; without one, the count most lines that
  // read as numbers hold (the first such line's on a tie); 0 when no line reads.
  std::int32_t perTicket = 0;
  std::vector<TicketLine> tickets;  // k distinct numbers of 1..N each
  std::vector<LeftOutLine> leftOut;
  const Game* game = nullptr;  // the named game the lines were read for, if any
};

TicketLines ReadTicketLines(std::string_view text, std::int32_t basicCount);

// The same for a named game: its own counts and ranges, 复式 lines (more numbers in either zone)
// taken, and a line without its second zone taken to be checked on the first zone alone.
TicketLines ReadTicketLines(std::string_view text, const Game& game);

// What the player is told of the lines left out, one fault a line from the most telling: their
// count and what was not done with them ("有3行" and "没有对奖："), then "无法识别：1行（03）",
// "号码不在01到33之间：…", "号码重复：…", "不是6个号码：…" (and a named game's own, such as
// "蓝球号码不在01到16之间：…") for those that hold any, their names
// shortened to "…" past kNamesShown. Empty when no line was left out.
std::string LeftOutText(const TicketLines& lines, std::string_view notDone);

// "中6个：2注（01 03）": `what`, the count and `unit`, and `names` in brackets, of which the
// first kNamesShown are shown and "…" stands for any more that `count` says there are.
std::string CountLine(std::string_view what, std::size_t count, std::string_view unit,
                      const std::vector<std::string>& names);

inline constexpr std::size_t kNamesShown = 20;

}  // namespace quorvane
