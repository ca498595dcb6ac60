#pragma once

#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

#include "core/tickets/TicketCoverage.h"
#include "core/tickets/WheelPick.h"
#include "core/wheels/Wheel.h"
#include "ui/dialogs/CentredDialog.h"

class QComboBox;
class QFormLayout;
class QLabel;
class QPushButton;
class QTableWidget;

namespace quorvane::ui {

// Turns the selected numbers into a wheel (用选定号码旋转矩阵): the player chooses the guarantee
// and sees, while the search goes on beside the dialog, how many tickets the smallest wheel found
// so far takes, how likely a draw meets the guarantee's condition, and what that wheel keeps at
// every level of drawn numbers. 确定 is open once a wheel is known; the dialog hands out the one
// it shows.
class WheelDialog : public CentredDialog {
 public:
  WheelDialog(QWidget* owner, WheelRequest request);
  ~WheelDialog() override;

  // The wheel shown when the dialog was accepted.
  const std::optional<Wheel>& Best() const { return best_; }

  void accept() override;
  void done(int result) override;

  // How long one search may go on looking for a smaller wheel.
  static constexpr std::chrono::milliseconds kSearchBudget{10000};

 private:
  QLabel* AddRow(QFormLayout& form, const QString& caption, const char* name);
  Guarantee Chosen() const;
  void StartSearch();
  void ShowBetter(int search, const Wheel& wheel);
  void SearchEnded(int search, bool tooBig);
  void ShowTickets();
  void ShowChance();
  void Show(const Wheel& wheel);
  void ShowLevels(int wheel, const LevelTable& table);

  const WheelRequest request_;
  const std::vector<Guarantee> guarantees_;
  QComboBox* guarantee_ = nullptr;
  QLabel* tickets_ = nullptr;
  QLabel* chanceCaption_ = nullptr;
  QLabel* chance_ = nullptr;
  QTableWidget* levels_ = nullptr;
  QLabel* levelsState_ = nullptr;
  QPushButton* ok_ = nullptr;
  std::optional<Wheel> best_;
  bool searching_ = false;
  bool tooBig_ = false;
  int search_ = 0;  // which search the results coming back belong to
  int shown_ = 0;   // which wheel shown the levels coming back belong to
  // Last, so that they are stopped and joined before anything they report to goes away.
  std::jthread worker_;
  std::jthread levelsWorker_;
};

}  // namespace quorvane::ui
