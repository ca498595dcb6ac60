#pragma once

#include <string>
#include <vector>

#include "core/history/BetCheck.h"
#include "ui/dialogs/CentredDialog.h"

class QComboBox;
class QPlainTextEdit;
class QRadioButton;
class QSpinBox;

namespace quorvane::ui {

// 按开奖历史对奖: the output area's tickets against a draw of the history (the newest at first,
// any 期) or against its last n draws, each tier's 注 against what chance alone expects.
class HistoryCheckDialog : public CentredDialog {
 public:
  HistoryCheckDialog(QWidget* owner, DrawShape shape, BetLines bets, std::vector<Draw> history);

  // Checks against the 期 chosen, or the last n.
  void Run();
  void ChooseIssue(const QString& issue);
  void ChooseLast(int draws);
  QString Answer() const;

 private:
  DrawShape shape_;
  BetLines bets_;
  std::vector<Draw> history_;
  QRadioButton* one_;
  QRadioButton* last_;
  QComboBox* issue_;
  QSpinBox* draws_;
  QPlainTextEdit* answer_;
};

}  // namespace quorvane::ui
