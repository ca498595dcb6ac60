#include "ui/widgets/AreaDragMove.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QPlainTextEdit>
#include <QTextDocumentFragment>

namespace quorvane::ui {

AreaDragMove::AreaDragMove(QPlainTextEdit& area) : QObject(area.viewport()), area_(area) {}

void AreaDragMove::Install(QPlainTextEdit& area) {
  area.viewport()->installEventFilter(new AreaDragMove(area));
}

bool AreaDragMove::FromThisArea(const QDropEvent& event) const {
  return event.source() == &area_ || event.source() == area_.viewport();
}

bool AreaDragMove::eventFilter(QObject* watched, QEvent* event) {
  // The area reads as read-only while its own drag runs (see below): that is no test here.
  if (watched != area_.viewport()) return false;
  switch (event->type()) {
    case QEvent::DragEnter:
      // The area's drag starts while the area is made read-only, which is what keeps it to a
      // copy; once under way, the area takes the drop back, with Qt's caret at the drop place.
      if (FromThisArea(*static_cast<QDropEvent*>(event))) {
        area_.setTextInteractionFlags(area_.textInteractionFlags() | Qt::TextEditable);
      }
      return false;
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      if (!FromThisArea(*drop)) return false;
      Move(*drop);
      return true;
    }
    default:
      return false;
  }
}

void AreaDragMove::Move(QDropEvent& drop) {
  // Qt's caret at the drop place goes as the drag leaves.
  QDragLeaveEvent leave;
  QCoreApplication::sendEvent(area_.viewport(), &leave);
  drop.setDropAction(Qt::CopyAction);
  drop.accept();

  QTextCursor moved = area_.textCursor();
  const int start = moved.selectionStart();
  const int end = moved.selectionEnd();
  int to = area_.cursorForPosition(drop.position().toPoint()).position();
  if (!moved.hasSelection() || (to >= start && to <= end)) return;  // dropped onto itself
  const QString text = moved.selection().toPlainText();
  moved.beginEditBlock();
  moved.removeSelectedText();
  if (to > end) to -= end - start;
  moved.setPosition(to);
  moved.insertText(text);
  moved.endEditBlock();
  moved.setPosition(to);
  moved.setPosition(to + static_cast<int>(text.size()), QTextCursor::KeepAnchor);
  area_.setTextCursor(moved);
  area_.setFocus(Qt::MouseFocusReason);
}

}  // namespace quorvane::ui
