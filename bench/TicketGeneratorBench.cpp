// The random pick's core: 100000 tickets of 6 of 33, and of 6 of 2147483647 for the hash-set
// path, each against a plain line-by-line version of the same pick measured in the same run, so
// that the figures can be quoted as ratios.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "bench/RecordingReporter.h"
#include "core/numbers/NumberText.h"
#include "core/numbers/RandomSource.h"
#include "core/tickets/TicketGenerator.h"
#include "testing/StringBox.h"
#include "testing/StringPickForm.h"

namespace quorvane {
namespace {

void BM_GenerateTickets(benchmark::State& state, const char* basicCount) {
  StringPickForm form;
  form.Type("100000", basicCount, "6");
  RandomSource random([] { return 42u; });
  for (auto _ : state) {
    GenerateTickets(form, random);
  }
  state.SetItemsProcessed(state.iterations() * 100000);
}

// The procedure written the obvious way: a stream per line, numbers formatted one by one, a
// linear search for repeats, r drawn from 0..N and drawn again below 1, the text grown line by
// line.
std::string NaiveTicketText(std::int32_t tickets, std::int32_t basicCount, std::int32_t perTicket,
                            RandomSource& random) {
  std::string text = std::to_string(basicCount) + "选" + std::to_string(perTicket) + "随机选号结果";
  std::uniform_int_distribution<std::int32_t> draw(0, basicCount);
  for (std::int32_t i = 1; i <= tickets; ++i) {
    std::ostringstream line;
    line << FormatNumber(i) << ">";
    std::vector<std::int32_t> drawn;
    while (static_cast<std::int32_t>(drawn.size()) < perTicket) {
      const std::int32_t r = draw(random);
      if (r < 1 || std::find(drawn.begin(), drawn.end(), r) != drawn.end()) continue;
      drawn.push_back(r);
      line << " " << FormatNumber(r);
    }
    text += "\n" + line.str();
  }
  return text;
}

void BM_NaiveReference(benchmark::State& state, std::int32_t basicCount) {
  RandomSource random([] { return 42u; });
  StringBox output;
  for (auto _ : state) {
    random.Reseed();
    output.SetText(NaiveTicketText(100000, basicCount, 6, random));
  }
  state.SetItemsProcessed(state.iterations() * 100000);
}

BENCHMARK_CAPTURE(BM_GenerateTickets, 6_of_33, "33")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GenerateTickets, 6_of_2147483647, "2147483647")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NaiveReference, 6_of_33, 33)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NaiveReference, 6_of_2147483647, 2147483647)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvane

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  quorvane::RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // Each case against the naive version of the same case.
  for (const std::string caseName : {"6_of_33", "6_of_2147483647"}) {
    const auto times =
        reporter.Pair("BM_GenerateTickets/" + caseName, "BM_NaiveReference/" + caseName);
    if (!times) continue;
    const auto [ours, naive] = *times;
    std::cout << caseName << ": " << naive / ours
              << " times as fast as the naive version (CPU time)\n";
  }
  benchmark::Shutdown();
  return reporter.ExitCode();
}
