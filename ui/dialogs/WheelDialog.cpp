#include "ui/dialogs/WheelDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/numbers/NumberText.h"
#include "core/wheels/WheelSearch.h"
#include "ui/dialogs/MessageBoxes.h"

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
// Levels shown before the table scrolls.
constexpr int kLevelsShown = 7;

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

  const int most = std::min(request_.perTicket, static_cast<int>(request_.numbers.size()));
  levels_ = new QTableWidget(most, 2);
  levels_->setObjectName(QStringLiteral("wheel-levels"));
  levels_->setAccessibleName(QStringLiteral("各级保号"));
  levels_->setHorizontalHeaderLabels(
      {QStringLiteral("各级保号"), QStringLiteral("恰好中这么多的机会")});
  levels_->verticalHeader()->hide();
  levels_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  levels_->setSelectionMode(QAbstractItemView::NoSelection);
  levels_->setTabKeyNavigation(false);
  levels_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  levels_->horizontalHeader()->setStretchLastSection(true);
  levels_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  levels_->setFixedHeight(levels_->horizontalHeader()->sizeHint().height() +
                          levels_->verticalHeader()->defaultSectionSize() *
                              std::min(most, kLevelsShown) +
                          2 * levels_->frameWidth());
  // A cell left current counts as focused after the focus has moved on: a screen reader would
  // announce it beside the control that holds the focus.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old) {
    if (old == levels_) levels_->selectionModel()->clearCurrentIndex();
  });
  levelsState_ = new QLabel;
  levelsState_->setObjectName(QStringLiteral("wheel-levels-state"));
  levelsState_->setWordWrap(true);

  QDialogButtonBox* buttons = OkCancelButtons();
  ok_ = buttons->button(QDialogButtonBox::Ok);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(levels_);
  layout->addWidget(levelsState_);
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

WheelDialog::~WheelDialog() {
  worker_.request_stop();
  levelsWorker_.request_stop();
}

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
  const int numbers = static_cast<int>(request_.numbers.size());
  const int perTicket = request_.perTicket;
  const Guarantee g = Chosen();
  // A wheel kept ready is there before the first look; the search starts from it all the same.
  Show(ReadyWheel(numbers, perTicket, g).value_or(Wheel{}));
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
  if (best_ && best_->tickets.size() <= wheel.tickets.size()) return;
  Show(wheel);
}

// An empty wheel clears what was shown. The levels are worked out beside the dialog, since a
// wheel of thousands of tickets takes a while; a newer wheel stops that work for the last one.
void WheelDialog::Show(const Wheel& wheel) {
  const int shown = ++shown_;
  if (wheel.tickets.empty()) {
    best_.reset();
  } else {
    best_ = wheel;
  }
  ShowTickets();
  for (int row = 0; row < levels_->rowCount(); ++row)
    for (int column = 0; column < 2; ++column)
      levels_->setItem(row, column, new QTableWidgetItem);
  levelsState_->setText(best_ ? QStringLiteral("正在计算各级保号…") : QString());
  if (!best_) {
    levelsWorker_ = {};
    return;
  }
  levelsWorker_ = std::jthread([this, shown, wheel, basic = request_.basicCount,
                                drawSize = request_.perTicket](std::stop_token stop) {
    LevelTable table = FindLevelTable(wheel, basic, drawSize, stop);
    if (table.outcome == GuaranteeLevels::Outcome::kStopped) return;
    QMetaObject::invokeMethod(
        this, [this, shown, table = std::move(table)] { ShowLevels(shown, table); },
        Qt::QueuedConnection);
  });
}

void WheelDialog::ShowLevels(int shown, const LevelTable& table) {
  if (shown != shown_) return;
  if (table.outcome == GuaranteeLevels::Outcome::kTooLarge) {
    levelsState_->setText(QStringLiteral("注数太多，无法逐一核对各级保号。"));
    return;
  }
  levelsState_->clear();
  for (int i = 0; i < static_cast<int>(table.rows.size()) && i < levels_->rowCount(); ++i) {
    const GuaranteeRow& row = table.rows[static_cast<std::size_t>(i)];
    levels_->item(i, 0)->setText(FromUtf8(row.keptText));
    levels_->item(i, 1)->setText(FromUtf8(row.chanceText));
    levels_->item(i, 1)->setToolTip(FromUtf8(row.chanceInFull));
  }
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
  levelsWorker_.request_stop();
  CentredDialog::done(result);
}

}  // namespace quorvane::ui
