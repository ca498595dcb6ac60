#include "Edit.h"

#include <QApplication>
#include <QFocusEvent>

namespace quorvane::ui {

std::string Edit::Text() const { return text().toStdString(); }

void Edit::SetText(std::string_view text) {
  setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  home(false);  // long lists read from their start
}

void Edit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  const bool windowOnly =
      event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
  // By the time this box hears of it, the new focus widget is already set.
  const QWidget* next = QApplication::focusWidget();
  if (!windowOnly && next != nullptr && next != this && next->window() == window()) emit exited();
}

}  // namespace quorvane::ui
