// A step runs by its action's name, so a printed list needs nothing but itself to run again.
#include "tests/walk/Replay.h"

#include <cstdio>

#include "tests/walk/Actions.h"

namespace quorvane::ui::walk {

std::optional<Failure> RunStep(Walk& walk, const Step& step) {
  const Action* action = FindAction(step.action);
  if (action == nullptr) return Failure{"replay", "no action is called " + step.action};
  return walk.Run(step, action->run);
}

Outcome Replay(const std::vector<Step>& steps) {
  Walk walk;
  if (auto failure = walk.CheckStart()) return {failure, 0};
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (Verbose()) std::printf("  %zu: %s\n", i, qPrintable(Encode(steps[i])));
    if (auto failure = RunStep(walk, steps[i])) return {failure, i};
  }
  return {};
}

}  // namespace quorvane::ui::walk
