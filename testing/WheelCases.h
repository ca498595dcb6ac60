#pragma once

#include <vector>

#include "core/wheels/Wheel.h"

namespace quorvane {

// The cases WheelBench shows and GenerateWheels ships wheels for: k = 5, 6 and 7 numbers a
// ticket (the 5-of-35, 6-of-49 and 7-of-30 games), M = k+1 to 20 numbers (7 to 20 for k = 6),
// every guarantee the wheel dialog offers.
struct WheelCase {
  int numbers, perTicket;
  Guarantee g;
};

inline constexpr int kCaseMostNumbers = 20;
inline constexpr int kCasePerTicket[] = {6, 5, 7};

// In the dialog's order of guarantees, then by M. Without 中k保k unless asked for: its only
// wheel is every k of the M, which the greedy wheel is at once.
inline std::vector<WheelCase> WheelCases(int perTicket, bool withEveryKSubset) {
  std::vector<WheelCase> cases;
  for (const Guarantee g : GuaranteesFor(perTicket, perTicket)) {
    if (g.t == perTicket && !withEveryKSubset) continue;
    for (int numbers = std::max(perTicket + 1, 7); numbers <= kCaseMostNumbers; ++numbers)
      cases.push_back({numbers, perTicket, g});
  }
  return cases;
}

}  // namespace quorvane
