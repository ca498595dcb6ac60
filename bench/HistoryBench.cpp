// The draw history at the sizes a player brings: importing 10,000 draws, the statistics of
// 10,000 draws, and 1000 tickets checked over 1000 draws, each against a plain reference
// measured in the same run (reading the same numbers with a string stream, counting them
// without the law, applying the tier table to every 注 against every draw).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "bench/RecordingReporter.h"
#include "core/history/BetCheck.h"
#include "core/history/DrawHistory.h"
#include "core/history/HistoryStats.h"
#include "core/numbers/MersenneTwister64.h"
#include "core/numbers/NumberText.h"

namespace quorvane {
namespace {

// Builds one made-up history and one set of tickets, then times the program's own functions on
// them beside simpler loops over the same data. Pick supplies the numbers for History and Tickets,
// and FileText writes that history out as text; each of the three is built once, on its first
// call, and shared by the cases that follow. main runs the cases, then looks up their times by
// name in the reporter and prints each pair as a ratio.
constexpr int kDraws = 10000;
constexpr int kTickets = 1000;
constexpr int kCheckedDraws = 1000;

// A partial shuffle: step i swaps a random entry from i..high-1 into place i, so the first count
// entries are distinct and no draw has to be repeated. Needs count <= high, or the distribution's
// range would be empty.
std::vector<std::int32_t> Pick(MersenneTwister64& source, int count, int high) {
  std::vector<std::int32_t> numbers(high);
  std::iota(numbers.begin(), numbers.end(), 1);
  for (int i = 0; i < count; ++i)
    std::swap(numbers[i], numbers[std::uniform_int_distribution<int>(i, high - 1)(source)]);
  numbers.resize(count);
  // The std::set_intersection in BM_PlainCheck needs both of its ranges in ascending order.
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

const std::vector<Draw>& History() {
  static const std::vector<Draw> history = [] {
    // A fixed seed gives the same draws in each run with the same standard library.
    MersenneTwister64 source(39);
    std::vector<Draw> draws;
    for (int d = 0; d < kDraws; ++d)
      draws.push_back(
          {std::to_string(1000000 + d), "2026-01-01", {Pick(source, 6, 33), Pick(source, 1, 16)}});
    // Issues run from 1000000 to 1009999, all seven digits, so text order and number order agree.
    return draws;
  }();
  return history;
}

// The history as a results page's export writes it: commas, a date, the blue by position.
const std::string& FileText() {
  static const std::string text = [] {
    std::string out = "期号,开奖日期,红1,红2,红3,红4,红5,红6,蓝球\n";
    for (const Draw& draw : History()) {
      out += draw.issue + "," + draw.date;
      // The zones are flattened in order, six reds and then the blue, to match the header's
      // columns.
      for (const auto& zone : draw.zones)
        for (std::int32_t n : zone)
          out += "," + FormatNumber(n);
      out += "\n";
    }
    return out;
  }();
  return text;
}

const std::string& Tickets() {
  static const std::string text = [] {
    MersenneTwister64 source(7);
    std::string out;
    for (int t = 0; t < kTickets; ++t) {
      out += FormatNumber(t + 1) + ">";
      for (std::int32_t n : Pick(source, 6, 33))
        out += " " + FormatNumber(n);
      out += " + " + FormatNumber(Pick(source, 1, 16)[0]) + "\n";
    }
    return out;
  }();
  return text;
}

void BM_ImportHistory(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(ImportHistory({}, FileText(), TwoColourShape()));
}
BENCHMARK(BM_ImportHistory)->Unit(benchmark::kMillisecond);

// The same numbers read with a string stream, nothing checked, nothing said.
void BM_StreamNumbers(benchmark::State& state) {
  for (auto _ : state) {
    std::istringstream in(FileText());
    std::string line;
    std::getline(in, line);
    std::vector<std::vector<int>> draws;
    while (std::getline(in, line)) {
      // With spaces for commas, >> can split the fields.
      std::replace(line.begin(), line.end(), ',', ' ');
      std::istringstream fields(line);
      std::string issue, date;
      // Issue and date are taken as strings first; read as ints, 2026-01-01 would put 2026, -1 and
      // -1 among the numbers.
      fields >> issue >> date;
      std::vector<int> numbers;
      // Extraction fails at the end of the line, which ends the loop after seven numbers.
      for (int n; fields >> n;)
        numbers.push_back(n);
      draws.push_back(std::move(numbers));
    }
    benchmark::DoNotOptimize(draws);
  }
}
BENCHMARK(BM_StreamNumbers)->Unit(benchmark::kMillisecond);

void BM_Statistics(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(CountNumbers(History(), TwoColourShape(), kDraws));
}
BENCHMARK(BM_Statistics)->Unit(benchmark::kMillisecond);

// The counts alone: each number of each draw tallied.
void BM_BareCounts(benchmark::State& state) {
  for (auto _ : state) {
    // Indexed by the number itself, hence 34 slots for 1..33 and 17 for 1..16; slot 0 stays
    // unused.
    std::vector<std::int64_t> red(34, 0), blue(17, 0), last(34, 0);
    std::int64_t at = 0;
    for (const Draw& draw : History()) {
      for (std::int32_t n : draw.zones[0]) {
        ++red[n];
        // Later draws overwrite earlier ones, so the index of the latest draw with n remains.
        last[n] = at;
      }
      ++blue[draw.zones[1][0]];
      ++at;
    }
    benchmark::DoNotOptimize(red);
    benchmark::DoNotOptimize(blue);
    benchmark::DoNotOptimize(last);
  }
}
BENCHMARK(BM_BareCounts)->Unit(benchmark::kMillisecond);

std::vector<Draw> CheckedDraws() { return NewestDraws(History(), kCheckedDraws); }

void BM_CheckBets(benchmark::State& state) {
  const std::vector<Draw> draws = CheckedDraws();
  for (auto _ : state) {
    // The ticket text is read inside the timed loop, so parsing counts here; BM_PlainCheck reads
    // it before its loop.
    const BetLines bets = ReadBetLines(Tickets(), TwoColourShape());
    benchmark::DoNotOptimize(CheckBets(TwoColourShape(), bets, draws));
  }
}
BENCHMARK(BM_CheckBets)->Unit(benchmark::kMillisecond);

// Every 注 against every draw, its hits counted by set intersection, its tier from the table.
void BM_PlainCheck(benchmark::State& state) {
  const std::vector<Draw> draws = CheckedDraws();
  const BetLines bets = ReadBetLines(Tickets(), TwoColourShape());
  const Game& game = *TwoColourShape().game;
  for (auto _ : state) {
    // One slot per tier and a last one for no prize, where value_or sends a pair without a tier.
    std::vector<std::uint64_t> won(game.tiers.size() + 1, 0);
    std::vector<std::int32_t> common;
    for (const Draw& draw : draws) {
      for (const HistoryBet& line : bets.lines) {
        // Clearing keeps the capacity, so the million pairs of an iteration don't each allocate.
        common.clear();
        std::set_intersection(line.zones[0].begin(), line.zones[0].end(), draw.zones[0].begin(),
                              draw.zones[0].end(), std::back_inserter(common));
        const int back = line.zones[1][0] == draw.zones[1][0] ? 1 : 0;
        ++won[TierOf(game, static_cast<int>(common.size()), back, false)
                  .value_or(game.tiers.size())];
      }
    }
    benchmark::DoNotOptimize(won);
  }
}
BENCHMARK(BM_PlainCheck)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvane

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  quorvane::RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // The names must match the registered ones: in an unfiltered run, Pair records a missing time as
  // a failure.
  const struct {
    const char* ours;
    const char* reference;
    const char* what;
  } ratios[] = {
      {"BM_ImportHistory", "BM_StreamNumbers",
       "importing 10,000 draws (every line checked, merged, the answer written)"},
      {"BM_Statistics", "BM_BareCounts", "the statistics of 10,000 draws (bands, gaps, the test)"},
      {"BM_CheckBets", "BM_PlainCheck", "1000 tickets checked over 1000 draws"},
  };
  for (const auto& ratio : ratios) {
    if (const auto times = reporter.Pair(ratio.ours, ratio.reference)) {
      const auto [ours, reference] = *times;
      // Times arrive in seconds: 0.004 against 0.002 prints 4.00 ms, 2.00 times the reference
      // (2.00 ms).
      std::printf("%s: %.2f ms, %.2f times the reference (%.2f ms)\n", ratio.what, ours * 1e3,
                  ours / reference, reference * 1e3);
    }
  }
  benchmark::Shutdown();
  // Read after the Pair calls, since they can still add failures.
  return reporter.ExitCode();
}
