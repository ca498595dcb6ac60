#include "ui/widgets/Memo.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextDocument>

#include <memory>

#include "ui/widgets/AreaDragMove.h"

namespace quorvane::ui {

namespace {

// The file a drag carries when it carries exactly one of this computer's files; empty otherwise.
// File managers also put the file's name in as text, which would otherwise land in the area.
QString DraggedFile(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) return {};
  const QUrl url = data->urls().front();
  return url.isLocalFile() ? url.toLocalFile() : QString();
}

}  // namespace

Memo::Memo(QWidget* parent) : QPlainTextEdit(parent) {
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTabChangesFocus(true);  // Tab walks the window's controls, as in every other box
  AreaDragMove::Install(*this);
  connect(document(), &QTextDocument::contentsChanged, this, [this] { text_.reset(); });
}

std::string Memo::Text() const {
  if (!text_) text_ = toPlainText().toStdString();
  return *text_;
}

void Memo::SetText(std::string_view text) {
  // A new text clears the undo history anyway; recording the old one first is wasted work.
  document()->setUndoRedoEnabled(false);
  setPlainText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  document()->setUndoRedoEnabled(true);
}

std::string Memo::LineAt(QPoint position) const {
  return cursorForPosition(position).block().text().toStdString();
}

void Memo::ReplaceUndoably(const QString& text) {
  QTextCursor cursor(document());
  cursor.beginEditBlock();
  cursor.select(QTextCursor::Document);
  cursor.insertText(text);
  cursor.endEditBlock();
}

void Memo::Undoable::SetText(std::string_view text) {
  memo_.ReplaceUndoably(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

namespace {

// What a file manager or a browser drags carries addresses, never the area's text: a drag that
// carries any is taken as a copy, to open its one file or to be refused.
template <typename Event>
bool TakeAddressDrag(Event* event) {
  if (event->mimeData() == nullptr || !event->mimeData()->hasUrls()) return false;
  event->setDropAction(Qt::CopyAction);
  event->accept();
  return true;
}

}  // namespace

void Memo::dragEnterEvent(QDragEnterEvent* event) {
  if (!TakeAddressDrag(event)) QPlainTextEdit::dragEnterEvent(event);
}

void Memo::dragMoveEvent(QDragMoveEvent* event) {
  if (!TakeAddressDrag(event)) QPlainTextEdit::dragMoveEvent(event);
}

void Memo::dropEvent(QDropEvent* event) {
  if (!TakeAddressDrag(event)) {
    QPlainTextEdit::dropEvent(event);
    return;
  }
  const QString file = DraggedFile(event->mimeData());
  if (file.isEmpty()) {
    emit addressesRefused(event->mimeData()->urls());
  } else {
    emit fileDropped(file);
  }
}

void Memo::mousePressEvent(QMouseEvent* event) {
  const QTextCursor selection = textCursor();
  const int at = cursorForPosition(event->position().toPoint()).position();
  pressedInSelection_ = event->button() == Qt::LeftButton && selection.hasSelection() &&
                        at >= selection.selectionStart() && at < selection.selectionEnd();
  QPlainTextEdit::mousePressEvent(event);
}

// A drag out of the area copies, wherever it is dropped: Qt offers a move out of an editable
// area, and a program that takes the move (or the filter row) would cut the tickets out of it.
// Qt starts the drag from within this move, and offers the move only while the area is editable.
// Within the area the text still moves (AreaDragMove).
void Memo::mouseMoveEvent(QMouseEvent* event) {
  if (!pressedInSelection_ || !(event->buttons() & Qt::LeftButton)) {
    QPlainTextEdit::mouseMoveEvent(event);
    return;
  }
  const Qt::TextInteractionFlags flags = textInteractionFlags();
  setTextInteractionFlags(flags & ~Qt::TextEditable);
  QPlainTextEdit::mouseMoveEvent(event);
  setTextInteractionFlags(flags);
}

void Memo::contextMenuEvent(QContextMenuEvent* event) {
  // From the keyboard, the menu belongs to the caret's line; the event's position is the
  // area's, not its viewport's, which the lines are laid out in.
  const QPoint at =
      event->reason() == QContextMenuEvent::Keyboard ? cursorRect().center() : event->pos();
  const std::unique_ptr<QMenu> menu(createStandardContextMenu(at));
  emit menuOpening(menu.get(), at);
  menu->exec(event->globalPos());
}

}  // namespace quorvane::ui
