#include "tools/wheel-search/SearchOptions.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <sstream>

#include "core/wheels/NumberGroup.h"
#include "core/wheels/Wheel.h"

namespace quorvane {
namespace {

using Method = OrbitAnnealer::Method;

// The whole of `text` as a number, nothing before or after it.
template <typename T>
std::optional<T> Number(std::string_view text) {
  T value{};
  const char* const end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || at != end || text.empty()) return std::nullopt;
  return value;
}

template <auto Field, std::uint64_t kLeast, std::uint64_t kMost>
std::string StoreWhole(std::string_view text, SearchOptions& options) {
  const auto value = Number<std::uint64_t>(text);
  if (!value || *value < kLeast || *value > kMost) {
    if (kMost == std::numeric_limits<std::uint64_t>::max())
      return "a whole number, " + std::to_string(kLeast) + " or more";
    return "a whole number from " + std::to_string(kLeast) + " to " + std::to_string(kMost);
  }
  using T = std::remove_reference_t<decltype(options.*Field)>;
  options.*Field = static_cast<T>(*value);
  return {};
}

// `what` the number counts; above 0 when not `zeroToo`.
template <auto Field, bool kZeroToo>
std::string StoreReal(std::string_view text, SearchOptions& options, const char* what) {
  const auto value = Number<double>(text);
  if (!value || !std::isfinite(*value) || *value < 0 || (!kZeroToo && *value == 0))
    return std::string("a number of ") + what + (kZeroToo ? ", 0 or more" : " above 0");
  options.*Field = *value;
  return {};
}

template <auto Field>
std::string StoreSeconds(std::string_view text, SearchOptions& options) {
  return StoreReal<Field, true>(text, options, "seconds");
}

template <auto Field, bool kZeroToo>
std::string StoreWeakSpots(std::string_view text, SearchOptions& options) {
  return StoreReal<Field, kZeroToo>(text, options, "weak spots a move");
}

// The parts between commas, empty ones left out.
std::vector<std::string> Split(std::string_view text) {
  std::vector<std::string> parts;
  std::stringstream in{std::string(text)};
  std::string part;
  while (std::getline(in, part, ','))
    if (!part.empty()) parts.push_back(part);
  return parts;
}

// M/P/T; the numbers a ticket are --k's, filled in once every option is read.
std::string StoreCases(std::string_view text, SearchOptions& options) {
  std::vector<WheelCase> cases;
  for (const std::string& part : Split(text)) {
    const auto first = part.find('/'), second = part.find('/', first + 1);
    const std::string_view whole = part;
    const auto numbers = Number<int>(whole.substr(0, first));
    const auto p = first == std::string::npos
                       ? std::nullopt
                       : Number<int>(whole.substr(first + 1, second - first - 1));
    const auto t =
        second == std::string::npos ? std::nullopt : Number<int>(whole.substr(second + 1));
    if (!numbers || !p || !t) return "cases M/P/T (M numbers, 中P保T), not " + part;
    cases.push_back({*numbers, 0, {*p, *t}});
  }
  options.cases = std::move(cases);
  return {};
}

std::string StoreGroups(std::string_view text, SearchOptions& options) {
  std::vector<std::string> groups = Split(text);
  if (groups.size() > 1 || (groups.size() == 1 && groups[0] != "auto")) {
    for (const std::string& name : groups)
      if (!ParseNumberGroup(name, kMaxWheelNumbers))
        return "auto alone, or groups such as 1, c:15, c:7.7, p:4.4, p:2.2x3, m:13.3, not " + name;
  }
  options.groups = std::move(groups);
  return {};
}

std::string StoreMethod(std::string_view text, SearchOptions& options) {
  struct Named {
    std::string_view name;
    std::vector<Method> methods;
    bool exact;
  };
  const Named named[] = {
      {"anneal", {Method::kAnneal}, false},
      {"tabu", {Method::kTabu}, false},
      {"both", {Method::kAnneal, Method::kTabu}, false},
      {"weigh", {Method::kWeigh}, false},
      {"exact", {}, true},
      {"none", {}, false},
  };
  for (const Named& n : named) {
    if (n.name != text) continue;
    options.methods = n.methods;
    options.exact = n.exact;
    return {};
  }
  return "one of anneal, tabu, both, weigh, exact, none";
}

using O = SearchOptions;
constexpr auto kMost = std::numeric_limits<std::uint64_t>::max();

const SearchOption kTable[] = {
    {"k", "K", "6", "numbers a ticket",
     StoreWhole<&O::perTicket, 1, static_cast<std::uint64_t>(kMaxWheelNumbers)>},
    {"cases", "M/P/T,...", "",
     "M numbers 中P保T each; none: every M of K+1 (7 at least) to 20, every guarantee but 中K保K",
     StoreCases},
    {"groups", "auto|GROUP,...", "auto",
     "groups of the numbers (NumberGroup.h) for the searches over whole orbits; auto: those worth "
     "trying for M; none: single tickets only",
     StoreGroups},
    {"method", "anneal|tabu|both|weigh|exact|none", "both",
     "over whole orbits under each group: annealing, tabu, both, tabu weighing what stays weak, "
     "CBC's exact cover, or none",
     StoreMethod},
    {"seconds", "N", "30", "how long each method runs under each group", StoreSeconds<&O::seconds>},
    {"polish", "N", "30", "then the best wheel is polished ticket by ticket for N seconds",
     StoreSeconds<&O::polish>},
    {"swap", "N", "0",
     "annealing one number at a time for N seconds: from whole orbits under each group, or, with "
     "no groups, from the best wheel instead of polishing",
     StoreSeconds<&O::swap>},
    {"hot", "T", "1", "--swap's coolings start at T weak spots a move",
     StoreWeakSpots<&O::hot, false>},
    {"cold", "T", "0", "and end at T; 0: a tenth of --hot", StoreWeakSpots<&O::cold, true>},
    {"steps", "N", "2000000", "moves a cooling", StoreWhole<&O::steps, 0, kMost>},
    {"lns", "N", "0",
     "CBC re-solves --free ticket orbits at a time from --swap's wheel or the best, for N seconds; "
     "with no groups, --free tickets of the best instead of --swap and polishing",
     StoreSeconds<&O::lns>},
    {"free", "R", "12", "how many --lns frees at a time", StoreWhole<&O::free, 1, kMost>},
    {"seed", "S", "1", "the seed of every search", StoreWhole<&O::seed, 0, kMost>},
};

// What only the whole command line tells: the cases' numbers a ticket, and the defaults that
// follow other options.
std::string Finish(SearchOptions& options) {
  for (WheelCase& c : options.cases) {
    c.perTicket = options.perTicket;
    const bool fits = c.perTicket <= c.numbers && c.numbers <= kMaxWheelNumbers && 1 <= c.g.t &&
                      c.g.t <= c.g.p && c.g.p <= c.perTicket;
    if (!fits)
      return "--cases: " + std::to_string(c.numbers) + "/" + std::to_string(c.g.p) + "/" +
             std::to_string(c.g.t) + " is no case for --k=" + std::to_string(c.perTicket) +
             ": want K <= M <= " + std::to_string(kMaxWheelNumbers) + " and 1 <= T <= P <= K";
  }
  if (options.cases.empty()) options.cases = WheelCases(options.perTicket, false);
  if (options.cold <= 0) options.cold = options.hot / 10;
  return {};
}

std::string ReadSearchOptions(const std::vector<std::string>& args, std::size_t from,
                              SearchOptions& options) {
  for (std::size_t i = from; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (!arg.starts_with("--")) return "unexpected argument " + args[i];
    const std::size_t equals = arg.find('=');
    const std::string_view name = arg.substr(2, equals - 2);
    const SearchOption* option = nullptr;
    for (const SearchOption& row : kTable)
      if (row.name == name) option = &row;
    if (option == nullptr) return "unknown option --" + std::string(name);
    const std::string form = "--" + std::string(name) + "=" + std::string(option->value);
    if (equals == std::string_view::npos) return args[i] + " needs a value: " + form;
    const std::string want = option->store(arg.substr(equals + 1), options);
    if (!want.empty()) return args[i] + ": want " + want;
  }
  return Finish(options);
}

// The name the program was run by, without its folder.
std::string Named(std::string_view program) {
  return std::filesystem::path(program).filename().string();
}

CommandLine Refuse(std::string_view program, const std::string& why) {
  CommandLine line;
  line.refusal = Named(program) + ": " + why + "\n" + Usage(program, false);
  line.status = 2;
  return line;
}

// `text` broken before words to lines of at most `width`, the first going on from `line` (its
// margin), the later ones indented by `indent`.
std::string Wrap(std::string line, std::string_view text, std::size_t width, std::size_t indent) {
  std::string out;
  bool fresh = true;  // nothing on the line yet but its margin
  std::istringstream words{std::string(text)};
  std::string word;
  while (words >> word) {
    if (!fresh && line.size() + 1 + word.size() > width) {
      out += line + "\n";
      line = std::string(indent, ' ');
      fresh = true;
    }
    if (!fresh) line += ' ';
    line += word;
    fresh = false;
  }
  return out + line + "\n";
}

}  // namespace

