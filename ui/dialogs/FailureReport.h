#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

#include <exception>

#include "core/numbers/NumberText.h"

namespace quorvane::ui {

// The error box's text for a text that did not convert, without the closing full stop. A long
// text is shortened in the middle, so that the box always fits on the screen.
QString ConversionMessage(const ConversionError& error);

// Runs a window's event handlers and reports a failure that leaves one in the error box, once
// control is back in the event loop: so no exception ever crosses Qt's loop and no box opens in
// the middle of Qt's own event delivery (a focus change, a mouse press). While a report is
// pending, further handlers are skipped: the event that failed (say the press of a button that
// first took the focus from a box) must not go on to act.
class FailureReport : public QObject {
 public:
  // `owner` is the window whose handlers this runs: the error box stands in front of it.
  explicit FailureReport(QWidget* owner) : owner_(owner) {}

  // A failure ends the handler where it happened; what it had written stays written.
  template <typename Handler>
  void Run(Handler&& handler) {
    if (pending_) return;
    try {
      handler();
    } catch (const ConversionError& error) {
      Report(ConversionMessage(error));
    } catch (const std::exception& error) {
      Report(QString::fromUtf8(error.what()));
    } catch (...) {
      Report(QStringLiteral("Unknown failure"));
    }
  }

  bool Pending() const { return pending_; }

 private:
  void Report(const QString& message);

  QWidget* owner_;
  bool pending_ = false;
};

}  // namespace quorvane::ui
