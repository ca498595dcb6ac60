#pragma once

// A failure made short enough to read: the steps that fail the same check, found by dropping
// steps and halving texts, and the report with the line that replays them.

#include <QString>

#include <vector>

#include "tests/walk/Expected.h"
#include "tests/walk/Step.h"

namespace quorvane::ui::walk {

// Shrinks `steps`, which end in `failure`, and fails the test with the shortest sequence found
// and the command that replays it; `origin` says where the steps came from.
void Report(const std::vector<Step>& steps, const Failure& failure, const QString& origin);

}  // namespace quorvane::ui::walk
