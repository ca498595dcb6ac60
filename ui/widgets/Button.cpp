#include "ui/widgets/Button.h"

#include <QKeyEvent>

namespace quorvane::ui {

void Button::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  if (!enter || modifiers != Qt::NoModifier) {
    QPushButton::keyPressEvent(event);
    return;
  }
  // One press, one click: a held key must not run the action again and again.
  if (!event->isAutoRepeat()) click();
  event->accept();
}

}  // namespace quorvane::ui
