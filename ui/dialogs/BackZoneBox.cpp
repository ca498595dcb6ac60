/*
 * Pairs a list of ways with a field for numbers and turns the two into a BackZoneChoice on
 * request. Read() parses the field afresh each time, so no parsed state has to be kept in step
 * with the typing. Every change of way or text ends in the owner's callback, which is expected to
 * call Read() again.
 */
#include "ui/dialogs/BackZoneBox.h"

#include <QComboBox>
#include <QHBoxLayout>

#include "core/numbers/NumberText.h"
#include "ui/widgets/Edit.h"

namespace quorvane::ui {

namespace {

// Room for every back number of 大乐透 typed out: "01 02 03 04 05 06 07 08 09 10 11 12".
constexpr int kBoxCharacters = 36;

}  // namespace

// `game` is kept by reference and has to outlive the box. The signals are connected last, after
// WayChanged() has set the field up, so the callback never runs during construction, when the
// owner may be half built.
BackZoneBox::BackZoneBox(const Game& game, bool offerNone, std::function<void()> changed)
    : game_(game),
      offerNone_(offerNone),
      way_(new QComboBox),
      numbers_(new Edit),
      changed_(std::move(changed)) {
  way_->setObjectName(QStringLiteral("back-zone-way"));
  way_->setAccessibleName(QStringLiteral("后区号码的配法"));
  if (offerNone_) way_->addItem(QStringLiteral("不配后区号码"));
  way_->addItem(QStringLiteral("随机"));
  way_->addItem(QStringLiteral("每注轮流用这些号码"));
  way_->addItem(QStringLiteral("这些号码全部组合"));
  numbers_->setObjectName(QStringLiteral("back-zone-numbers"));
  numbers_->setAccessibleName(QStringLiteral("后区号码"));
  numbers_->setMinimumWidth(numbers_->fontMetrics().horizontalAdvance(QLatin1Char('0')) *
                            kBoxCharacters);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(way_);
  layout->addWidget(numbers_);
  WayChanged();
  connect(way_, &QComboBox::currentIndexChanged, this, [this] {
    WayChanged();
    changed_();
  });
  connect(numbers_, &QLineEdit::textChanged, this, [this] { changed_(); });
}

// A result with neither choice nor refusal means that no back numbers are wanted; callers test the
// refusal first.
BackZoneBox::Reading BackZoneBox::Read() const {
  Reading reading;
  // The extra first entry shifts the others by one: index 2 with it and index 1 without it both
  // give way 1. The cast below therefore needs the entries in BackZoneWay's order.
  const int way = way_->currentIndex() - (offerNone_ ? 1 : 0);
  if (way < 0) return reading;
  BackZoneChoice choice{static_cast<BackZoneWay>(way), {}};
  // The random way ignores whatever is still in the field, so leftover text cannot cause a
  // refusal.
  if (choice.way != BackZoneWay::kRandom) {
    BackNumbersRead read = ReadBackNumbers(numbers_->Text(), game_);
    if (!read.refusal.empty()) {
      reading.refusal = std::move(read.refusal);
      return reading;
    }
    choice.numbers = std::move(read.numbers);
  }
  reading.choice = std::move(choice);
  return reading;
}

void BackZoneBox::FocusNumbers() { numbers_->setFocus(Qt::OtherFocusReason); }

// The numbers typed count only for the ways that use them.
void BackZoneBox::WayChanged() {
  const int way = way_->currentIndex() - (offerNone_ ? 1 : 0);
  numbers_->setEnabled(way > static_cast<int>(BackZoneWay::kRandom));
  numbers_->setPlaceholderText(numbers_->isEnabled()
                                   ? QStringLiteral("%1到%2，用空格隔开")
                                         .arg(QString::fromStdString(FormatNumber(1)))
                                         .arg(QString::fromStdString(FormatNumber(game_.back.last)))
                                   : QString());
}

}  // namespace quorvane::ui
