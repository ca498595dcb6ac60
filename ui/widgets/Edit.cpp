#include "ui/widgets/Edit.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QValidator>

#include <memory>

namespace quorvane::ui {

namespace {

// What a box keeps of any text put into it, typed, committed by an input method, pasted or
// dropped:
// - Characters whole. A box's length limit counts UTF-16 units, so a character of two (an emoji,
//   a rare Han character) typed into the last free unit would be cut in half, leaving a text
//   that is no text at all; the half is dropped instead, as if the character did not fit.
// - Full-width digits, which a Chinese input method types in its full-width mode, as the
//   ordinary digits they stand for, so that the numbers convert; both take one unit.
class TypedText : public QValidator {
 public:
  using QValidator::QValidator;

  State validate(QString& input, int& position) const override {
    for (qsizetype i = 0; i < input.size();) {
      if (input[i].isHighSurrogate() && i + 1 < input.size() && input[i + 1].isLowSurrogate()) {
        i += 2;
      } else if (input[i].isSurrogate()) {
        input.remove(i, 1);
        if (position > i) --position;
      } else {
        if (input[i] >= kFullWidthZero && input[i] <= kFullWidthNine) {
          input[i] = QChar(u'0' + (input[i].unicode() - kFullWidthZero));
        }
        ++i;
      }
    }
    return Acceptable;
  }

 private:
  static constexpr char16_t kFullWidthZero = u'\uFF10';
  static constexpr char16_t kFullWidthNine = u'\uFF19';
};

}  // namespace

Edit::Edit(const QString& text, QWidget* parent) : QLineEdit(text, parent) {
  setValidator(new TypedText(this));
}

std::string Edit::Text() const { return text().toStdString(); }

void Edit::SetText(std::string_view text) {
  setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  home(false);  // long lists read from their start
}

void Edit::TakeFocus() {
  setFocus(Qt::OtherFocusReason);
  selectAll();
}

QStringList Edit::WordsAt(QPoint position) {
  const QString all = text();
  const auto isBlank = [&](qsizetype at) { return all.at(at).isSpace(); };
  qsizetype from = cursorPositionAt(position);
  qsizetype to = from;
  if (hasSelectedText()) {
    from = selectionStart();
    to = from + selectedText().size();
  } else if (from < all.size() && isBlank(from) && from > 0) {
    to = --from;  // just after a word: that word
  }
  while (from > 0 && !isBlank(from - 1))
    --from;
  while (to < all.size() && !isBlank(to))
    ++to;
  return all.mid(from, to - from).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

void Edit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  const bool windowOnly =
      event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
  // By the time this box hears of it, the new focus widget is already set.
  const QWidget* next = QApplication::focusWidget();
  if (!windowOnly && next != nullptr && next != this && next->window() == window()) emit exited();
}

// Qt's read-only line edit still tells an input method that it takes text, and inserts what the
// method commits, so a Chinese input method could type into the pool's lists.
QVariant Edit::inputMethodQuery(Qt::InputMethodQuery query) const {
  if (query == Qt::ImEnabled && isReadOnly()) return false;
  return QLineEdit::inputMethodQuery(query);
}

void Edit::inputMethodEvent(QInputMethodEvent* event) {
  if (isReadOnly()) {
    event->ignore();
    return;
  }
  QLineEdit::inputMethodEvent(event);
}

void Edit::contextMenuEvent(QContextMenuEvent* event) {
  const std::unique_ptr<QMenu> menu(createStandardContextMenu());
  emit menuOpening(menu.get(), event->pos());
  menu->exec(event->globalPos());
}

}  // namespace quorvane::ui
