#include "ui/widgets/PasteGuard.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include "core/tickets/TicketPaste.h"
#include "ui/widgets/Edit.h"

namespace quorvane::ui {

namespace {

QString Clipboard(QClipboard::Mode mode) { return QGuiApplication::clipboard()->text(mode); }

// The longest limit of a box that holds one number (the basic count, a filter box).
constexpr int kShortBox = 2;

}  // namespace

PasteGuard::PasteGuard(Edit& box, Handler handler)
    : QObject(&box), box_(box), handler_(std::move(handler)) {}

void PasteGuard::Install(Edit& box, Handler handler) {
  auto* guard = new PasteGuard(box, std::move(handler));
  box.installEventFilter(guard);
  connect(&box, &Edit::menuOpening, guard, &PasteGuard::RedirectMenuPaste);
}

// The standard menu's Paste calls QLineEdit::paste(), which inserts the clipboard as it is and
// cannot be overridden. Its entry is found by its text, "&Paste" in the language Qt speaks (the
// same translation the menu was built with) followed by a tab and its keys, and comes here.
void PasteGuard::RedirectMenuPaste(QMenu* menu) {
  const QString pasteEntry = QLineEdit::tr("&Paste");
  for (QAction* action : menu->actions()) {
    if (action->text().section(QLatin1Char('\t'), 0, 0) != pasteEntry) continue;
    action->setObjectName(QStringLiteral("edit-paste"));
    disconnect(action, &QAction::triggered, &box_, nullptr);
    connect(action, &QAction::triggered, this, [this] { Paste(Clipboard(QClipboard::Clipboard)); });
  }
}

namespace {

PasteGuard::Teller& RefusalTeller() {
  static PasteGuard::Teller teller;
  return teller;
}

}  // namespace

void PasteGuard::TellRefusalsBy(Teller teller) { RefusalTeller() = std::move(teller); }

void PasteGuard::InsertFirstLine(QLineEdit& box, const QString& text) {
  const std::string utf8 = text.toStdString();
  if (box.maxLength() > kShortBox) {
    const std::string line = ReadPastedLine(utf8).text;
    box.insert(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
    return;
  }
  const ShortBoxPaste paste = ReadShortBoxPaste(utf8, static_cast<std::size_t>(box.maxLength()));
  if (paste.number) {
    Replace(box, QString::fromStdString(*paste.number));
  } else if (paste.refusal) {
    if (RefusalTeller()) {
      RefusalTeller()(box, QString::fromStdString(*paste.refusal));
    } else {
      QApplication::beep();
    }
  } else {
    box.insert(QString::fromUtf8(paste.line.data(), static_cast<qsizetype>(paste.line.size())));
  }
}

void PasteGuard::Replace(QLineEdit& box, const QString& text) {
  box.selectAll();
  box.insert(text);
}

void PasteGuard::Paste(const QString& text) {
  if (box_.isReadOnly()) return;
  if (handler_) {
    handler_(text);
  } else {
    InsertFirstLine(box_, text);
  }
}

bool PasteGuard::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &box_ || box_.isReadOnly()) return false;
  switch (event->type()) {
    case QEvent::KeyPress:
      if (!static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) return false;
      Paste(Clipboard(QClipboard::Clipboard));
      return true;
    case QEvent::MouseButtonRelease: {
      // The press has already put the cursor under the mouse, as for Qt's own middle-click.
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::MiddleButton ||
          !QGuiApplication::clipboard()->supportsSelection()) {
        return false;
      }
      box_.deselect();
      Paste(Clipboard(QClipboard::Selection));
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      // Text dragged within the box itself is moved by Qt: it holds no line break.
      if (drop->source() == &box_ || !drop->mimeData()->hasText()) return false;
      box_.deselect();
      box_.setCursorPosition(box_.cursorPositionAt(drop->position().toPoint()));
      // Taken as a copy, so that no source cuts the text out of where it came from.
      drop->setDropAction(Qt::CopyAction);
      drop->accept();
      Paste(drop->mimeData()->text());
      box_.setFocus(Qt::MouseFocusReason);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace quorvane::ui
