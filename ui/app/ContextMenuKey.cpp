#include "ui/app/ContextMenuKey.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QWidget>

namespace quorvane::ui {

namespace {

// Windows turns Shift+F10 into a context-menu event by itself, which Qt passes on; elsewhere
// only the Menu key is turned into one.
bool PlatformOpensMenusOnShiftF10() {
  return QGuiApplication::platformName() == QLatin1String("windows");
}

bool IsShiftF10(const QKeyEvent& key) {
  return key.key() == Qt::Key_F10 && (key.modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier;
}

// Opens `control`'s context menu at its caret, as Qt does for the Menu key.
void OpenMenuOf(QWidget& control) {
  const QPoint caret = control.inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
  QContextMenuEvent menu(QContextMenuEvent::Keyboard, caret, control.mapToGlobal(caret),
                         Qt::ShiftModifier);
  QCoreApplication::sendEvent(&control, &menu);
}

}  // namespace

void ContextMenuKey::Install(QObject& application) {
  if (PlatformOpensMenusOnShiftF10()) return;
  application.installEventFilter(new ContextMenuKey(&application));
}

bool ContextMenuKey::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  // The press is seen once for the control it goes to, not again for each parent it climbs to;
  // an open menu takes its keys itself.
  QWidget* focus = QApplication::focusWidget();
  if (watched != focus || QApplication::activePopupWidget() != nullptr) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (!IsShiftF10(*key) || !focus->isEnabled()) return false;
  if (!key->isAutoRepeat()) OpenMenuOf(*focus);
  return true;
}

}  // namespace quorvane::ui
