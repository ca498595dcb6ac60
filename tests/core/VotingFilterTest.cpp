#include "core/filter/VotingFilter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/numbers/NumberList.h"
#include "core/numbers/NumberText.h"
#include "testing/FilterBoxNames.h"
#include "testing/StringFilterForm.h"

namespace quorvane {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// The winners of `passes` passes done one by one, as written out for the filter: m is the first
// tally, raised by any greater one; the first entry holding m wins and drops to 0.
std::vector<int> WinnersOneByOne(std::vector<std::int64_t> votes, std::int64_t passes) {
  std::vector<int> winners;
  for (std::int64_t pass = 0; pass < passes; ++pass) {
    std::int64_t m = votes[0];
    for (std::int64_t v : votes) {
      if (v > m) m = v;
    }
    for (std::size_t i = 0; i < votes.size(); ++i) {
      if (votes[i] == m) {
        winners.push_back(static_cast<int>(i));
        votes[i] = 0;
        break;
      }
    }
  }
  return winners;
}

// The selected list that goes with an excluded list, for a basic count of 33.
std::string SelectedBesides(const std::string& excluded) {
  std::string selected;
  for (std::int32_t number = 1; number <= 33; ++number) {
    if (!ListContains(excluded, FormatNumber(number))) selected += FormatNumber(number) + ' ';
  }
  return selected;
}

class Filter : public ::testing::Test {
 protected:
  void Run(const std::vector<std::string>& ticket, const std::string& base,
           const std::string& count) {
    form.SetTicket(ticket);
    form.base.SetText(base);
    form.count.SetText(count);
    RunFilter(form, random);
  }
  // Runs and returns the text of the ConversionError that must come out.
  std::string RunAndFail(const std::vector<std::string>& ticket, const std::string& base,
                         const std::string& count) {
    try {
      Run(ticket, base, count);
    } catch (const ConversionError& error) {
      return error.Text();
    }
    ADD_FAILURE() << "no ConversionError";
    return "";
  }
  void StartOver(std::uint64_t nextSeed) {
    ResetPool(form.Pool());
    seed = nextSeed;
  }
  int PoolWrites() const { return form.excluded.Writes() + form.selected.Writes(); }
  // Which of `numbers` the excluded list holds.
  std::set<std::string> ExcludedOf(const std::vector<std::string>& numbers) const {
    std::set<std::string> found;
    for (const std::string& number : numbers) {
      if (ListContains(form.excluded.Text(), number)) found.insert(number);
    }
    return found;
  }
  void ExpectPoolExcluding(const std::string& excluded) {
    EXPECT_EQ(form.excluded.Text(), excluded);
    EXPECT_EQ(form.selected.Text(), SelectedBesides(excluded));
  }

