#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>
#include <string>

class QWidget;

namespace quorvane::ui {

// The output area's tickets as files: the dialogs that ask for one, reading and writing it, and
// the messages that say why a file was not taken. The dialogs start in the documents folder,
// then in the folder used last.
class TicketFiles {
 public:
  // The file the player chose to open or to save to; empty when the dialog was cancelled.
  QString AskOpen(QWidget* owner);
  QString AskSave(QWidget* owner);

  // The text of the file at `path` in any encoding the program reads; nothing, after telling the
  // player why in a box in front of `owner`, when it cannot be read, is no text or is too large.
  static std::optional<QString> Read(QWidget* owner, const QString& path);

  // Tells the player why the addresses dropped on the output area were not opened.
  static void RefuseDrop(QWidget* owner, const QList<QUrl>& addresses);

  // Writes `text` to `path` whole or not at all (a failed save leaves the old file as it was);
  // false after telling the player why in a box in front of `owner`.
  static bool Write(QWidget* owner, const QString& path, const std::string& text);

 private:
  QString Ask(QWidget* owner, bool save);

  QString folder_;
};

}  // namespace quorvane::ui
