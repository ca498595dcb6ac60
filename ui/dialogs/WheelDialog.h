#pragma once

#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "core/games/Game.h"
#include "core/numbers/RandomSource.h"
#include "core/tickets/BetValue.h"
#include "core/tickets/TicketCoverage.h"
#include "core/tickets/WheelPick.h"
#include "core/wheels/Wheel.h"
#include "ui/dialogs/CentredDialog.h"

class QComboBox;
class QFormLayout;
class QLabel;
class QPushButton;
class QTableWidget;
class QVBoxLayout;

namespace quorvane::ui {

class BackZoneBox;
class Edit;

// Turns the selected numbers into a wheel (用选定号码旋转矩阵): the player chooses the guarantee,
// perhaps bankers (胆码) every ticket holds and, in a two-zone game, how the tickets get their
// back zone, and sees, while the search goes on beside the dialog, how many tickets the smallest
// wheel found so far takes and what they cost, how likely a draw meets the guarantee's
// condition, what that wheel keeps at every level of drawn numbers and, for a named game, how
// likely each prize tier is for the tickets as they would be bet. 确定 is open once a wheel is
// known; the dialog hands out the text it shows the worth of.
class WheelDialog : public CentredDialog {
 public:
  WheelDialog(QWidget* owner, WheelRequest request, const Game& game = GameById(GameId::Custom),
              RandomSource& random = ProcessRandom());
  ~WheelDialog() override;

  // The wheel shown when the dialog was accepted, over all the selected numbers, bankers
  // included.
  const std::optional<Wheel>& Best() const { return best_; }
  // What 确定 writes: the header, the tickets and their back zone.
  const std::string& Text() const { return text_; }

  void accept() override;
  void done(int result) override;

  // How long one search may go on looking for a smaller wheel.
  static constexpr std::chrono::milliseconds kSearchBudget{10000};

 private:
  static QLabel* AddRow(QFormLayout& form, const QString& caption, const char* name);
  // A table of `rows` rows of two cells, `shown` of them before it scrolls.
  QTableWidget* AddTable(int rows, int shown, const QStringList& headers, const char* name,
                         const QString& accessible);
  static QLabel* StateLabel(const char* name);
  static QVBoxLayout* Column(QTableWidget& table, QLabel& state);
  Guarantee Chosen() const;
  int Bankers() const { return static_cast<int>(bankers_.size()); }
  void BankersChanged();
  void ShowBankersNote(const QString& text);
  void OfferGuarantees();
  void StartSearch();
  void ShowBetter(int search, const Wheel& inner);
  void SearchEnded(int search, bool tooBig);
  void ShowTickets();
  void ShowChance();
  void Show(const Wheel& wheel);
  void WriteText();
  void StartLevels();
  void ShowLevels(int shown, const LevelTable& table);
  void ShowValue(int shown, const BetValue& value);
  std::string Refusal() const;

  const WheelRequest request_;
  const Game& game_;
  RandomSource& random_;
  std::vector<Guarantee> guarantees_;
  std::vector<int> bankers_;  // indices among the selected numbers
  std::string bankersRefusal_;
  QComboBox* guarantee_ = nullptr;
  Edit* bankersBox_ = nullptr;
  QLabel* bankersNote_ = nullptr;
  BackZoneBox* backZone_ = nullptr;
  QLabel* tickets_ = nullptr;
  QLabel* chanceCaption_ = nullptr;
  QLabel* chance_ = nullptr;
  QLabel* prizeWords_ = nullptr;
  QTableWidget* levels_ = nullptr;
  QLabel* levelsState_ = nullptr;
  QTableWidget* tiers_ = nullptr;
  QLabel* tiersState_ = nullptr;
  QPushButton* ok_ = nullptr;
  std::optional<Wheel> best_;
  std::string text_;
  bool searching_ = false;
  bool tooBig_ = false;
  int search_ = 0;  // which search the results coming back belong to
  int shown_ = 0;   // which wheel shown the levels coming back belong to
  // Last, so that they are stopped and joined before anything they report to goes away.
  std::jthread worker_;
  std::jthread levelsWorker_;
};

}  // namespace quorvane::ui
