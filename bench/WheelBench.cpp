// The wheels of every game of testing/WheelCases.h (2 to 7 numbers a ticket, M up to 20, and 6
// a ticket up to 30), every guarantee: the shipped size, the size the dialog hands out first (the
// shipped wheel, else the greedy one) and after the search, when each came, a lower bound, and
// the smallest size known anywhere with where it comes from (testing/BestKnownWheelSizes.h). Before
// the table, the exhaustive check against a plain check of every p-subset against every ticket, and
// the slowest first wheel the dialog builds for up to 64 numbers against listing that case's draws,
// each measured in the same run.
//
//   WheelBench [--budget_ms=N] [--full] [--k=K] [--large] [benchmark flags...]
// "cpu" is the share of a core the case had: the machine may be shared. The search runs 1 s a
// case by default; --full gives it the dialog's 10 s, --budget_ms any other; --k shows one game;
// --large first times the first wheel of every case of 21 to 64 numbers (about a minute).
// The last line counts, per game, the first wheels at or below the best known size.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <optional>
#include <stop_token>
#include <string>
#include <tuple>
#include <vector>

#include "bench/RecordingReporter.h"
#include "core/wheels/Combinations.h"
#include "core/wheels/GreedyWheel.h"
#include "core/wheels/ShippedWheels.h"
#include "core/wheels/Wheel.h"
#include "core/wheels/WheelCheck.h"
#include "core/wheels/WheelSearch.h"
#include "testing/BestKnownWheelSizes.h"
#include "testing/WheelCases.h"

