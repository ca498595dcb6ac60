#include "WheelDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "MessageBoxes.h"
#include "NumberText.h"
#include "WheelSearch.h"

namespace quorvane::ui {

namespace {

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

QString NumbersText(const std::vector<std::int32_t>& numbers) {
  QStringList tokens;
  for (const std::int32_t number : numbers)
    tokens << FromUtf8(FormatNumber(number));
  return tokens.join(QLatin1Char(' '));
}

// Numbers shown on one line of the dialog before it wraps.
constexpr int kNumbersPerLine = 16;

}  // namespace

WheelDialog::WheelDialog(QWidget* owner, WheelRequest request)
    : CentredDialog(owner, QStringLiteral("用选定号码旋转矩阵")),
      request_(std::move(request)),
      guarantees_(GuaranteesFor(static_cast<int>(request_.numbers.size()), request_.perTicket)) {
  setObjectName(QStringLiteral("WheelDialog"));
  auto* form = new QFormLayout;
  QLabel* numbers =
      AddRow(*form, QStringLiteral("选定号码%1个：").arg(request_.numbers.size()), "wheel-numbers");
  numbers->setText(NumbersText(request_.numbers));
  numbers->setWordWrap(true);
  // One token to spare: the digits may come from a fallback font a little wider than the label's.
  numbers->setFixedWidth(numbers->fontMetrics().horizontalAdvance(QStringLiteral("00 ")) *
                         (kNumbersPerLine + 1));
  numbers->setTextInteractionFlags(Qt::TextSelectableByMouse);
  AddRow(*form, QStringLiteral("每注选号个数："), "wheel-per-ticket")
      ->setText(QString::number(request_.perTicket));

  guarantee_ = new QComboBox;
  guarantee_->setObjectName(QStringLiteral("wheel-guarantee"));
  guarantee_->setAccessibleName(QStringLiteral("保号方式"));
  for (const Guarantee g : guarantees_)
    guarantee_->addItem(FromUtf8(GuaranteeName(g)));
  const auto chosen = std::ranges::find(
      guarantees_, DefaultGuarantee(static_cast<int>(request_.numbers.size()), request_.perTicket));
  guarantee_->setCurrentIndex(static_cast<int>(chosen - guarantees_.begin()));
  form->addRow(QStringLiteral("保号方式："), guarantee_);
  tickets_ = AddRow(*form, QStringLiteral("注数："), "wheel-tickets");
  chanceCaption_ = new QLabel;
  chance_ = new QLabel;
  chance_->setObjectName(QStringLiteral("wheel-chance"));
  chanceCaption_->setBuddy(chance_);
  form->addRow(chanceCaption_, chance_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  ok_ = buttons->button(QDialogButtonBox::Ok);
  connect(buttons, &QDialogButtonBox::accepted, this, &WheelDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &WheelDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(guarantee_, &QComboBox::currentIndexChanged, this, [this] {
    ShowChance();
    StartSearch();
  });
  guarantee_->setFocus(Qt::OtherFocusReason);
  ShowChance();
  StartSearch();
}

WheelDialog::~WheelDialog() { worker_.request_stop(); }

QLabel* WheelDialog::AddRow(QFormLayout& form, const QString& caption, const char* name) {
  auto* value = new QLabel;
  value->setObjectName(QString::fromLatin1(name));
  auto* label = new QLabel(caption);
  label->setBuddy(value);
  form.addRow(label, value);
  return value;
}

Guarantee WheelDialog::Chosen() const {
  return guarantees_.at(static_cast<std::size_t>(guarantee_->currentIndex()));
}

// A new guarantee needs a wheel of its own: the search for the last one is stopped (assigning
// the worker stops and joins it) and whatever it still reports is ignored.
void WheelDialog::StartSearch() {
  const int search = ++search_;
  best_.reset();
  tooBig_ = false;
  searching_ = true;
  ShowTickets();
  const int numbers = static_cast<int>(request_.numbers.size());
  const int perTicket = request_.perTicket;
  const Guarantee g = Chosen();
  worker_ = std::jthread([this, search, numbers, perTicket, g](std::stop_token stop) {
    const auto better = [this, search](const Wheel& wheel) {
      QMetaObject::invokeMethod(
          this, [this, search, wheel] { ShowBetter(search, wheel); }, Qt::QueuedConnection);
    };
    const bool found = SearchWheel(numbers, perTicket, g, kSearchBudget, stop, better).has_value();
    const bool tooBig = !found && !stop.stop_requested();
    QMetaObject::invokeMethod(
        this, [this, search, tooBig] { SearchEnded(search, tooBig); }, Qt::QueuedConnection);
  });
}

void WheelDialog::ShowBetter(int search, const Wheel& wheel) {
  if (search != search_ || !isVisible()) return;
  best_ = wheel;
  ShowTickets();
}

void WheelDialog::SearchEnded(int search, bool tooBig) {
  if (search != search_) return;
  searching_ = false;
  tooBig_ = tooBig;
  ShowTickets();
}

void WheelDialog::ShowTickets() {
  QString text;
  if (tooBig_) {
    text = QStringLiteral("超过%1注").arg(kMaxWheelTickets);
  } else if (!best_) {
    text = searching_ ? QStringLiteral("正在计算…") : QString();
  } else {
    text = QStringLiteral("%1注").arg(best_->tickets.size());
    if (searching_) text += QStringLiteral("（正在寻找更少的注数…）");
  }
  tickets_->setText(text);
  ok_->setEnabled(best_.has_value() || tooBig_);
}

void WheelDialog::ShowChance() {
  const Guarantee g = Chosen();
  // "中6" is the condition of the guarantee; the tip says it in full.
  chanceCaption_->setText(QStringLiteral("中%1的机会：").arg(g.p));
  chance_->setToolTip(QStringLiteral("开奖的%1个号码中至少有%2个在选定号码中的机会")
                          .arg(request_.perTicket)
                          .arg(g.p));
  chance_->setText(FromUtf8(ChanceText(GuaranteeChance(
      request_.basicCount, request_.perTicket, static_cast<int>(request_.numbers.size()), g.p))));
}

void WheelDialog::accept() {
  if (tooBig_) {
    ShowInformationBox(this, FromUtf8(WheelTooBigMessage(Chosen())));
    guarantee_->setFocus(Qt::OtherFocusReason);
    return;
  }
  if (!best_) return;
  CentredDialog::accept();
}

void WheelDialog::done(int result) {
  worker_.request_stop();
  CentredDialog::done(result);
}

}  // namespace quorvane::ui
