#include "ui/dialogs/ProgressRun.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QScopeGuard>

#include <algorithm>
#include <climits>

#include "ui/app/Application.h"

namespace quorvane::ui {

namespace {

// About what the player can notice as a wait.
std::chrono::milliseconds showAfter{300};

// Long enough for the work to dwarf a turn of the event loop, short enough for the window to
// repaint and the 取消 button to answer at once.
constexpr std::chrono::milliseconds kTurn{15};

int ProgressValue(std::size_t done) {
  return static_cast<int>(std::min<std::size_t>(done, INT_MAX));
}

}  // namespace

std::chrono::milliseconds ProgressRun::ShowAfter() { return showAfter; }
void ProgressRun::SetShowAfter(std::chrono::milliseconds wait) { showAfter = wait; }

bool ProgressRun::Run(QWidget* owner, const QString& label, std::size_t total,
                      const std::function<std::size_t()>& slice) {
  QApplication::setOverrideCursor(Qt::BusyCursor);
  const auto restoreCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });

  QProgressDialog progress(label, QStringLiteral("取消"), 0, ProgressValue(total), owner);
  progress.setWindowTitle(kApplicationTitle);
  progress.setWindowModality(Qt::ApplicationModal);
  progress.setAutoReset(false);
  progress.setAutoClose(false);
  progress.setMinimumDuration(static_cast<int>(showAfter.count()));
  progress.setValue(0);  // starts the box's clock

  std::size_t done = 0;
  QElapsedTimer turn;
  while (done < total) {
    turn.start();
    do {
      done = slice();
    } while (done < total && turn.elapsed() < kTurn.count());
    progress.setValue(ProgressValue(done));
    // Until the modal box stands, the player's clicks and keys wait for the work to end.
    QCoreApplication::processEvents(progress.isVisible() ? QEventLoop::AllEvents
                                                         : QEventLoop::ExcludeUserInputEvents);
    if (progress.wasCanceled()) return false;
  }
  return true;
}

}  // namespace quorvane::ui
