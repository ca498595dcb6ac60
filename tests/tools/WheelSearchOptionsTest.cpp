/*
 * Feeds whole command lines to ReadCommandLine and checks what comes back: the verb, the status,
 * and either the settings or the text of the refusal. Accepted lines are compared through
 * Describe, which flattens the settings into one string, so a change in a field it prints shows up
 * in the rows that expect the old value. Refused lines are compared with the complete message,
 * usage included. Two tables hold most of the cases, and a new case is usually one more row. The
 * remaining tests tie the option table to the defaults and check the import and help commands, the
 * program's name and the width of the usage.
 */
#include "tools/wheel-search/SearchOptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace quorvane {
namespace {

using Verb = CommandLine::Verb;

// Puts the program's name, the command and the results path in front, so that a table row holds
// only what follows them: {"--k=5"} becomes GenerateWheels search results --k=5.
std::vector<std::string> Search(std::vector<std::string> options) {
  options.insert(options.begin(), {"GenerateWheels", "search", "results"});
  return options;
}

// The settings one per field, as short as a table row can hold them.
std::string Describe(const SearchOptions& o) {
  // The stream's default format drops trailing zeros, so a hot of 1.0 reads "hot=1" and 0.25 stays
  // "0.25". The expected strings rely on this.
  std::ostringstream out;
  out << "k=" << o.perTicket << " cases=";
  // The full list for this K is built afresh and compared in order, so "every" is printed only
  // when the options hold exactly that list, and a table row needn't spell it out.
  const std::vector<WheelCase> every = WheelCases(o.perTicket, false);
  const bool isEvery =
      o.cases.size() == every.size() &&
      std::equal(o.cases.begin(), o.cases.end(), every.begin(), [](WheelCase a, WheelCase b) {
        // The ticket size is part of the comparison: a list built for another K must not pass as
        // "every".
        return a.numbers == b.numbers && a.perTicket == b.perTicket && a.g == b.g;
      });
  if (isEvery) {
    out << "every";
  } else {
    for (std::size_t i = 0; i < o.cases.size(); ++i) {
      const WheelCase& c = o.cases[i];
      out << (i != 0 ? "," : "") << c.numbers << "/" << c.g.p << "/" << c.g.t;
      // Printed only when a case disagrees with the K of the search. If "--cases=8/5/5 --k=5" left
      // the case at 6, it would read "8/5/5(k=6)" and the row would fail.
      if (c.perTicket != o.perTicket) out << "(k=" << c.perTicket << ")";
    }
  }
  out << " groups=";
  for (std::size_t i = 0; i < o.groups.size(); ++i)
    out << (i != 0 ? "," : "") << o.groups[i];
  // An empty list prints nothing after the equals sign, so --method=none reads "methods=" and
  // --method=exact reads "methods= exact", the flag being kept apart from the list.
  out << " methods=";
  for (std::size_t i = 0; i < o.methods.size(); ++i)
    out << (i != 0 ? "," : "")
        << (o.methods[i] == OrbitAnnealer::Method::kAnneal ? "anneal"
            : o.methods[i] == OrbitAnnealer::Method::kTabu ? "tabu"
                                                           : "weigh");
  if (o.exact) out << " exact";
  out << " seconds=" << o.seconds << " polish=" << o.polish << " swap=" << o.swap
      << " hot=" << o.hot << " cold=" << o.cold << " steps=" << o.steps << " lns=" << o.lns
      << " free=" << o.free << " seed=" << o.seed;
  return out.str();
}

// The settings of a search given no options, with cold a tenth of hot. It must stay above
// kAccepted, which copies it while the file's constants are initialized in order of definition.
const std::string kDefaults =
    "k=6 cases=every groups=auto methods=anneal,tabu seconds=30 polish=30 swap=0 hot=1 cold=0.1 "
    "steps=2000000 lns=0 free=12 seed=1";

// One row: the options after the results path, and the Describe string they must lead to.
struct Accepted {
  std::vector<std::string> options;
  std::string settings;
};

// The searches the tool's scripts and its record of runs use, and how options combine.
const Accepted kAccepted[] = {
    {{}, kDefaults},
    {{"--k=6", "--cases=12/6/5,13/6/4", "--groups=c:12", "--method=anneal", "--seconds=2",
      "--polish=0", "--seed=3"},
     "k=6 cases=12/6/5,13/6/4 groups=c:12 methods=anneal seconds=2 polish=0 swap=0 hot=1 "
     "cold=0.1 steps=2000000 lns=0 free=12 seed=3"},
    {{"--k=5", "--cases=12/5/4,12/2/2", "--groups=c:12,c:11,c:6.6,c:3.3.3.3,c:2.2.2.2.2.2",
      "--method=weigh", "--seconds=2", "--polish=0", "--seed=21"},
     "k=5 cases=12/5/4,12/2/2 groups=c:12,c:11,c:6.6,c:3.3.3.3,c:2.2.2.2.2.2 methods=weigh "
     "seconds=2 polish=0 swap=0 hot=1 cold=0.1 steps=2000000 lns=0 free=12 seed=21"},
    {{"--cases=16/4/4", "--groups=p:2.8", "--method=exact", "--seconds=200", "--polish=0"},
     "k=6 cases=16/4/4 groups=p:2.8 methods= exact seconds=200 polish=0 swap=0 hot=1 cold=0.1 "
     "steps=2000000 lns=0 free=12 seed=1"},
    {{"--cases=13/6/5,20/6/5", "--groups=", "--method=none", "--polish=0", "--swap=240",
      "--hot=0.5", "--cold=0.03", "--steps=30000000"},
     "k=6 cases=13/6/5,20/6/5 groups= methods= seconds=30 polish=0 swap=240 hot=0.5 cold=0.03 "
     "steps=30000000 lns=0 free=12 seed=1"},
    {{"--cases=15/5/5", "--groups=c:6.6.2,p:2.2x3,m:13.3,1", "--lns=1500", "--free=35"},
     "k=6 cases=15/5/5 groups=c:6.6.2,p:2.2x3,m:13.3,1 methods=anneal,tabu seconds=30 polish=30 "
     "swap=0 hot=1 cold=0.1 steps=2000000 lns=1500 free=35 seed=1"},
    // --k holds for every case, given before or after them; no cases are every case of K.
    {{"--cases=8/5/5,,9/3/2", "--k=5"},
     "k=5 cases=8/5/5,9/3/2 groups=auto methods=anneal,tabu seconds=30 polish=30 swap=0 hot=1 "
     "cold=0.1 steps=2000000 lns=0 free=12 seed=1"},
    {{"--k=7", "--cases=", "--method=tabu"},
     "k=7 cases=every groups=auto methods=tabu seconds=30 polish=30 swap=0 hot=1 cold=0.1 "
     "steps=2000000 lns=0 free=12 seed=1"},
    // The last of an option holds; --cold left at 0 follows --hot.
    {{"--seed=2", "--hot=3", "--seed=18446744073709551615", "--seconds=0.25", "--method=both"},
     "k=6 cases=every groups=auto methods=anneal,tabu seconds=0.25 polish=30 swap=0 hot=3 "
     "cold=0.3 steps=2000000 lns=0 free=12 seed=18446744073709551615"},
};

// Each row is read from scratch, so no setting carries over to the next. One of them gives only
// --hot=3 for the temperatures and expects cold=0.3, a tenth of it, as 0.1 is of the default 1.
TEST(WheelSearchOptionsTest, ReadsEachAcceptedCommandLineToItsSettings) {
  for (const Accepted& row : kAccepted) {
    const CommandLine line = ReadCommandLine(Search(row.options));
    SCOPED_TRACE(testing::PrintToString(row.options));
    // An assertion, not an expectation: the settings of a refused line say nothing, so the test
    // stops here and prints the refusal.
    ASSERT_EQ(line.verb, Verb::kSearch) << line.refusal;
    EXPECT_EQ(line.status, 0);
    EXPECT_EQ(line.results, "results");
    EXPECT_EQ(Describe(line.options), row.settings);
  }
}

// Passes each row's default text as if the user had typed it. The text must be readable by its own
// option and leave the settings as they are with no options, so a default changed in only one of
// the two places fails here.
TEST(WheelSearchOptionsTest, EveryDefaultTheTableShowsIsTheDefaultItSets) {
  for (const SearchOption& row : SearchOptionTable()) {
    const std::string arg = "--" + std::string(row.name) + "=" + std::string(row.byDefault);
    const CommandLine line = ReadCommandLine(Search({arg}));
    ASSERT_EQ(line.verb, Verb::kSearch) << line.refusal;
    EXPECT_EQ(Describe(line.options), kDefaults) << arg;
  }
}

// Unlike Accepted, a row holds the whole command line with the program's name, because some rows
// leave out the command or the results path.
struct Refused {
  std::vector<std::string> args;
  std::string why;  // the first line
};

// Many rows sit just outside a limit: K of 0 and 65 around 1 to 64, and a seed of
// 18446744073709551616, one above the largest that kAccepted takes. A malformed item is quoted
// after the whole option. A well-formed case that doesn't fit is reported with the K in force:
// 12/7/5 has P = 7 above K = 6, and 5/5/5 has M = 5 below it.
const Refused kRefused[] = {
    {Search({"--seconds=1x"}), "--seconds=1x: want a number of seconds, 0 or more"},
    {Search({"--seconds=abc"}), "--seconds=abc: want a number of seconds, 0 or more"},
    {Search({"--polish=-1"}), "--polish=-1: want a number of seconds, 0 or more"},
    {Search({"--lns=inf"}), "--lns=inf: want a number of seconds, 0 or more"},
    {Search({"--swap= 5"}), "--swap= 5: want a number of seconds, 0 or more"},
    {Search({"--hot=0"}), "--hot=0: want a number of weak spots a move above 0"},
    {Search({"--cold=-0.1"}), "--cold=-0.1: want a number of weak spots a move, 0 or more"},
    {Search({"--k="}), "--k=: want a whole number from 1 to 64"},
    {Search({"--k=x"}), "--k=x: want a whole number from 1 to 64"},
    {Search({"--k=0"}), "--k=0: want a whole number from 1 to 64"},
    {Search({"--k=65"}), "--k=65: want a whole number from 1 to 64"},
    {Search({"--k=6.5"}), "--k=6.5: want a whole number from 1 to 64"},
    {Search({"--free=0"}), "--free=0: want a whole number, 1 or more"},
    {Search({"--steps=-1"}), "--steps=-1: want a whole number, 0 or more"},
    {Search({"--seed=18446744073709551616"}),
     "--seed=18446744073709551616: want a whole number, 0 or more"},
    {Search({"--cases=12/6"}), "--cases=12/6: want cases M/P/T (M numbers, 中P保T), not 12/6"},
    {Search({"--cases=12/6/5,13/6/4x"}),
     "--cases=12/6/5,13/6/4x: want cases M/P/T (M numbers, 中P保T), not 13/6/4x"},
    {Search({"--cases=12/6/5/4"}),
     "--cases=12/6/5/4: want cases M/P/T (M numbers, 中P保T), not 12/6/5/4"},
    {Search({"--cases=12/7/5"}),
     "--cases: 12/7/5 is no case for --k=6: want K <= M <= 64 and 1 <= T <= P <= K"},
    {Search({"--cases=12/5/6", "--k=5"}),
     "--cases: 12/5/6 is no case for --k=5: want K <= M <= 64 and 1 <= T <= P <= K"},
    {Search({"--cases=12/6/0"}),
     "--cases: 12/6/0 is no case for --k=6: want K <= M <= 64 and 1 <= T <= P <= K"},
    {Search({"--cases=5/5/5"}),
     "--cases: 5/5/5 is no case for --k=6: want K <= M <= 64 and 1 <= T <= P <= K"},
    {Search({"--cases=65/6/5"}),
     "--cases: 65/6/5 is no case for --k=6: want K <= M <= 64 and 1 <= T <= P <= K"},
    {Search({"--method=foo"}), "--method=foo: want one of anneal, tabu, both, weigh, exact, none"},
    {Search({"--method="}), "--method=: want one of anneal, tabu, both, weigh, exact, none"},
    {Search({"--groups=c:12,zz"}),
     "--groups=c:12,zz: want auto alone, or groups such as 1, c:15, c:7.7, p:4.4, p:2.2x3, "
     "m:13.3, not zz"},
    {Search({"--groups=c:65"}),
     "--groups=c:65: want auto alone, or groups such as 1, c:15, c:7.7, p:4.4, p:2.2x3, m:13.3, "
     "not c:65"},
    {Search({"--groups=auto,c:12"}),
     "--groups=auto,c:12: want auto alone, or groups such as 1, c:15, c:7.7, p:4.4, p:2.2x3, "
     "m:13.3, not auto"},
    {Search({"--bogus=1"}), "unknown option --bogus"},
    {Search({"--Seconds=1"}), "unknown option --Seconds"},
    {Search({"--seconds"}), "--seconds needs a value: --seconds=N"},
    {Search({"-k=6"}), "unexpected argument -k=6"},
    {Search({"--k=6", "more"}), "unexpected argument more"},
    {{"GenerateWheels"}, "no command"},
    {{"GenerateWheels", "serch", "results"}, "unknown command serch"},
    {{"GenerateWheels", "search"}, "search needs <results> before its options"},
    {{"GenerateWheels", "search", "--k=6"}, "search needs <results> before its options"},
    {{"GenerateWheels", "import", "results"}, "import takes <results> <out.inc>"},
    {{"GenerateWheels", "import", "results", "out.inc", "more"},
     "import takes <results> <out.inc>"},
};

TEST(WheelSearchOptionsTest, RefusesEachBadCommandLineWithWhyAndTheUsage) {
  for (const Refused& row : kRefused) {
    SCOPED_TRACE(testing::PrintToString(row.args));
    const CommandLine line = ReadCommandLine(row.args);
    EXPECT_EQ(line.verb, Verb::kRefused);
    EXPECT_EQ(line.status, 2);
    // Equality over the whole text, so the reason must come first, on one line, followed by the
    // usage without the help of each option and nothing else.
    EXPECT_EQ(line.refusal, "GenerateWheels: " + row.why + "\n" + Usage("GenerateWheels", false));
  }
}

// The path is cut to its last part both in the refusal and in the usage line below it, so messages
// read the same wherever the program was built.
TEST(WheelSearchOptionsTest, NamesTheProgramWithoutItsFolder) {
  const CommandLine line =
      ReadCommandLine({"build/release/tools/GenerateWheels", "search", "r", "--k=x"});
  EXPECT_EQ(line.refusal.substr(0, line.refusal.find('\n')),
            "GenerateWheels: --k=x: want a whole number from 1 to 64");
  // rfind with position 0 can match only at the start, which makes this a starts-with check on the
  // text after the first newline. Found elsewhere or not at all, it gives npos and fails.
  EXPECT_EQ(line.refusal.substr(line.refusal.find('\n') + 1)
                .rfind("usage: GenerateWheels search <results> [--k=K]", 0),
            0u);
}

// Import takes exactly two paths and keeps them in order, the results and then the table to write.
// The three spellings of help must all give status 0, since asking for help is no mistake.
TEST(WheelSearchOptionsTest, ReadsImportAndHelp) {
  const CommandLine import = ReadCommandLine({"GenerateWheels", "import", "results", "out.inc"});
  EXPECT_EQ(import.verb, Verb::kImport);
  EXPECT_EQ(import.status, 0);
  EXPECT_EQ(import.results, "results");
  EXPECT_EQ(import.table, "out.inc");
  for (const char* help : {"--help", "-h", "help"}) {
    const CommandLine line = ReadCommandLine({"GenerateWheels", help});
    EXPECT_EQ(line.verb, Verb::kHelp) << help;
    EXPECT_EQ(line.status, 0) << help;
  }
}

// Wrapped for a terminal, the help of each option included.
TEST(WheelSearchOptionsTest, UsageLinesFitAHundredColumns) {
  // The long path is there on purpose: printed unshortened, it would widen the usage lines.
  std::istringstream lines(Usage("build/release/tools/wheel-search/GenerateWheels", true));
  std::string text;
  int count = 0;
  while (std::getline(lines, text)) {
    // size() counts bytes, so a character outside ASCII weighs more than one here and the limit
    // errs on the strict side.
    EXPECT_LE(text.size(), 100u) << text;
    ++count;
  }
  // An empty usage would pass the loop without a single check. Asking for more lines than there
  // are options rules that out.
  EXPECT_GT(count, static_cast<int>(SearchOptionTable().size()));
}

}  // namespace
}  // namespace quorvane
