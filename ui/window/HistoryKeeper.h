#pragma once

#include <QString>

#include <vector>

#include "core/history/BetBook.h"
#include "core/history/DrawHistory.h"
#include "core/history/DrawShape.h"

namespace quorvane::ui {

// Keeps each game's draw history in a file of the application-data folder, beside the kept
// round ("history-ssq" for 双色球). A file is replaced whole (written beside it, then renamed over
// it), so a kill in the middle of a write leaves the history kept before. The bets kept for its
// draws are beside it, kept the same way.
class HistoryKeeper {
 public:
  // The history kept for `shape`; none when there is no file yet. A damaged file is renamed
  // aside (never deleted) and reads as none.
  static std::vector<Draw> Kept(const DrawShape& shape);

  // Writes `history` as the file of `shape` whole or not at all; false when it could not.
  static bool Keep(const DrawShape& shape, const std::vector<Draw>& history);

  static QString FilePath(const DrawShape& shape);

  // The bets kept for the game's draws ("bets-ssq"), as its history is kept.
  static std::vector<KeptBet> KeptBets(const DrawShape& shape);
  static bool KeepBets(const DrawShape& shape, const std::vector<KeptBet>& bets);
  static QString BetsPath(const DrawShape& shape);
};

}  // namespace quorvane::ui
