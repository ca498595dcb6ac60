// The chance of each best prize tier for a wheel of about 1000 tickets as it would be bet, as the
// wheel dialog and 保号分析 work it out: 双色球's shipped 中6保5 wheel of 20 numbers (950 tickets),
// each ticket with a blue ball of its own, and 1000 大乐透 tickets over 20 front numbers with their
// own back pairs, and 1000 七乐彩 tickets over 20 numbers with the 特别号. Against, in the same
// run, the plain way (every outcome of the front zone over the M numbers and every back draw,
// against every ticket) and the level table of the same wheel.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

#include "bench/RecordingReporter.h"
#include "core/games/GameTables.h"
#include "core/numbers/RandomSource.h"
#include "core/tickets/BackZone.h"
#include "core/tickets/BetValue.h"
#include "core/tickets/TicketCoverage.h"
#include "core/tickets/TierChances.h"
#include "core/tickets/WheelPick.h"
#include "core/wheels/Combinations.h"
#include "core/wheels/ShippedWheels.h"

namespace quorvane {
namespace {

struct Case {
  const Game* game;
  int numbers;
  Wheel wheel;
  std::string text;
  std::vector<BetTicket> bets;
};

std::vector<BetTicket> BetsOf(const Case& c) {
  std::vector<BetTicket> bets;
  std::size_t start = 0;
  std::vector<std::int32_t> numbers(static_cast<std::size_t>(c.numbers));
  for (int i = 0; i < c.numbers; ++i)
    numbers[static_cast<std::size_t>(i)] = i + 1;
  while (start < c.text.size()) {
    const std::size_t end = std::min(c.text.find('\n', start), c.text.size());
    if (const auto line =
            ReadBetLine(std::string_view(c.text).substr(start, end - start), *c.game)) {
      BetTicket bet;
      for (const std::int32_t n : line->front)
        bet.front |= std::uint64_t{1} << (n - 1);
      for (const std::int32_t n : line->back)
        bet.back |= std::uint64_t{1} << (n - 1);
      bets.push_back(bet);
    }
    start = end + 1;
  }
  return bets;
}

// How many tickets of each case are kept; all of them without --tickets.
std::size_t& KeptTickets() {
  static std::size_t kept = 0;
  return kept;
}

Case MakeCase(const Game& game, int numbers, Wheel wheel) {
  if (KeptTickets() > 0 && wheel.tickets.size() > KeptTickets())
    wheel.tickets.resize(KeptTickets());
  std::vector<std::int32_t> all(static_cast<std::size_t>(numbers));
  for (int i = 0; i < numbers; ++i)
    all[static_cast<std::size_t>(i)] = i + 1;
  RandomSource random([] { return std::uint64_t{36}; });
  random.Reseed();
  Case c{&game, numbers, std::move(wheel), {}, {}};
  c.text = WheelText(all, c.wheel);
  if (game.HasBack()) c.text = AddBackZone(c.text, game, {BackZoneWay::kRandom, {}}, random);
  c.bets = BetsOf(c);
  return c;
}

const Case& DoubleColourCase() {
  static const Case c = MakeCase(DoubleColourGame(), 20, *ShippedWheel(20, 6, {6, 5}));
  return c;
}

// 1000 tickets of k of the 20 numbers, drawn at random: no wheel of that size is shipped.
Case RandomCase(const Game& game, std::uint64_t seed) {
  RandomSource random([seed] { return seed; });
  random.Reseed();
  const int k = game.front.count;
  Wheel wheel{20, k, {k, k - 1}, {}};
  for (int i = 0; i < 1000; ++i) {
    std::vector<int> all(20);
    for (int j = 0; j < 20; ++j)
      all[static_cast<std::size_t>(j)] = j;
    for (int j = 0; j < k; ++j)
      std::swap(all[static_cast<std::size_t>(j)], all[j + random.Below(20 - j)]);
    WheelTicket ticket(all.begin(), all.begin() + k);
    std::ranges::sort(ticket);
    wheel.tickets.push_back(ticket);
  }
  return MakeCase(game, 20, std::move(wheel));
}

const Case& SuperLottoCase() {
  static const Case c = RandomCase(SuperLottoGame(), 38);
  return c;
}

const Case& SevenHappyCase() {
  static const Case c = RandomCase(SevenHappyGame(), 39);
  return c;
}

// Every outcome of the front zone over the M numbers, and every back draw, against every ticket.
std::vector<std::uint64_t> PlainChances(const Case& c) {
  const DrawRules rules = DrawRulesOf(*c.game);
  std::vector<std::uint64_t> draws(static_cast<std::size_t>(rules.tiers) + 1, 0);
  std::vector<std::uint64_t> backs;
  for (std::uint64_t mask = 0; mask < (std::uint64_t{1} << rules.backLast); ++mask)
    if (std::popcount(mask) == rules.backCount) backs.push_back(mask);
  for (int h = 0; h <= rules.frontCount; ++h) {
    const std::uint64_t weight = Binomial(rules.frontLast - c.numbers, rules.frontCount - h);
    std::vector<int> positions(static_cast<std::size_t>(h));
    for (int i = 0; i < h; ++i)
      positions[static_cast<std::size_t>(i)] = i;
    do {
      std::uint64_t drawn = 0;
      for (const int p : positions)
        drawn |= std::uint64_t{1} << p;
      for (const std::uint64_t back : backs) {
        int best = rules.tiers;
        for (const BetTicket& bet : c.bets) {
          const int tier =
              rules.tierOf(std::popcount(bet.front & drawn), std::popcount(bet.back & back), false);
          if (tier >= 0) best = std::min(best, tier);
        }
        draws[static_cast<std::size_t>(best)] += weight;
      }
    } while (NextCombination(positions.data(), h, c.numbers));
  }
  return draws;
}

void BM_Chances(benchmark::State& state, const Case& (*which)()) {
  const Case& c = which();
  const DrawRules rules = DrawRulesOf(*c.game);
  for (auto _ : state)
    benchmark::DoNotOptimize(FindTierChances(rules, c.numbers, c.bets));
}
BENCHMARK_CAPTURE(BM_Chances, DoubleColour, DoubleColourCase)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Chances, SuperLotto, SuperLottoCase)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Chances, SevenHappy, SevenHappyCase)->Unit(benchmark::kMillisecond);