std::span<const SearchOption> SearchOptionTable() { return kTable; }

std::string Usage(std::string_view program, bool options) {
  constexpr std::size_t kWidth = 100;
  const std::string name = Named(program);
  const std::string lead = "usage: " + name + " search ";
  std::string synopsis = "<results>";
  for (const SearchOption& row : kTable)
    synopsis += " [--" + std::string(row.name) + "=" + std::string(row.value) + "]";
  const std::string margin(7, ' ');
  std::string text = Wrap(lead, synopsis, kWidth, lead.size());
  text += margin + name + " import <results> <out.inc>\n";
  text += margin + name + " --help\n";
  if (!options) return text;
  constexpr std::size_t kColumn = 24;
  text += "\nsearch options:\n";
  for (const SearchOption& row : kTable) {
    std::string entry = "  --" + std::string(row.name) + "=" + std::string(row.value);
    if (entry.size() < kColumn) {
      entry.resize(kColumn, ' ');
    } else {
      text += entry + "\n";
      entry = std::string(kColumn, ' ');
    }
    std::string help(row.help);
    if (!row.byDefault.empty()) help += " (default: " + std::string(row.byDefault) + ")";
    text += Wrap(entry, help, kWidth, kColumn);
  }
  return text;
}

CommandLine ReadCommandLine(const std::vector<std::string>& args) {
  const std::string program = args.empty() ? "GenerateWheels" : args[0];
  if (args.size() < 2) return Refuse(program, "no command");
  const std::string& verb = args[1];
  CommandLine line;
  if (verb == "--help" || verb == "-h" || verb == "help") {
    line.verb = CommandLine::Verb::kHelp;
    return line;
  }
  if (verb == "import") {
    if (args.size() != 4) return Refuse(program, "import takes <results> <out.inc>");
    line.verb = CommandLine::Verb::kImport;
    line.results = args[2];
    line.table = args[3];
    return line;
  }
  if (verb != "search") return Refuse(program, "unknown command " + verb);
  if (args.size() < 3 || args[2].starts_with("--"))
    return Refuse(program, "search needs <results> before its options");
  line.verb = CommandLine::Verb::kSearch;
  line.results = args[2];
  const std::string why = ReadSearchOptions(args, 3, line.options);
  return why.empty() ? line : Refuse(program, why);
}

}  // namespace quorvane
