#pragma once

#include <QString>

#include <string>

#include "core/games/Game.h"

namespace quorvane::ui {

class MenuEntries;

// Which game the player plays: what the range and numbers-per-ticket boxes name, or the game the
// player chose in the output area's 玩法 menu, kept in the settings beside the kept round for the
// next start while the boxes fit it. The settings file is all there is of it.
class GameChoice {
 public:
  // The game played with boxes holding `range` and `perTicket`. A choice they no longer fit is
  // dropped, and the boxes name the game again.
  static const Game& Played(const std::string& range, const std::string& perTicket);

  // The player's choice, a game's name, or empty while the boxes name the game.
  static std::string Chosen();

  // The 玩法 submenu: every game, the one played checked, those the boxes do not fit disabled,
  // and where the played game's tiers come from.
  static void AddMenu(MenuEntries& entries, const std::string& range, const std::string& perTicket);

  // The settings file, in the folder of the kept round.
  static QString FilePath();

 private:
  static QString Stored();
  static void Store(const QString& name);
};

}  // namespace quorvane::ui
