#pragma once

#include <QList>
#include <QPlainTextEdit>
#include <QUrl>

#include <optional>
#include <string>

#include "core/forms/TextBox.h"

class QMenu;

namespace quorvane::ui {

// The multi-line output area. It takes each new text whole: one layout pass, not one per line.
class Memo : public QPlainTextEdit, public TextBox {
  Q_OBJECT

 public:
  explicit Memo(QWidget* parent = nullptr);

  std::string Text() const override;
  void SetText(std::string_view text) override;

  // The whole line (not its wrapped piece) at `position`, in the area's coordinates.
  std::string LineAt(QPoint position) const;

  // Puts `text` in place of the whole text as one step that the area's own undo takes back.
  void ReplaceUndoably(const QString& text);

  // The area as a box whose every new text is such a step: what the program writes there (a
  // pick, a wheel) is one Ctrl+Z from what the player had.
  TextBox& UndoableText() { return undoable_; }

 signals:
  // The context menu is built and about to open at `position`; listeners may add entries.
  void menuOpening(QMenu* menu, QPoint position);

  // One file from a file manager was dropped on the area (its text is not inserted).
  void fileDropped(const QString& path);

  // Addresses were dropped that are not one of this computer's files: several files, a web
  // link. Nothing is inserted.
  void addressesRefused(const QList<QUrl>& addresses);

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  class Undoable : public TextBox {
   public:
    explicit Undoable(Memo& memo) : memo_(memo) {}
    std::string Text() const override { return memo_.Text(); }
    void SetText(std::string_view text) override;

   private:
    Memo& memo_;
  };

  bool pressedInSelection_ = false;
  Undoable undoable_{*this};
  // The text as UTF-8, kept until the document next changes: the kept round reads it after
  // every change of any box, and a large area's text takes a tenth of a second to convert.
  mutable std::optional<std::string> text_;
};

}  // namespace quorvane::ui
