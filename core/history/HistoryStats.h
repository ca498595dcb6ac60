#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/history/DrawHistory.h"
#include "core/history/DrawShape.h"

namespace quorvane {

// The counts a number of a zone may have over n draws by chance alone: each draw takes it with
// the chance p = count / high, independently of every other draw, so its count follows the
// binomial law B(n, p). The band is the law's central 95 %: below `low` and above `high` each
// hold at most 2.5 %.
struct CountBand {
  std::int64_t low = 0;
  std::int64_t high = 0;
  double chance = 0;  // the exact chance of a count within [low, high], at least 0.95
};
CountBand BinomialBand(std::int64_t draws, double chance);

// The chance that one number of a zone has gone at least `gap` draws without coming: (1 - p)^gap.
double GapChance(std::int32_t high, std::int32_t count, std::int64_t gap);

// The chance that at least one of the zone's `high` numbers has gone at least `gap` draws without
// coming, at any one moment: that `gap` draws of `count` numbers leave some number out.
double SomeGapChance(std::int32_t high, std::int32_t count, std::int64_t gap);

// The chance that the chi-square law with `degrees` degrees of freedom exceeds `value`.
double ChiSquareTail(double value, int degrees);

// One number of a zone over the draws looked at.
struct NumberCount {
  std::int32_t number = 0;
  std::int64_t drawn = 0;
  std::int64_t gap = 0;  // draws since it last came: 0 when in the newest, all when never
  bool seen = false;     // came at least once
  double gapChance = 0;  // GapChance of its gap
  bool outside = false;  // drawn fewer times than the band's low or more than its high
};

struct ZoneCounts {
  DrawZone zone;
  double expected = 0;  // draws × count / high
  CountBand band;
  std::vector<NumberCount> numbers;  // 1..high
  double chiSquare = 0;
  int degrees = 0;
  std::int64_t longestGap = 0;
  double longestGapChance = 0;  // SomeGapChance of the longest gap
};

// The numbers of the last draws of a history against what chance alone gives.
struct HistoryStats {
  std::size_t draws = 0;
  std::string firstIssue;
  std::string lastIssue;
  std::vector<ZoneCounts> zones;
  // The whole table at once: each zone's sum of (drawn - expected)², scaled by the variance the
  // draw without replacement gives it, is chi-square with high - 1 degrees of freedom for many
  // draws; the zones are drawn apart, so their sums add.
  double chiSquare = 0;
  int degrees = 0;
  double pValue = 1;
  bool fewDraws = false;  // an expected count below 5: the test's law is only a rough guide
};

// The statistics of the newest `last` draws of `history` (ascending by 期), all when fewer.
HistoryStats CountNumbers(const std::vector<Draw>& history, const DrawShape& shape,
                          std::size_t last);

// The lowest p-value still read as "与随机抽取相符".
inline constexpr double kFitLevel = 0.05;

// The test line: "卡方检验：χ² = 35.2，自由度 47，p = 0.892，与随机抽取相符".
std::string TestLine(const HistoryStats& stats);

// The plain sentence that every draw is new: past draws do not change the next one.
std::string IndependenceLine(const DrawShape& shape);

// The whole answer as text: the draws looked at, each zone's numbers with their count, band and
// gap, the longest gap's chance, the test line and the independence sentence.
std::string StatsText(const HistoryStats& stats, const DrawShape& shape);

// A chance for the player: "54.9%", "0.0012%", "小于 0.0001%".
std::string PercentText(double chance);

}  // namespace quorvane
