// A long random walk over the real window, made of what a player does: typing, clearing, Tab
// and Shift+Tab, buttons, keys and pastes. After every step the window is compared with a small
// model of the pool kept here (PoolModel.h) and with the documented effect of the step.
//
// Environment:
//   QUORVANE_WALK_SEED    the walk's seed (default kCiSeed)
//   QUORVANE_WALK_STEPS   how many steps (default kCiSteps)
//   QUORVANE_WALK_REPLAY  a list of steps as a failure prints it: runs exactly those instead
//   QUORVANE_WALK_SECONDS  stop, passing, once this many seconds have gone (for soaking)
//   QUORVANE_WALK_SHRINK_SECONDS  time allowed for finding a shorter failing prefix (default 40)
//   QUORVANE_WALK_VERBOSE  1: print every step as it runs
//
// The walk's parts, each in its own file here:
//   Step          a step, and the text a failure prints steps as (the replay line)
//   PoolModel.h   the pool as documented: conversion, reset, exclusion, undo
//   Controls      the window's controls and messages, as the layout has them
//   PasteModel    pasted text read as the boxes read it
//   Expected.h    what a step predicts, and what a check found wrong
//   Walk          the window, the player's hands and the predictions
//   Checks.cpp    what is compared after each step
//   Generators    texts, tickets and values a player types and pastes
//   Actions       the table of actions: how each chooses its step and runs it
//   Replay        running a list of steps on a fresh window
//   Shrinker      a shorter failing sequence, and the report that replays it
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "tests/walk/Actions.h"
#include "tests/walk/Replay.h"
#include "tests/walk/Shrinker.h"
#include "tests/walk/Walk.h"

namespace quorvane::ui::walk {
namespace {

constexpr std::uint64_t kCiSeed = 20240612;
constexpr int kCiSteps = 8000;

TEST(WindowWalk, RandomStepsKeepTheWindowAndTheModelAgreed) {
  if (qEnvironmentVariableIsSet("QUORVANE_WALK_REPLAY")) {
    const auto steps = Decode(qEnvironmentVariable("QUORVANE_WALK_REPLAY"));
    ASSERT_TRUE(steps.has_value()) << "QUORVANE_WALK_REPLAY does not read as steps";
    const Outcome outcome = Replay(*steps);
    if (outcome.failure) {
      const std::vector<Step> prefix(
          steps->begin(), steps->begin() + static_cast<std::ptrdiff_t>(outcome.failedAt) + 1);
      Report(prefix, *outcome.failure, QStringLiteral("of the replayed steps"));
    }
    return;
  }

  bool ok = false;
  std::uint64_t seed = qEnvironmentVariable("QUORVANE_WALK_SEED").toULongLong(&ok);
  if (!ok) seed = kCiSeed;
  int stepCount = qEnvironmentVariableIntValue("QUORVANE_WALK_STEPS", &ok);
  if (!ok) stepCount = kCiSteps;
  std::printf("window walk: seed %llu, %d steps\n", static_cast<unsigned long long>(seed),
              stepCount);

  bool timed = false;
  const int seconds = qEnvironmentVariableIntValue("QUORVANE_WALK_SECONDS", &timed);
  QElapsedTimer clock;
  clock.start();

  Random random(seed);
  Walk walk;
  if (auto failure = walk.CheckStart()) FAIL() << failure->message.toStdString();
  std::vector<Step> steps;
  for (int i = 0; i < stepCount && !(timed && clock.elapsed() >= 1000LL * seconds); ++i) {
    steps.push_back(ChooseStep(walk, random));
    if (Verbose()) std::printf("  %d: %s\n", i, qPrintable(Encode(steps.back())));
    if (auto failure = RunStep(walk, steps.back())) {
      Report(steps, *failure,
             QStringLiteral("of seed %1 (QUORVANE_WALK_SEED=%1 QUORVANE_WALK_STEPS=%2)")
                 .arg(seed)
                 .arg(steps.size()));
      return;
    }
  }
  QStringList met;
  for (const auto& [what, count] : walk.tally)
    met << QStringLiteral("%1 %2").arg(what).arg(count);
  std::printf("window walk: seed %llu passed %zu steps in %lld ms; %s\n",
              static_cast<unsigned long long>(seed), steps.size(), clock.elapsed(),
              qPrintable(met.join(", ")));
}

}  // namespace
}  // namespace quorvane::ui::walk
