/*
 * Asks for a back-zone choice and tries it on the text before letting it through. Each change in
 * the BackZoneBox runs ShowPlan(), which shows either the plan or the reason against it. accept()
 * repeats both checks, and choice_ is set only when they pass.
 */
#include "ui/dialogs/BackZoneDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "core/numbers/NumberText.h"
#include "ui/dialogs/BackZoneBox.h"
#include "ui/dialogs/MessageBoxes.h"

namespace quorvane::ui {

namespace {

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// The callback uses box_ and plan_, so it must not run before both are set; BackZoneBox does not
// call it while being built, which is why ShowPlan() is called at the end here.
BackZoneDialog::BackZoneDialog(QWidget* owner, const Game& game, std::string text)
    : CentredDialog(owner, QStringLiteral("配后区号码")),
      game_(game),
      text_(std::move(text)),
      box_(new BackZoneBox(game, false, [this] { ShowPlan(); })),
      plan_(new QLabel) {
  setObjectName(QStringLiteral("BackZoneDialog"));
  // Planned with a default choice just to count the lines for the prompt.
  const BackZonePlan lines = PlanBackZone(text_, game_, {});
  auto* prompt =
      new QLabel(QStringLiteral("给%1行没有后区号码的号码配后区号码（每注%2个，%3到%4）：")
                     .arg(lines.lines)
                     .arg(game_.back.count)
                     .arg(FromUtf8(FormatNumber(1)))
                     .arg(FromUtf8(FormatNumber(game_.back.last))));
  prompt->setBuddy(box_);
  plan_->setObjectName(QStringLiteral("back-zone-plan"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(prompt);
  layout->addWidget(box_);
  layout->addWidget(plan_);
  layout->addWidget(OkCancelButtons());
  layout->setSizeConstraint(QLayout::SetFixedSize);
  ShowPlan();
}

void BackZoneDialog::ShowPlan() {
  const BackZoneBox::Reading reading = box_->Read();
  if (!reading.refusal.empty()) {
    plan_->setText(FromUtf8(reading.refusal));
    return;
  }
  // The box was made without the “none” entry, so a reading without a refusal holds a choice and
  // may be dereferenced.
  const BackZonePlan plan = PlanBackZone(text_, game_, *reading.choice);
  plan_->setText(FromUtf8(plan.refusal.empty() ? PlanText(plan) : plan.refusal));
}

// Numbers can be refused by themselves or only once planned against the text. Either way the
// dialog stays open with the focus back in the number field.
void BackZoneDialog::accept() {
  const BackZoneBox::Reading reading = box_->Read();
  std::string refusal = reading.refusal;
  if (refusal.empty()) refusal = PlanBackZone(text_, game_, *reading.choice).refusal;
  if (!refusal.empty()) {
    ShowInformationBox(this, FromUtf8(refusal));
    box_->FocusNumbers();
    return;
  }
  choice_ = *reading.choice;
  CentredDialog::accept();
}

}  // namespace quorvane::ui
