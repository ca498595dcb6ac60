#include "Edit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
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

void Edit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  const bool windowOnly =
      event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
  // By the time this box hears of it, the new focus widget is already set.
  const QWidget* next = QApplication::focusWidget();
  if (!windowOnly && next != nullptr && next != this && next->window() == window()) emit exited();
}

void Edit::OfferPaste() { emit pasting(QGuiApplication::clipboard()->text()); }

void Edit::keyPressEvent(QKeyEvent* event) {
  if (routePastes_ && event->matches(QKeySequence::Paste) && !isReadOnly()) {
    OfferPaste();
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void Edit::contextMenuEvent(QContextMenuEvent* event) {
  const std::unique_ptr<QMenu> menu(createStandardContextMenu());
  if (routePastes_) {
    // The standard entry reads "&Paste", translated, then a tab and its keys.
    const QString pasteEntry = QLineEdit::tr("&Paste");
    for (QAction* action : menu->actions()) {
      if (action->text().section(QLatin1Char('\t'), 0, 0) != pasteEntry) continue;
      action->setObjectName(QStringLiteral("edit-paste"));
      disconnect(action, &QAction::triggered, this, nullptr);
      connect(action, &QAction::triggered, this, &Edit::OfferPaste);
    }
  }
  menu->exec(event->globalPos());
}

}  // namespace quorvane::ui
