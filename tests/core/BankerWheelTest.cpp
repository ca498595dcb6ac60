/*
 * Checks wheels in which chosen numbers, the bankers, stand on every ticket. A smaller wheel is
 * searched over the other numbers with shorter tickets and a lowered guarantee, and WithBankers
 * then puts the bankers back. The result is proved by trying each possible draw as a bit mask, and
 * the chance formulas are compared with a similar count. The last test passes the finished text to
 * the other ticket readers, which must not take the bankers in the header for a ticket.
 */
#include "core/tickets/BankerWheel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdint>
#include <stop_token>
#include <vector>

#include "core/tickets/TicketLines.h"
#include "core/tickets/TicketPaste.h"
#include "core/tickets/WheelPick.h"
#include "core/wheels/WheelSearch.h"

namespace quorvane {
namespace {

// The indices are positions in numbers counted from 0 and come back ascending, so "20 03" gives 0
// and 4. Blank text is a valid answer meaning no bankers. The limit is one below the ticket
// length, here 6 - 1 = 5, which leaves each ticket at least one free number.
TEST(ReadBankers, TakesSelectedNumbersUpToOneFewerThanATicket) {
  const std::vector<std::int32_t> numbers{3, 7, 9, 12, 20, 33, 35};
  const struct {
    const char* text;
    std::vector<int> indices;
    const char* refusal;
  } cases[] = {
      {"", {}, ""},
      {"  ", {}, ""},
      {"07", {1}, ""},
      {"20 03", {0, 4}, ""},
      {"３，12、35", {0, 3, 6}, ""},
      {"3 7 9 12 20", {0, 1, 2, 3, 4}, ""},
      {"3 7 9 12 20 33", {}, "胆码最多5个!"},
      {"08", {}, "胆码08不在可选的号码中!"},
      {"07 7", {}, "胆码07重复!"},
      {"07 a", {}, "胆码只能是号码，用空格或逗号隔开!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const NumbersRead read = ReadBankers(c.text, numbers, 6);
    EXPECT_EQ(read.refusal, c.refusal);
    // For a refused text just the message is checked, so nothing here relies on what indices then
    // holds.
    if (read.refusal.empty()) {
      EXPECT_EQ(read.indices, c.indices);
    }
  }
}

// Each banker takes one from both sides of a guarantee: with two bankers {6, 5} outside is {4, 3}
// inside. With no bankers the list must equal the plain one.
TEST(BankerGuarantees, AreTheInnerWheelsShiftedByTheBankers) {
  EXPECT_EQ(BankerGuarantees(12, 6, 2),
            (std::vector<Guarantee>{
                {6, 6}, {6, 5}, {6, 4}, {6, 3}, {5, 5}, {5, 4}, {5, 3}, {4, 4}, {4, 3}, {3, 3}}));
  EXPECT_EQ(BankerGuarantees(12, 6, 0), GuaranteesFor(12, 6));
  EXPECT_EQ(DefaultBankerGuarantee(12, 6, 2), (Guarantee{6, 5}));
  // Five bankers leave one free number a ticket, so {6, 5} would shrink to {1, 0} inside. The
  // default is therefore {6, 6}, which is {1, 1} inside.
  EXPECT_EQ(DefaultBankerGuarantee(7, 6, 5), (Guarantee{6, 6}));
  EXPECT_EQ(InnerGuarantee({6, 5}, 2), (Guarantee{4, 3}));
}

// Every p-subset of the M numbers that holds all the bankers, against every ticket.
bool HoldsWheneverEveryBankerIsDrawn(const Wheel& wheel, const std::vector<int>& bankers) {
  // Index i becomes bit i, so a ticket, a draw and the bankers can be compared with a single AND.
  // This needs indices below 64.
  std::uint64_t bankerMask = 0;
  for (const int banker : bankers)
    bankerMask |= std::uint64_t{1} << banker;
  std::vector<std::uint64_t> tickets;
  for (const WheelTicket& ticket : wheel.tickets) {
    std::uint64_t mask = 0;
    for (const int index : ticket)
      mask |= std::uint64_t{1} << index;
    tickets.push_back(mask);
  }
  // The number of masks doubles with each number added. The largest case, 16 numbers, gives 65536.
  for (std::uint64_t draw = 0; draw < (std::uint64_t{1} << wheel.numbers); ++draw) {
    // Passes over subsets of the wrong size and those missing a banker. An empty banker list gives
    // mask 0, which no draw fails, so the check then becomes the ordinary guarantee.
    if (std::popcount(draw) != wheel.guarantee.p || (draw & bankerMask) != bankerMask) continue;
    // One draw that no ticket meets in t numbers is enough to disprove the guarantee.
    if (std::ranges::none_of(tickets, [&](std::uint64_t ticket) {
          return std::popcount(ticket & draw) >= wheel.guarantee.t;
        })) {
      return false;
    }
  }
  return true;
}

TEST(WithBankers, EveryTicketHoldsTheBankersAndTheGuaranteeHoldsWhenTheyAreDrawn) {
  const struct {
    int numbers, perTicket;
    std::vector<int> bankers;
    Guarantee outer;
  } cases[] = {
      {12, 6, {0, 5}, {6, 5}},
      {12, 6, {11}, {6, 5}},
      {14, 6, {2, 3, 4}, {5, 4}},
      {10, 6, {1, 2, 3, 4}, {6, 6}},    // two numbers a ticket over six
      {9, 6, {0, 1, 2, 3, 4}, {6, 6}},  // one number a ticket: every other number once
      {13, 5, {6}, {4, 3}},
      {16, 7, {0, 8}, {7, 5}},
  };
  for (const auto& c : cases) {
    const int d = static_cast<int>(c.bankers.size());
    SCOPED_TRACE(std::to_string(c.numbers) + " numbers, " + std::to_string(d) + " bankers, " +
                 GuaranteeName(c.outer));
    // For 12 numbers, bankers 0 and 5 and {6, 5}, this searches 10 numbers, 4 a ticket, for {4,
    // 3}.
    const auto inner = SearchWheel(c.numbers - d, c.perTicket - d, InnerGuarantee(c.outer, d),
                                   std::chrono::milliseconds(100), {}, [](const Wheel&) {});
    ASSERT_TRUE(inner.has_value());
    const Wheel wheel = WithBankers(*inner, c.bankers, c.numbers, c.outer);
    // Adding bankers lengthens the tickets and must not change how many there are.
    EXPECT_EQ(wheel.tickets.size(), inner->tickets.size());
    for (const WheelTicket& ticket : wheel.tickets) {
      EXPECT_EQ(static_cast<int>(ticket.size()), c.perTicket);
      // adjacent_find sees repeats only between neighbours, and includes below needs both ranges
      // sorted, so the order is checked first. The banker lists in the cases are ascending for the
      // same reason.
      EXPECT_TRUE(std::ranges::is_sorted(ticket) &&
                  std::ranges::adjacent_find(ticket) == ticket.end());
      EXPECT_TRUE(std::ranges::includes(ticket, c.bankers));
    }
    EXPECT_TRUE(HoldsWheneverEveryBankerIsDrawn(wheel, c.bankers));
    // Without the bankers drawn there is no such promise: a draw of p others may miss them all.
    EXPECT_FALSE(HoldsWheneverEveryBankerIsDrawn(wheel, {}));
  }
  // One number a ticket over the four others: a ticket each.
  const auto single =
      SearchWheel(4, 1, {1, 1}, std::chrono::milliseconds(100), {}, [](const Wheel&) {});
  ASSERT_TRUE(single.has_value());
  EXPECT_EQ(single->tickets.size(), 4u);
}

// How many draws of k of 1..N hold every banker and at least p - d of the others.
double CountedConditionChance(int basic, int perTicket, int numbers, int bankers, int p) {
  std::uint64_t met = 0, all = 0;
  for (std::uint64_t draw = 0; draw < (std::uint64_t{1} << basic); ++draw) {
    if (std::popcount(draw) != perTicket) continue;
    ++all;
    // The bankers are the lowest bits and lie inside the selected numbers. The popcount therefore
    // includes them, and reaching p means at least p - d of the others. Which numbers are picked
    // makes no difference to the count.
    const std::uint64_t bankerMask = (std::uint64_t{1} << bankers) - 1;
    const std::uint64_t selected = (std::uint64_t{1} << numbers) - 1;
    if ((draw & bankerMask) == bankerMask && std::popcount(draw & selected) >= p) ++met;
  }
  // Converted before dividing, since integer division would give 0 for any share below one.
  return static_cast<double>(met) / static_cast<double>(all);
}

TEST(BankerChances, AreTheCountedShares) {
  // 2 red bankers in 双色球: C(31, 4) of C(33, 6) draws.
  EXPECT_NEAR(BankersDrawnChance(33, 6, 2), 31465.0 / 1107568.0, 1e-15);
  EXPECT_EQ(ChanceText(BankersDrawnChance(33, 6, 2)), "2.84%");
  const struct {
    int basic, perTicket, numbers, bankers, p;
  } cases[] = {{12, 4, 7, 1, 3}, {14, 5, 9, 2, 4}, {14, 5, 9, 2, 5}, {10, 3, 5, 2, 2}};
  for (const auto& c : cases) {
    const double counted = CountedConditionChance(c.basic, c.perTicket, c.numbers, c.bankers, c.p);
    EXPECT_NEAR(BankerConditionChance(c.basic, c.perTicket, c.numbers, c.bankers, c.p), counted,
                1e-12);
  }
  // Once the banker is drawn, 3 draws remain among 11 numbers, and p = 3 needs 2 more from the 6
  // other selected ones. The two chances multiply.
  EXPECT_NEAR(BankerConditionChance(12, 4, 7, 1, 3),
              BankersDrawnChance(12, 4, 1) * GuaranteeChance(11, 3, 6, 2), 1e-15);
}

TEST(BankersHeaderText, NamesTheBankersAndEveryReaderReadsPastIt) {
  const std::vector<std::int32_t> numbers{3, 7, 9, 12, 20, 33, 35};
  EXPECT_EQ(BankersHeaderText(numbers, {}), "");
  // With bankers at 1 and 5, inner indices 0 to 4 stand for positions 0, 2, 3, 4 and 6. Inner
  // ticket {0, 1, 2, 4} becomes 0, 2, 3, 6 plus 1 and 5, printed as 03 07 09 12 33 35.
  const Wheel inner{5, 4, {4, 3}, {{0, 1, 2, 3}, {0, 1, 2, 4}, {1, 2, 3, 4}}};
  const Wheel wheel = WithBankers(inner, {1, 5}, 7, {6, 5});
  const std::string text = WheelText(numbers, wheel, BankersHeaderText(numbers, {1, 5}));
  EXPECT_EQ(text,
            "选定号码7选6胆码07 33旋转矩阵中6保5共3注\n"
            "01> 03 07 09 12 20 33\n"
            "02> 03 07 09 12 33 35\n"
            "03> 07 09 12 20 33 35");
  const std::string header = text.substr(0, text.find('\n'));
  EXPECT_TRUE(IsHeaderLine(header));
  // The length comes from the 6 in 7选6 and must not be disturbed by the bankers written after it.
  EXPECT_EQ(HeaderTicketLength(header), 6);
  const TicketLines read = ReadTicketLines(text, 35);
  EXPECT_EQ(read.tickets.size(), 3u);
  EXPECT_TRUE(read.leftOut.empty());
  // The cut leaves the header and the first ticket, so the header's 07 and 33 would show up as
  // extra numbers if they were read as part of it.
  const TicketPaste paste = ReadTicketPaste(text.substr(0, text.find("\n02>")));
  EXPECT_EQ(paste.numbers, (std::vector<std::string>{"03", "07", "09", "12", "20", "33"}));
}

}  // namespace
}  // namespace quorvane