  std::uint64_t seed = 42;
  int reseeds = 0;
  RandomSource random{[this] {
    ++reseeds;
    return seed;
  }};
  StringFilterForm form;
};

TEST_F(Filter, ExcludesTheMostVotedUpToTheCount) {
  const std::vector<std::string> ticket = {"03", "12", "25"};
  const struct {
    const char* base;
    const char* count;
    std::size_t excluded;
  } cases[] = {
      {"1000", "2", 2},          {"1000", "1", 1},
      {"1000", "0", 0},          {"1000", "-3", 0},
      {"1000", "30", 3},         {"2147483647", "2", 2},
      {"1000", "2147483647", 3}, {"2147483647", "2147483647", 3},
  };
  for (const auto& c : cases) {
    for (std::uint64_t s = 1; s <= 10; ++s) {
      SCOPED_TRACE(testing::Message() << c.base << '/' << c.count << " seed " << s);
      StartOver(s);
      const int focusMoves = form.focusMoves;
      Run(ticket, c.base, c.count);
      const std::set<std::string> excluded = ExcludedOf(ticket);
      EXPECT_EQ(excluded.size(), c.excluded);
      std::string list;
      for (const std::string& number : excluded)
        list += number + ' ';
      ExpectPoolExcluding(list);
      EXPECT_EQ(form.focusMoves, focusMoves + 1);
      EXPECT_TRUE(form.information.empty());
    }
  }
}

TEST_F(Filter, NoVotesExcludeOnlyTheFirstNumber) {
  const struct {
    const char* base;
    const char* count;
  } cases[] = {{"0", "2"}, {"-5", "2"}, {"0", "30"}, {"-2147483648", "2147483647"}};
  for (const auto& c : cases) {
    StartOver(7);
    Run({"08", "19"}, c.base, c.count);
    ExpectPoolExcluding("08 ");
  }
}

// Empty boxes take no part: the votes fall on the filled boxes, wherever they stand.
TEST_F(Filter, GapsBetweenFilledBoxesAreSkipped) {
  const struct {
    std::vector<std::string> ticket;
    const char* base;
    const char* count;
    const char* excluded;
  } cases[] = {
      {{"", "05"}, "1000", "2", "05 "},
      {{"", "05"}, "0", "1", "05 "},
      {{"07", "", "19"}, "0", "2", "07 "},
      {{"", "07", "", "", "19"}, "1000", "2", "07 19 "},
      {{"", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "21"},
       "1000",
       "1",
       "21 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.excluded);
    StartOver(3);
    const int focusMoves = form.focusMoves;
    Run(c.ticket, c.base, c.count);
    ExpectPoolExcluding(c.excluded);
    EXPECT_EQ(form.focusMoves, focusMoves + 1);
  }
}

TEST_F(Filter, EmptyRowOnlyShowsTheMessage) {
  const int writes = PoolWrites();
  const int seeds = reseeds;
  Run({}, "ab", "ab");  // neither base nor count is read
  EXPECT_EQ(form.information, std::vector<std::string>{std::string(kNothingEntered)});
  EXPECT_EQ(PoolWrites(), writes);
  EXPECT_EQ(form.focusMoves, 0);
  EXPECT_EQ(reseeds, seeds + 1);
}

TEST_F(Filter, BadBaseOrCountStopsBeforeAnyExclusion) {
  const struct {
    const char* base;
    const char* count;
    const char* failure;
  } cases[] = {
      {"1000", "ab", "ab"}, {"ab", "2", "ab"},       {"b?", "ab", "b?"},
      {"1000", "", ""},     {"1000 ", "2", "1000 "}, {"1000", "2147483648", "2147483648"},
  };
  ExcludeNumber(form.Pool(), "30");
  for (const auto& c : cases) {
    const int writes = PoolWrites();
    EXPECT_EQ(RunAndFail({"03", "12", "25"}, c.base, c.count), c.failure);
    ExpectPoolExcluding("30 ");
    EXPECT_EQ(PoolWrites(), writes);
    EXPECT_EQ(form.focusMoves, 0);
  }
}

// A box holding a blank is filled, draws votes, and cannot be excluded.
TEST_F(Filter, BlankBoxCountsAsFilledAndFailsWhenChosen) {
  const struct {
    std::vector<std::string> ticket;
    const char* base;
    const char* failure;
  } cases[] = {{{" ", "05"}, "0", " "}, {{"", " "}, "1000", " "}, {{"", "", "  "}, "0", "  "}};
  for (const auto& c : cases) {
    StartOver(5);
    EXPECT_EQ(RunAndFail(c.ticket, c.base, "2"), c.failure);
    ExpectPoolExcluding("");
    EXPECT_EQ(form.focusMoves, 0);
  }
}

// "ab" in the first box wins the pass after the other numbers are used up, or the first pass
// when the one vote falls on it; either way what came before stays excluded.
TEST_F(Filter, FailingExclusionKeepsEarlierOnes) {
  const std::vector<std::string> numbers = {"05", "12", "17"};
  int failedLater = 0;
  for (std::uint64_t s = 1; s <= 20; ++s) {
    SCOPED_TRACE(s);
    StartOver(s);
    EXPECT_EQ(RunAndFail({"ab", "05", "12", "17"}, "1", "3"), "ab");
    const std::set<std::string> excluded = ExcludedOf(numbers);
    EXPECT_LE(excluded.size(), 1u);
    if (excluded.size() == 1) {
      ++failedLater;
      ExpectPoolExcluding(*excluded.begin() + ' ');
    }
    EXPECT_EQ(form.focusMoves, 0);
  }
  EXPECT_GT(failedLater, 0);
  EXPECT_LT(failedLater, 20);
}

// 40 lies outside 1..33: when it wins, its exclusion shows nothing and 05 is not taken instead.
TEST_F(Filter, NumberAboveTheRangeSpendsItsPass) {
  int spent = 0;
  for (std::uint64_t s = 1; s <= 20; ++s) {
    SCOPED_TRACE(s);
    StartOver(s);
    const int writes = PoolWrites();
    Run({"40", "05"}, "101", "1");
    EXPECT_EQ(PoolWrites(), writes + 2);  // one exclusion was made either way
    if (form.excluded.Text().empty()) {
      ++spent;
      ExpectPoolExcluding("");
    } else {
      ExpectPoolExcluding("05 ");
    }
  }
  EXPECT_GT(spent, 0);
  EXPECT_LT(spent, 20);
}

TEST_F(Filter, LaterRunsAddToEarlierExclusions) {
  const std::vector<std::string> first = {"03", "12", "25"};
  const std::vector<std::string> second = {"07", "30"};
  seed = 1;
  Run(first, "1000", "1");
  const std::set<std::string> once = ExcludedOf(first);
  ASSERT_EQ(once.size(), 1u);

  seed = 2;
  Run(first, "1000", "1");
  const std::set<std::string> twice = ExcludedOf(first);
  EXPECT_TRUE(std::includes(twice.begin(), twice.end(), once.begin(), once.end()));
  EXPECT_GE(twice.size(), 1u);
  EXPECT_LE(twice.size(), 2u);

  seed = 3;
  Run(second, "1000", "2");
  EXPECT_EQ(ExcludedOf(first), twice);
  EXPECT_EQ(ExcludedOf(second).size(), 2u);
  EXPECT_EQ(form.excluded.Text().size(), 3 * (twice.size() + 2));
  EXPECT_EQ(form.focusMoves, 3);
}

// A form whose boxes note every read and write, by box name, in one log.
class LoggedForm final : public FilterForm {
 public:
  class Box final : public TextBox {
   public:
    Box(std::string name, std::string text, std::vector<std::string>& log)
        : name_(std::move(name)), text_(std::move(text)), log_(log) {}
    std::string Text() const override {
      log_.push_back("read " + name_);
      return text_;
    }
    void SetText(std::string_view text) override {
      log_.push_back("write " + name_);
      text_ = text;
    }

   private:
    std::string name_;
    std::string text_;
    std::vector<std::string>& log_;
  };

  explicit LoggedForm(const std::vector<std::string>& ticket) {
    entries_.reserve(kFilterEntries);
    for (int position = 0; position < kFilterEntries; ++position) {
      entries_.emplace_back(kFilterBoxNames[position],
                            position < static_cast<int>(ticket.size()) ? ticket[position] : "",
                            log);
    }
  }

  TextBox& Entry(int position) override { return entries_.at(position); }
  TextBox& Base() override { return base_; }
  TextBox& Count() override { return count_; }
  PoolTexts Pool() override { return {basicCount_, excluded_, selected_}; }
  void ShowInformation(std::string_view) override { log.emplace_back("information"); }
  void FocusFirstEntry() override { log.emplace_back("focus"); }

  std::vector<std::string> log;

 private:
  std::vector<Box> entries_;
  Box base_{"Edit16", "10", log};
  Box count_{"Edit17", "2", log};
  Box basicCount_{"Edit26", "33", log};
  Box excluded_{"Edit18", "", log};
  Box selected_{"Edit28", "", log};
};

TEST(FilterOrder, ReseedThenReadTheRowThenBaseThenCountThenExcludeThenFocus) {
  const struct {
    std::vector<std::string> ticket;
    std::vector<std::string> tail;  // what follows the reads of the row
  } cases[] = {
      {{"03", "", "12"},
       {"read Edit16", "read Edit17", "write Edit18", "write Edit28", "write Edit18",
        "write Edit28", "focus"}},
      {{}, {"information"}},
  };
  for (const auto& c : cases) {
    LoggedForm form(c.ticket);
    RandomSource random([&form] {
      form.log.emplace_back("reseed");
      return 42u;
    });
    form.log.clear();
    RunFilter(form, random);

    std::vector<std::string> expected = {"reseed"};
    for (const char* name : kFilterBoxNames)
      expected.push_back(std::string("read ") + name);
    expected.insert(expected.end(), c.tail.begin(), c.tail.end());
    // How an exclusion reads the pool is the pool's business; its writes and their place are ours.
    std::erase_if(form.log, [](const std::string& event) {
      return event == "read Edit26" || event == "read Edit18" || event == "read Edit28";
    });
    EXPECT_EQ(form.log, expected);
  }
}

TEST(PassWinners, HighestFirstLeftmostOnTiesAndStopsWhenAllAreUsed) {
  const struct {
    std::vector<std::int64_t> tallies;
    std::int64_t passes;
    std::vector<int> winners;
  } cases[] = {
      {{5, 3, 5}, 2, {0, 2}}, {{5, 3, 5}, 3, {0, 2, 1}}, {{1, 4, 4, 2}, 10, {1, 2, 3, 0, 0}},
      {{0, 0, 0}, 5, {0}},    {{0, 6, 0}, 5, {1, 0}},    {{0, 0, 0}, 0, {}},
      {{2, 7}, -1, {}},       {{2, 7}, kMax, {1, 0, 0}}, {{9}, kMax, {0, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PassWinners(c.tallies, c.passes), c.winners) << testing::PrintToString(c.tallies);
  }
}

// The passes left out after the list ends all pick the first entry, as the one-by-one passes do.
TEST(PassWinners, AgreesWithPassesDoneOneByOne) {
  std::mt19937 generator(2024);
  for (int trial = 0; trial < 2000; ++trial) {
    std::vector<std::int64_t> tallies(1 + generator() % 6);
    for (std::int64_t& tally : tallies)
      tally = static_cast<std::int64_t>(generator() % 4);
    const auto passes = static_cast<std::int64_t>(generator() % (tallies.size() + 4));
    std::vector<int> winners = PassWinners(tallies, passes);
    ASSERT_LE(winners.size(), tallies.size() + 1);
    winners.resize(passes, 0);
    ASSERT_EQ(winners, WinnersOneByOne(tallies, passes)) << testing::PrintToString(tallies);
  }
}

TEST(CastVotes, TalliesAddUpToTheBase) {
  RandomSource random([] { return 42u; });
  for (int entries : {1, 2, 3, 21}) {
    for (std::int64_t votes : std::initializer_list<std::int64_t>{kMin, -5, 0, 1, 7, 1000, kMax}) {
      const std::vector<std::int64_t> tallies = CastVotes(random, entries, votes);
      ASSERT_EQ(tallies.size(), static_cast<std::size_t>(entries));
      EXPECT_TRUE(std::all_of(tallies.begin(), tallies.end(), [](auto t) { return t >= 0; }));
      EXPECT_EQ(std::accumulate(tallies.begin(), tallies.end(), std::int64_t{0}),
                std::max<std::int64_t>(votes, 0))
          << entries << " entries, " << votes << " votes";
    }
  }
}

// Each tally of B votes over n entries is binomial(B, 1/n): mean B/n, variance B(1/n)(1-1/n).
// The bounds are many standard errors wide.
TEST(CastVotes, EachEntryGetsAnEvenShare) {
  std::uint64_t seed = 0;
  RandomSource random([&seed] { return seed++; });

  constexpr int kEntries = 5;
  constexpr int kDraws = 4000;
  constexpr double kVotes = 1000, kShare = kVotes / kEntries, kVariance = kShare * (1 - 0.2);
  std::vector<double> sum(kEntries), squares(kEntries);
  for (int draw = 0; draw < kDraws; ++draw) {
    random.Reseed();
    const std::vector<std::int64_t> tallies = CastVotes(random, kEntries, 1000);
    for (int i = 0; i < kEntries; ++i) {
      sum[i] += static_cast<double>(tallies[i]);
      squares[i] += static_cast<double>(tallies[i] * tallies[i]);
    }
  }
  for (int i = 0; i < kEntries; ++i) {
    const double mean = sum[i] / kDraws;
    const double variance = squares[i] / kDraws - mean * mean;
    EXPECT_NEAR(mean, kShare, 2.5) << "entry " << i;                      // standard error 0.2
    EXPECT_NEAR(variance, kVariance, 0.25 * kVariance) << "entry " << i;  // standard error 2%
  }

  // The largest base: the share holds to within a few standard deviations of one draw.
  const double hugeShare = kMax / 21.0, hugeSd = std::sqrt(hugeShare * 20 / 21);
  for (int draw = 0; draw < 20; ++draw) {
    random.Reseed();
    for (std::int64_t tally : CastVotes(random, 21, kMax)) {
      EXPECT_NEAR(static_cast<double>(tally), hugeShare, 8 * hugeSd);
    }
  }
}

// Which filled entries a run excludes, over many seeded runs, against the exact law worked out
// from every sequence of single votes. Catches a biased tally, a wrong tie-break, and votes that
// fall on empty boxes.
TEST(FilterStatistics, WinnersFollowTheLawOfSingleVotes) {
  // Upper 1e-9 points of the chi-square law by degrees of freedom: a correct filter fails one
  // case about once in a billion seed sets, and the seeds are fixed.
  const double kCritical[] = {0, 37.32, 41.45, 44.84, 47.88, 50.69, 53.34, 55.87, 58.31};
  constexpr int kRuns = 20000;

  const struct {
    std::vector<int> positions;  // the filled boxes
    int base;
    int count;
  } cases[] = {
      {{0, 1, 2}, 4, 1},
      {{0, 1, 2}, 4, 2},
      {{0, 3, 14, 15}, 5, 2},
      {{1, 20}, 3, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "base " << c.base << " count " << c.count << " boxes "
                                    << testing::PrintToString(c.positions));
    const int n = static_cast<int>(c.positions.size());

    // Outcome: a bit per filled entry that the run excludes.
    std::map<unsigned, double> exact;
    int sequences = 1;
    for (int v = 0; v < c.base; ++v)
      sequences *= n;
    for (int sequence = 0; sequence < sequences; ++sequence) {
      std::vector<std::int64_t> tallies(n);
      for (int v = 0, code = sequence; v < c.base; ++v, code /= n)
        ++tallies[code % n];
      unsigned outcome = 0;
      for (int winner : WinnersOneByOne(tallies, c.count))
        outcome |= 1u << winner;
      exact[outcome] += 1.0 / sequences;
    }

    StringFilterForm form;
    std::vector<std::string> ticket(kFilterEntries);
    for (int position : c.positions)
      ticket[position] = FormatNumber(position + 1);
    form.SetTicket(ticket);
    form.base.SetText(std::to_string(c.base));
    form.count.SetText(std::to_string(c.count));
    std::uint64_t seed = 1;
    RandomSource random([&seed] { return seed++; });

    std::map<unsigned, int> observed;
    for (int run = 0; run < kRuns; ++run) {
      ResetPool(form.Pool());
      RunFilter(form, random);
      unsigned outcome = 0;
      for (int i = 0; i < n; ++i) {
        if (ListContains(form.excluded.Text(), ticket[c.positions[i]])) outcome |= 1u << i;
      }
      ++observed[outcome];
    }

    double chiSquare = 0;
    for (const auto& [outcome, count] : observed) {
      ASSERT_TRUE(exact.contains(outcome)) << "impossible outcome " << outcome;
    }
    for (const auto& [outcome, probability] : exact) {
      const double expected = probability * kRuns;
      const double difference = observed[outcome] - expected;
      chiSquare += difference * difference / expected;
    }
    const std::size_t freedom = exact.size() - 1;
    ASSERT_GE(freedom, 1u);
    ASSERT_LT(freedom, std::size(kCritical));
    EXPECT_LT(chiSquare, kCritical[freedom]);
  }
}

}  // namespace
}  // namespace quorvane
