#include "Edit.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QMenu>

#include <memory>

namespace quorvane::ui {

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

void Edit::contextMenuEvent(QContextMenuEvent* event) {
  const std::unique_ptr<QMenu> menu(createStandardContextMenu());
  emit menuOpening(menu.get(), event->pos());
  menu->exec(event->globalPos());
}

}  // namespace quorvane::ui