namespace quorvane {
namespace {

using Clock = std::chrono::steady_clock;

struct Outcome {
  std::size_t first = 0, final = 0;
  double firstSeconds = 0, finalSeconds = 0;
  double cpuShare = 0;  // the processor time the case had over its wall time
  bool found = false;
};

// What the dialog does: SearchWheel from the shipped wheel where there is one.
Outcome Search(const WheelCase& c, std::chrono::milliseconds budget) {
  Outcome outcome;
  const std::clock_t cpuStart = std::clock();
  const Clock::time_point start = Clock::now();
  const auto seconds = [&start] {
    return std::chrono::duration<double>(Clock::now() - start).count();
  };
  const auto best = SearchWheel(c.numbers, c.perTicket, c.g, budget, {}, [&](const Wheel& wheel) {
    if (outcome.first == 0) {
      outcome.first = wheel.tickets.size();
      outcome.firstSeconds = seconds();
    }
    outcome.final = wheel.tickets.size();
    outcome.finalSeconds = seconds();
  });
  outcome.found = best.has_value();
  const double cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
  outcome.cpuShare = cpu / std::max(seconds(), 1e-9);
  return outcome;
}

void PrintTable(std::chrono::milliseconds budget, const std::vector<int>& perTickets) {
  std::printf(
      "\nWheels as the dialog makes them: the shipped wheel (or the greedy one) first, then the"
      " search for %lld ms a case (one thread)\n",
      static_cast<long long>(budget.count()));
  std::printf("%2s %3s %-8s %7s %7s %7s %9s %7s %9s %5s %7s %10s  %s\n", "k", "M", "guar.",
              "greedy", "shipped", "first", "first s", "final", "final s", "cpu", "bound",
              "best known", "where it comes from: the first wheel against it");
  struct Count {
    int atOrBelow = 0, known = 0, beaten = 0;
  };
  std::map<int, Count> counts;
  int unknown = 0;
  for (const int k : perTickets) {
    for (const WheelCase& c : WheelCases(k, true)) {
      const Outcome o = Search(c, budget);
      const std::string name = "中" + std::to_string(c.g.p) + "保" + std::to_string(c.g.t);
      const auto shipped = ShippedWheel(c.numbers, k, c.g);
      const auto greedy = BuildGreedyWheel(c.numbers, k, c.g, {}).wheel;
      const auto known = BestKnownWheelSizes().find({k, c.numbers, c.g.p, c.g.t});
      std::string against = "-";
      std::string size = "-";
      if (known != BestKnownWheelSizes().end() && o.found) {
        const BestKnownWheelSize& best = known->second;
        size = std::to_string(best.tickets);
        const long long over =
            static_cast<long long>(o.first) - static_cast<long long>(best.tickets);
        against = std::string(best.source) + ": " +
                  (over < 0    ? std::to_string(-over) + " below"
                   : over == 0 ? "reached"
                               : std::to_string(over) + " over");
        Count& count = counts[k];
        ++count.known;
        if (over <= 0) ++count.atOrBelow;
        if (over < 0) ++count.beaten;
      } else if (o.found) {
        ++unknown;
      }
      std::printf("%2d %3d %-10s %7s %7s %7zu %9.3f %7zu %9.3f %4.0f%% %7llu %10s  %s\n", k,
                  c.numbers, name.c_str(),
                  greedy ? std::to_string(greedy->tickets.size()).c_str() : "-",
                  shipped ? std::to_string(shipped->tickets.size()).c_str() : "-", o.first,
                  o.firstSeconds, o.final, o.finalSeconds, o.cpuShare * 100,
                  static_cast<unsigned long long>(WheelLowerBound(c.numbers, k, c.g)), size.c_str(),
                  o.found ? against.c_str() : "no wheel");
      std::fflush(stdout);
    }
  }
  Count all;
  std::string games;
  for (const auto& [k, count] : counts) {
    all.atOrBelow += count.atOrBelow;
    all.known += count.known;
    all.beaten += count.beaten;
    games += (games.empty() ? "" : ", ") + std::string("k = ") + std::to_string(k) + " " +
             std::to_string(count.atOrBelow) + " of " + std::to_string(count.known);
  }
  std::printf(
      "First wheel at or below the best known: %d of %d cases with a known size (%s); below it: "
      "%d; no known size at hand: %d\n",
      all.atOrBelow, all.known, games.c_str(), all.beaten, unknown);
}

// With --large: for M = 21 to 64 numbers, where no wheel is shipped, the time the dialog's
// search takes to its first wheel for each game and guarantee; the slowest of each game, and how
// many took longer than the half second a player waits for it.
void PrintLargeFirstWheels(const std::vector<int>& perTickets) {
  constexpr double kGoalSeconds = 0.5;
  std::printf("\nFirst wheels for 21 to 64 numbers (one thread; the slowest of each game)\n");
  for (const int k : perTickets) {
    struct Slow {
      double seconds;
      int numbers;
      Guarantee g;
      std::size_t tickets;
    };
    std::vector<Slow> slow;
    for (int numbers = 21; numbers <= kMaxWheelNumbers; ++numbers)
      for (const Guarantee g : GuaranteesFor(numbers, k)) {
        const Clock::time_point start = Clock::now();
        std::optional<Slow> first;
        std::stop_source stop;
        SearchWheel(numbers, k, g, std::chrono::milliseconds(0), stop.get_token(),
                    [&](const Wheel& wheel) {
                      if (first) return;
                      first = Slow{std::chrono::duration<double>(Clock::now() - start).count(),
                                   numbers, g, wheel.tickets.size()};
                      stop.request_stop();
                    });
        if (first) slow.push_back(*first);
      }
    std::sort(slow.begin(), slow.end(),
              [](const Slow& a, const Slow& b) { return a.seconds > b.seconds; });
    const auto over = std::count_if(slow.begin(), slow.end(),
                                    [&](const Slow& s) { return s.seconds > kGoalSeconds; });
    std::printf("k=%d: %zu cases with a wheel, %lld over %.1f s; slowest:", k, slow.size(),
                static_cast<long long>(over), kGoalSeconds);
    for (std::size_t i = 0; i < std::min<std::size_t>(3, slow.size()); ++i)
      std::printf(" 中%d保%d over %d %.3f s (%zu tickets)%s", slow[i].g.p, slow[i].g.t,
                  slow[i].numbers, slow[i].seconds, slow[i].tickets, i < 2 ? "," : "");
    std::printf("\n");
    std::fflush(stdout);
  }
}

// The wheel the check is timed on: 中5保5 of 16 numbers, as the search finds it in 0.2 s.
const Wheel& CheckedWheel() {
  static const Wheel wheel = *SearchWheel(16, 6, {5, 5}, std::chrono::milliseconds(200), {}, {});
  return wheel;
}

void BM_IsWheel(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(IsWheel(CheckedWheel()));
}
BENCHMARK(BM_IsWheel)->Unit(benchmark::kMillisecond);

// The reference: every 5-subset of the 16 numbers against every ticket, as bit masks.
void BM_ReferenceCheck(benchmark::State& state) {
  const Wheel& wheel = CheckedWheel();
  std::vector<std::uint32_t> masks;
  for (const WheelTicket& ticket : wheel.tickets) {
    std::uint32_t mask = 0;
    for (const int x : ticket)
      mask |= 1u << x;
    masks.push_back(mask);
  }
  for (auto _ : state) {
    bool all = true;
    for (std::uint32_t draw = 0; draw < (1u << wheel.numbers) && all; ++draw) {
      if (std::popcount(draw) != wheel.guarantee.p) continue;
      bool served = false;
      for (const std::uint32_t mask : masks)
        if (std::popcount(draw & mask) >= wheel.guarantee.t) {
          served = true;
          break;
        }
      all = served;
    }
    benchmark::DoNotOptimize(all);
  }
}
BENCHMARK(BM_ReferenceCheck)->Unit(benchmark::kMillisecond);

// The slowest first wheel of the dialog for up to 64 numbers, where no wheel is shipped: 中7保5
// over 56 numbers, 95498 tickets. What the search does before it shows one: the greedy wheel,
// then the exhaustive check.
constexpr int kLargeNumbers = 56, kLargePerTicket = 7;
constexpr Guarantee kLargeGuarantee{7, 5};

void BM_FirstLargeWheel(benchmark::State& state) {
  for (auto _ : state) {
    const auto first = BuildGreedyWheel(kLargeNumbers, kLargePerTicket, kLargeGuarantee, {}).wheel;
    if (!first || !IsWheel(*first)) state.SkipWithError("no first wheel");
  }
}
BENCHMARK(BM_FirstLargeWheel)->Unit(benchmark::kMillisecond);

// The reference: the draws alone, every 7-subset of the 56 numbers listed once.
void BM_ListEveryDraw(benchmark::State& state) {
  for (auto _ : state) {
    int positions[kLargeGuarantee.p];
    for (int i = 0; i < kLargeGuarantee.p; ++i)
      positions[i] = i;
    std::uint64_t draws = 0;
    do {
      ++draws;
      benchmark::DoNotOptimize(positions);
    } while (NextCombination(positions, kLargeGuarantee.p, kLargeNumbers));
    benchmark::DoNotOptimize(draws);
  }
}
BENCHMARK(BM_ListEveryDraw)->Unit(benchmark::kMillisecond);

// Takes the table's own flags out of argv before the benchmark library sees them.
std::chrono::milliseconds TakeBudget(int& argc, char** argv, std::vector<int>& perTickets,
                                     bool& large) {
  std::chrono::milliseconds budget(1000);
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--large") == 0) {
      large = true;
    } else if (std::strcmp(argv[i], "--full") == 0) {
      budget = std::chrono::milliseconds(10000);
    } else if (std::strncmp(argv[i], "--budget_ms=", 12) == 0) {
      budget = std::chrono::milliseconds(std::atoll(argv[i] + 12));
    } else if (std::strncmp(argv[i], "--k=", 4) == 0) {
      perTickets = {std::atoi(argv[i] + 4)};
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  return budget;
}

}  // namespace
}  // namespace quorvane

