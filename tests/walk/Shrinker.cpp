// Shrinking replays whole walks, so it runs within a time of its own (QUORVANE_WALK_SHRINK_SECONDS)
// and reports whatever it has reached by then.
#include "tests/walk/Shrinker.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
#include <utility>

#include "tests/walk/Replay.h"

namespace quorvane::ui::walk {

namespace {

// Replays candidate sequences for the shrinker, within its time, and keeps the last that still
// fails the same check, cut after its failing step.
class Shrinker {
 public:
  Shrinker(std::vector<Step> steps, QString kind)
      : steps_(std::move(steps)), kind_(std::move(kind)) {
    bool set = false;
    const int seconds = qEnvironmentVariableIntValue("QUORVANE_WALK_SHRINK_SECONDS", &set);
    budget_ = 1000LL * (set ? seconds : 40);
    clock_.start();
  }

  const std::vector<Step>& Steps() const { return steps_; }
  int Replays() const { return replays_; }
  bool TimeLeft() const { return clock_.elapsed() < budget_; }

  bool KeepIfFailing(std::vector<Step> candidate) {
    if (candidate.empty() || !TimeLeft()) return false;
    ++replays_;
    const Outcome outcome = Replay(candidate);
    if (!outcome.failure || outcome.failure->kind != kind_) return false;
    candidate.resize(outcome.failedAt + 1);
    steps_ = std::move(candidate);
    return true;
  }

  // Drops runs of steps, then ever shorter runs down to single steps.
  void DropSteps() {
    std::size_t chunk = std::max<std::size_t>(steps_.size() / 2, 1);
    while (TimeLeft()) {
      bool dropped = false;
      for (std::size_t start = 0; start < steps_.size() && TimeLeft();) {
        const auto from = static_cast<std::ptrdiff_t>(start);
        const auto to = static_cast<std::ptrdiff_t>(std::min(start + chunk, steps_.size()));
        std::vector<Step> fewer(steps_.begin(), steps_.begin() + from);
        fewer.insert(fewer.end(), steps_.begin() + to, steps_.end());
        if (KeepIfFailing(std::move(fewer))) {
          dropped = true;
        } else {
          start += chunk;
        }
      }
      if (!dropped && chunk == 1) return;
      if (!dropped) chunk = std::max<std::size_t>(chunk / 2, 1);
    }
  }

  // Halves each step's text from the end, then from the start, while that keeps the failure.
  void ShortenTexts() {
    for (std::size_t i = 0; i < steps_.size(); ++i) {
      for (const bool fromEnd : {true, false}) {
        while (i < steps_.size() && KeepIfFailing(Halved(i, fromEnd))) {
        }
      }
    }
  }

 private:
  // The steps with step i's text halved; none when it cannot be halved.
  std::vector<Step> Halved(std::size_t i, bool fromEnd) const {
    const QString& text = steps_[i].text;
    qsizetype half = text.size() / 2;
    if (half < text.size() && text[half].isLowSurrogate()) ++half;  // never half a character
    if (half == 0 || half >= text.size()) return {};
    std::vector<Step> shorter = steps_;
    shorter[i].text = fromEnd ? text.left(half) : text.mid(half);
    return shorter;
  }

  std::vector<Step> steps_;
  QString kind_;
  QElapsedTimer clock_;
  qint64 budget_ = 0;
  int replays_ = 0;
};

QString ShellQuoted(const QString& text) { return QLatin1Char('\'') + text + QLatin1Char('\''); }

}  // namespace

void Report(const std::vector<Step>& steps, const Failure& failure, const QString& origin) {
  Shrinker shrinker(steps, failure.kind);
  shrinker.DropSteps();
  shrinker.ShortenTexts();
  const std::vector<Step>& shortest = shrinker.Steps();
  const int replays = shrinker.Replays();
  const Outcome again = Replay(shortest);
  QString text;
  QTextStream out(&text);
  out << "The window walk failed at step " << steps.size() << " " << origin << ":\n  ["
      << failure.kind << "] " << failure.message << "\n";
  out << "Shortest failing prefix found: " << shortest.size() << " of " << steps.size()
      << " steps (" << replays << " replays)";
  if (again.failure)
    out << ", failing with [" << again.failure->kind << "] " << again.failure->message;
  out << "\n";
  for (const Step& step : shortest)
    out << "  " << Encode(step) << "\n";
  out << "Replay it with:\n  QUORVANE_WALK_REPLAY=" << ShellQuoted(Encode(shortest)) << " "
      << QCoreApplication::applicationFilePath() << "\n";
  ADD_FAILURE() << text.toStdString();
}

}  // namespace quorvane::ui::walk
