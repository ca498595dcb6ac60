#pragma once

#include <QApplication>
#include <QString>

#include <exception>

namespace quorvane::ui {

// The application title: the taskbar's name for the program and the caption of every box.
inline const QString kApplicationTitle = QStringLiteral("Quorvane");

// The application object. Sets the title, the widget style and the font substitutes that the
// window's fonts rely on, so it must exist before any window is built.
class Application : public QApplication {
 public:
  Application(int& argc, char** argv);
};

// Reports a failure that left a handler; see RunHandler.
void ReportFailure(const QString& message);
bool FailurePending();

// Runs one event handler. A failure that leaves it ends it where it happened and is reported in
// the error box once control is back in the event loop, so no exception ever crosses Qt's loop
// and no box opens in the middle of Qt's own event delivery (a focus change, a mouse press).
// While such a report is pending, further handlers are skipped: the event that failed (say the
// press of a button that first took the focus from a box) must not go on to act.

template <typename Handler>
void RunHandler(Handler&& handler) {
  if (FailurePending()) return;
  try {
    handler();
  } catch (const std::exception& error) {
    ReportFailure(QString::fromUtf8(error.what()));
  } catch (...) {
    ReportFailure(QStringLiteral("Unknown failure"));
  }
}

// Places a top-level window in the middle of the desktop it opens on.
void CentreOnDesktop(QWidget& window);

}  // namespace quorvane::ui
