#pragma once

#include "core/games/Game.h"

namespace quorvane {

// Each game's rules, one table file a game, so that a change of rules is one file and its date.
const Game& DoubleColourGame();
const Game& SuperLottoGame();
const Game& SevenHappyGame();

}  // namespace quorvane
