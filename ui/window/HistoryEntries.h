#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

#include "core/forms/PickForm.h"
#include "core/history/DrawShape.h"

class QWidget;

namespace quorvane::ui {

class MenuEntries;

// The output area's 开奖历史 entries: importing a file of draws into a game's kept history,
// exporting it, and its 号码统计. Each asks for the game first: the two-zone games or the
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

  // The games a history is kept for: 双色球, 大乐透, then the window's k of N when its boxes
  // hold one.
  std::vector<DrawShape> Shapes();

  // Imports the file at `path` into the history of `shape`, keeps the history and tells the
  // player what was taken and what was not.
  void Import(const DrawShape& shape, const QString& path);

 private:
  std::optional<DrawShape> AskShape(const QString& title);

  QWidget* owner_;
  PickForm& pick_;
  std::string lastShape_;  // the game chosen last, offered first the next time
  QString folder_;
};

}  // namespace quorvane::ui
