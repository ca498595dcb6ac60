// 对奖 of 100000 two-zone tickets of 双色球: the output area's text read as the game's tickets,
// checked against one draw tier by tier and answered, against merely reading the same lines as
// plain tickets (what 对奖 did before it knew any game), measured in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "bench/RecordingReporter.h"
#include "core/numbers/NumberText.h"
#include "core/tickets/TicketLines.h"
#include "core/tickets/TierCheck.h"

namespace quorvane {
namespace {

constexpr int kTickets = 100000;

// Tickets as a pick writes them with their blue ball: "000001> 03 09 14 22 27 31 + 08".
const std::string& Tickets() {
  static const std::string text = [] {
    std::mt19937 random(36);
    std::string out = "33选6随机选号结果";
    std::vector<int> numbers(33);
    for (int line = 1; line <= kTickets; ++line) {
      for (int i = 0; i < 33; ++i)
        numbers[static_cast<std::size_t>(i)] = i + 1;
      std::shuffle(numbers.begin(), numbers.end(), random);
      out += "\n" + FormatNumber(line) + ">";
      for (int i = 0; i < 6; ++i)
        out += " " + FormatNumber(numbers[static_cast<std::size_t>(i)]);
      out += " + " + FormatNumber(static_cast<std::int32_t>(random() % 16) + 1);
    }
    return out;
  }();
  return text;
}

const GameDraw kDraw{{3, 9, 14, 22, 27, 31}, {8}, std::nullopt};

void BM_CheckTiers(benchmark::State& state) {
  for (auto _ : state) {
    const TicketLines lines = ReadCheckedLines(Tickets(), 33, "");
    std::string answer = CheckAnswer(lines, kDraw);
    benchmark::DoNotOptimize(answer);
  }
  state.SetItemsProcessed(state.iterations() * kTickets);
}

void BM_TallyOnly(benchmark::State& state) {
  const TicketLines lines = ReadCheckedLines(Tickets(), 33, "");
  for (auto _ : state) {
    TierTally tally = TallyTiers(*lines.game, lines.tickets, kDraw);
    benchmark::DoNotOptimize(tally);
  }
  state.SetItemsProcessed(state.iterations() * kTickets);
}

void BM_ReadLinesReference(benchmark::State& state) {
  for (auto _ : state) {
    TicketLines lines = ReadTicketLines(Tickets(), 33);
    benchmark::DoNotOptimize(lines);
  }
  state.SetItemsProcessed(state.iterations() * kTickets);
}

BENCHMARK(BM_CheckTiers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TallyOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadLinesReference)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvane

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  quorvane::RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  for (const char* name : {"BM_CheckTiers", "BM_TallyOnly"}) {
    const auto times = reporter.Pair(name, "BM_ReadLinesReference");
    if (!times) continue;
    const auto [ours, reference] = *times;
    std::cout << name << " (100000 tickets of 双色球): " << ours / reference
              << " times the time of merely reading their lines (CPU time, " << ours * 1000
              << " ms)\n";
  }
  benchmark::Shutdown();
  return reporter.ExitCode();
}