int main(int argc, char** argv) {
  std::vector<int> perTickets(std::begin(quorvane::kCasePerTicket),
                              std::end(quorvane::kCasePerTicket));
  bool large = false;
  const auto budget = quorvane::TakeBudget(argc, argv, perTickets, large);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  quorvane::RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  if (const auto times = reporter.Pair("BM_IsWheel", "BM_ReferenceCheck")) {
    const auto [fast, slow] = *times;
    std::printf(
        "exhaustive check of a %zu-ticket 中5保5 wheel of 16: %.3f ms, %.0f times faster "
        "than every 5-subset against every ticket (%.1f ms)\n",
        quorvane::CheckedWheel().tickets.size(), fast * 1e3, slow / fast, slow * 1e3);
  }
  if (const auto times = reporter.Pair("BM_FirstLargeWheel", "BM_ListEveryDraw")) {
    const auto [first, list] = *times;
    std::printf(
        "first wheel of 中7保5 over 56 numbers (built and checked): %.0f ms, %.2f times the "
        "time it takes to list its %llu draws (%.0f ms)\n",
        first * 1e3, first / list, static_cast<unsigned long long>(quorvane::Binomial(56, 7)),
        list * 1e3);
  }
  if (large) quorvane::PrintLargeFirstWheels(perTickets);
  quorvane::PrintTable(budget, perTickets);
  benchmark::Shutdown();
  return reporter.ExitCode();
}
