#include "core/tickets/TicketGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <map>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/numbers/NumberText.h"
#include "core/numbers/RandomSource.h"
#include "testing/ChiSquare.h"
#include "testing/StringPickForm.h"

namespace quorvane {
namespace {

using Ticket = std::vector<std::int64_t>;

constexpr std::string_view kTooManyTickets = "机选注数不能超过100000注!";
constexpr std::string_view kTicketTooLong = "每注选号个数不能大于基本号码个数!";
constexpr std::int32_t kLargestNumber = 2147483647;

// What the player has typed into the ticket count, the basic count and the numbers per ticket.
struct Typed {
  std::string tickets;
  std::string basicCount;
  std::string perTicket;
};

std::ostream& operator<<(std::ostream& out, const Typed& typed) {
  return out << '"' << typed.tickets << "\" \"" << typed.basicCount << "\" \"" << typed.perTicket
             << '"';
}

// The numbers of " 07 23 05", after checking that each is a blank and a well-formed number token.
Ticket ParseNumbers(std::string_view text) {
  Ticket numbers;
  while (!text.empty()) {
    if (text.front() != ' ') {
      ADD_FAILURE() << "no blank before \"" << text << "\"";
      return numbers;
    }
    text.remove_prefix(1);
    const std::string_view token = text.substr(0, text.find(' '));
    std::int64_t value = 0;
    std::from_chars(token.data(), token.data() + token.size(), value);
    if (value > kLargestNumber || FormatNumber(static_cast<std::int32_t>(value)) != token) {
      ADD_FAILURE() << "\"" << token << "\" is not a number token";
      return numbers;
    }
    numbers.push_back(value);
    text.remove_prefix(token.size());
  }
  return numbers;
}

// Checks that a ticket holds `perTicket` distinct numbers of 1..basicCount.
::testing::AssertionResult IsTicket(const Ticket& ticket, std::int64_t basicCount,
                                    std::size_t perTicket) {
  if (ticket.size() != perTicket) {
    return ::testing::AssertionFailure() << ticket.size() << " numbers instead of " << perTicket;
  }
  for (const std::int64_t number : ticket) {
    if (number < 1 || number > basicCount) {
      return ::testing::AssertionFailure() << number << " is outside 1.." << basicCount;
    }
  }
  if (std::set<std::int64_t>(ticket.begin(), ticket.end()).size() != ticket.size()) {
    return ::testing::AssertionFailure() << "a number occurs twice";
  }
  return ::testing::AssertionSuccess();
}

// The tickets of an output text, after checking its whole form: the header, then the lines
// "01>", "02>", ... each followed by a ticket of `perTicket` distinct numbers of 1..basicCount.
// Stops at the first fault so that a broken generator reports once, not once per line.
std::vector<Ticket> CheckedTickets(const std::string& text, std::string_view header,
                                   std::int64_t basicCount, std::size_t perTicket) {
  std::vector<Ticket> tickets;
  std::size_t start = text.find('\n');
  EXPECT_EQ(text.substr(0, start), header);
  while (start != std::string::npos) {
    const std::size_t end = text.find('\n', start + 1);
    const std::string_view line =
        std::string_view(text).substr(start + 1, end == std::string::npos ? end : end - start - 1);
    const std::string label = FormatNumber(static_cast<std::int32_t>(tickets.size() + 1)) + ">";
    if (line.substr(0, label.size()) != label) {
      ADD_FAILURE() << "line \"" << line << "\" does not start with " << label;
      return tickets;
    }
    tickets.push_back(ParseNumbers(line.substr(label.size())));
    const auto ticketOk = IsTicket(tickets.back(), basicCount, perTicket);
    if (!ticketOk) {
      ADD_FAILURE() << "line \"" << line << "\": " << ticketOk.message();
      return tickets;
    }
    start = end;
  }
  return tickets;
}

class Pick : public ::testing::Test {
 protected:
  // Types the three texts and presses the pick button; returns the output text.
  std::string Run(const Typed& typed) {
    form.Type(typed.tickets, typed.basicCount, typed.perTicket);
    GenerateTickets(form, random);
    return form.output.Text();
  }

  // Expects the pick to have changed nothing the player can see.
  void ExpectOutputUntouched() {
    EXPECT_EQ(form.output.Text(), "earlier tickets");
    EXPECT_EQ(form.output.Writes(), 0);
  }

