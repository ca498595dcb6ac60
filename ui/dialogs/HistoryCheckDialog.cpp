/*
 * Checks a fixed set of bets against draws picked from a history and writes the answer as plain
 * text. Two radio buttons decide whether the combo box or the spin box supplies the draws, and
 * touching either control selects its button. Run() reads that state, and ChooseIssue() and
 * ChooseLast() set it from code before calling Run(), so the player and calling code share one
 * path.
 */
#include "ui/dialogs/HistoryCheckDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace quorvane::ui {

namespace {

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

constexpr int kDefaultDraws = 10;
constexpr int kColumns = 70;
constexpr int kRows = 14;

}  // namespace

HistoryCheckDialog::HistoryCheckDialog(QWidget* owner, DrawShape shape, BetLines bets,
                                       std::vector<Draw> history)
    : CentredDialog(owner, QStringLiteral("按开奖历史对奖")),
      shape_(std::move(shape)),
      bets_(std::move(bets)),
      history_(std::move(history)),
      one_(new QRadioButton(QStringLiteral("开奖期："))),
      last_(new QRadioButton(QStringLiteral("最近期数："))),
      issue_(new QComboBox),
      draws_(new QSpinBox),
      answer_(new QPlainTextEdit) {
  setObjectName(QStringLiteral("HistoryCheckDialog"));
  one_->setObjectName(QStringLiteral("check-one"));
  last_->setObjectName(QStringLiteral("check-last"));
  issue_->setObjectName(QStringLiteral("check-issue"));
  issue_->setAccessibleName(QStringLiteral("开奖期"));
  // Walked from the back so that the last draw of the history heads the list and is the current
  // item at first. The item's data keeps the bare issue, which Run() looks up instead of the
  // displayed line.
  for (auto draw = history_.rbegin(); draw != history_.rend(); ++draw)
    issue_->addItem(FromUtf8(DrawLine(*draw)), FromUtf8(draw->issue));
  draws_->setObjectName(QStringLiteral("check-draws"));
  draws_->setAccessibleName(QStringLiteral("最近期数"));
  draws_->setRange(1, std::max(1, static_cast<int>(history_.size())));
  // A history of 4 draws gives the range 1 to 4 and the value 4. An empty one would give 0, which
  // the spin box raises to its minimum of 1.
  draws_->setValue(std::min(kDefaultDraws, static_cast<int>(history_.size())));
  one_->setChecked(true);
  answer_->setObjectName(QStringLiteral("check-answer"));
  answer_->setAccessibleName(QStringLiteral("对奖结果"));
  answer_->setReadOnly(true);
  answer_->setLineWrapMode(QPlainTextEdit::NoWrap);
  const QFontMetrics metrics = answer_->fontMetrics();
  answer_->setFixedSize(metrics.horizontalAdvance(QLatin1Char('0')) * kColumns,
                        metrics.lineSpacing() * kRows);

  auto* choice = new QGridLayout;
  choice->addWidget(one_, 0, 0);
  choice->addWidget(issue_, 0, 1);
  choice->addWidget(last_, 1, 0);
  choice->addWidget(draws_, 1, 1, Qt::AlignLeft);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
  QPushButton* run = buttons->addButton(QStringLiteral("对奖"), QDialogButtonBox::ActionRole);
  run->setObjectName(QStringLiteral("check-run"));
  connect(run, &QPushButton::clicked, this, &HistoryCheckDialog::Run);
  connect(buttons, &QDialogButtonBox::rejected, this, &CentredDialog::reject);
  // activated comes from the player's choice and not from setCurrentIndex(), which is why
  // ChooseIssue() checks the button itself.
  connect(issue_, &QComboBox::activated, this, [this] { one_->setChecked(true); });
  // Connected after the starting value is set; otherwise that setValue() would already switch the
  // dialog to the last draws.
  connect(draws_, &QSpinBox::valueChanged, this, [this] { last_->setChecked(true); });
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(choice);
  layout->addWidget(answer_);
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // The answer is filled before the dialog is first seen, for the current issue.
  Run();
  issue_->setFocus(Qt::OtherFocusReason);
}

void HistoryCheckDialog::Run() {
  const std::vector<Draw> draws =
      one_->isChecked() ? DrawOfIssue(history_, issue_->currentData().toString().toStdString())
                        : NewestDraws(history_, static_cast<std::size_t>(draws_->value()));
  std::string text;
  // A single draw is spelled out above the answer, also when it came from asking for the last 1.
  if (draws.size() == 1) text = "开奖号码 " + DrawLine(draws.front()) + "\n";
  answer_->setPlainText(FromUtf8(text + BetAnswer(CheckBets(shape_, bets_, draws), shape_)));
}

void HistoryCheckDialog::ChooseIssue(const QString& issue) {
  // findData() gives -1 for an issue not in the list, which leaves the combo box without a current
  // item.
  issue_->setCurrentIndex(issue_->findData(issue));
  one_->setChecked(true);
  Run();
}

void HistoryCheckDialog::ChooseLast(int draws) {
  draws_->setValue(draws);
  // Needed although the spin box's signal does the same: setValue() emits nothing when the number
  // is unchanged.
  last_->setChecked(true);
  Run();
}

QString HistoryCheckDialog::Answer() const { return answer_->toPlainText(); }

}  // namespace quorvane::ui
