// The filter's cost at the largest base and count, against votes and passes done one at a time
// (the reference, whose cost grows with the base and the count) measured in the same run. After
// the table it prints how much longer the reference would take at 2147483647.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "bench/RecordingReporter.h"
#include "core/filter/NumberPool.h"
#include "core/filter/VotingFilter.h"
#include "core/numbers/RandomSource.h"
#include "testing/StringFilterForm.h"

namespace quorvane {
namespace {

constexpr std::int64_t kLargest = 2147483647;
constexpr std::int64_t kReferenceVotes = 1000000;
constexpr std::int64_t kReferencePasses = 10000;
const std::vector<std::string> kTicket = {"03", "07", "12", "19", "25", "31"};

void RunFilterAt(benchmark::State& state, std::int64_t base, std::int64_t count) {
  StringFilterForm form;
  form.SetTicket(kTicket);
  form.base.SetText(std::to_string(base));
  form.count.SetText(std::to_string(count));
  std::uint64_t seed = 1;
  RandomSource random([&seed] { return seed++; });
  for (auto _ : state)
    RunFilter(form, random);
  benchmark::DoNotOptimize(form.excluded.Text());
}

void BM_RunFilterBase(benchmark::State& state) { RunFilterAt(state, state.range(0), 2); }
BENCHMARK(BM_RunFilterBase)->Arg(1000)->Arg(1000000)->Arg(kLargest);

void BM_RunFilterCount(benchmark::State& state) { RunFilterAt(state, 1000, state.range(0)); }
BENCHMARK(BM_RunFilterCount)->Arg(2)->Arg(30)->Arg(kLargest);

// One vote at a time, each drawn the standard way: draw r in 0..n, draw again on 0, else one
// vote for entry r - 1.
void BM_ReferenceVotes(benchmark::State& state) {
  const int n = static_cast<int>(kTicket.size());
  RandomSource random([] { return 42u; });
  std::uniform_int_distribution<std::int64_t> draw(0, n);
  for (auto _ : state) {
    std::vector<std::int32_t> votes(n, 0);
    for (std::int64_t vote = 0; vote < state.range(0); ++vote) {
      std::int64_t r = 0;
      do {
        r = draw(random);
      } while (r == 0);
      ++votes[r - 1];
    }
    benchmark::DoNotOptimize(votes.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReferenceVotes)->Arg(kReferenceVotes)->Unit(benchmark::kMillisecond);

// Every pass in full: scan for the highest tally, exclude the first entry holding it.
void BM_ReferencePasses(benchmark::State& state) {
  StringFilterForm form;
  RandomSource random([] { return 42u; });
  const std::vector<std::int64_t> cast = CastVotes(random, static_cast<int>(kTicket.size()), 1000);
  for (auto _ : state) {
    std::vector<std::int64_t> votes = cast;
    for (std::int64_t pass = 0; pass < state.range(0); ++pass) {
      std::int64_t m = votes[0];
      for (std::int64_t v : votes)
        m = v > m ? v : m;
      std::size_t i = 0;
      while (votes[i] != m)
        ++i;
      ExcludeNumber(form.Pool(), kTicket[i]);
      votes[i] = 0;
    }
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReferencePasses)->Arg(kReferencePasses)->Unit(benchmark::kMillisecond);

// The reference's cost at the largest setting, from its cost per item, over the filter's.
void PrintComparison(RecordingReporter& reporter, const char* what, const std::string& reference,
                     std::int64_t referenceItems, const std::string& fast) {
  const auto times = reporter.Pair(reference, fast);
  if (!times) return;
  const auto [slow, quick] = *times;
  const double perItem = slow / static_cast<double>(referenceItems);
  const double referenceAtLargest = perItem * static_cast<double>(kLargest);
  std::printf(
      "%s: one at a time %.2f ns each, so %.1f s at 2147483647; the filter %.2f us;"
      " %.0f times faster\n",
      what, perItem * 1e9, referenceAtLargest, quick * 1e6, referenceAtLargest / quick);
}

}  // namespace
}  // namespace quorvane

int main(int argc, char** argv) {
  using quorvane::kLargest;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  quorvane::RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const std::string largest = std::to_string(kLargest);
  quorvane::PrintComparison(reporter, "base",
                            "BM_ReferenceVotes/" + std::to_string(quorvane::kReferenceVotes),
                            quorvane::kReferenceVotes, "BM_RunFilterBase/" + largest);
  quorvane::PrintComparison(reporter, "count",
                            "BM_ReferencePasses/" + std::to_string(quorvane::kReferencePasses),
                            quorvane::kReferencePasses, "BM_RunFilterCount/" + largest);
  benchmark::Shutdown();
  return reporter.ExitCode();
}
