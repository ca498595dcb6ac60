#pragma once

// Running steps on a fresh window: the replay a failure's line asks for, and the shrinker's
// candidates.

#include <cstddef>
#include <optional>
#include <vector>

#include "tests/walk/Expected.h"
#include "tests/walk/Step.h"
#include "tests/walk/Walk.h"

namespace quorvane::ui::walk {

struct Outcome {
  std::optional<Failure> failure;
  std::size_t failedAt = 0;  // index of the failing step
};

// One step on `walk`, by the action it names.
std::optional<Failure> RunStep(Walk& walk, const Step& step);

// `steps` from the window as it opens, up to the first that fails.
Outcome Replay(const std::vector<Step>& steps);

}  // namespace quorvane::ui::walk
