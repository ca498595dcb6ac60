// The wheels for 6 numbers a ticket, 7 to 20 numbers and the guarantees players ask for most:
// the tickets the search finds, how soon it has its first and its final wheel, a lower bound,
// and the smallest size published for the case where one is known. Before the table, the
// exhaustive check against a plain check of every p-subset against every ticket, measured in
// the same run.
//
//   WheelBench [--budget_ms=N] [--full] [benchmark flags...]
// "cpu" is the share of a core the case had: the machine may be shared. The search runs 1 s a
// case by default; --full gives it the dialog's 10 s, --budget_ms any other.
// The search alone starts from its greedy wheel; the program, from the shipped one.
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
#include <string>
#include <tuple>
#include <vector>

#include "RecordingReporter.h"
#include "ShippedWheels.h"
#include "Wheel.h"
#include "WheelCases.h"
#include "WheelCheck.h"
#include "WheelSearch.h"

namespace quorvane {
namespace {

using Clock = std::chrono::steady_clock;

// Published sizes: k = 6 coverings C(M, 6, t), which are 中t保t, from the La Jolla Covering
// Repository (ccrwest.org/cover.html) as quoted by secondary sources; L(7,6,6,5) = 1 is plain
// (any one ticket of 6 of the 7 meets every draw of 6 of them in 5).
struct Published {
  std::uint64_t tickets;
  const char* source;
};

const std::map<std::tuple<int, int, int>, Published>& PublishedSizes() {
  static const std::map<std::tuple<int, int, int>, Published> sizes = [] {
    std::map<std::tuple<int, int, int>, Published> table;
    const std::uint64_t c65[] = {6, 12, 30, 50, 100, 132, 245, 371, 578, 808};
    for (int m = 7; m <= 16; ++m)
      table[{m, 5, 5}] = {c65[m - 7], "LJCR C(M,6,5)"};
    const std::pair<int, std::uint64_t> c64[] = {{7, 5},   {8, 7},    {12, 41}, {13, 66},
                                                 {14, 80}, {15, 117}, {16, 152}};
    for (const auto& [m, tickets] : c64)
      table[{m, 4, 4}] = {tickets, "LJCR C(M,6,4)"};
    table[{7, 6, 5}] = {1, "L(7,6,6,5)"};
    return table;
  }();
  return sizes;
}

struct Outcome {
  std::size_t first = 0, final = 0;
  double firstSeconds = 0, finalSeconds = 0;
  double cpuShare = 0;  // the processor time the case had over its wall time
  bool found = false;
};

Outcome Search(int numbers, Guarantee g, std::chrono::milliseconds budget) {
  Outcome outcome;
  const std::clock_t cpuStart = std::clock();
  const Clock::time_point start = Clock::now();
  const auto seconds = [&start] {
    return std::chrono::duration<double>(Clock::now() - start).count();
  };
  const auto best = SearchWheelFrom(WheelStart::kGreedy, numbers, kCasePerTicket, g, budget, {},
                                    [&](const Wheel& wheel) {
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

void PrintTable(std::chrono::milliseconds budget) {
  std::printf(
      "\nWheels of 6 numbers a ticket: the search alone from its greedy wheel, %lld ms a"
      " case (one thread); the wheel shipped from longer runs; the program hands out"
      " the smaller\n",
      static_cast<long long>(budget.count()));
  std::printf("%3s %-8s %7s %9s %7s %9s %5s %7s %7s %9s  %s\n", "M", "guar.", "first", "first s",
              "final", "final s", "cpu", "shipped", "bound", "published",
              "source: program against it");
  int reached = 0, missed = 0;
  for (const Guarantee g : kCaseGuarantees) {
    for (int numbers = kCaseFewestNumbers; numbers <= kCaseMostNumbers; ++numbers) {
      const Outcome o = Search(numbers, g, budget);
      const auto shipped = ShippedWheel(numbers, kCasePerTicket, g);
      const std::size_t program = shipped ? std::min(o.final, shipped->tickets.size()) : o.final;
      const std::string name = "中" + std::to_string(g.p) + "保" + std::to_string(g.t);
      const auto published = PublishedSizes().find({numbers, g.p, g.t});
      std::string against = "-";
      std::string size = "-";
      if (published != PublishedSizes().end()) {
        size = std::to_string(published->second.tickets);
        const long long over =
            static_cast<long long>(program) - static_cast<long long>(published->second.tickets);
        against = std::string(published->second.source) +
                  (over <= 0 ? ": reached" : ": " + std::to_string(over) + " over");
        (over <= 0 ? reached : missed)++;
      }
      std::printf("%3d %-10s %7zu %9.3f %7zu %9.3f %4.0f%% %7s %7llu %9s  %s\n", numbers,
                  name.c_str(), o.first, o.firstSeconds, o.final, o.finalSeconds, o.cpuShare * 100,
                  shipped ? std::to_string(shipped->tickets.size()).c_str() : "-",
                  static_cast<unsigned long long>(WheelLowerBound(numbers, kCasePerTicket, g)),
                  size.c_str(), o.found ? against.c_str() : "no wheel");
    }
  }
  std::printf("Published sizes reached: %d of %d\n", reached, reached + missed);
}

// The wheel the check is timed on: 中5保5 of 16 numbers, as the search finds it in 0.2 s.
const Wheel& CheckedWheel() {
  static const Wheel wheel =
      *SearchWheel(16, kCasePerTicket, {5, 5}, std::chrono::milliseconds(200), {}, {});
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

// Takes the table's own flags out of argv before the benchmark library sees them.
std::chrono::milliseconds TakeBudget(int& argc, char** argv) {
  std::chrono::milliseconds budget(1000);
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--full") == 0) {
      budget = std::chrono::milliseconds(10000);
    } else if (std::strncmp(argv[i], "--budget_ms=", 12) == 0) {
      budget = std::chrono::milliseconds(std::atoll(argv[i] + 12));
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
  const auto budget = quorvane::TakeBudget(argc, argv);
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
  quorvane::PrintTable(budget);
  benchmark::Shutdown();
  return reporter.ExitCode();
}
