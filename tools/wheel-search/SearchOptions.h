#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/wheels/OrbitAnnealer.h"
#include "testing/WheelCases.h"

// GenerateWheels' command line: one table of the search's options, which both reads them and
// writes the usage, so that an option cannot be read one way and described another.

namespace quorvane {

// What `GenerateWheels search` does; each field is the option of its name, with its default.
struct SearchOptions {
  int perTicket = 6;                        // --k
  std::vector<WheelCase> cases;             // every case of perTicket when none are given
  std::vector<std::string> groups{"auto"};  // none: single tickets only
  std::vector<OrbitAnnealer::Method> methods{OrbitAnnealer::Method::kAnneal,
                                             OrbitAnnealer::Method::kTabu};
  bool exact = false;  // --method=exact: CBC's cover of orbits
  double seconds = 30, polish = 30;
  double swap = 0, hot = 1, cold = 0;  // cold is hot/10 once read when 0 is given
  std::uint64_t steps = 2'000'000;
  double lns = 0;
  std::size_t free = 12;
  std::uint64_t seed = 1;
};

// One row of the table: `--name=value`.
struct SearchOption {
  std::string_view name;
  std::string_view value;      // the value's form in the usage: N, T, M/P/T,...
  std::string_view byDefault;  // the value as written that means the default
  std::string_view help;
  // Stores `text` in `options`; else says what the value should be.
  std::string (*store)(std::string_view text, SearchOptions& options);
};

std::span<const SearchOption> SearchOptionTable();

// A command line read: what to do, or why not.
struct CommandLine {
  enum class Verb { kSearch, kImport, kHelp, kRefused };
  Verb verb = Verb::kRefused;
  std::filesystem::path results;  // search and import
  std::filesystem::path table;    // import's <out.inc>
  SearchOptions options;          // search
  // Refused: one line saying what is wrong, then the usage lines, for the error stream.
  std::string refusal;
  int status = 0;  // the exit status: 2 when refused
};

// args[0] is the program's name, as the usage spells it.
CommandLine ReadCommandLine(const std::vector<std::string>& args);

// The usage lines, naming the program without its folder; with `options`, what each option does
// after them.
std::string Usage(std::string_view program, bool options);

}  // namespace quorvane
