#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

#include "core/forms/PickForm.h"
#include "core/history/DrawShape.h"
#include "core/tickets/GameDraw.h"

class QWidget;

namespace quorvane::ui {

class MenuEntries;

// The output area's 开奖历史 entries: importing a file of draws into a game's kept history,
// exporting it, its 号码统计, the output's tickets checked against its draws, and the bets kept
// per 期. Each asks for the game first: the two-zone games or the
// window's own k of N.
class HistoryEntries {
 public:
  // What runs an entry's work (the window reports its failures).
  using Runner = std::function<std::function<void()>(std::function<void()>)>;

  // `pick`: the window's boxes, whose range and numbers per ticket make its own game.
  HistoryEntries(QWidget* owner, PickForm& pick);

  // Adds the submenu 开奖历史 with its entries.
  void Add(MenuEntries& entries, const Runner& run);

  void ImportClick();  // 导入开奖历史…
  void ExportClick();  // 导出开奖历史…
  void StatsClick();   // 号码统计…
  void CheckClick();   // 按开奖历史对奖…: the output's tickets against the history's draws
  void KeepBetClick();  // 记为投注…: the output's tickets as the bet for a 期
  void BetsClick();     // 我的投注…

  // The games a history is kept for: those the program knows by their rules, then the window's
  // own k of N when its boxes make no such game. The game of the boxes is offered first.
  std::vector<DrawShape> Shapes();

  // Imports the file at `path` into the history of `shape`, keeps the history and tells the
  // player what was taken and what was not, and how the kept bets whose draws it brought fared.
  void Import(const DrawShape& shape, const QString& path);

  // The newest draw of `game`'s history as 对奖's draw box takes it; empty without one.
  static QString NewestDraw(const Game& game);

  // Joins a draw typed into 对奖 with its 期号 to the history of its game (`game`, or 自定义 k of
  // N), and says what became of it.
  static QString JoinDraw(const Game& game, std::int32_t basicCount, std::int32_t perTicket,
                          const std::string& issue, const GameDraw& draw);

  // Keeps the output's tickets as the bet of `shape` for 期 `issue`, and tells the player.
  void KeepBet(const DrawShape& shape, const std::string& issue);

 private:
  std::optional<DrawShape> AskShape(const QString& title);

  QWidget* owner_;
  PickForm& pick_;
  std::string lastShape_;  // the game chosen last, offered first the next time
  QString folder_;
};

}  // namespace quorvane::ui
