/*
 * Turns the player's chosen numbers into a wheel and shows what it guarantees, costs and may win.
 * A change of bankers or guarantee leads to StartSearch(), whose worker thread queues smaller
 * wheels back to the dialog; a wheel accepted by Show() is written as text, priced, and passed to
 * a second worker for the level and prize tables. Widgets and members are changed on the dialog's
 * thread, while the workers compute on copies and post results. Those results carry a running
 * number, search_ or shown_, and are dropped when it is no longer current.
 */
#include "ui/dialogs/WheelDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/numbers/NumberText.h"
#include "core/tickets/BackZone.h"
#include "core/tickets/BankerWheel.h"
#include "core/wheels/WheelSearch.h"
#include "ui/dialogs/BackZoneBox.h"
#include "ui/dialogs/MessageBoxes.h"
#include "ui/widgets/Edit.h"

namespace quorvane::ui {

namespace {

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

// Numbers shown on one line of the dialog before it wraps.
constexpr int kNumbersPerLine = 16;

// The numbers kNumbersPerLine a line: broken here rather than by the label's word wrap, whose
// second line the dialog's fixed layout gave no room.
QString NumbersText(const std::vector<std::int32_t>& numbers) {
  QString text;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    // The separator goes before a number, so the text has no trailing one: of 20 numbers, index 16
    // starts the second line.
    if (i > 0) text += i % kNumbersPerLine == 0 ? QLatin1Char('\n') : QLatin1Char(' ');
    text += FromUtf8(FormatNumber(numbers[i]));
  }
  return text;
}

// Rows shown before a table scrolls.
constexpr int kLevelsShown = 7;
constexpr int kTiersShown = 10;

}  // namespace

