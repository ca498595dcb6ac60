#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace quorvane {

// Prints as usual and keeps each benchmark's CPU time per iteration, in seconds, so that a
// program can compare its cases with their references at the end. CPU time rather than wall
// time, since other processes may share the machine; with repetitions the median stands.
//
// It also keeps what went wrong: a case that stopped with an error, or a ratio the program meant
// to print and could not. A benchmark whose ratio silently goes missing rots unnoticed, so
// ExitCode() turns either into a failure for whoever runs it (CI's smoke run among them).
class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  // Without colour codes, so that the figures read cleanly from a log.
  RecordingReporter() : ConsoleReporter(OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const std::string name = run.run_name.str();
      if (run.error_occurred) {
        failures_.push_back(name + ": " + run.error_message);
        continue;
      }
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        medians_.insert(name);
      } else if (run.run_type != Run::RT_Iteration || medians_.contains(name)) {
        continue;
      }
      seconds_[name] = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    }
  }

  std::optional<double> Seconds(const std::string& name) const {
    const auto found = seconds_.find(name);
    if (found == seconds_.end()) return std::nullopt;
    return found->second;
  }

  // The two times a ratio line needs. When either is missing although no filter left its case
  // out, that is a failure of the run, not a line to skip.
  std::optional<std::pair<double, double>> Pair(const std::string& first,
                                                const std::string& second) {
    const auto a = Seconds(first), b = Seconds(second);
    if (a && b) return std::pair{*a, *b};
    if (Unfiltered()) failures_.push_back("no ratio: " + first + " against " + second);
    return std::nullopt;
  }

  // 0 when every case ran and every ratio was printed; else 1, with the reasons on stderr.
  int ExitCode() const {
    for (const std::string& failure : failures_)
      std::fprintf(stderr, "benchmark failed: %s\n", failure.c_str());
    return failures_.empty() ? 0 : 1;
  }

 private:
  static bool Unfiltered() {
    const std::string filter = benchmark::GetBenchmarkFilter();
    return filter.empty() || filter == "." || filter == ".*" || filter == "all";
  }

  std::map<std::string, double> seconds_;
  std::set<std::string> medians_;
  std::vector<std::string> failures_;
};

}  // namespace quorvane
