/*
 * Lists the bets it was given and works on its own copies: a removal changes bets_ and sets
 * changed_, and nothing is stored here, so the owner has to read the results after the dialog
 * closes. Row i of the list stands for bets_[i]. Show() keeps that true by rebuilding the whole
 * list and the totals after each removal, and both buttons rely on it to find their bet.
 */
#include "ui/dialogs/BetsDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorvane::ui {

namespace {

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

constexpr int kColumns = 90;
constexpr int kRows = 12;

}  // namespace

BetsDialog::BetsDialog(QWidget* owner, DrawShape shape, std::vector<KeptBet> bets,
                       std::vector<Draw> history)
    : CentredDialog(owner, QStringLiteral("我的投注")),
      shape_(std::move(shape)),
      bets_(std::move(bets)),
      history_(std::move(history)),
      list_(new QListWidget),
      totals_(new QLabel) {
  setObjectName(QStringLiteral("BetsDialog"));
  list_->setObjectName(QStringLiteral("bets-list"));
  list_->setAccessibleName(QStringLiteral("记下的投注"));
  const QFontMetrics metrics = list_->fontMetrics();
  list_->setFixedSize(metrics.horizontalAdvance(QLatin1Char('0')) * kColumns,
                      metrics.lineSpacing() * kRows);
  totals_->setObjectName(QStringLiteral("bets-totals"));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
  QPushButton* open =
      buttons->addButton(QStringLiteral("打开到机选结果"), QDialogButtonBox::ActionRole);
  open->setObjectName(QStringLiteral("open-bet"));
  QPushButton* remove = buttons->addButton(QStringLiteral("删除…"), QDialogButtonBox::ActionRole);
  remove->setObjectName(QStringLiteral("remove-bet"));
  connect(open, &QPushButton::clicked, this, &BetsDialog::OpenClick);
  connect(remove, &QPushButton::clicked, this, &BetsDialog::RemoveClick);
  // Close ends in reject() even after bets were removed, so the dialog's result does not tell
  // whether anything changed; Changed() does.
  connect(buttons, &QDialogButtonBox::rejected, this, &CentredDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(FromUtf8(shape_.name + "：记下的投注")));
  layout->addWidget(list_);
  layout->addWidget(totals_);
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  Show();
  list_->setFocus(Qt::OtherFocusReason);
}

// Works out each bet's standing again from the history, and the totals from those same standings,
// so rows and totals cannot disagree.
void BetsDialog::Show() {
  std::vector<BetStanding> standings;
  list_->clear();
  for (const KeptBet& bet : bets_) {
    standings.push_back(StandingOf(bet, history_, shape_));
    list_->addItem(FromUtf8(BetSummary(standings.back(), shape_)));
  }
  // Selects the last bet: row 2 of three. An empty list has no current row, and currentRow() is
  // then -1.
  if (!bets_.empty()) list_->setCurrentRow(static_cast<int>(bets_.size()) - 1);
  totals_->setText(FromUtf8(BetTotals(standings, shape_)));
}

// Opening copies the tickets and closes with accept(); opened_ is set nowhere else, so after any
// other close it is empty.
void BetsDialog::OpenClick() {
  const int row = list_->currentRow();
  // Catches the -1 of an empty list before it is used as an index.
  if (row < 0 || row >= static_cast<int>(bets_.size())) return;
  opened_ = bets_[static_cast<std::size_t>(row)].tickets;
  accept();
}

void BetsDialog::RemoveClick() {
  const int row = list_->currentRow();
  if (row < 0 || row >= static_cast<int>(bets_.size())) return;
  QMessageBox question(QMessageBox::Question, windowTitle(),
                       QStringLiteral("删除这一项投注？\n%1").arg(list_->item(row)->text()),
                       QMessageBox::Yes | QMessageBox::No, this);
  question.setObjectName(QStringLiteral("remove-bet-question"));
  // Enter pressed without reading keeps the bet.
  question.setDefaultButton(QMessageBox::No);
  if (question.exec() != QMessageBox::Yes) return;
  // The question is modal to this dialog, so `row` still names the bet it was asked about.
  bets_.erase(bets_.begin() + row);
  changed_ = true;
  Show();
}

}  // namespace quorvane::ui
