#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/history/BetBook.h"
#include "ui/dialogs/CentredDialog.h"

class QLabel;
class QListWidget;

namespace quorvane::ui {

// 我的投注: the bets kept for a game, each with its 期, 注, cost and, once its draw is in the
// history, what it won; the totals over them; a bet opened into the output area again, or removed
// after a question.
class BetsDialog : public CentredDialog {
 public:
  BetsDialog(QWidget* owner, DrawShape shape, std::vector<KeptBet> bets, std::vector<Draw> history);

  const std::vector<KeptBet>& Bets() const { return bets_; }
  bool Changed() const { return changed_; }
  // The tickets of the bet chosen to open; nothing unless the dialog closed that way.
  const std::optional<std::string>& Opened() const { return opened_; }

  // Removes the bet at `row` once the player says yes.
  void RemoveClick();
  void OpenClick();

 private:
  void Show();

  DrawShape shape_;
  std::vector<KeptBet> bets_;
  std::vector<Draw> history_;
  QListWidget* list_;
  QLabel* totals_;
  bool changed_ = false;
  std::optional<std::string> opened_;
};

}  // namespace quorvane::ui