WheelDialog::WheelDialog(QWidget* owner, WheelRequest request, const Game& game,
                         RandomSource& random)
    : CentredDialog(owner, QStringLiteral("用选定号码旋转矩阵")),
      request_(std::move(request)),
      game_(game),
      random_(random),
      guarantees_(GuaranteesFor(static_cast<int>(request_.numbers.size()), request_.perTicket)) {
  setObjectName(QStringLiteral("WheelDialog"));
  auto* form = new QFormLayout;
  QLabel* numbers =
      AddRow(*form, QStringLiteral("选定号码%1个：").arg(request_.numbers.size()), "wheel-numbers");
  numbers->setText(NumbersText(request_.numbers));
  // One token to spare: the digits may come from a fallback font a little wider than the label's.
  numbers->setFixedWidth(numbers->fontMetrics().horizontalAdvance(QStringLiteral("00 ")) *
                         (kNumbersPerLine + 1));
  numbers->setTextInteractionFlags(Qt::TextSelectableByMouse);
  AddRow(*form, QStringLiteral("每注选号个数："), "wheel-per-ticket")
      ->setText(QString::number(request_.perTicket));

  bankersBox_ = new Edit;
  bankersBox_->setObjectName(QStringLiteral("wheel-bankers"));
  bankersBox_->setAccessibleName(QStringLiteral("胆码"));
  bankersBox_->setPlaceholderText(
      QStringLiteral("每注都有的号码，最多%1个").arg(std::max(request_.perTicket - 1, 0)));
  form->addRow(QStringLiteral("胆码："), bankersBox_);
  bankersNote_ = new QLabel;
  bankersNote_->setObjectName(QStringLiteral("wheel-bankers-note"));
  bankersNote_->setWordWrap(true);
  form->addRow(bankersNote_);

  guarantee_ = new QComboBox;
  guarantee_->setObjectName(QStringLiteral("wheel-guarantee"));
  guarantee_->setAccessibleName(QStringLiteral("保号方式"));
  form->addRow(QStringLiteral("保号方式："), guarantee_);
  // Fills the combo box while its signal is not yet connected; the constructor's last lines start
  // the first search once the widgets exist.
  OfferGuarantees();
  if (game_.HasBack()) {
    // Another back zone leaves the wheel as it is, so no search is started: the text is rewritten
    // first, then the cost and the chances follow from it.
    backZone_ = new BackZoneBox(game_, true, [this] {
      WriteText();
      ShowTickets();
      StartLevels();
    });
    form->addRow(QStringLiteral("后区号码："), backZone_);
  }
  tickets_ = AddRow(*form, QStringLiteral("注数："), "wheel-tickets");
  // Made by hand rather than with AddRow(), because ShowChance() changes the caption along with
  // the value.
  chanceCaption_ = new QLabel;
  chance_ = new QLabel;
  chance_->setObjectName(QStringLiteral("wheel-chance"));
  chanceCaption_->setBuddy(chance_);
  form->addRow(chanceCaption_, chance_);
  // The prize row and the tier table exist only for a game with prize tiers, so later code tests
  // their pointers before use.
  if (game_.HasTiers()) {
    prizeWords_ = AddRow(*form, QStringLiteral("保号成立时："), "wheel-prize-words");
    prizeWords_->setWordWrap(true);
  }

  // A draw cannot match more numbers than a ticket holds or than were chosen, which bounds the
  // levels to list.
  const int most = std::min(request_.perTicket, static_cast<int>(request_.numbers.size()));
  levels_ = AddTable(most, kLevelsShown,
                     {QStringLiteral("各级保号"), QStringLiteral("恰好中这么多的机会")},
                     "wheel-levels", QStringLiteral("各级保号"));
  levelsState_ = StateLabel("wheel-levels-state");
  auto* tables = new QHBoxLayout;
  tables->addLayout(Column(*levels_, *levelsState_));
  if (game_.HasTiers()) {
    tiers_ = AddTable(static_cast<int>(game_.tiers.size()) + 1, kTiersShown,
                      {QStringLiteral("所中最高奖级"), QStringLiteral("一期开奖的机会")},
                      "wheel-tiers", QStringLiteral("各奖级的机会"));
    tiersState_ = StateLabel("wheel-tiers-state");
    tables->addLayout(Column(*tiers_, *tiersState_));
  }

  QDialogButtonBox* buttons = OkCancelButtons();
  ok_ = buttons->button(QDialogButtonBox::Ok);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(tables);
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Connected after the tables and the 确定 button are made, since both calls reach them.
  connect(guarantee_, &QComboBox::currentIndexChanged, this, [this] {
    ShowChance();
    StartSearch();
  });
  connect(bankersBox_, &QLineEdit::textChanged, this, [this] { BankersChanged(); });
  guarantee_->setFocus(Qt::OtherFocusReason);
  ShowChance();
  StartSearch();
}

WheelDialog::~WheelDialog() {
  // Both workers are asked to stop before either is joined, so they wind down side by side. The
  // join itself comes when the thread members are destroyed.
  worker_.request_stop();
  levelsWorker_.request_stop();
}

// Adds a caption and an empty value label as a form row and returns the value label. The buddy
// link ties the two together for screen readers.
QLabel* WheelDialog::AddRow(QFormLayout& form, const QString& caption, const char* name) {
  auto* value = new QLabel;
  value->setObjectName(QString::fromLatin1(name));
  auto* label = new QLabel(caption);
  label->setBuddy(value);
  form.addRow(label, value);
  return value;
}

