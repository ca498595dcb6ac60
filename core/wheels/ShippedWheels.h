#pragma once

#include <optional>
#include <vector>

#include "core/wheels/Wheel.h"

namespace quorvane {

// Wheels this program's own search found in long offline runs
// (tools/wheel-search/generate-wheels.sh regenerates them into ShippedWheels.inc), for the cases
// players ask for most; the search starts from them, so that the dialog shows at once what ten
// seconds could not find.
std::optional<Wheel> ShippedWheel(int numbers, int perTicket, Guarantee g);

// All of them, for the tests that check each one.
std::vector<Wheel> ShippedWheels();

}  // namespace quorvane
