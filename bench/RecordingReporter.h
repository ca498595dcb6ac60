#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace quorvane {

// Prints as usual and keeps each benchmark's CPU time per iteration, in seconds, so that a
// program can compare its cases with their references at the end. CPU time rather than wall
// time, since other processes may share the machine; with repetitions the median stands.
class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  // Without colour codes, so that the figures read cleanly from a log.
  RecordingReporter() : ConsoleReporter(OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const std::string name = run.run_name.str();
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        medians_.insert(name);
      } else if (run.run_type != Run::RT_Iteration || run.error_occurred ||
                 medians_.contains(name)) {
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

 private:
  std::map<std::string, double> seconds_;
  std::set<std::string> medians_;
};

}  // namespace quorvane
