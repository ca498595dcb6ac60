/*
 * Sets how often, and how long ago, each number came in the newest draws against what pure chance
 * would give, and words the result for the player. CountNumbers does the counting: it tallies each
 * zone, asks BinomialBand, GapChance and SomeGapChance how unusual the tallies are, and adds up
 * one chi-square over the zones that ChiSquareTail turns into a p-value. StatsText and TestLine
 * only format that finished result. Nothing is kept between calls, but the history must be
 * ascending, because gaps are read from a draw's position.
 */
#include "core/history/HistoryStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/numbers/NumberText.h"

namespace quorvane {

namespace {

// The share cut off at each end of the band, which leaves the central 95 %.
constexpr double kBandTail = 0.025;
constexpr double kFewExpected = 5;

// Works in logarithms because the factorials would overflow a double for long histories. The tests
// on x leave out a term whose factor is zero: with p = 1 and x = n it would be 0 times minus
// infinity, which is NaN.
double LogBinomialPmf(std::int64_t n, std::int64_t x, double p) {
  const double nd = static_cast<double>(n);
  const double xd = static_cast<double>(x);
  return std::lgamma(nd + 1) - std::lgamma(xd + 1) - std::lgamma(nd - xd + 1) +
         (x > 0 ? xd * std::log(p) : 0) + (x < n ? (nd - xd) * std::log1p(-p) : 0);
}

// The upper regularized incomplete gamma Q(a, x): the series below a + 1, Lentz's continued
// fraction above it, as both converge quickly there.
double UpperGamma(double a, double x) {
  if (x <= 0) return 1;
  // The factor x^a e^-x / Γ(a) shared by both branches, formed from logarithms so that its parts
  // cannot overflow.
  const double front = std::exp(-x + a * std::log(x) - std::lgamma(a));
  if (x < a + 1) {
    double term = 1 / a;
    double sum = term;
    for (int n = 1; n < 10000 && std::abs(term) > std::abs(sum) * 1e-16; ++n) {
      term *= x / (a + n);
      sum += term;
    }
    // The series gives the lower part P, so Q is its complement; rounding could push that just
    // below zero.
    return std::max(0.0, 1 - sum * front);
  }
  // Stands in for a denominator that comes out as zero, so that the recurrence can go on without
  // dividing by it.
  constexpr double kTiny = 1e-300;
  double b = x + 1 - a;
  double c = 1 / kTiny;
  double d = 1 / b;
  double h = d;
  for (int i = 1; i < 10000; ++i) {
    const double an = -i * (i - a);
    b += 2;
    d = an * d + b;
    if (std::abs(d) < kTiny) d = kTiny;
    c = b + an / c;
    if (std::abs(c) < kTiny) c = kTiny;
    d = 1 / d;
    const double step = d * c;
    h *= step;
    if (std::abs(step - 1) < 1e-16) break;
  }
  return front * h;
}

std::string Fixed(double value, int digits) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", digits, value);
  return text;
}

std::string ZoneTitle(const DrawZone& zone) { return zone.name.empty() ? "号码" : zone.name; }

}  // namespace

// Adds up the probabilities from 0 until each tail limit is crossed. For 6 draws at chance 0.5 the
// sums run 0.016, 0.109, ..., 0.891, 0.984: low is 1, high is 5 and the chance within is 0.969.
// With 0 draws the band is 0-0 with chance 1.
CountBand BinomialBand(std::int64_t draws, double chance) {
  CountBand band;
  double below = 0;  // the chance of a count below x
  bool lowFound = false;
  for (std::int64_t x = 0; x <= draws; ++x) {
    const double pmf = std::exp(LogBinomialPmf(draws, x, chance));
    if (!lowFound && below + pmf > kBandTail) {
      band.low = x;
      lowFound = true;
    }
    below += pmf;
    if (below >= 1 - kBandTail) {
      band.high = x;
      break;
    }
    // Follows x, so that high ends at `draws` should rounding keep the sum under the limit.
    band.high = x;
  }
  double inside = 0;
  for (std::int64_t x = band.low; x <= band.high; ++x)
    inside += std::exp(LogBinomialPmf(draws, x, chance));
  band.chance = std::min(1.0, inside);
  return band;
}

double GapChance(std::int32_t high, std::int32_t count, std::int64_t gap) {
  return std::pow(1 - static_cast<double>(count) / high, static_cast<double>(gap));
}

