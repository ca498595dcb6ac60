#pragma once

#include <QObject>

class QDropEvent;
class QPlainTextEdit;

namespace quorvane::ui {

// Text dragged within a multi-line area is moved there, as every editor does, while the area's
// drags offer only a copy to everything else (a program taking a move would cut the text out of
// the area). Qt moves text within an area only in a drag that offers the move; this takes the
// drop of the area's own copy-only drag and moves the text itself, as one step to undo.
class AreaDragMove : public QObject {
 public:
  // Guards `area`, one the player edits (its viewport owns the guard).
  static void Install(QPlainTextEdit& area);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit AreaDragMove(QPlainTextEdit& area);
  bool FromThisArea(const QDropEvent& event) const;
  void Move(QDropEvent& drop);

  QPlainTextEdit& area_;
};

}  // namespace quorvane::ui
