/*
 * Builds a fixed-size box around a read-only text: the height follows the number of lines up to a
 * limit, beyond which the text scrolls.
 */
#include "ui/dialogs/AnswerDialog.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorvane::ui {

namespace {

constexpr int kColumns = 72;
constexpr int kMostLines = 24;

}  // namespace

AnswerDialog::AnswerDialog(QWidget* owner, const QString& title, const QString& text)
    : CentredDialog(owner, title) {
  setObjectName(QStringLiteral("AnswerDialog"));
  auto* box = new QPlainTextEdit(text);
  box->setObjectName(QStringLiteral("answer-text"));
  box->setAccessibleName(title);
  box->setReadOnly(true);
  box->setLineWrapMode(QPlainTextEdit::NoWrap);
  const QFontMetrics metrics = box->fontMetrics();
  // Three line breaks make four lines, and one spare gives 5; thirty would give 32 and are held to
  // 24.
  const int lines = std::min(kMostLines, static_cast<int>(text.count(QLatin1Char('\n'))) + 2);
  // Columns are half as wide as a Chinese character, so 72 of them are the width of 36.
  box->setFixedSize(metrics.horizontalAdvance(QStringLiteral("中")) * kColumns / 2,
                    metrics.lineSpacing() * lines + 2 * box->frameWidth() + 8);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
  connect(buttons, &QDialogButtonBox::accepted, this, &CentredDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(box);
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // With the focus on the button, the keyboard can close the dialog at once.
  buttons->button(QDialogButtonBox::Ok)->setFocus(Qt::OtherFocusReason);
}

}  // namespace quorvane::ui
