#include "core/tickets/TierCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/tickets/DrawCheck.h"

namespace quorvane {
namespace {

using Numbers = std::vector<std::int32_t>;

Numbers Pick(std::mt19937& random, int count, int last) {
  Numbers all(static_cast<std::size_t>(last));
  for (int i = 0; i < last; ++i)
    all[static_cast<std::size_t>(i)] = i + 1;
  std::shuffle(all.begin(), all.end(), random);
  all.resize(static_cast<std::size_t>(count));
  return all;
}

void Subsets(const Numbers& numbers, int k, std::size_t from, Numbers& pick,
             std::vector<Numbers>& out) {
  if (static_cast<int>(pick.size()) == k) {
    out.push_back(pick);
    return;
  }
  for (std::size_t i = from; i < numbers.size(); ++i) {
    pick.push_back(numbers[i]);
    Subsets(numbers, k, i + 1, pick, out);
    pick.pop_back();
  }
}

std::vector<Numbers> Subsets(const Numbers& numbers, int k) {
  std::vector<Numbers> out;
  Numbers pick;
  Subsets(numbers, k, 0, pick, out);
  return out;
}

// The rules' fixed amounts, a 注, written out here: tier name to yuan.
const std::map<std::string, std::int64_t> kFixed = {
    {"双色球三等奖", 3000},  {"双色球四等奖", 200},  {"双色球五等奖", 10},  {"双色球六等奖", 5},
    {"大乐透三等奖", 10000}, {"大乐透四等奖", 3000}, {"大乐透五等奖", 300}, {"大乐透六等奖", 200},
    {"大乐透七等奖", 100},   {"大乐透八等奖", 15},   {"大乐透九等奖", 5},   {"七乐彩四等奖", 200},
    {"七乐彩五等奖", 50},    {"七乐彩六等奖", 10},   {"七乐彩七等奖", 5},
};

// A draw and a 复式 line of `game` at random; on even rounds in small ranges around the draw, so
// that the high tiers come up.
struct RandomCase {
  GameDraw draw;
  TicketLine whole;
};

RandomCase MakeCase(const Game& game, int round, std::mt19937& random) {
  const int frontLast = round % 2 == 0 ? game.front.count + 4 : game.front.last;
  const int backLast = round % 2 == 0 ? game.back.count + 2 : game.back.last;
  RandomCase c;
  const Numbers drawn = Pick(random, game.front.count + 1, frontLast);
  c.draw.front.assign(drawn.begin(), drawn.begin() + game.front.count);
  std::ranges::sort(c.draw.front);
  if (game.special) c.draw.special = drawn.back();
  c.whole.name = "01";
  c.whole.numbers = Pick(random, game.front.count + static_cast<int>(random() % 3), frontLast);
  if (!game.HasBack()) return c;
  c.draw.back = Pick(random, game.back.count, backLast);
  c.whole.back = Pick(random, game.back.count + static_cast<int>(random() % 2), backLast);
  return c;
}

// The 注 a line covers, each a line of its own, and the fixed prizes they win, each 注 checked
// alone and its amount looked up in the literal table above.
struct Expansion {
  std::vector<TicketLine> bets;
  std::int64_t fixed = 0;
};

Expansion Expand(const Game& game, const RandomCase& c) {
  Expansion expansion;
  const std::vector<Numbers> backs =
      game.HasBack() ? Subsets(c.whole.back, game.back.count) : std::vector<Numbers>{{}};
  for (const Numbers& front : Subsets(c.whole.numbers, game.front.count)) {
    for (const Numbers& back : backs) {
      expansion.bets.push_back({"01", front, back});
      const TierTally one = TallyTiers(game, {expansion.bets.back()}, c.draw);
      EXPECT_EQ(one.allBets, 1u);
      const auto won = static_cast<std::size_t>(std::ranges::find(one.bets, 1u) - one.bets.begin());
      if (won >= game.tiers.size()) continue;
      const auto amount = kFixed.find(std::string(game.name) + std::string(game.tiers[won].name));
      if (amount != kFixed.end()) expansion.fixed += amount->second;
    }
  }
  return expansion;
}

// A 复式 line checked whole equals the sum over the 注 it covers, each checked alone; the fixed
// prizes are those amounts summed, and the cost ¥2 a 注.
TEST(TallyTiers, AMultipleLineCheckedWholeEqualsTheSumOverItsExpansion) {
  std::mt19937 random(3602);
  for (const GameId id : {GameId::DoubleColour, GameId::SuperLotto, GameId::SevenHappy}) {
    const Game& game = GameById(id);
    for (int round = 0; round < 40; ++round) {
      SCOPED_TRACE(std::string(game.name) + " round " + std::to_string(round));
      const RandomCase c = MakeCase(game, round, random);
      const Expansion expansion = Expand(game, c);
      const TierTally checked = TallyTiers(game, {c.whole}, c.draw);
      const TierTally summed = TallyTiers(game, expansion.bets, c.draw);
      EXPECT_EQ(checked.bets, summed.bets);
      EXPECT_EQ(checked.allBets, expansion.bets.size());
      EXPECT_EQ(checked.cost, 2 * static_cast<std::int64_t>(expansion.bets.size()));
      EXPECT_EQ(checked.fixedPrizes, expansion.fixed);
      EXPECT_EQ(summed.fixedPrizes, expansion.fixed);
      EXPECT_EQ(checked.floatingBets, summed.floatingBets);
      EXPECT_EQ(checked.frontOnlyBets, 0u);
    }
  }
}

const char* const kDoubleColourTickets =
    "01> 03 09 14 22 27 31 + 08\n"
    "02> 03 09 14 22 27 01 + 08\n"
    "03> 03 09 14 22 01 02 + 08\n"
    "04> 01 02 04 05 06 07 + 08\n"
    "05> 01 02 04 05 06 07 + 09\n"
    "06> 01 02 03 04 05 06\n"
    "07> 01 02 03 04 05 06 + 17";

const char* const kRules =
    "双色球奖级据《中国福利彩票双色球游戏规则（中国福彩网转载）》（2018-10-"
    "12），以官方开奖公告为准";

TEST(TierAnswer, NamesEachTierItsAmountTheCostAndWhatCouldNotBeJudged) {
  const Game& game = GameById(GameId::DoubleColour);
  const TicketLines lines = ReadTicketLines(kDoubleColourTickets, game);
  const GameDraw draw{{3, 9, 14, 22, 27, 31}, {8}, std::nullopt};
  const TierTally tally = TallyTiers(game, lines.tickets, draw);
  EXPECT_EQ(tally.fixedPrizes, 3205);
  EXPECT_EQ(tally.cost, 12);
  EXPECT_EQ(TierAnswer(lines, draw, tally),
            std::string("开奖号码：03 09 14 22 27 31 + 08\n"
                        "共6注 ¥12\n"
                        "一等奖（浮动）：1注（01）\n"
                        "二等奖（浮动）：0注\n"
                        "三等奖（¥3000）：1注（02）\n"
                        "四等奖（¥200）：1注（03）\n"
                        "五等奖（¥10）：0注\n"
                        "六等奖（¥5）：1注（04）\n"
                        "未中奖：1注\n"
                        "固定奖金合计：¥3205；另有1注一等奖为浮动奖金，金额以当期开奖公告为准\n"
                        "有1注没有蓝球，只对了红球，奖级无法判断：\n"
                        "中6个：0注\n中5个：0注\n中4个：0注\n中3个：0注\n中2个：0注\n"
                        "中1个：1注（06）\n中0个：0注\n") +
                kRules + "\n有1行没有对奖：\n蓝球号码不在01到16之间：1行（07）");
  // A draw of the reds alone: every ticket is checked on its reds, as before the game was known.
  const GameDraw reds{{3, 9, 14, 22, 27, 31}, {}, std::nullopt};
  EXPECT_EQ(TierAnswer(lines, reds, TallyTiers(game, lines.tickets, reds)),
            std::string("开奖号码：03 09 14 22 27 31\n"
                        "共6注 ¥12\n"
                        "开奖号码没有蓝球，只对了红球，奖级无法判断：\n"
                        "中6个：1注（01）\n中5个：1注（02）\n中4个：1注\n中3个：0注\n中2个：0注\n"
                        "中1个：1注\n中0个：2注\n") +
                kRules + "\n有1行没有对奖：\n蓝球号码不在01到16之间：1行（07）");
}

// The lines that won a tier are named, "…" past the first ones; a 复式 line is one name for
// all its 注.
TEST(TierAnswer, NamesTheLinesOfEachTierNotTheirBets) {
  const Game& game = GameById(GameId::DoubleColour);
  std::string text = "01> 01 02 04 05 06 07 10 + 08 16\n";  // 7 注 of 六等奖, 7 without a prize
  for (int line = 2; line <= 22; ++line)
    text += std::to_string(line + 10) + "> 01 02 04 05 06 07 + 08\n";
  const TicketLines lines = ReadTicketLines(text, game);
  const GameDraw draw{{3, 9, 14, 22, 27, 31}, {8}, std::nullopt};
  const std::string answer = TierAnswer(lines, draw, TallyTiers(game, lines.tickets, draw));
  std::string names = "01";
  for (int line = 2; line <= 20; ++line)
    names += " " + std::to_string(line + 10);
  EXPECT_NE(answer.find("\n六等奖（¥5）：28注（" + names + " …）\n未中奖：7注\n"),
            std::string::npos)
      << answer;
  EXPECT_NE(answer.find("\n固定奖金合计：¥140\n"), std::string::npos) << answer;
}

// A draw of the reds alone judges every 注 on its reds: a line with two blue balls is two 注 at
// each choice of its reds, so the hits add up to the 注 checked and no tier is claimed at 0注.
TEST(TierAnswer, ADrawOfTheRedsAloneCountsEveryBetOfABlueMultiple) {
  const Game& game = GameById(GameId::DoubleColour);
  const TicketLines lines = ReadTicketLines(
      "01> 03 09 14 22 27 31 + 08 16\n02> 03 09 14 22 27 31 01 + 08\n03> 01 02 04 05 06 07 + 08",
      game);
  const GameDraw reds{{3, 9, 14, 22, 27, 31}, {}, std::nullopt};
  const TierTally tally = TallyTiers(game, lines.tickets, reds);
  EXPECT_EQ(tally.allBets, 2u + 7u + 1u);
  EXPECT_EQ(tally.frontOnlyBets, tally.allBets);
  EXPECT_EQ(tally.frontOnly, (std::vector<std::uint64_t>{1, 0, 0, 0, 0, 6, 3}));
  const std::string answer = TierAnswer(lines, reds, tally);
  EXPECT_EQ(answer.find("等奖"), std::string::npos) << answer;
  EXPECT_EQ(answer.find("固定奖金合计"), std::string::npos) << answer;
  EXPECT_NE(answer.find("\n中6个：3注（01 02）\n中5个：6注（02）\n"), std::string::npos) << answer;
}

TEST(TierAnswer, MultipleLinesCountTheirBetsAndTheSpecialNumberCounts) {
  const Game& lotto = GameById(GameId::SuperLotto);
  const TicketLines lines = ReadTicketLines("01> 01 02 03 04 05 06 + 01 02 03", lotto);
  const GameDraw draw{{1, 2, 3, 4, 5}, {1, 2}, std::nullopt};
  const TierTally tally = TallyTiers(lotto, lines.tickets, draw);
  // Of the 18 注: 5+2 once, 5+1 twice, 4+2 five times, 4+1 ten times.
  EXPECT_EQ(tally.allBets, 18u);
  EXPECT_EQ(tally.cost, 36);
  EXPECT_EQ(tally.bets, (std::vector<std::uint64_t>{1, 2, 0, 5, 10, 0, 0, 0, 0, 0}));
  EXPECT_EQ(tally.fixedPrizes, 5 * 3000 + 10 * 300);
  EXPECT_EQ(tally.floatingBets, 3u);
  EXPECT_EQ(TallyTiers(lotto, lines.tickets, draw, true).cost, 54);  // 追加 ¥1 a 注

  const Game& seven = GameById(GameId::SevenHappy);
  const TicketLines tickets = ReadTicketLines(
      "01> 01 02 03 04 05 06 12\n02> 01 02 03 04 05 06 13\n03> 01 02 03 04 20 21 12", seven);
  const GameDraw withSpecial{{1, 2, 3, 4, 5, 6, 7}, {}, 12};
  const TierTally tiers = TallyTiers(seven, tickets.tickets, withSpecial);
  EXPECT_EQ(tiers.bets, (std::vector<std::uint64_t>{0, 1, 1, 0, 0, 1, 0, 0}));
  EXPECT_EQ(tiers.fixedPrizes, 10);
  // Without the 特别号 the tiers it decides cannot be told apart: checked on the basic numbers.
  const GameDraw basic{{1, 2, 3, 4, 5, 6, 7}, {}, std::nullopt};
  const TierTally hits = TallyTiers(seven, tickets.tickets, basic);
  EXPECT_EQ(hits.frontOnlyBets, 3u);
  EXPECT_EQ(hits.frontOnly, (std::vector<std::uint64_t>{0, 0, 0, 0, 1, 0, 2, 0}));
}

TEST(ReadCheckedLines, TheTicketsAreTheGamesWhenTheirRangeAndLengthFitIt) {
  const Game& doubleColour = GameById(GameId::DoubleColour);
  const Game& custom = GameById(GameId::Custom);
  const std::string picked = "33选6随机选号结果\n01> 03 09 14 22 27 31 + 08";
  // The header's 33 and 6 fit 双色球, whatever the range box says now.
  EXPECT_EQ(ReadCheckedLines(picked, 12, doubleColour).game, &doubleColour);
  EXPECT_EQ(ReadCheckedLines(picked, 12, doubleColour).tickets.size(), 1u);
  EXPECT_EQ(ReadCheckedLines(picked, 33, custom).game, nullptr);
  EXPECT_EQ(ReadCheckedLines("01> 01 02 03 04 05", 33, doubleColour).game, nullptr);
  EXPECT_EQ(ReadCheckedLines("01> 01 02 03 04 05 06 07", 33, doubleColour).game, nullptr);
  // By the player's choice: the tickets' own range and length name the game unless 自定义 was
  // chosen, or a game they fit.
  EXPECT_EQ(ReadCheckedLines(picked, 12, "").game, &doubleColour);
  EXPECT_EQ(ReadCheckedLines(picked, 12, "自定义").game, nullptr);
  EXPECT_EQ(ReadCheckedLines(picked, 12, "大乐透").game, &doubleColour);
  EXPECT_EQ(ReadCheckedLines("01> 01 02 03 04 05 + 01 02", 35, "").game,
            &GameById(GameId::SuperLotto));
  EXPECT_EQ(ReadCheckedLines("01> 01 02 03 04 05 + 01 02", 12, "").game, nullptr);
  // 复式 lines outnumbering the plain ones name no length of their own: in a window playing
  // 双色球 they are its tickets, a 一等奖 among them; a header's length still decides.
  const std::string multiples =
      "01> 03 09 14 22 27 31 01 + 08\n02> 01 02 03 04 05 06 07 08 + 08\n03> 01 02 03 04 05 06";
  const TicketLines played = ReadCheckedLines(multiples, 33, "", doubleColour);
  ASSERT_EQ(played.game, &doubleColour);
  EXPECT_EQ(played.tickets.size(), 3u);
  const GameDraw draw{{3, 9, 14, 22, 27, 31}, {8}, std::nullopt};
  EXPECT_EQ(TallyTiers(doubleColour, played.tickets, draw).bets.front(), 1u);
  EXPECT_EQ(ReadCheckedLines(multiples, 33, "").game, nullptr);
  EXPECT_EQ(ReadCheckedLines(multiples, 33, "自定义", custom).game, nullptr);
  EXPECT_EQ(ReadCheckedLines("33选7随机选号结果\n" + multiples, 33, "", doubleColour).game,
            nullptr);
}

// For 自定义 the answer is the hits per ticket, exactly as before any game was known.
TEST(CheckAnswer, ACustomAnswerIsTheHitsPerTicket) {
  const TicketLines lines =
      ReadCheckedLines("01> 01 02 03\n02> 04 05 06", 20, GameById(GameId::Custom));
  const GameDraw draw{{1, 2, 4}, {}, std::nullopt};
  EXPECT_EQ(CheckAnswer(lines, draw), DrawCheck(lines, {1, 2, 4}).Answer());
  EXPECT_EQ(CheckAnswer(ReadCheckedLines("", 33, GameById(GameId::DoubleColour)), {}),
            std::string(kNoTicketsToCheck));
}

}  // namespace
}  // namespace quorvane
