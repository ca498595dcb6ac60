// What a wheel keeps at every level, worked out for the wheel dialog and 保号分析, against the
// plain way (every h-subset against every ticket) measured in the same run, on the shipped
// 中6保4 wheel of 20 numbers; then the first wheel built for 64 numbers, which the plain way
// could not finish.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "bench/RecordingReporter.h"
#include "core/tickets/TicketCoverage.h"
#include "core/wheels/GuaranteeLevels.h"
#include "core/wheels/ShippedWheels.h"
#include "core/wheels/WheelSearch.h"

namespace quorvane {
namespace {

constexpr int kDrawn = 6;

const Wheel& ShippedCase() {
  static const Wheel wheel = *ShippedWheel(20, kDrawn, {6, 4});
  return wheel;
}

const Wheel& LargeCase() {
  static const Wheel wheel = *SearchWheel(64, kDrawn, {6, 3}, std::chrono::milliseconds(0), {}, {});
  return wheel;
}

// Every h-subset of 0..M-1 in turn, by Gosper's step, against every ticket.
std::vector<int> PlainLevels(int numbers, const std::vector<std::uint64_t>& tickets, int most) {
  std::vector<int> kept(static_cast<std::size_t>(most) + 1, 0);
  for (int h = 1; h <= most; ++h) {
    int least = h;
    const std::uint64_t end = std::uint64_t{1} << numbers;
    for (std::uint64_t draw = (std::uint64_t{1} << h) - 1; draw < end;) {
      int best = 0;
      for (const std::uint64_t ticket : tickets)
        best = std::max(best, std::popcount(draw & ticket));
      least = std::min(least, best);
      const std::uint64_t low = draw & -draw, up = draw + low;
      draw = (((up ^ draw) >> 2) / low) | up;
    }
    kept[static_cast<std::size_t>(h)] = least;
  }
  return kept;
}

void BM_Levels(benchmark::State& state) {
  const auto masks = TicketMasks(ShippedCase());
  for (auto _ : state)
    benchmark::DoNotOptimize(FindGuaranteeLevels(20, masks, kDrawn));
}
BENCHMARK(BM_Levels)->Unit(benchmark::kMillisecond);

void BM_PlainLevels(benchmark::State& state) {
  const auto masks = TicketMasks(ShippedCase());
  for (auto _ : state)
    benchmark::DoNotOptimize(PlainLevels(20, masks, kDrawn));
}
BENCHMARK(BM_PlainLevels)->Unit(benchmark::kMillisecond);

void BM_LevelsOf64(benchmark::State& state) {
  const auto masks = TicketMasks(LargeCase());
  for (auto _ : state)
    benchmark::DoNotOptimize(FindGuaranteeLevels(64, masks, kDrawn));
}
BENCHMARK(BM_LevelsOf64)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvane

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  quorvane::RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  if (const auto times = reporter.Pair("BM_Levels", "BM_PlainLevels")) {
    const auto [fast, slow] = *times;
    std::printf(
        "levels 1..6 of the %zu-ticket 中6保4 wheel of 20: %.3f ms, %.0f times faster than "
        "every h-subset against every ticket (%.1f ms)\n",
        quorvane::ShippedCase().tickets.size(), fast * 1e3, slow / fast, slow * 1e3);
  }
  if (const auto large = reporter.Seconds("BM_LevelsOf64"))
    std::printf("levels 1..6 of the first %zu-ticket 中6保3 wheel of 64: %.1f ms\n",
                quorvane::LargeCase().tickets.size(), *large * 1e3);
  benchmark::Shutdown();
  return reporter.ExitCode();
}
