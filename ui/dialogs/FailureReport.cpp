/*
 * Words conversion failures for display and defers error boxes to a later turn of the event loop.
 */
#include "ui/dialogs/FailureReport.h"

#include <QList>
#include <QTimer>

#include "ui/dialogs/MessageBoxes.h"

namespace quorvane::ui {

QString ConversionMessage(const ConversionError& error) {
  constexpr qsizetype kMostShown = 64;
  const QList<uint> text = QString::fromStdString(error.Text()).toUcs4();
  const auto chars = [&](qsizetype from, qsizetype count) {
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(text.data() + from), count);
  };
  QString shown = chars(0, text.size());
  if (text.size() > kMostShown) {
    const qsizetype head = kMostShown / 2;
    // The ellipsis takes one of the 64 places: 100 code points become the first 32, the mark and
    // the last 31.
    const qsizetype tail = kMostShown - head - 1;
    shown = chars(0, head) + QStringLiteral("…") + chars(text.size() - tail, tail);
  }
  return QString::fromStdString(ConversionError::MessageFor(shown.toStdString()));
}

void FailureReport::Report(const QString& message) {
  if (pending_) return;
  pending_ = true;
  QTimer::singleShot(0, this, [this, message] {
    // Cleared before the box opens, because ShowErrorBox blocks until it is closed.
    pending_ = false;
    ShowErrorBox(owner_, message + QLatin1Char('.'));
  });
}

}  // namespace quorvane::ui