  StringPickForm form{"earlier tickets"};
  RandomSource random{[] { return 42u; }};
};

TEST_F(Pick, DefaultsGiveFiveTicketsOfSixDistinctNumbersInOneWrite) {
  const std::string text = Run({"5", "33", "6"});
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 5) << "six lines, no trailing newline";
  EXPECT_NE(text.back(), '\n');
  const auto tickets = CheckedTickets(text, "33选6随机选号结果", 33, 6);
  EXPECT_EQ(tickets.size(), 5u);
  EXPECT_EQ(text.substr(text.find('\n') + 1, 4), "01> ");
  EXPECT_NE(text.find("\n05> "), std::string::npos);
  EXPECT_EQ(form.output.Writes(), 1);
  EXPECT_TRUE(form.information.empty());
}

// Inputs that draw nothing give fully predictable texts.
TEST_F(Pick, PicksWithoutNumbersGiveHeaderAndBareLabels) {
  const struct {
    Typed typed;
    std::string text;
  } cases[] = {
      {{"0", "33", "6"}, "33选6随机选号结果"},
      {{"-7", "33", "6"}, "33选6随机选号结果"},
      {{"-2147483648", "33", "6"}, "33选6随机选号结果"},
      {{"3", "33", "0"}, "33选0随机选号结果\n01>\n02>\n03>"},
      {{"2", "33", "-4"}, "33选-4随机选号结果\n01>\n02>"},
      {{"2", "0", "0"}, "0选0随机选号结果\n01>\n02>"},
      {{"1", "-5", "-1"}, "-5选-1随机选号结果\n01>"},
      {{"0", "0", "0"}, "0选0随机选号结果"},
      // One number out of one: the only ticket there is.
      {{"2", "1", "1"}, "1选1随机选号结果\n01> 01\n02> 01"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    form.information.clear();
    EXPECT_EQ(Run(c.typed), c.text);
    EXPECT_TRUE(form.information.empty());
  }
}

TEST_F(Pick, SixOfSixGivesArrangementsOfOneToSix) {
  const auto tickets = CheckedTickets(Run({"200", "6", "6"}), "6选6随机选号结果", 6, 6);
  ASSERT_EQ(tickets.size(), 200u);
  // 200 draws from 720 arrangements repeat about 25 times; a draw stuck in one order would not.
  const std::set<Ticket> arrangements(tickets.begin(), tickets.end());
  EXPECT_GT(arrangements.size(), 150u);
}

TEST_F(Pick, LabelsContinuePastNinetyNine) {
  const std::string text = Run({"101", "33", "6"});
  EXPECT_EQ(CheckedTickets(text, "33选6随机选号结果", 33, 6).size(), 101u);
  EXPECT_NE(text.find("\n99> "), std::string::npos);
  EXPECT_NE(text.find("\n100> "), std::string::npos);
  EXPECT_NE(text.find("\n101> "), std::string::npos);
}

TEST_F(Pick, HeaderRepeatsTheBoxTextsAsTyped) {
  const struct {
    Typed typed;
    std::string header;
    std::int64_t n;
    std::size_t k;
  } cases[] = {
      {{" 5", "33", "6"}, "33选6随机选号结果", 33, 6},
      {{"5", " 9", "+3"}, " 9选+3随机选号结果", 9, 3},
      {{"+2", "$A", "0x2"}, "$A选0x2随机选号结果", 10, 2},
      {{"x4", "020", "06"}, "020选06随机选号结果", 20, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.header);
    const std::string text = Run(c.typed);
    EXPECT_EQ(CheckedTickets(text, c.header, c.n, c.k).size(),
              static_cast<std::size_t>(ParseInteger(c.typed.tickets)));
  }
}

TEST_F(Pick, RefusesWhatCannotBeHonouredBeforeTouchingTheOutput) {
  const struct {
    Typed typed;
    std::string_view message;
  } cases[] = {
      {{"100001", "33", "6"}, kTooManyTickets},
      {{"2147483647", "33", "6"}, kTooManyTickets},
      // The ticket count is looked at first.
      {{"0x7FFFFFFF", "6", "7"}, kTooManyTickets},
      {{"5", "6", "7"}, kTicketTooLong},
      {{"5", "33", "34"}, kTicketTooLong},
      {{"5", "0", "1"}, kTicketTooLong},
      {{"5", "-5", "1"}, kTicketTooLong},
      {{"0", "5", "9"}, kTicketTooLong},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.typed);
    form.information.clear();
    Run(c.typed);
    EXPECT_EQ(form.information, std::vector<std::string>{std::string(c.message)});
    ExpectOutputUntouched();
  }
}

TEST_F(Pick, AcceptsTheLargestTicketCount) {
  const std::string text = Run({"100000", "33", "6"});
  const auto tickets = CheckedTickets(text, "33选6随机选号结果", 33, 6);
  EXPECT_EQ(tickets.size(), 100000u);
  EXPECT_NE(text.find("\n100000> "), std::string::npos);
  EXPECT_TRUE(form.information.empty());
}

// The three texts are converted in the order T, N, k, all before anything is checked or written.
TEST_F(Pick, ConversionErrorNamesTheFirstBadTextAndLeavesTheOutput) {
  const struct {
    Typed typed;
    std::string failed;
  } cases[] = {
      {{"5 ", "33", "6"}, "5 "},
      {{"", "33", "6"}, ""},
      {{"2147483648", "33", "6"}, "2147483648"},
      {{"5", "3.3", "6"}, "3.3"},
      {{"5", "33", "six"}, "six"},
      {{"x", "y", "z"}, "x"},
      {{"5", "y", "z"}, "y"},
      // A ticket count that would be refused, but k is converted before anything is checked.
      {{"999999", "33", "z"}, "z"},
      {{"5", "6", "99 "}, "99 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.failed);
    try {
      Run(c.typed);
      ADD_FAILURE() << "no ConversionError";
    } catch (const ConversionError& error) {
      EXPECT_EQ(error.Text(), c.failed);
    }
    EXPECT_TRUE(form.information.empty());
    ExpectOutputUntouched();
  }
}

TEST_F(Pick, EachPickStartsFromAFreshSeed) {
  // The source re-seeds at every pick, so the same seed gives the same tickets again ...
  const std::string first = Run({"50", "33", "6"});
  EXPECT_EQ(Run({"50", "33", "6"}), first);
  RandomSource sameSeed([] { return 42u; });
  GenerateTickets(form, sameSeed);
  EXPECT_EQ(form.output.Text(), first);

  // ... and seeds that differ, as the clock's do, give different ones.
  std::uint64_t clock = 1000;
  RandomSource ticking([&clock] { return ++clock; });
  GenerateTickets(form, ticking);
  const std::string second = form.output.Text();
  GenerateTickets(form, ticking);
  EXPECT_NE(form.output.Text(), second);
  EXPECT_NE(second, first);
  EXPECT_EQ(clock, 1003u) << "one seed at construction and one per pick";
}

TEST(TicketDraw, RefusesTicketsThatCouldNeverBeCompleted) {
  EXPECT_THROW(TicketDraw(5, 6), std::invalid_argument);
  EXPECT_THROW(TicketDraw(0, 1), std::invalid_argument);
  EXPECT_THROW(TicketDraw(-2147483647 - 1, 2147483647), std::invalid_argument);
  EXPECT_NO_THROW(TicketDraw(5, 5));
  EXPECT_NO_THROW(TicketDraw(-5, 0));
}

TEST(TicketDraw, EmptyTicketsAppendNothing) {
  RandomSource random([] { return 7u; });
  for (const auto& [n, k] : {std::pair{33, 0}, {0, 0}, {-3, -3}, {33, -2147483647 - 1}}) {
    TicketDraw draw(n, k);
    std::string out = "01>";
    draw.AppendTicket(out, random);
    EXPECT_EQ(out, "01>") << n << " " << k;
  }
}

// Both ways of remembering a ticket's numbers: an array up to kDenseRangeLimit, a set above it.
// A whole range drawn as one ticket must come out as a permutation of it.
TEST(TicketDraw, WholeRangesComeOutAsPermutations) {
  RandomSource random([] { return 42u; });
  for (const std::int32_t n : {kDenseRangeLimit, kDenseRangeLimit + 1}) {
    TicketDraw draw(n, n);
    for (int ticket = 0; ticket < 2; ++ticket) {
      std::string out;
      draw.AppendTicket(out, random);
      Ticket numbers = ParseNumbers(out);
      EXPECT_TRUE(IsTicket(numbers, n, static_cast<std::size_t>(n))) << n;
      EXPECT_FALSE(std::is_sorted(numbers.begin(), numbers.end())) << n;
    }
  }
}

TEST_F(Pick, LargestRangeNeedsNoRangeSizedMemory) {
  const auto tickets = CheckedTickets(Run({"1000", "2147483647", "99"}),
                                      "2147483647选99随机选号结果", kLargestNumber, 99);
  EXPECT_EQ(tickets.size(), 1000u);
}

// `tickets` tickets of k of 1..n drawn through the pick itself from a fixed seed, each checked.
std::vector<Ticket> PickTickets(std::int32_t tickets, std::int32_t n, std::int32_t k,
                                std::uint64_t seed) {
  StringPickForm form;
  form.Type(std::to_string(tickets), std::to_string(n), std::to_string(k));
  RandomSource random([seed] { return seed; });
  GenerateTickets(form, random);
  auto drawn = CheckedTickets(form.output.Text(),
                              std::to_string(n) + "选" + std::to_string(k) + "随机选号结果", n,
                              static_cast<std::size_t>(k));
  EXPECT_EQ(drawn.size(), static_cast<std::size_t>(tickets));
  return drawn;
}

TEST(TicketStatistics, EveryPositionIsUniformOverTheRange) {
  const struct {
    std::int32_t n;
    std::int32_t k;
    std::int32_t tickets;
    std::int64_t bins;  // the range is cut into this many slices
  } cases[] = {
      {33, 6, 100000, 33},
      {6, 6, 60000, 6},
      {99, 99, 5000, 99},
      {2, 1, 100000, 2},
      {kDenseRangeLimit * 3, 4, 50000, 64},
      {kLargestNumber, 6, 50000, 64},
      // 2^32 is 2.5 times this range, so a draw by remainder would favour its lower half.
      {1717986918, 6, 50000, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.k << " of " << c.n);
    // How often each slice of the range came up at each position of a ticket.
    std::vector<std::vector<double>> counts(c.k, std::vector<double>(c.bins, 0.0));
    for (const Ticket& ticket : PickTickets(c.tickets, c.n, c.k, 20240501)) {
      for (std::size_t position = 0; position < ticket.size(); ++position) {
        ++counts[position][(ticket[position] - 1) * c.bins / c.n];
      }
    }
    // Slice b holds the numbers r with (r - 1) * bins / n == b.
    std::vector<double> expected(c.bins);
    for (std::int64_t b = 0; b < c.bins; ++b) {
      const auto firstOf = [&](std::int64_t slice) { return (slice * c.n + c.bins - 1) / c.bins; };
      expected[b] = static_cast<double>(firstOf(b + 1) - firstOf(b)) * c.tickets / c.n;
    }
    for (std::size_t position = 0; position < counts.size(); ++position) {
      EXPECT_LT(ChiSquare(counts[position], expected), ChiSquareLimit(c.bins - 1))
          << "position " << position;
    }
  }
}

// The pick from the selected numbers: tickets of k of the M numbers left, read as T and k are.
class PickFromSelected : public Pick {
 protected:
  std::string RunFrom(std::string_view selected, std::string_view tickets,
                      std::string_view perTicket) {
    form.Type(tickets, "ignored", perTicket);
    GenerateTicketsFrom(form, selected, random);
    return form.output.Text();
  }
};

TEST_F(PickFromSelected, DrawsEveryTicketFromTheSelectedNumbersOnly) {
  const std::set<std::int64_t> selected = {2, 5, 7, 11, 13, 17, 19, 23, 100};
  const std::string text = RunFrom("02 05 07 11 13 17 19 23 100 ", "50", "4");
  const std::vector<Ticket> tickets = CheckedTickets(text, "选定号码9选4随机选号结果", 100, 4);
  ASSERT_EQ(tickets.size(), 50u);
  for (const Ticket& ticket : tickets) {
    for (std::int64_t number : ticket)
      EXPECT_TRUE(selected.contains(number)) << number;
  }
  EXPECT_EQ(form.output.Writes(), 1);
  EXPECT_TRUE(form.information.empty());

  // The header keeps k's text as typed; all of them at once come out as arrangements.
  EXPECT_EQ(CheckedTickets(RunFrom("03 08 ", " 2", "+2"), "选定号码2选+2随机选号结果", 8, 2).size(),
            2u);
  // k = 0 draws nothing, even from nothing.
  EXPECT_EQ(RunFrom("", "3", "0"), "选定号码0选0随机选号结果\n01>\n02>\n03>");
}

TEST_F(PickFromSelected, RefusesWhatCannotBeHonouredBeforeTouchingTheOutput) {
  const struct {
    const char* selected;
    const char* tickets;
    const char* perTicket;
    std::string_view message;
  } cases[] = {
      {"01 02 03 ", "5", "4", "每注选号个数不能大于选定号码个数!"},
      {"", "5", "1", "每注选号个数不能大于选定号码个数!"},
      {"01 02 03 ", "100001", "2", kTooManyTickets},
      {"01 02 03 ", "100001", "4", kTooManyTickets},  // the ticket count is looked at first
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    form.information.clear();
    RunFrom(c.selected, c.tickets, c.perTicket);
    EXPECT_EQ(form.information, std::vector<std::string>{std::string(c.message)});
    ExpectOutputUntouched();
  }
}

TEST_F(PickFromSelected, ConversionErrorsComeFirstInTheOrderRead) {
  const struct {
    const char* tickets;
    const char* perTicket;
    const char* failed;
  } cases[] = {{"ab", "x", "ab"}, {"5", "x", "x"}, {"5 ", "99", "5 "}};
  for (const auto& c : cases) {
    try {
      RunFrom("01 02 ", c.tickets, c.perTicket);
      ADD_FAILURE() << "no ConversionError for " << c.failed;
    } catch (const ConversionError& error) {
      EXPECT_EQ(error.Text(), c.failed);
    }
    ExpectOutputUntouched();
  }
}

TEST(PickFromSelectedStatistics, EveryPositionIsUniformOverTheSelectedNumbers) {
  const std::vector<std::int64_t> selected = {3, 4, 9, 10, 21, 22, 30};
  StringPickForm form;
  form.Type("100000", "33", "3");
  RandomSource random{[] { return 20261215u; }};
  GenerateTicketsFrom(form, "03 04 09 10 21 22 30 ", random);
  const std::vector<Ticket> tickets =
      CheckedTickets(form.output.Text(), "选定号码7选3随机选号结果", 30, 3);
  ASSERT_EQ(tickets.size(), 100000u);
  std::vector<std::vector<double>> counts(3, std::vector<double>(selected.size(), 0.0));
  for (const Ticket& ticket : tickets) {
    for (std::size_t position = 0; position < ticket.size(); ++position) {
      const auto at = std::ranges::find(selected, ticket[position]) - selected.begin();
      ASSERT_LT(at, static_cast<std::ptrdiff_t>(selected.size())) << ticket[position];
      ++counts[position][at];
    }
  }
  const std::vector<double> expected(selected.size(), 100000.0 / selected.size());
  for (const std::vector<double>& count : counts)
    EXPECT_LT(ChiSquare(count, expected), ChiSquareLimit(selected.size() - 1));
}

// Beyond each position alone: every ordered tuple of distinct numbers is equally likely.
TEST(TicketStatistics, OrderedTuplesAreEquallyLikely) {
  std::map<Ticket, double> counts;
  for (const Ticket& ticket : PickTickets(100000, 5, 3, 7))
    ++counts[ticket];
  ASSERT_EQ(counts.size(), 60u);  // 5 * 4 * 3
  std::vector<double> observed;
  observed.reserve(counts.size());
  for (const auto& [ticket, count] : counts)
    observed.push_back(count);
  EXPECT_LT(ChiSquare(observed, std::vector<double>(60, 100000.0 / 60)), ChiSquareLimit(59));
}

// A ticket says nothing about the next one: pairs of first numbers of neighbours are uniform.
TEST(TicketStatistics, NeighbouringTicketsAreIndependent) {
  const auto tickets = PickTickets(100000, 6, 2, 99);
  ASSERT_EQ(tickets.size(), 100000u);
  std::vector<double> pairs(36, 0.0);
  for (std::size_t i = 1; i < tickets.size(); ++i) {
    ++pairs[(tickets[i - 1][0] - 1) * 6 + (tickets[i][0] - 1)];
  }
  EXPECT_LT(ChiSquare(pairs, std::vector<double>(36, 99999.0 / 36)), ChiSquareLimit(35));
}

}  // namespace
}  // namespace quorvane
