/*
 * Checks the statistics drawn from past lottery results: how often each number came up, how long
 * it has been missing, and whether the whole looks random. For tiny games all possible histories
 * are listed, so chances can be counted exactly and compared with the formulas. A small history
 * worked out by hand fixes the counts. Seeded fair histories then show that the band and the
 * p-value behave as chance predicts, and a lopsided one shows that the test can fail. The last
 * test reads the text meant for the player.
 */
#include "core/history/HistoryStats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "core/numbers/MersenneTwister64.h"
#include "testing/ChiSquare.h"

namespace quorvane {
namespace {

// Every sequence of `draws` draws of `count` of 1..`high`, as lists of bit masks.
std::vector<std::vector<unsigned>> AllHistories(int high, int count, int draws) {
  std::vector<unsigned> subsets;
  // Bit i stands for number i + 1, and a mask with count bits set is one possible draw.
  for (unsigned mask = 0; mask < (1u << high); ++mask)
    if (std::popcount(mask) == count) subsets.push_back(mask);
  // Starts from one empty history. Starting from none would leave nothing to lengthen, and the
  // result would stay empty.
  std::vector<std::vector<unsigned>> histories = {{}};
  for (int d = 0; d < draws; ++d) {
    std::vector<std::vector<unsigned>> longer;
    for (const auto& history : histories) {
      for (unsigned subset : subsets) {
        longer.push_back(history);
        longer.back().push_back(subset);
      }
    }
    histories.swap(longer);
  }
  return histories;
}

TEST(HistoryStats, BandAndGapsAgreeWithEveryHistoryCounted) {
  // Kept tiny because the histories multiply with each draw: 10 possible draws over four rounds
  // make 10,000, and the other two cases give 7,776 and 8,000.
  const struct { int high, count, draws; } cases[] = {{5, 2, 4}, {6, 1, 5}, {6, 3, 3}};
  for (const auto& c : cases) {
    const auto histories = AllHistories(c.high, c.count, c.draws);
    // All histories are equally likely, so a count divided by this total is an exact chance.
    const double total = static_cast<double>(histories.size());
    std::vector<double> counts(c.draws + 1, 0);   // of number 1's count
    std::vector<double> someGap(c.draws + 1, 0);  // some number missing from the last g draws
    for (const auto& history : histories) {
      int drawn = 0;
      // Bit 0 is number 1. It can stand for every number, as the list of histories treats them all
      // alike.
      for (unsigned subset : history)
        drawn += subset & 1u;
      ++counts[drawn];
      // At g = 0 no draw is looked at, so every history counts as having a gap and the chance must
      // be 1.
      for (int g = 0; g <= c.draws; ++g) {
        unsigned seen = 0;
        for (int d = c.draws - g; d < c.draws; ++d)
          seen |= history[d];
        // Some number is missing when the union of the last g draws falls short of all high bits.
        if (seen != (1u << c.high) - 1) ++someGap[g];
      }
    }
    const CountBand band = BinomialBand(c.draws, static_cast<double>(c.count) / c.high);
    double below = 0, inside = 0, above = 0;
    for (int x = 0; x <= c.draws; ++x)
      (x < band.low ? below : x > band.high ? above : inside) += counts[x] / total;
    EXPECT_LE(below, 0.025);
    EXPECT_LE(above, 0.025);
    EXPECT_NEAR(band.chance, inside, 1e-12);
    // The band is as narrow as those two limits allow.
    if (band.low > 0) {
      // Raising the lower end by one would leave this count outside as well and pass the 2.5 %
      // limit.
      EXPECT_GT(below + counts[band.low] / total, 0.025);
    }
    // The same for the upper end. With 2 of 5 drawn four times, four hits have the chance 0.4^4 =
    // 0.0256, just over the limit, so the band has to reach 4.
    EXPECT_GT(above + counts[band.high] / total, 0.025);
    for (int g = 0; g <= c.draws; ++g) {
      EXPECT_NEAR(SomeGapChance(c.high, c.count, g), someGap[g] / total, 1e-12)
          << c.high << " " << c.count << " gap " << g;
    }
    // One number's gap: missing from g given draws.
    EXPECT_NEAR(GapChance(c.high, c.count, 2), std::pow(1 - double(c.count) / c.high, 2), 1e-15);
  }
}

TEST(HistoryStats, ChiSquareTailMatchesClosedForms) {
  for (double x : {0.01, 0.5, 1.0, 3.0, 10.0, 40.0}) {
    EXPECT_NEAR(ChiSquareTail(x, 2), std::exp(-x / 2), 1e-12) << x;
    EXPECT_NEAR(ChiSquareTail(x, 1), std::erfc(std::sqrt(x / 2)), 1e-12) << x;
    // Four degrees: e^(-x/2) (1 + x/2).
    EXPECT_NEAR(ChiSquareTail(x, 4), std::exp(-x / 2) * (1 + x / 2), 1e-12) << x;
  }
  EXPECT_NEAR(ChiSquareTail(18.307, 10), 0.05, 1e-4);  // the table's 5 % point
  EXPECT_NEAR(ChiSquareTail(64.001, 47), 0.05, 1e-3);
  // Any result is at least 0, so the tail from there is the whole distribution.
  EXPECT_DOUBLE_EQ(ChiSquareTail(0, 5), 1);
}

TEST(HistoryStats, CountsAndGapsOfAHistory) {
  const DrawShape shape = {"t", "测试", {{"前", 2, 4}, {"后", 1, 3}}};
  const std::vector<Draw> history = {
      {"1", "", {{1, 2}, {1}}}, {"2", "", {{1, 3}, {1}}}, {"3", "", {{1, 2}, {2}}}};
  // A window longer than the history takes what there is, here three draws.
  const HistoryStats stats = CountNumbers(history, shape, 100);
  EXPECT_EQ(stats.draws, 3u);
  EXPECT_EQ(stats.firstIssue, "1");
  ASSERT_EQ(stats.zones.size(), 2u);
  const ZoneCounts& front = stats.zones[0];
  // Three draws of 2 out of 4 give each number 3 · 2 / 4 = 1.5.
  EXPECT_DOUBLE_EQ(front.expected, 1.5);
  std::vector<std::int64_t> drawn, gaps;
  for (const NumberCount& n : front.numbers) {
    drawn.push_back(n.drawn);
    gaps.push_back(n.gap);
  }
  EXPECT_EQ(drawn, (std::vector<std::int64_t>{3, 2, 1, 0}));
  // A gap counts the draws since the number last came up. Number 3 was in the second of three
  // draws, so 1; number 4 never came, so its gap is the full 3.
  EXPECT_EQ(gaps, (std::vector<std::int64_t>{0, 0, 1, 3}));
  EXPECT_FALSE(front.numbers[3].seen);
  EXPECT_EQ(front.longestGap, 3);
  // (drawn - 1.5)² summed is 5, over the variance 1.5 · 0.5 · 4/3 = 1.
  EXPECT_DOUBLE_EQ(front.chiSquare, 5);
  // Each zone adds its size less one, since its counts have a fixed sum: 4 - 1 and 3 - 1.
  EXPECT_EQ(stats.degrees, 3 + 2);
  // Only the last two draws.
  const HistoryStats last = CountNumbers(history, shape, 2);
  EXPECT_EQ(last.zones[1].numbers[0].drawn, 1);
  // Gaps stop at the window: number 3 never came up and shows 2, the draws looked at, not 3.
  EXPECT_EQ(last.zones[1].numbers[2].gap, 2);
  EXPECT_EQ(CountNumbers({}, shape, 100).draws, 0u);
}

// Fair histories of 双色球: each draw a fresh random pick, seeded.
std::vector<Draw> FairHistory(MersenneTwister64& source, const DrawShape& shape, int draws) {
  std::vector<Draw> history;
  for (int d = 0; d < draws; ++d) {
    Draw draw;
    draw.issue = std::to_string(100000 + d);
    for (const DrawZone& zone : shape.zones) {
      std::vector<std::int32_t> numbers(zone.high);
      std::iota(numbers.begin(), numbers.end(), 1);
      // Swaps a random one of the remaining numbers into place i, so only the first count places
      // need shuffling and every subset is equally likely.
      for (int i = 0; i < zone.count; ++i) {
        std::uniform_int_distribution<int> pick(i, zone.high - 1);
        std::swap(numbers[i], numbers[pick(source)]);
      }
      numbers.resize(zone.count);
      // The pick leaves them in random order; the draws written by hand in these tests are
      // ascending.
      std::sort(numbers.begin(), numbers.end());
      draw.zones.push_back(numbers);
    }
    history.push_back(std::move(draw));
  }
  return history;
}

TEST(HistoryStats, FairHistoriesKeepTheirNumbersInTheBandAndSpreadThePValues) {
  const DrawShape shape = TwoColourShape();
  MersenneTwister64 source(39);
  constexpr int kHistories = 400;
  constexpr int kBins = 10;
  std::vector<double> bins(kBins, 0);
  double inside = 0, numbers = 0, withinBand = 0;
  for (int h = 0; h < kHistories; ++h) {
    const HistoryStats stats = CountNumbers(FairHistory(source, shape, 100), shape, 100);
    for (const ZoneCounts& zone : stats.zones) {
      for (const NumberCount& n : zone.numbers) {
        inside += n.outside ? 0 : 1;
        withinBand += zone.band.chance;
        ++numbers;
      }
    }
    // A p-value of exactly 1 would land in bin 10, one past the end, so it is moved into the last
    // bin.
    ++bins[std::min(kBins - 1, static_cast<int>(stats.pValue * kBins))];
  }
  // About 95 %: each band holds its exact chance of the counts, at least 95 %.
  EXPECT_NEAR(inside / numbers, withinBand / numbers, 0.01);
  EXPECT_GT(inside / numbers, 0.94);
  EXPECT_LT(inside / numbers, 0.99);
  // For fair draws the p-values should spread evenly, 40 to each of the ten bins. This second
  // chi-square test checks that spread with 10 - 1 degrees of freedom.
  EXPECT_LT(ChiSquare(bins, std::vector<double>(kBins, double{kHistories} / kBins)),
            ChiSquareLimit(kBins - 1));
}

TEST(HistoryStats, AHistoryFarFromChanceFailsTheTest) {
  const DrawShape shape = SingleZoneShape(33, 6);
  std::vector<Draw> history;
  // Numbers 1 to 5 come up in all 100 draws, where about 18 times is expected, and the sixth only
  // moves between 6, 7 and 8.
  for (int d = 0; d < 100; ++d)
    history.push_back({std::to_string(1000 + d), "", {{1, 2, 3, 4, 5, 6 + d % 3}}});
  const HistoryStats stats = CountNumbers(history, shape, 100);
  EXPECT_LT(stats.pValue, 1e-6);
  EXPECT_NE(TestLine(stats).find("与随机抽取不相符"), std::string::npos) << TestLine(stats);
}

TEST(HistoryStats, TheAnswerSaysWhatChanceGivesAndNothingMore) {
  MersenneTwister64 source(7);
  const DrawShape shape = TwoColourShape();
  const std::string text =
      StatsText(CountNumbers(FairHistory(source, shape, 150), shape, 100), shape);
  // FairHistory numbers its issues from 100000, so the last 100 of 150 draws run from 100050 to
  // 100149.
  EXPECT_NE(text.find("最近 100 期（第100050期至第100149期）"), std::string::npos) << text;
  // 18.2 is 100 · 6 / 33, rounded to one decimal.
  EXPECT_NE(text.find("红球：随机抽取时每个号码期望开出 18.2 次，95% 范围 11-26 次"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("过去的开奖不会改变下一期"), std::string::npos);
  // None of these words for hot, cold, recommended, predicted or sure-to-win numbers may stand
  // anywhere in the answer, not even inside a denial.
  for (const char* word : {"热", "冷", "推荐", "预测", "必中"})
    EXPECT_EQ(text.find(word), std::string::npos) << word;
}

}  // namespace
}  // namespace quorvane
