#pragma once

#include <QObject>

namespace quorvane::ui {

// Shift+F10 opens the context menu of the control with the keyboard focus, at its caret, as
// the Menu key does: the keyboard's other way to a context menu, and the only one on keyboards
// without a Menu key.
class ContextMenuKey : public QObject {
 public:
  // Watches every key press of the application; owned by `application`.
  static void Install(QObject& application);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  using QObject::QObject;
};

}  // namespace quorvane::ui
