#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/games/Game.h"

namespace quorvane {

// A named game's draw: its front zone, and what else the draw gave, each ascending. A draw may be
// of the front zone alone (the back zone or the 特别号 not given): it is checked on that.
struct GameDraw {
  std::vector<std::int32_t> front;
  std::vector<std::int32_t> back;
  std::optional<std::int32_t> special;
  // Whether the draw gave all the game draws: the back zone, or the 特别号.
  bool Whole(const Game& game) const;
};

struct GameDrawReading {
  GameDraw draw;
  std::string refusal;  // empty when the draw was taken
};

// What the draw box asks for in a named game ("开奖号码（红球6个，01到33之间；蓝球1个，…）：").
std::string GameDrawPrompt(const Game& game);

// Reads a named game's draw as players copy it from the announcement: "03 09 14 22 27 31+08",
// the same numbers with blanks only (the zones by position), "红球：03 09 14 22 27 31 蓝球：08",
// "前区 01 02 03 04 05 后区 06 07", "… 特别号 12", with full-width digits and Chinese
// punctuation, perhaps a ticket's label in front. Anything else, a number out of its zone's
// range, a number twice, or a zone of the wrong count, is refused saying which.
GameDrawReading ReadGameDraw(std::string_view text, const Game& game);

// The draw box of 对奖 for tickets of `game`, 1..basicCount and perTicket a 注: a named game's
// prompt and reading above, or for 自定义 DrawPrompt and ReadDraw with the draw's numbers as its
// front zone.
std::string DrawPromptFor(const Game& game, std::int32_t basicCount, std::int32_t perTicket);
GameDrawReading ReadDrawFor(std::string_view text, const Game& game, std::int32_t basicCount,
                            std::int32_t perTicket);

// The draw as the answer shows it: "03 09 14 22 27 31 + 08", "… 特别号 12".
std::string GameDrawText(const Game& game, const GameDraw& draw);

}  // namespace quorvane
