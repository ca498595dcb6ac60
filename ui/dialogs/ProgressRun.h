#pragma once

#include <QString>

#include <chrono>
#include <cstddef>
#include <functional>

class QWidget;

namespace quorvane::ui {

// Runs work too long for one go in slices between the event loop's turns, so that the window
// keeps painting: the busy cursor from the start, and a modal progress box with 取消 once the
// work looks like taking longer than ShowAfter(). No window takes the player's input meanwhile,
// so nothing can start a second change under the work.
class ProgressRun {
 public:
  // Calls `slice` (a small part of the work; it returns how much of `total` is done) until all
  // is done or the player cancels. True when the work ran to its end. A failure in `slice` goes
  // on out of here, with the box closed and the cursor restored.
  static bool Run(QWidget* owner, const QString& label, std::size_t total,
                  const std::function<std::size_t()>& slice);

  // How long work may look like running before the progress box shows; a test sets it to
  // nothing to see the box for any work, or to hours to see none.
  static std::chrono::milliseconds ShowAfter();
  static void SetShowAfter(std::chrono::milliseconds wait);
};

}  // namespace quorvane::ui