QTableWidget* WheelDialog::AddTable(int rows, int shown, const QStringList& headers,
                                    const char* name, const QString& accessible) {
  auto* table = new QTableWidget(rows, 2);
  table->setObjectName(QString::fromLatin1(name));
  table->setAccessibleName(accessible);
  table->setHorizontalHeaderLabels(headers);
  table->verticalHeader()->hide();
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionMode(QAbstractItemView::NoSelection);
  table->setTabKeyNavigation(false);
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table->horizontalHeader()->setStretchLastSection(true);
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The cells are created up front, so that the later updates can call item() and set its text
  // without a null check.
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < 2; ++column)
      table->setItem(row, column, new QTableWidgetItem);
  // The height is the header, the rows and the frame: 6 rows with 7 allowed show all 6, while 15
  // with 10 allowed show 10 and scroll.
  table->setFixedHeight(table->horizontalHeader()->sizeHint().height() +
                        table->verticalHeader()->defaultSectionSize() * std::min(rows, shown) +
                        2 * table->frameWidth());
  // A cell left current counts as focused after the focus has moved on: a screen reader would
  // announce it beside the control that holds the focus.
  connect(qApp, &QApplication::focusChanged, this, [table](QWidget* old) {
    if (old == table) table->selectionModel()->clearCurrentIndex();
  });
  return table;
}

QLabel* WheelDialog::StateLabel(const char* name) {
  auto* label = new QLabel;
  label->setObjectName(QString::fromLatin1(name));
  label->setWordWrap(true);
  return label;
}

QVBoxLayout* WheelDialog::Column(QTableWidget& table, QLabel& state) {
  auto* column = new QVBoxLayout;
  column->addWidget(&table);
  column->addWidget(&state);
  // The stretch takes the spare height, so that the shorter of the two columns keeps its table at
  // the top.
  column->addStretch();
  return column;
}

Guarantee WheelDialog::Chosen() const {
  // guarantees_ has to stay in the order of the combo box's items. Without a current item the
  // index is -1, which at() rejects by throwing.
  return guarantees_.at(static_cast<std::size_t>(guarantee_->currentIndex()));
}

// New bankers leave other guarantees and need a wheel of their own; bankers that cannot be
// taken are said beside the box and keep 确定 closed.
void WheelDialog::BankersChanged() {
  NumbersRead read = ReadBankers(bankersBox_->Text(), request_.numbers, request_.perTicket);
  bankersRefusal_ = read.refusal;
  // Refused bankers leave bankers_ and the wheel on show as they were; just the note and the state
  // of 确定 change.
  if (!read.refusal.empty()) {
    ShowBankersNote(FromUtf8(read.refusal));
    ShowTickets();
    return;
  }
  if (read.indices == bankers_) return ShowChance();
  // The order matters: the list of guarantees depends on the bankers, and both the chance and the
  // search read the guarantee chosen from that list.
  bankers_ = std::move(read.indices);
  OfferGuarantees();
  ShowChance();
  StartSearch();
}

void WheelDialog::OfferGuarantees() {
  const int numbers = static_cast<int>(request_.numbers.size());
  guarantees_ = BankerGuarantees(numbers, request_.perTicket, Bankers());
  // Clearing and refilling the box would otherwise signal index changes and start searches on a
  // half-filled list. Callers therefore start the search themselves.
  const QSignalBlocker quiet(guarantee_);
  guarantee_->clear();
  for (const Guarantee g : guarantees_)
    guarantee_->addItem(FromUtf8(GuaranteeName(g)));
  // The default guarantee is expected among those offered, as its position in the list becomes the
  // current index.
  const auto chosen = std::ranges::find(
      guarantees_, DefaultBankerGuarantee(numbers, request_.perTicket, Bankers()));
  guarantee_->setCurrentIndex(static_cast<int>(chosen - guarantees_.begin()));
}

