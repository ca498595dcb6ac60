/*
 * Builds a one-field form around the previous draw and hands whatever is typed or pasted to the
 * core ticket readers. Pasted text is normalised on its way into the box, while typed text is
 * judged in accept(), which either stores the parsed draw or shows the reader's refusal.
 */
#include "ui/dialogs/DrawDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "core/tickets/DrawCheck.h"
#include "core/tickets/GameDraw.h"
#include "ui/dialogs/MessageBoxes.h"
#include "ui/widgets/Edit.h"
#include "ui/widgets/PasteGuard.h"

namespace quorvane::ui {

namespace {

// Room for a draw pasted with its label: "01> 03 07 12 19 25 31 05".
constexpr int kBoxCharacters = 36;

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

DrawDialog::DrawDialog(QWidget* owner, const Game& game, std::int32_t basicCount,
                       std::int32_t perTicket, const QString& lastDraw)
    : CentredDialog(owner, QStringLiteral("对奖")),
      game_(game),
      basicCount_(basicCount),
      perTicket_(perTicket),
      box_(new Edit(lastDraw)) {
  setObjectName(QStringLiteral("DrawDialog"));
  auto* prompt = new QLabel(FromUtf8(DrawPromptFor(game, basicCount, perTicket)));
  prompt->setBuddy(box_);
  box_->setObjectName(QStringLiteral("draw-numbers"));
  box_->setAccessibleName(QStringLiteral("开奖号码"));
  // The width is counted in digits of the box's own font, so it follows the player's font size.
  box_->setMinimumWidth(box_->fontMetrics().horizontalAdvance(QLatin1Char('0')) * kBoxCharacters);
  // A draw copied from several lines, or with the header and label it has in the output area,
  // arrives as its numbers on one line.
  PasteGuard::Install(*box_, [this](const QString& text) {
    // insert() replaces the selection: as the old draw is selected on opening, a paste straight
    // away takes its place rather than joining it.
    box_->insert(FromUtf8(DrawPaste(text.toStdString())));
  });

  QDialogButtonBox* buttons = OkCancelButtons();

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(prompt);
  layout->addWidget(box_);
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  box_->selectAll();
  box_->setFocus(Qt::OtherFocusReason);
}

QString DrawDialog::Text() const { return box_->text(); }

void DrawDialog::accept() {
  GameDrawReading draw = ReadDrawFor(box_->Text(), game_, basicCount_, perTicket_);
  if (!draw.refusal.empty()) {
    ShowInformationBox(this, FromUtf8(draw.refusal));
    box_->setFocus(Qt::OtherFocusReason);
    return;
  }
  // Stored before the base class closes the dialog, so Draw() and Numbers() are ready when the
  // caller regains control.
  draw_ = std::move(draw.draw);
  CentredDialog::accept();
}

}  // namespace quorvane::ui
