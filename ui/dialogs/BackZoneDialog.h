#pragma once

#include <string>

#include "core/games/Game.h"
#include "core/tickets/BackZone.h"
#include "ui/dialogs/CentredDialog.h"

class QLabel;

namespace quorvane::ui {

class BackZoneBox;

// 配后区号码: how the ticket lines of `text` that have no back-zone numbers get them. It says how
// many lines that is and, as the way and the numbers change, how many 注 the text then holds and
// what they cost; 确定 closes it only on a choice the text can take.
class BackZoneDialog : public CentredDialog {
 public:
  BackZoneDialog(QWidget* owner, const Game& game, std::string text);

  // The choice taken; meaningful once the dialog was accepted.
  const BackZoneChoice& Choice() const { return choice_; }

  void accept() override;

 private:
  void ShowPlan();

  const Game& game_;
  const std::string text_;
  BackZoneBox* box_;
  QLabel* plan_;
  BackZoneChoice choice_;
};

}  // namespace quorvane::ui