// A new guarantee needs a wheel of its own: the search for the last one is stopped (assigning
// the worker stops and joins it) and whatever it still reports is ignored. With bankers the
// search is for the wheel over the other numbers.
void WheelDialog::StartSearch() {
  // The number is captured by the worker and compared in ShowBetter() and SearchEnded(), which is
  // how reports still queued from an earlier search are recognised.
  const int search = ++search_;
  best_.reset();
  tooBig_ = false;
  searching_ = true;
  // Bankers are on every ticket, so they are taken out of the problem: 10 numbers, 6 a ticket and
  // 2 bankers become a wheel of 8 numbers with 4 a ticket. WithBankers() puts them back before the
  // wheel is shown.
  const int numbers = static_cast<int>(request_.numbers.size()) - Bankers();
  const int perTicket = request_.perTicket - Bankers();
  const Guarantee g = InnerGuarantee(Chosen(), Bankers());
  // A wheel kept ready is there before the first look; the search starts from it all the same.
  const auto ready = ReadyWheel(numbers, perTicket, g);
  // Without a ready wheel the empty one removes the last result, which belonged to another
  // guarantee or other bankers.
  Show(ready ? WithBankers(*ready, bankers_, static_cast<int>(request_.numbers.size()), Chosen())
             : Wheel{});
  // The problem is captured by value, as members may change while the thread runs; this serves to
  // post back to the dialog.
  worker_ = std::jthread([this, search, numbers, perTicket, g](const std::stop_token& stop) {
    const auto better = [this, search](const Wheel& wheel) {
      // The callback runs on the worker thread, so the wheel is copied into a queued call that
      // runs on the dialog's thread, where widgets may be touched.
      QMetaObject::invokeMethod(
          this, [this, search, wheel] { ShowBetter(search, wheel); }, Qt::QueuedConnection);
    };
    const bool found = SearchWheel(numbers, perTicket, g, kSearchBudget, stop, better).has_value();
    // A search that was told to stop also ends without a wheel, and that says nothing about the
    // size.
    const bool tooBig = !found && !stop.stop_requested();
    QMetaObject::invokeMethod(
        this, [this, search, tooBig] { SearchEnded(search, tooBig); }, Qt::QueuedConnection);
  });
}

void WheelDialog::ShowBetter(int search, const Wheel& inner) {
  // The visibility test keeps a report that arrives after closing from replacing the wheel the
  // player accepted.
  if (search != search_ || !isVisible()) return;
  // Only a strictly smaller wheel replaces the one shown. One of equal size would redraw the
  // random back zone and restart the level work for no gain.
  if (best_ && best_->tickets.size() <= inner.tickets.size()) return;
  Show(WithBankers(inner, bankers_, static_cast<int>(request_.numbers.size()), Chosen()));
}

// An empty wheel clears what was shown.
void WheelDialog::Show(const Wheel& wheel) {
  if (wheel.tickets.empty()) {
    best_.reset();
  } else {
    best_ = wheel;
  }
  // The text comes first, because StartLevels() hands a copy of text_ to its worker.
  WriteText();
  ShowTickets();
  StartLevels();
}

// The text 确定 writes, its random back zone drawn once for each wheel shown, so that what the
// chances are worked out for is what is written.
void WheelDialog::WriteText() {
  text_.clear();
  if (!best_) return;
  text_ = WheelText(request_.numbers, *best_, BankersHeaderText(request_.numbers, bankers_));
  if (backZone_ == nullptr) return;
  const BackZoneBox::Reading back = backZone_->Read();
  // With no back choice, or one that does not suit these tickets, the text keeps its front numbers
  // alone; Refusal() gives the reason when 确定 is pressed.
  if (!back.choice || !PlanBackZone(text_, game_, *back.choice).refusal.empty()) return;
  random_.Reseed();
  text_ = AddBackZone(text_, game_, *back.choice, random_);
}

