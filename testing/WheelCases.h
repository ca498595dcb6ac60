#pragma once

#include <algorithm>
#include <vector>

#include "core/wheels/Wheel.h"

namespace quorvane {

// The cases WheelBench shows and GenerateWheels ships wheels for: k = 5, 6 and 7 numbers a
// ticket (the 5-of-35, 6-of-49 and 7-of-30 games) over M = 7 to 20 numbers, every guarantee the
// wheel dialog offers; k = 6 also over 21 to 30 numbers (a 双色球 player who keeps two thirds of
// the 33 reds) for the guarantees that keep at least 3; and k = 2, 3 and 4, which a wheel with
// bankers plays on the numbers left beside them, over M = k+1 to 20.
struct WheelCase {
  int numbers, perTicket;
  Guarantee g;
};

inline constexpr int kCasePerTicket[] = {6, 5, 7, 4, 3, 2};

// Up to 20 numbers every guarantee; beyond, only 6 a ticket and 中p保t with t >= 3.
inline constexpr int kCaseMostNumbers = 20;
inline constexpr int kCaseMostNumbersForSix = 30;
inline constexpr int kCaseLeastKeptBeyond = 3;

// In the dialog's order of guarantees, then by M. Without 中k保k unless asked for: its only
// wheel is every k of the M, which the greedy wheel is at once.
inline std::vector<WheelCase> WheelCases(int perTicket, bool withEveryKSubset) {
  std::vector<WheelCase> cases;
  const int fewest = perTicket >= 5 ? std::max(perTicket + 1, 7) : perTicket + 1;
  const int most = perTicket == 6 ? kCaseMostNumbersForSix : kCaseMostNumbers;
  for (const Guarantee g : GuaranteesFor(perTicket, perTicket)) {
    if (g.t == perTicket && !withEveryKSubset) continue;
    for (int numbers = fewest; numbers <= most; ++numbers)
      if (numbers <= kCaseMostNumbers || g.t >= kCaseLeastKeptBeyond)
        cases.push_back({numbers, perTicket, g});
  }
  return cases;
}

}  // namespace quorvane