// Follows, draw by draw, how many different numbers have come so far. For 1 number of 3 and a gap
// of 3, two numbers have come after two draws with chance 2/3, all three after the third with
// chance 2/9, so the answer is 7/9.
double SomeGapChance(std::int32_t high, std::int32_t count, std::int64_t gap) {
  if (gap <= 0) return 1;
  // Pascal's triangle up to `high`: exact in doubles far past any zone's size.
  std::vector<std::vector<double>> choose(high + 1);
  for (std::int32_t n = 0; n <= high; ++n) {
    choose[n].assign(n + 1, 1);
    for (std::int32_t r = 1; r < n; ++r)
      choose[n][r] = choose[n - 1][r - 1] + choose[n - 1][r];
  }
  // Zero for an impossible choice, which drops cases such as repeating numbers before any has
  // come.
  const auto c = [&](std::int32_t n, std::int32_t r) {
    return r < 0 || r > n ? 0.0 : choose[n][r];
  };
  // The chance of each count of numbers that came in the draws so far; the answer is the chance
  // of a count short of all, summed from positive terms so that a tiny one stays exact.
  std::vector<double> covered(high + 1, 0);
  covered[0] = 1;
  const double all = c(high, count);
  for (std::int64_t step = 0; step < gap; ++step) {
    std::vector<double> next(high + 1, 0);
    for (std::int32_t had = 0; had <= high; ++had) {
      if (covered[had] == 0) continue;
      for (std::int32_t fresh = 0; fresh <= count && had + fresh <= high; ++fresh) {
        // The draw takes `fresh` numbers from those not yet seen and the rest from those seen;
        // dividing by all possible draws gives the chance of that step.
        const double ways = c(high - had, fresh) * c(had, count - fresh);
        if (ways > 0) next[had + fresh] += covered[had] * ways / all;
      }
    }
    covered.swap(next);
  }
  double short_of_all = 0;
  for (std::int32_t had = 0; had < high; ++had)
    short_of_all += covered[had];
  return std::min(1.0, short_of_all);
}

double ChiSquareTail(double value, int degrees) {
  // With nothing tested the p-value is 1.
  if (degrees <= 0) return 1;
  return UpperGamma(degrees / 2.0, value / 2);
}

HistoryStats CountNumbers(const std::vector<Draw>& history, const DrawShape& shape,
                          std::size_t last) {
  HistoryStats stats;
  stats.draws = std::min(last, history.size());
  const auto first = history.end() - static_cast<std::ptrdiff_t>(stats.draws);
  if (stats.draws > 0) {
    stats.firstIssue = first->issue;
    stats.lastIssue = history.back().issue;
  }
  const auto n = static_cast<std::int64_t>(stats.draws);
  for (std::size_t z = 0; z < shape.zones.size(); ++z) {
    const DrawZone& zone = shape.zones[z];
    ZoneCounts counts;
    counts.zone = zone;
    const double p = static_cast<double>(zone.count) / zone.high;
    counts.expected = static_cast<double>(n) * p;
    counts.band = BinomialBand(n, p);
    counts.numbers.resize(zone.high);
    // A number that never comes keeps this gap of n, the whole stretch looked at.
    for (std::int32_t i = 0; i < zone.high; ++i) {
      counts.numbers[i].number = i + 1;
      counts.numbers[i].gap = n;
    }
    std::int64_t age = n;
    // Oldest to newest, so a later draw overwrites the gap of an earlier one. Over 3 draws the
    // ages are 2, 1, 0; a number in the first two ends with gap 1. Each draw must have the shape's
    // zones, with numbers in 1..high, as they index the table directly.
    for (auto draw = first; draw != history.end(); ++draw) {
      --age;  // draws after this one
      for (std::int32_t number : draw->zones[z]) {
        NumberCount& count = counts.numbers[number - 1];
        ++count.drawn;
        count.gap = age;
        count.seen = true;
      }
    }
    double squares = 0;
    for (NumberCount& count : counts.numbers) {
      count.gapChance = GapChance(zone.high, zone.count, count.gap);
      count.outside = count.drawn < counts.band.low || count.drawn > counts.band.high;
      const double off = static_cast<double>(count.drawn) - counts.expected;
      squares += off * off;
      counts.longestGap = std::max(counts.longestGap, count.gap);
    }
    // Judged over the whole zone: the longest of many gaps is far less surprising than the same
    // gap for one number picked beforehand.
    counts.longestGapChance = SomeGapChance(zone.high, zone.count, counts.longestGap);
    // A 特别号 is drawn from what the first zone left, so its counts are not apart from that
    // zone's: it is shown, but left out of the test.
    if (n > 0 && zone.count < zone.high && !zone.special) {
      // The factor high / (high - 1) allows for the counts being tied together by their fixed
      // total. It makes the expected statistic equal the degrees of freedom: 32 for a zone of 33.
      // A zone drawn whole would have variance 0, hence the test above.
      const double variance = counts.expected * (1 - p) * zone.high / (zone.high - 1.0);
      counts.chiSquare = squares / variance;
      counts.degrees = zone.high - 1;
      stats.chiSquare += counts.chiSquare;
      stats.degrees += counts.degrees;
      // One thin zone marks the whole test: 1 of 16 over 79 draws expects 4.94, over 80 exactly 5.
      if (counts.expected < kFewExpected) stats.fewDraws = true;
    }
    stats.zones.push_back(std::move(counts));
  }
  stats.pValue = ChiSquareTail(stats.chiSquare, stats.degrees);
  return stats;
}

