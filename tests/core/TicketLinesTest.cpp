#include "core/tickets/TicketLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvane {
namespace {

using Numbers = std::vector<std::int32_t>;
using Names = std::vector<std::string>;

Names TicketNames(const TicketLines& lines) {
  Names names;
  for (const TicketLine& ticket : lines.tickets)
    names.push_back(ticket.name);
  return names;
}

TEST(ReadTicketLines, TakesTheTicketLengthFromTheHeaderElseFromMostLines) {
  const struct {
    const char* text;
    std::int32_t perTicket;
    Names tickets;
  } cases[] = {
      // The header names it, however many lines are short of a number.
      {"33选6随机选号结果\n01> 01 02 03 04 05\n02> 01 02 03 04 05 06", 6, {"02"}},
      {"33选 6随机选号结果\n01> 01 02 03 04 05 06", 6, {"01"}},  // the box's text as typed
      {"选定号码30选5随机选号结果\n01> 01 02 03 04 05", 5, {"01"}},
      {"选定号码7选6旋转矩阵中6保5共1注\n01> 01 02 03 04 05 06", 6, {"01"}},
      {"３３选６随机选号结果\n01> 01 02 03 04 05 06", 6, {"01"}},
      // Full-width digits in the header count as their ASCII forms, against most of the lines.
      {"３３选６随机选号结果\n01> 01 02 03 04 05\n02> 01 02 03 04 05\n03> 01 02 03 04 05 06",
       6,
       {"03"}},
      {"选定号码８选５旋转矩阵中５保４共３注\n01> 01 02 03 04 05 06\n02> 01 02 03 04 05 06\n"
       "03> 01 02 03 04 05",
       5,
       {"03"}},
      // The first header counts.
      {"33选6随机选号结果\n01> 01 02 03 04 05 06\n33选5随机选号结果\n01> 01 02 03 04 05",
       6,
       {"01"}},
      // Without one, the count most lines hold; on a tie, the first line's.
      {"01 02 03\n04 05 06 07\n08 09 10 11", 4, {"第2行", "第3行"}},
      {"01 02 03\n04 05 06 07", 3, {"第1行"}},
      {"05", 1, {"第1行"}},
      // A header whose count is no count, and lines that do not read: they decide nothing.
      {"33选ab随机选号结果\nx 01\n01 02", 2, {"第3行"}},
      {"my notes", 0, {}},
      {"", 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const TicketLines lines = ReadTicketLines(c.text, 33);
    EXPECT_EQ(lines.perTicket, c.perTicket);
    EXPECT_EQ(TicketNames(lines), c.tickets);
  }
}

TEST(ReadTicketLines, LeavesOutEveryFaultyLineWithItsFirstFault) {
  const struct {
    const char* line;
    LineFault fault;
    const char* name;
  } cases[] = {
      {"07> 01 02 xx 04 05 06", LineFault::Unreadable, "07"},
      {"07> 01 02 003 04 05 06", LineFault::Unreadable, "07"},
      {"07 > 01 02 03 04 05 06", LineFault::Unreadable, "第2行"},
      {"> 01 02 03 04 05 06", LineFault::Unreadable, "第2行"},  // no label before the '>'
      {"my notes: 01 02", LineFault::Unreadable, "第2行"},
      {"07>", LineFault::Unreadable, "07"},
      {"07> 01 02 03 40 41 42", LineFault::OutOfRange, "07"},
      {"07> 00 02 03 04 05 06", LineFault::OutOfRange, "07"},
      {"07> 01 01 40", LineFault::OutOfRange, "07"},
      {"07> 01 02 03 04 04 06", LineFault::Repeated, "07"},
      {"07> 01 02 02 04 05", LineFault::Repeated, "07"},
      {"07> 01 02 03 04 05", LineFault::WrongLength, "07"},
      {"01 02 03 04 05 06 07", LineFault::WrongLength, "第2行"},
      {"12", LineFault::WrongLength, "第2行"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const TicketLines lines = ReadTicketLines("33选6随机选号结果\n" + std::string(c.line), 33);
    EXPECT_TRUE(lines.tickets.empty());
    ASSERT_EQ(lines.leftOut.size(), 1u);
    EXPECT_EQ(lines.leftOut[0].fault, c.fault);
    EXPECT_EQ(lines.leftOut[0].name, c.name);
  }
}

TEST(ReadTicketLines, ReadsTheNumbersOfEachTicketAsWritten) {
  const TicketLines lines =
      ReadTicketLines("33选3随机选号结果\r\n\r\n01> 3 ３３ 12\r\n  、\n02>\t07，08；09\n", 33);
  EXPECT_TRUE(lines.leftOut.empty());
  ASSERT_EQ(lines.tickets.size(), 2u);
  EXPECT_EQ(lines.tickets[0].numbers, (Numbers{3, 33, 12}));
  EXPECT_EQ(lines.tickets[1].numbers, (Numbers{7, 8, 9}));
  EXPECT_EQ(lines.basicCount, 33);
}

TEST(ReadTicketLines, TheRangeDecidesWhatIsOutOfIt) {
  const TicketLines lines = ReadTicketLines("01> 01 20\n02> 01 21", 20);
  EXPECT_EQ(TicketNames(lines), Names({"01"}));
  ASSERT_EQ(lines.leftOut.size(), 1u);
  EXPECT_EQ(lines.leftOut[0].fault, LineFault::OutOfRange);
}

// The range a pick's header names is the tickets' own, whatever the range box says now.
TEST(ReadTicketLines, APicksHeaderNamesTheRange) {
  const std::string text = "33选6随机选号结果\n01> 03 09 14 22 27 31\n02> 01 02 03 04 05 34";
  const TicketLines lines = ReadTicketLines(text, 12);
  EXPECT_EQ(lines.basicCount, 33);
  EXPECT_EQ(TicketNames(lines), Names({"01"}));
  ASSERT_EQ(lines.leftOut.size(), 1u);
  EXPECT_EQ(lines.leftOut[0].fault, LineFault::OutOfRange);
  // Other headers name how many numbers were selected: the box's range holds.
  EXPECT_EQ(ReadTicketLines("选定号码12选6随机选号结果\n01> 01 02 03 04 05 06", 20).basicCount, 20);
  EXPECT_EQ(ReadTicketLines("01> 01 02", 20).basicCount, 20);
}

// A line's second zone comes with it; for 自定义 tickets it decides nothing.
TEST(ReadTicketLines, KeepsTheSecondZoneOfEachLine) {
  const TicketLines lines = ReadTicketLines("01> 01 02 03 + 40\n02> 04 05 06", 33);
  ASSERT_EQ(lines.tickets.size(), 2u);
  EXPECT_EQ(lines.tickets[0].numbers, (Numbers{1, 2, 3}));
  EXPECT_EQ(lines.tickets[0].back, (Numbers{40}));
  EXPECT_TRUE(lines.tickets[1].back.empty());
  EXPECT_EQ(lines.game, nullptr);
}

// A named game's lines: its counts and ranges, 复式 lines in either zone, lines without their
// second zone; every other line left out with the fault the player is told.
TEST(ReadTicketLines, ReadsANamedGamesLinesByItsZones) {
  const Game& doubleColour = GameById(GameId::DoubleColour);
  const TicketLines lines = ReadTicketLines(
      "01> 03 09 14 22 27 31 + 08\n"
      "02> 01 02 03 04 05 06 07 + 08 16\n"  // 复式 in both zones
      "03> 01 02 03 04 05 06\n"             // no blue ball: checked on the reds
      "04> 01 02 03 04 05 + 08\n"
      "05> 01 02 03 04 05 34 + 08\n"
      "06> 01 02 03 04 05 05 + 08\n"
      "07> 01 02 03 04 05 06 + 17\n"
      "08> 01 02 03 04 05 06 + 08 08\n"
      "09> 01 02 03 04 05 06 + x",
      doubleColour);
  EXPECT_EQ(lines.game, &doubleColour);
  EXPECT_EQ(lines.basicCount, 33);
  EXPECT_EQ(lines.perTicket, 6);
  EXPECT_EQ(TicketNames(lines), Names({"01", "02", "03"}));
  EXPECT_EQ(lines.tickets[1].back, (Numbers{8, 16}));
  EXPECT_EQ(LeftOutText(lines, "没有对奖"),
            "有6行没有对奖：\n"
            "无法识别：1行（09）\n"
            "红球号码不在01到33之间：1行（05）\n"
            "红球号码重复：1行（06）\n"
            "红球少于6个号码：1行（04）\n"
            "蓝球号码不在01到16之间：1行（07）\n"
            "蓝球号码重复：1行（08）");
  const TicketLines lotto = ReadTicketLines("01> 01 02 03 04 05 + 04\n02> 01 02 03 04 05 + 04 11",
                                            GameById(GameId::SuperLotto));
  EXPECT_EQ(TicketNames(lotto), Names({"02"}));
  EXPECT_EQ(LeftOutText(lotto, "没有对奖"), "有1行没有对奖：\n后区少于2个号码：1行（01）");
  const TicketLines seven = ReadTicketLines(
      "01> 01 02 03 04 05 06 07 + 08\n02> 01 02 03 04 05 06 07 08", GameById(GameId::SevenHappy));
  EXPECT_EQ(TicketNames(seven), Names({"02"}));
  EXPECT_EQ(LeftOutText(seven, "没有对奖"), "有1行没有对奖：\n本玩法没有后区号码：1行（01）");
}

TEST(LeftOutText, GroupsTheLinesByFaultAndShortensLongLists) {
  std::string text = "33选6随机选号结果";
  for (int line = 1; line <= 23; ++line)
    text += "\n" + std::to_string(line + 10) + "> 01 02 03 04 05";
  text += "\n90> 01 02 03 04 05 40\nab";
  EXPECT_EQ(LeftOutText(ReadTicketLines(text, 33), "没有对奖"),
            "有25行没有对奖：\n"
            "无法识别：1行（第26行）\n"
            "号码不在01到33之间：1行（90）\n"
            "不是6个号码：23行（11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 …）");
  EXPECT_EQ(LeftOutText(ReadTicketLines("01> 01 02", 33), "没有对奖"), "");
}

TEST(CountLine, ShowsTheFirstNamesAndAnEllipsisForTheRest) {
  const Names three = {"01", "02", "03"};
  EXPECT_EQ(CountLine("中6个", 3, "注", three), "中6个：3注（01 02 03）");
  EXPECT_EQ(CountLine("中6个", 4, "注", three), "中6个：4注（01 02 03 …）");
  EXPECT_EQ(CountLine("号码重复", 0, "行", {}), "号码重复：0行");
  // Past kNamesShown names, the rest is "…".
  Names many;
  std::string shown;
  for (int i = 1; i <= 25; ++i) {
    many.push_back(std::to_string(i + 10));
    if (many.size() <= kNamesShown) shown += (i > 1 ? " " : "") + many.back();
  }
  EXPECT_EQ(CountLine("x", 25, "行", many), "x：25行（" + shown + " …）");
}

}  // namespace
}  // namespace quorvane
