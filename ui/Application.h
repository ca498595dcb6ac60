#pragma once

#include <QApplication>
#include <QString>

#include <exception>

#include "NumberText.h"

class QTranslator;

namespace quorvane::ui {

// The application title: the taskbar's name for the program and the caption of every box.
inline const QString kApplicationTitle = QStringLiteral("Quorvane");

// The application object. Sets the title, the widget style and the font substitutes that the
// window's fonts rely on, so it must exist before any window is built.
class Application : public QApplication {
 public:
  Application(int& argc, char** argv);
};

// Installs Qt's translation of its own texts (the context menus' entries, the boxes' OK) for the
// language of `locale`, and returns it; null when Qt has none for it (English, the C locale).
QTranslator* InstallQtTranslations(const QLocale& locale);

// Reports a failure that left a handler; see RunHandler.
void ReportFailure(const QString& message);

// The error box's text for a text that did not convert, without the closing full stop. A long
// text is shortened in the middle, so that the box always fits on the screen.
QString ConversionMessage(const ConversionError& error);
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
  } catch (const ConversionError& error) {
    ReportFailure(ConversionMessage(error));
  } catch (const std::exception& error) {
    ReportFailure(QString::fromUtf8(error.what()));
  } catch (...) {
    ReportFailure(QStringLiteral("Unknown failure"));
  }
}

// The top-left corner of a frame of size `frame` centred in `available`. A frame larger than the
// area keeps its top-left corner inside it, so that the title bar can always be grabbed.
QPoint CentredPosition(const QRect& available, const QSize& frame);

// Centres a top-level window's frame, title bar included, on the available area of its screen.
// The frame's size is known only once the window manager has framed the window, so it centres
// once more then.
void CentreOnDesktop(QWidget& window);

}  // namespace quorvane::ui