void BM_ValueOfText(benchmark::State& state) {
  const Case& c = DoubleColourCase();
  for (auto _ : state)
    benchmark::DoNotOptimize(ValueOfTickets(c.text, *c.game));
}
BENCHMARK(BM_ValueOfText)->Unit(benchmark::kMillisecond);

// The plain way's last counts of each case, kept for the check that both ways agree: running it
// once more would double the run.
std::map<const Case*, std::vector<std::uint64_t>>& PlainCounts() {
  static std::map<const Case*, std::vector<std::uint64_t>> counts;
  return counts;
}

void BM_PlainChances(benchmark::State& state, const Case& (*which)()) {
  const Case& c = which();
  for (auto _ : state) {
    auto counts = PlainChances(c);
    benchmark::DoNotOptimize(counts);
    PlainCounts()[&c] = std::move(counts);
  }
}
BENCHMARK_CAPTURE(BM_PlainChances, DoubleColour, DoubleColourCase)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlainChances, SuperLotto, SuperLottoCase)->Unit(benchmark::kMillisecond);

void BM_Levels(benchmark::State& state) {
  const Case& c = DoubleColourCase();
  for (auto _ : state)
    benchmark::DoNotOptimize(FindLevelTable(c.wheel, 33, 6));
}
BENCHMARK(BM_Levels)->Unit(benchmark::kMillisecond);

// Takes the program's own flag out of argv before the benchmark library sees it.
void TakeTickets(int& argc, char** argv) {
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--tickets=", 10) == 0) {
      KeptTickets() = static_cast<std::size_t>(std::atoll(argv[i] + 10));
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
}

}  // namespace
}  // namespace quorvane

int main(int argc, char** argv) {
  quorvane::TakeTickets(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  quorvane::RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  using quorvane::DoubleColourCase;
  using quorvane::SevenHappyCase;
  using quorvane::SuperLottoCase;
  const auto agree = [](const quorvane::Case& c) {
    return quorvane::PlainCounts()[&c] ==
           quorvane::FindTierChances(quorvane::DrawRulesOf(*c.game), c.numbers, c.bets).draws;
  };
  const struct {
    const char* fast;
    const char* slow;
    const char* what;
    const quorvane::Case& (*which)();
  } pairs[] = {
      {"BM_Chances/DoubleColour", "BM_PlainChances/DoubleColour", "双色球", DoubleColourCase},
      {"BM_Chances/SuperLotto", "BM_PlainChances/SuperLotto", "大乐透", SuperLottoCase},
  };
  for (const auto& p : pairs) {
    if (const auto times = reporter.Pair(p.fast, p.slow)) {
      const auto [fast, slow] = *times;
      std::printf(
          "chance table of %zu %s tickets over 20 numbers: %.1f ms, %.1f times faster than every "
          "outcome against every ticket (%.0f ms; %s)\n",
          p.which().bets.size(), p.what, fast * 1e3, slow / fast, slow * 1e3,
          agree(p.which()) ? "the same counts" : "COUNTS DIFFER");
    }
  }
  if (const auto seven = reporter.Seconds("BM_Chances/SevenHappy"))
    std::printf("chance table of %zu 七乐彩 tickets over 20 numbers, 特别号 included: %.1f ms\n",
                SevenHappyCase().bets.size(), *seven * 1e3);
  if (const auto times = reporter.Pair("BM_Chances/DoubleColour", "BM_Levels")) {
    const auto [chances, levels] = *times;
    std::printf(
        "chance table of the 双色球 wheel: %.2f times the time of its level table (%.1f ms)\n",
        chances / levels, levels * 1e3);
  }
  if (const auto times = reporter.Pair("BM_ValueOfText", "BM_Chances/DoubleColour")) {
    const auto [text, chances] = *times;
    std::printf("the same read from its text, as the dialog does: %.2f times the count alone\n",
                text / chances);
  }
  benchmark::Shutdown();
  return reporter.ExitCode();
}
