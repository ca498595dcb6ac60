/*
 * Exercises the path from typed back-zone numbers to finished tickets. ReadBackNumbers turns text
 * into sorted numbers or a refusal, and ReadBetLine splits one ticket line into front and back.
 * PlanBackZone counts lines, bets and cost without writing anything, and AddBackZone then writes
 * the text. The tests hold the plan and the written text to the same counts, and the random test
 * reads the output back through ReadBetLine. Two tests share kWheel, whose lines mix bare tickets,
 * a finished ticket and plain text.
 */
#include "core/tickets/BackZone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/games/GameTables.h"

namespace quorvane {
namespace {

const Game& DoubleColour() { return DoubleColourGame(); }
const Game& SuperLotto() { return SuperLottoGame(); }

// The numbers come back ascending whatever order they were typed in, and full-width digits and
// commas are read like plain ones. The minimum depends on the game: "04" alone is short for
// SuperLotto, which needs two, while one is enough for DoubleColour. A refusal leaves the list
// empty.
TEST(ReadBackNumbers, TakesNumbersOfTheBackZoneAtLeastATicketsWorth) {
  const struct {
    const Game* game;
    const char* text;
    std::vector<std::int32_t> numbers;
    const char* refusal;
  } cases[] = {
      {&DoubleColour(), "08", {8}, ""},
      {&DoubleColour(), "16 ３，1", {1, 3, 16}, ""},
      {&DoubleColour(), "17", {}, "后区号码17不在01到16之间!"},
      {&DoubleColour(), "0", {}, "后区号码00不在01到16之间!"},
      {&DoubleColour(), "08 8", {}, "后区号码08重复!"},
      {&DoubleColour(), "", {}, "至少要给出1个后区号码!"},
      {&DoubleColour(), "08 x", {}, "后区号码只能是号码，用空格或逗号隔开!"},
      {&SuperLotto(), "04", {}, "至少要给出2个后区号码!"},
      {&SuperLotto(), "11 04", {4, 11}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const BackNumbersRead read = ReadBackNumbers(c.text, *c.game);
    EXPECT_EQ(read.refusal, c.refusal);
    EXPECT_EQ(read.numbers, c.numbers);
  }
}

// hasBack separates a line without a plus, which is read with an empty back, from a line whose
// plus is followed by nothing, which is refused whole. More numbers than one bet needs are
// accepted, fewer are not. A plus is also refused for SevenHappy, which has no back zone.
TEST(ReadBetLine, SplitsALineAtItsPlus) {
  const struct {
    const Game* game;
    const char* line;
    std::vector<std::int32_t> front, back;
    bool read;
    bool hasBack;
  } cases[] = {
      {&DoubleColour(), "01> 03 09 14 22 27 31 + 08", {3, 9, 14, 22, 27, 31}, {8}, true, true},
      {&DoubleColour(), "03 09 14 22 27 31+08", {3, 9, 14, 22, 27, 31}, {8}, true, true},
      {&DoubleColour(), "03 09 14 22 27 31＋08", {3, 9, 14, 22, 27, 31}, {8}, true, true},
      {&DoubleColour(),
       "02> 01 02 03 04 05 06 07 + 01 02",
       {1, 2, 3, 4, 5, 6, 7},
       {1, 2},
       true,
       true},
      {&DoubleColour(), "01> 03 09 14 22 27 31", {3, 9, 14, 22, 27, 31}, {}, true, false},
      {&DoubleColour(), "01> 03 09 14 22 27 31 + 17", {}, {}, false, false},
      {&DoubleColour(), "01> 03 09 14 22 27 31 +", {}, {}, false, false},
      {&DoubleColour(), "01> 03 09 14 22 27 34", {}, {}, false, false},
      {&DoubleColour(), "01> 03 09 14 22 27", {}, {}, false, false},
      {&DoubleColour(), "01> 03 03 14 22 27 31", {}, {}, false, false},
      {&DoubleColour(), "选定号码7选6旋转矩阵中6保5共1注", {}, {}, false, false},
      {&SuperLotto(), "01> 01 02 03 04 05 + 04 11", {1, 2, 3, 4, 5}, {4, 11}, true, true},
      {&SuperLotto(), "01> 01 02 03 04 05 + 04", {}, {}, false, false},
      {&SevenHappyGame(), "01> 01 02 03 04 05 06 07 + 04", {}, {}, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const auto bet = ReadBetLine(c.line, *c.game);
    ASSERT_EQ(bet.has_value(), c.read);
    // A refused line has no value to compare, so dereferencing it below must be skipped.
    if (!bet) continue;
    EXPECT_EQ(bet->front, c.front);
    EXPECT_EQ(bet->back, c.back);
    EXPECT_EQ(bet->hasBack, c.hasBack);
  }
}

// Two tickets lack a back number, one already has 09, and one line is no ticket at all. The
// header's 3 has to follow the count of bets after filling.
constexpr std::string_view kWheel =
    "选定号码7选6旋转矩阵中6保5共3注\n"
    "01> 01 02 03 04 05 06\n"
    "02> 01 02 03 04 05 07 + 09\n"
    "这一行不是号码\n"
    "03> 01 02 03 04 06 07";

// When the numbers run out they start again from the first. With 2, 5 and 9 taken in pairs the
// turns are 2 5, then 9 2, then 5 9, and the middle pair is written in ascending order as 02 09.
TEST(AddBackZone, InTurnKeepsTheCountAndEveryOtherLine) {
  RandomSource random([] { return 36u; });
  const BackZoneChoice choice{BackZoneWay::kInTurn, {3, 8}};
  const BackZonePlan plan = PlanBackZone(kWheel, DoubleColour(), choice);
  EXPECT_EQ(plan.refusal, "");
  // Counts the tickets still to be filled, 01 and 03. The bets below come to 3 because the ticket
  // that already has 09 is included there.
  EXPECT_EQ(plan.lines, 2u);
  EXPECT_EQ(plan.bets, 3u);
  EXPECT_EQ(PlanText(plan), "配后区号码后共3注 ¥6");
  // The finished ticket uses up no turn: 03 goes to the first line and 08 to the third, as if the
  // second were absent.
  EXPECT_EQ(AddBackZone(kWheel, DoubleColour(), choice, random),
            "选定号码7选6旋转矩阵中6保5共3注\n"
            "01> 01 02 03 04 05 06 + 03\n"
            "02> 01 02 03 04 05 07 + 09\n"
            "这一行不是号码\n"
            "03> 01 02 03 04 06 07 + 08");
  // Two back numbers a 注: the numbers given go round in pairs.
  EXPECT_EQ(AddBackZone("01> 01 02 03 04 05\n02> 01 02 03 04 06\n03> 01 02 03 04 07", SuperLotto(),
                        {BackZoneWay::kInTurn, {2, 5, 9}}, random),
            "01> 01 02 03 04 05 + 02 05\n"
            "02> 01 02 03 04 06 + 02 09\n"
            "03> 01 02 03 04 07 + 05 09");
}

TEST(AddBackZone, EveryCombinationWritesEachChoiceAndCountsThemBeforehand) {
  RandomSource random([] { return 36u; });
  const BackZoneChoice choice{BackZoneWay::kEveryCombination, {3, 8, 11}};
  const BackZonePlan plan = PlanBackZone(kWheel, DoubleColour(), choice);
  // Two bare tickets times three back numbers, plus the finished one: 2 * 3 + 1 = 7, at ¥2 each
  // 14.
  EXPECT_EQ(plan.bets, 7u);
  EXPECT_EQ(plan.cost, 14);
  // Since one line becomes three, the header's count changes from 3 to 7 and the tickets are
  // renumbered, so the old 02 becomes 04. The text line stays in its place and takes no number.
  const std::string text = AddBackZone(kWheel, DoubleColour(), choice, random);
  EXPECT_EQ(text,
            "选定号码7选6旋转矩阵中6保5共7注\n"
            "01> 01 02 03 04 05 06 + 03\n"
            "02> 01 02 03 04 05 06 + 08\n"
            "03> 01 02 03 04 05 06 + 11\n"
            "04> 01 02 03 04 05 07 + 09\n"
            "这一行不是号码\n"
            "05> 01 02 03 04 06 07 + 03\n"
            "06> 01 02 03 04 06 07 + 08\n"
            "07> 01 02 03 04 06 07 + 11");
  // 复式 lines count by their 注: 7 red numbers cover 7 注, each with C(3, 2) back pairs.
  const BackZonePlan lotto = PlanBackZone("01> 01 02 03 04 05 06", SuperLotto(),
                                          {BackZoneWay::kEveryCombination, {1, 2, 3}});
  // Six front numbers hold C(6, 5) = 6 bets, and three back numbers hold C(3, 2) = 3 pairs, so one
  // line stands for 18 bets.
  EXPECT_EQ(lotto.bets, 6u * 3u);
  EXPECT_EQ(BetsAndCost(lotto.bets, lotto.cost), "18注 ¥36");
}

// A random choice gives each ticket one back choice, so the count stays 38. Every combination
// multiplies it: 38 * 2 = 76 for DoubleColour, and 10 * C(3, 2) = 30 for SuperLotto. The Custom
// game shows a count and no cost.
TEST(TicketsAndCost, CountsTheBetsTheBackZoneMakes) {
  EXPECT_EQ(TicketsAndCost(38, DoubleColour(), std::nullopt), "38注 ¥76");
  EXPECT_EQ(TicketsAndCost(38, DoubleColour(), BackZoneChoice{BackZoneWay::kRandom, {}}),
            "38注 ¥76");
  EXPECT_EQ(
      TicketsAndCost(38, DoubleColour(), BackZoneChoice{BackZoneWay::kEveryCombination, {1, 2}}),
      "38注，配后区号码后76注 ¥152");
  EXPECT_EQ(
      TicketsAndCost(10, SuperLotto(), BackZoneChoice{BackZoneWay::kEveryCombination, {1, 2, 3}}),
      "10注，配后区号码后30注 ¥60");
  EXPECT_EQ(TicketsAndCost(38, GameById(GameId::Custom), std::nullopt), "38注");
}

TEST(AddBackZone, AtRandomEachTicketDrawsItsOwnUniformly) {
  RandomSource random([] { return 36u; });
  std::string text;
  constexpr int kTickets = 13200;
  // The newline goes before each ticket except the first, so the text does not end in an empty
  // line.
  for (int i = 0; i < kTickets; ++i)
    text += (i > 0 ? "\n" : "") + std::string("01 02 03 04 05");
  const std::string out = AddBackZone(text, SuperLotto(), {BackZoneWay::kRandom, {}}, random);
  std::map<std::vector<std::int32_t>, int> pairs;
  std::size_t start = 0;
  int lines = 0;
  // On the last line find returns npos, min cuts it to the size, and start becomes size + 1, which
  // ends the loop. Because the test is <=, a trailing newline in the output would be read as an
  // empty line and fail the assertion.
  while (start <= out.size()) {
    const std::size_t end = std::min(out.find('\n', start), out.size());
    const auto bet = ReadBetLine(std::string_view(out).substr(start, end - start), SuperLotto());
    ASSERT_TRUE(bet && bet->hasBack);
    ASSERT_EQ(bet->back.size(), 2u);
    // Strictly ascending means no repeated number, and it gives each pair a single key in the map
    // whatever order it was drawn in.
    EXPECT_LT(bet->back[0], bet->back[1]);
    ++pairs[bet->back];
    ++lines;
    start = end + 1;
  }
  EXPECT_EQ(lines, kTickets);
  // 66 pairs, 200 expected each: wide bounds for a fixed seed.
  EXPECT_EQ(pairs.size(), 66u);
  for (const auto& [pair, count] : pairs) {
    // With 200 expected, the standard deviation is about 14, so the bounds lie more than five
    // deviations away on either side.
    EXPECT_GT(count, 120);
    EXPECT_LT(count, 290);
  }
  // The same seed gives the same tickets.
  RandomSource again([] { return 36u; });
  EXPECT_EQ(AddBackZone(text, SuperLotto(), {BackZoneWay::kRandom, {}}, again), out);
}

TEST(PlanBackZone, RefusesWithoutTicketLinesAndPastTheMostTickets) {
  const BackZoneChoice random{BackZoneWay::kRandom, {}};
  // Empty text and text whose tickets are all complete get the same refusal, since neither has a
  // line to fill.
  EXPECT_EQ(PlanBackZone("", DoubleColour(), random).refusal, "机选结果中没有缺少后区号码的号码!");
  EXPECT_EQ(PlanBackZone("选定号码7选6旋转矩阵中6保5共1注\n01> 01 02 03 04 05 06 + 01",
                         DoubleColour(), random)
                .refusal,
            "机选结果中没有缺少后区号码的号码!");
  EXPECT_EQ(PlanBackZone("01> 01 02 03 04 05 06", SevenHappyGame(), random).refusal,
            "七乐彩没有后区号码!");
  EXPECT_EQ(PlanBackZone("01> 01 02 03 04 05", SuperLotto(), {BackZoneWay::kInTurn, {3}}).refusal,
            "至少要给出2个后区号码!");
  std::string many;
  // Each line has one front choice and C(12, 2) = 66 back pairs. These 1514 lines and the one
  // appended below make 1515 * 66 = 99990 bets, just under the limit.
  for (int i = 0; i < 1514; ++i)
    many += "01 02 03 04 05\n";
  const BackZoneChoice all{BackZoneWay::kEveryCombination, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}};
  many += "01 02 03 04 05";
  EXPECT_EQ(PlanBackZone(many, SuperLotto(), all).refusal, "");  // 1515 lines, 99990 注
  many += "\n01 02 03 04 05";
  EXPECT_EQ(PlanBackZone(many, SuperLotto(), all).refusal, "配后区号码后共100056注，超过100000注!");
}

}  // namespace
}  // namespace quorvane