std::string PercentText(double chance) {
  const double percent = chance * 100;
  if (percent < 0.0001) return "小于 0.0001%";
  // From 99.95 on, one decimal would round to "100.0%", which is left for a chance of exactly 1.
  if (percent >= 99.95 && chance < 1) return "大于 99.9%";
  if (percent >= 10) return Fixed(percent, 1) + "%";
  if (percent >= 0.1) return Fixed(percent, 2) + "%";
  return Fixed(percent, 4) + "%";
}

std::string TestLine(const HistoryStats& stats) {
  if (stats.degrees == 0) return "卡方检验：开奖历史中没有可检验的期。";
  std::string text = "卡方检验（全部号码一起）：χ² = " + Fixed(stats.chiSquare, 1) + "，自由度 " +
                     std::to_string(stats.degrees) + "，p = " + Fixed(stats.pValue, 3) + "，";
  // A p-value exactly at the level still counts as a fit.
  if (stats.pValue >= kFitLevel) {
    text += "与随机抽取相符";
  } else {
    text +=
        "与随机抽取不相符（随机抽取出现这样大的偏差的机会是 " + PercentText(stats.pValue) + "）";
  }
  if (stats.fewDraws) text += "；期数少，检验只是粗略的";
  if (std::any_of(stats.zones.begin(), stats.zones.end(),
                  [](const ZoneCounts& zone) { return zone.zone.special; })) {
    text += "（特别号不计入检验）";
  }
  return text + "。";
}

std::string IndependenceLine(const DrawShape& shape) {
  std::string text = "过去的开奖不会改变下一期：每一期每个号码开出的机会都一样（";
  for (std::size_t z = 0; z < shape.zones.size(); ++z) {
    if (z > 0) text += "，";
    text += ZoneTitle(shape.zones[z]) + " " + std::to_string(shape.zones[z].count) + "/" +
            std::to_string(shape.zones[z].high);
  }
  return text + "），遗漏久的号码不会因此更容易开出。";
}

std::string StatsText(const HistoryStats& stats, const DrawShape& shape) {
  std::string text = shape.name + "：最近 " + std::to_string(stats.draws) + " 期";
  if (stats.draws > 0) text += "（第" + stats.firstIssue + "期至第" + stats.lastIssue + "期）";
  text += "\n";
  for (const ZoneCounts& zone : stats.zones) {
    text += ZoneTitle(zone.zone) + "：随机抽取时每个号码期望开出 " + Fixed(zone.expected, 1) +
            " 次，95% 范围 " + std::to_string(zone.band.low) + "-" +
            std::to_string(zone.band.high) + " 次\n";
    // A number never seen gets "以上" after its gap, since it may have been missing since before the
    // first draw looked at.
    for (const NumberCount& number : zone.numbers) {
      text += "  " + FormatNumber(number.number) + "  开出 " + std::to_string(number.drawn) +
              " 次" + (number.outside ? "（在范围外）" : "") + "  遗漏 " +
              std::to_string(number.gap) + " 期" + (number.seen ? "" : "以上") +
              "（一个号码遗漏至少这么久的机会 " + PercentText(number.gapChance) + "）\n";
    }
    text += "  最长遗漏 " + std::to_string(zone.longestGap) + " 期：" +
            std::to_string(zone.zone.high) + " 个号码中至少一个遗漏这么久的机会是 " +
            PercentText(zone.longestGapChance) + "\n";
  }
  return text + TestLine(stats) + "\n" + IndependenceLine(shape) + "\n";
}

}  // namespace quorvane