// The levels and the chances are worked out beside the dialog, since a wheel of thousands of
// tickets takes a while; a newer wheel stops that work for the last one.
void WheelDialog::StartLevels() {
  // Counts wheels and texts put on show, separately from search_, since one search can show
  // several wheels and a new back zone changes the text without a search.
  const int shown = ++shown_;
  // Old figures are blanked at once, so that they never stand beside a newer wheel while the
  // worker is busy.
  for (QTableWidget* table : {levels_, tiers_})
    if (table != nullptr)
      for (int row = 0; row < table->rowCount(); ++row)
        for (int column = 0; column < 2; ++column)
          table->item(row, column)->setText({});
  levelsState_->setText(best_ ? QStringLiteral("正在计算各级保号…") : QString());
  const bool valued = tiers_ != nullptr && best_.has_value();
  if (tiersState_ != nullptr)
    tiersState_->setText(valued ? QStringLiteral("正在计算…") : QString());
  if (!best_) {
    // Assigning an empty thread stops and joins the one still working for the wheel just removed.
    levelsWorker_ = {};
    return;
  }
  levelsWorker_ =
      std::jthread([this, shown, wheel = *best_, text = text_, valued, basic = request_.basicCount,
                    drawSize = request_.perTicket](const std::stop_token& stop) {
        LevelTable table = FindLevelTable(wheel, basic, drawSize, stop);
        if (table.outcome == GuaranteeLevels::Outcome::kStopped) return;
        // The level table is posted before the prize chances are begun, so the player sees the
        // first table without waiting for the second.
        QMetaObject::invokeMethod(
            this, [this, shown, table = std::move(table)] { ShowLevels(shown, table); },
            Qt::QueuedConnection);
        if (!valued) return;
        BetValue value = ValueOfTickets(text, game_, stop);
        // A valuation cut short by a stop is thrown away rather than shown as a result.
        if (stop.stop_requested()) return;
        QMetaObject::invokeMethod(
            this, [this, shown, value = std::move(value)] { ShowValue(shown, value); },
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
  // Bounded by both sizes, because the table's rows were fixed in the constructor; rows beyond the
  // results stay blank.
  for (int i = 0; i < static_cast<int>(table.rows.size()) && i < levels_->rowCount(); ++i) {
    const GuaranteeRow& row = table.rows[static_cast<std::size_t>(i)];
    levels_->item(i, 0)->setText(FromUtf8(row.keptText));
    levels_->item(i, 1)->setText(FromUtf8(row.chanceText));
    levels_->item(i, 1)->setToolTip(FromUtf8(row.chanceInFull));
  }
}

void WheelDialog::ShowValue(int shown, const BetValue& value) {
  if (shown != shown_) return;
  const std::vector<TierChanceRow> rows = TierChanceRows(game_, value);
  for (int i = 0; i < static_cast<int>(rows.size()) && i < tiers_->rowCount(); ++i) {
    tiers_->item(i, 0)->setText(FromUtf8(rows[static_cast<std::size_t>(i)].tier));
    tiers_->item(i, 1)->setText(FromUtf8(rows[static_cast<std::size_t>(i)].chance));
  }
  // Three outcomes share this label: the expected prize with the rules note, a hint to fill in the
  // back zone while tickets cannot be judged without it, or the refusal as worded by the
  // valuation.
  if (value.refusal.empty()) {
    tiersState_->setText(FromUtf8(ExpectedPrizeText(game_, value) + "\n" + RulesNote(game_)));
  } else if (game_.HasBack() && value.unjudged > 0) {
    tiersState_->setText(QStringLiteral("配好后区号码后，这里是各奖级的机会。"));
  } else {
    tiersState_->setText(FromUtf8(value.refusal));
  }
}

void WheelDialog::SearchEnded(int search, bool tooBig) {
  // Better wheels were queued by the same thread before this call, so they have been handled by
  // the time the search counts as ended.
  if (search != search_) return;
  searching_ = false;
  tooBig_ = tooBig;
  ShowTickets();
}

// Derives the ticket line and the state of 确定 from tooBig_, best_, searching_ and bankersRefusal_,
// so it has to run after a change to one of them.
void WheelDialog::ShowTickets() {
  QString text;
  if (tooBig_) {
    text = QStringLiteral("超过%1注").arg(kMaxWheelTickets);
  } else if (!best_) {
    text = searching_ ? QStringLiteral("正在计算…") : QString();
  } else {
    const auto back = backZone_ != nullptr ? backZone_->Read().choice : std::nullopt;
    text = FromUtf8(TicketsAndCost(best_->tickets.size(), game_, back));
    if (searching_) text += QStringLiteral("（正在寻找更少的注数…）");
  }
  tickets_->setText(text);
  // The button stays open for a wheel that is too big, so that pressing it brings up the
  // explanation from Refusal().
  ok_->setEnabled((best_.has_value() || tooBig_) && bankersRefusal_.empty());
}

void WheelDialog::ShowChance() {
  const Guarantee g = Chosen();
  const int d = Bankers();
  const int numbers = static_cast<int>(request_.numbers.size());
  // Without bankers the condition is that at least p drawn numbers are among those chosen. With
  // bankers all of them must be drawn as well, and they count towards p.
  if (d == 0) {
    // "中6" is the condition of the guarantee; the tip says it in full.
    chanceCaption_->setText(QStringLiteral("中%1的机会：").arg(g.p));
    chance_->setToolTip(QStringLiteral("开奖的%1个号码中至少有%2个在选定号码中的机会")
                            .arg(request_.perTicket)
                            .arg(g.p));
    chance_->setText(FromUtf8(
        ChanceText(GuaranteeChance(request_.basicCount, request_.perTicket, numbers, g.p))));
    ShowBankersNote({});
  } else {
    chanceCaption_->setText(QStringLiteral("胆码全中且中%1的机会：").arg(g.p));
    chance_->setToolTip(
        QStringLiteral("开奖的%1个号码中有全部%2个胆码、且至少有%3个在选定号码中的机会")
            .arg(request_.perTicket)
            .arg(d)
            .arg(g.p));
    chance_->setText(FromUtf8(ChanceText(
        BankerConditionChance(request_.basicCount, request_.perTicket, numbers, d, g.p))));
    ShowBankersNote(QStringLiteral("保号只在%1个胆码全部开出时成立；胆码全部开出的机会：%2")
                        .arg(d)
                        .arg(FromUtf8(ChanceText(
                            BankersDrawnChance(request_.basicCount, request_.perTicket, d)))));
  }
  if (prizeWords_ != nullptr) prizeWords_->setText(FromUtf8(GuaranteePrizeText(game_, g.t)));
}

// The note takes room only when it says something.
void WheelDialog::ShowBankersNote(const QString& text) {
  bankersNote_->setText(text);
  bankersNote_->setVisible(!text.isEmpty());
}

// Why 确定 cannot write what is shown, if it cannot.
std::string WheelDialog::Refusal() const {
  // The first obstacle found is the one told: the bankers, then the size of the wheel, then the
  // back zone.
  if (!bankersRefusal_.empty()) return bankersRefusal_;
  if (tooBig_) return WheelTooBigMessage(Chosen());
  if (backZone_ != nullptr && best_) {
    const BackZoneBox::Reading back = backZone_->Read();
    if (!back.refusal.empty()) return back.refusal;
    if (back.choice) {
      // The plan is checked against the bare wheel, since text_ may already carry a back zone.
      const std::string plain = WheelText(request_.numbers, *best_);
      return PlanBackZone(plain, game_, *back.choice).refusal;
    }
  }
  return {};
}

void WheelDialog::accept() {
  if (const std::string refusal = Refusal(); !refusal.empty()) {
    ShowInformationBox(this, FromUtf8(refusal));
    guarantee_->setFocus(Qt::OtherFocusReason);
    return;
  }
  // No refusal and still no wheel means the search has not delivered one yet; the dialog stays
  // open.
  if (!best_) return;
  CentredDialog::accept();
}

void WheelDialog::done(int result) {
  // QDialog ends both accept() and reject() in done(), so the workers are told to stop however the
  // dialog is closed, without waiting for them here.
  worker_.request_stop();
  levelsWorker_.request_stop();
  CentredDialog::done(result);
}

}  // namespace quorvane::ui
