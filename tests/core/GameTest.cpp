/*
 * Checks the prize tables of the lottery games against independent statements of the same rules.
 * TierOf turns hits into a tier index, and its answer is compared with hand-written tables and
 * with plain functions that follow the rules' wording. The random tests feed both sides the same
 * tickets and draws, then expand lines with extra numbers into single bets to check the counting
 * shortcut. The last tests cover how a game is found from its name or its number range, and what a
 * bet costs and pays.
 */
#include "core/games/Game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace quorvane {
namespace {

// Gives "-" for no prize, the same mark the tables and the rules functions use, so that wins and
// misses compare as plain strings. The tier must be a valid index into the game's tiers.
std::string TierName(const Game& game, std::optional<std::size_t> tier) {
  return tier ? std::string(game.tiers[*tier].name) : "-";
}

// Each game's tier for every pair of hits, row by row, written out from the rules' tables.
TEST(GameTest, EveryPairOfHitsWinsTheTierOfItsTable) {
  // 双色球: rows red hits 0..6, columns blue 0 and 1.
  const std::vector<std::vector<std::string>> doubleColour = {
      {"-", "六等奖"},      {"-", "六等奖"},      {"-", "六等奖"},      {"-", "五等奖"},
      {"五等奖", "四等奖"}, {"四等奖", "三等奖"}, {"二等奖", "一等奖"},
  };
  // 大乐透: rows front hits 0..5, columns back 0..2.
  const std::vector<std::vector<std::string>> superLotto = {
      {"-", "-", "九等奖"},           {"-", "-", "九等奖"},
      {"-", "九等奖", "八等奖"},      {"九等奖", "八等奖", "六等奖"},
      {"七等奖", "五等奖", "四等奖"}, {"三等奖", "二等奖", "一等奖"},
  };
  // 七乐彩: rows basic hits 0..7, columns without and with the 特别号.
  const std::vector<std::vector<std::string>> sevenHappy = {
      {"-", "-"},           {"-", "-"},           {"-", "-"},           {"-", "-"},
      {"七等奖", "六等奖"}, {"五等奖", "四等奖"}, {"三等奖", "二等奖"}, {"一等奖", "-"},
  };
  // The special flag is tried both ways because it must make no difference in a game without a
  // special number.
  const Game& dc = GameById(GameId::DoubleColour);
  for (int red = 0; red <= 6; ++red)
    for (int blue = 0; blue <= 1; ++blue)
      for (const bool special : {false, true})
        EXPECT_EQ(TierName(dc, TierOf(dc, red, blue, special)), doubleColour[red][blue])
            << red << "+" << blue;
  const Game& sl = GameById(GameId::SuperLotto);
  for (int front = 0; front <= 5; ++front)
    for (int back = 0; back <= 2; ++back)
      EXPECT_EQ(TierName(sl, TierOf(sl, front, back, false)), superLotto[front][back])
          << front << "+" << back;
  const Game& sh = GameById(GameId::SevenHappy);
  for (int basic = 0; basic <= 7; ++basic)
    for (const int special : {0, 1}) {
      // Seven basic hits leave no room on a 注 of seven for the 特别号: 一等奖 either way.
      const std::string want = basic == 7 ? "一等奖" : sevenHappy[basic][special];
      // The game has no back zone, so back hits are passed as 0 and the special number travels in
      // the flag alone.
      EXPECT_EQ(TierName(sh, TierOf(sh, basic, 0, special == 1)), want) << basic << "+" << special;
    }
  // The custom game has no prize table, so no number of hits may give a tier.
  const Game& custom = GameById(GameId::Custom);
  for (int hits = 0; hits <= 6; ++hits)
    EXPECT_FALSE(TierOf(custom, hits, 0, false));
}

// The rules' texts, sentence by sentence, as a player reads them: what a 注 wins.
std::string DoubleColourRules(int red, bool blue) {
  // The order of the checks carries meaning: each line relies on the better prizes having returned
  // already. Five reds with the blue leave at 三等奖, so the bare red == 5 further down means five
  // without it.
  if (red == 6 && blue) return "一等奖";
  if (red == 6) return "二等奖";
  if (red == 5 && blue) return "三等奖";
  if (red == 5 || (red == 4 && blue)) return "四等奖";
  if (red == 4 || (red == 3 && blue)) return "五等奖";
  // Reached with at most three reds, and with three only when the blue missed. The blue alone
  // therefore wins with 0, 1 or 2 reds.
  if (blue) return "六等奖";
  return "-";
}

std::string SuperLottoRules(int front, int back) {
  if (front == 5 && back == 2) return "一等奖";
  if (front == 5 && back == 1) return "二等奖";
  if (front == 5) return "三等奖";
  if (front == 4 && back == 2) return "四等奖";
  if (front == 4 && back == 1) return "五等奖";
  if (front == 3 && back == 2) return "六等奖";
  if (front == 4) return "七等奖";
  if ((front == 3 && back == 1) || (front == 2 && back == 2)) return "八等奖";
  // Three front hits get here only with no back hit, since 3+1 and 3+2 have returned above. The
  // final back == 2 takes in 0+2, which none of the other conditions name.
  if (front == 3 || (front == 2 && back == 1) || (front == 1 && back == 2) || back == 2)
    return "九等奖";
  return "-";
}

std::string SevenHappyRules(int basic, bool special) {
  // Tested before the special number is looked at: a ticket of seven that matches all seven basic
  // numbers cannot hold an eighth.
  if (basic == 7) return "一等奖";
  if (basic == 6 && special) return "二等奖";
  if (basic == 6) return "三等奖";
  if (basic == 5 && special) return "四等奖";
  if (basic == 5) return "五等奖";
  if (basic == 4 && special) return "六等奖";
  if (basic == 4) return "七等奖";
  return "-";
}

// Draws count different numbers from 1..last by shuffling them all and keeping the first few. The
// result is unsorted. count must not exceed last, or resize would fill up with zeros, which are no
// valid numbers.
std::vector<int> Pick(std::mt19937& random, int count, int last) {
  std::vector<int> all(last);
  for (int i = 0; i < last; ++i)
    all[i] = i + 1;
  std::shuffle(all.begin(), all.end(), random);
  all.resize(count);
  return all;
}

// Size of the overlap. This holds because neither list repeats a number; a duplicate in a would be
// counted twice.
int Common(const std::vector<int>& a, const std::vector<int>& b) {
  return static_cast<int>(std::count_if(
      a.begin(), a.end(), [&](int n) { return std::find(b.begin(), b.end(), n) != b.end(); }));
}

bool Holds(const std::vector<int>& numbers, int n) {
  return std::find(numbers.begin(), numbers.end(), n) != numbers.end();
}

// Random tickets against random draws, the table against the rules' text; draws are skewed
// towards the ticket so that the high tiers come up too.
TEST(GameTest, RandomTicketsWinWhatTheRulesTextSays) {
  // A fixed seed makes a failure come back on the next run with the same standard library.
  std::mt19937 random(20270103);
  const Game& dc = GameById(GameId::DoubleColour);
  const Game& sl = GameById(GameId::SuperLotto);
  const Game& sh = GameById(GameId::SevenHappy);
  // Place 9 of each ten counts the tickets that won nothing. No game has more than nine tiers, so
  // indices 0 to 8 never reach it.
  std::vector<int> seen(30, 0);  // ten places a game
  for (int round = 0; round < 20000; ++round) {
    // Every other round takes ticket and draw from a few low numbers. Two picks of six out of nine
    // agree fully once in 84 times, against once in 1,107,568 for six out of 33, so the top tiers
    // turn up within 20000 rounds.
    const bool near = round % 2 == 0;
    {
      const auto red = Pick(random, 6, near ? 9 : 33), blue = Pick(random, 1, near ? 2 : 16);
      const auto drawRed = Pick(random, 6, near ? 9 : 33), drawBlue = Pick(random, 1, 16);
      const int r = Common(red, drawRed), b = Common(blue, drawBlue);
      const auto tier = TierOf(dc, r, b, false);
      EXPECT_EQ(TierName(dc, tier), DoubleColourRules(r, b == 1));
      ++seen[tier.value_or(9)];
    }
    {
      const auto front = Pick(random, 5, near ? 8 : 35), back = Pick(random, 2, near ? 3 : 12);
      const auto drawFront = Pick(random, 5, near ? 8 : 35), drawBack = Pick(random, 2, 12);
      const int f = Common(front, drawFront), b = Common(back, drawBack);
      const auto tier = TierOf(sl, f, b, false);
      EXPECT_EQ(TierName(sl, tier), SuperLottoRules(f, b));
      ++seen[10 + tier.value_or(9)];
    }
    {
      const auto ticket = Pick(random, 7, near ? 10 : 30);
      // All eight come from one shuffle, so the special number can never equal a basic one.
      const auto drawn = Pick(random, 8, near ? 10 : 30);  // the last is the 特别号
      const std::vector<int> basic(drawn.begin(), drawn.begin() + 7);
      const int hits = Common(ticket, basic);
      const bool special = Holds(ticket, drawn[7]);
      const auto tier = TierOf(sh, hits, 0, special);
      EXPECT_EQ(TierName(sh, tier), SevenHappyRules(hits, special));
      ++seen[20 + tier.value_or(9)];
    }
  }
  // Every tier of every game came up, so none of them went unchecked.
  for (std::size_t t = 0; t < dc.tiers.size(); ++t)
    EXPECT_GT(seen[t], 0) << dc.tiers[t].name;
  // Offsets 10 and 20 must match those used when counting above, or one game's hits would vouch
  // for another's tiers.
  for (std::size_t t = 0; t < sl.tiers.size(); ++t)
    EXPECT_GT(seen[10 + t], 0) << sl.tiers[t].name;
  for (std::size_t t = 0; t < sh.tiers.size(); ++t)
    EXPECT_GT(seen[20 + t], 0) << sh.tiers[t].name;
}

// Every k-subset of `numbers`, for expanding a 复式 into its 注.
void Subsets(const std::vector<int>& numbers, int k, std::vector<std::vector<int>>& out) {
  // The subset being built. It is shared by all levels of the recursion, so each level must take
  // off what it put on.
  std::vector<int> pick;
  // The lambda is handed itself as self because it has no name to call itself by from inside.
  const auto walk = [&](auto&& self, std::size_t from) -> void {
    // With k = 0 this holds at once and one empty subset is stored. Games without a back zone
    // depend on it.
    if (static_cast<int>(pick.size()) == k) {
      out.push_back(pick);
      return;
    }
    for (std::size_t i = from; i < numbers.size(); ++i) {
      pick.push_back(numbers[i]);
      // Going on from i + 1 uses positions in rising order only, so each subset comes out once.
      // For {1, 2, 3} and k = 2 that gives 12, 13 and 23.
      self(self, i + 1);
      pick.pop_back();
    }
  };
  walk(walk, 0);
}

// A 复式 counted from its hits equals the sum over the 注 it covers, each checked by the rules'
// text; the count of 注 is what BetsCovered says and what the cost is taken of.
TEST(GameTest, AMultipleLineCountsAsTheSumOverItsExpansion) {
  std::mt19937 random(36);
  for (const GameId id : {GameId::DoubleColour, GameId::SuperLotto, GameId::SevenHappy}) {
    const Game& game = GameById(id);
    for (int round = 0; round < 60; ++round) {
      // Adds 0 to 3 numbers beyond a single bet. The ceiling keeps the expansion small: nine reds
      // make 84 subsets of six.
      const int frontCount = game.front.count + static_cast<int>(random() % 4);
      const int backCount = game.HasBack() ? game.back.count + static_cast<int>(random() % 3) : 0;
      // Ticket and draw share a pool only six numbers larger than a bet, so hits are frequent and
      // the higher tiers get counted as well.
      const auto front = Pick(random, frontCount, game.front.count + 6);
      const auto back = Pick(random, backCount, game.back.count + 3);
      // One number more than the draw needs; the last serves as the special number, and only 七乐彩
      // makes use of it.
      const auto drawn = Pick(random, game.front.count + 1, game.front.count + 6);
      const std::vector<int> drawFront(drawn.begin(), drawn.begin() + game.front.count);
      const int special = drawn.back();
      const auto drawBack = Pick(random, game.back.count, game.back.count + 3);

      std::vector<std::vector<int>> fronts, backs;
      Subsets(front, game.front.count, fronts);
      // For a game with no back zone this gives one empty subset, not none, so the inner loop
      // below still runs once for each front subset.
      Subsets(back, game.back.count, backs);
      // One slot per tier and a last one for bets that win nothing.
      std::vector<std::uint64_t> want(game.tiers.size() + 1, 0);
      for (const auto& f : fronts)
        for (const auto& b : backs) {
          const int fh = Common(f, drawFront), bh = Common(b, drawBack);
          std::string name;
          if (id == GameId::DoubleColour) name = DoubleColourRules(fh, bh == 1);
          if (id == GameId::SuperLotto) name = SuperLottoRules(fh, bh);
          if (id == GameId::SevenHappy) name = SevenHappyRules(fh, Holds(f, special));
          // Starts at the slot for no prize and stays there when the name is "-", which matches no
          // tier.
          std::size_t index = game.tiers.size();
          for (std::size_t t = 0; t < game.tiers.size(); ++t)
            if (game.tiers[t].name == name) index = t;
          ++want[index];
        }
      // Only the totals go in: how many numbers were picked and how many of them hit. The special
      // flag is about the whole line, while the loop above asked it of each single bet, so
      // TierCountsOfLine has to work out which bets hold that number.
      const LineHits hits{frontCount, Common(front, drawFront), backCount, Common(back, drawBack),
                          game.special && Holds(front, special)};
      EXPECT_EQ(TierCountsOfLine(game, hits), want) << game.name << " round " << round;
      // The product of both subset counts. Eight reds with two blues cover 28 · 2 = 56 bets.
      EXPECT_EQ(BetsCovered(game, frontCount, backCount), fronts.size() * backs.size());
    }
  }
}

// Both figures must match a known game: 33 numbers with 5 a ticket, or 35 with 6, fall back to
// 自定义.
TEST(GameTest, TheBoxesNameTheGameAndTheNamesFindIt) {
  struct Case {
    int basicCount, perTicket;
    std::string name;
  };
  for (const Case& c : std::vector<Case>{{33, 6, "双色球"},
                                         {35, 5, "大乐透"},
                                         {30, 7, "七乐彩"},
                                         {33, 5, "自定义"},
                                         {35, 6, "自定义"},
                                         {12, 6, "自定义"},
                                         {30, 6, "自定义"}}) {
    EXPECT_EQ(InferGame(c.basicCount, c.perTicket).name, c.name) << c.basicCount << c.perTicket;
    EXPECT_EQ(GameByName(c.name).name, c.name);
  }
  // A name that belongs to no game gives the custom one.
  EXPECT_EQ(GameByName("福彩3D").id, GameId::Custom);
  EXPECT_TRUE(GameFits(GameById(GameId::Custom), 12, 4));
  EXPECT_FALSE(GameFits(GameById(GameId::DoubleColour), 33, 5));
  EXPECT_EQ(AllGames().size(), 4U);
  for (const Game& game : AllGames()) {
    // Compares addresses, not contents: GameById must return the very element of AllGames, not a
    // copy.
    EXPECT_EQ(&GameById(game.id), &game);
    if (!game.HasTiers()) continue;
    // Every table is dated and says where it comes from; every tier can be won.
    EXPECT_FALSE(game.source.name.empty()) << game.name;
    EXPECT_FALSE(game.source.date.empty()) << game.name;
    EXPECT_GT(game.payoutPercent, 0) << game.name;
    // Looks for at least one way leading to each tier. A tier without one could never be returned
    // by TierOf.
    for (std::size_t t = 0; t < game.tiers.size(); ++t)
      EXPECT_TRUE(std::any_of(game.ways.begin(), game.ways.end(),
                              [&](const TierWay& way) { return way.tier == t; }))
          << game.name << " " << game.tiers[t].name;
  }
}

// The player's choice holds while the boxes fit it; otherwise the boxes name the game.
TEST(GameTest, TheChoiceHoldsWhileTheBoxesFitIt) {
  // An empty choice fits any figures, and 自定义 holds even where they would name 双色球. A named game
  // that does not fit gives way to the one the figures name, as does an unknown name, even though
  // GameByName alone turns that into the custom game.
  const struct {
    const char* chosen;
    int basicCount, perTicket;
    const char* played;
    bool fits;
  } cases[] = {
      {"", 33, 6, "双色球", true},        {"", 12, 6, "自定义", true},
      {"自定义", 33, 6, "自定义", true},  {"自定义", 35, 5, "自定义", true},
      {"双色球", 33, 6, "双色球", true},  {"双色球", 12, 6, "自定义", false},
      {"双色球", 35, 5, "大乐透", false}, {"七乐彩", 30, 7, "七乐彩", true},
      {"福彩3D", 33, 6, "双色球", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.chosen) + " " + std::to_string(c.basicCount));
    EXPECT_EQ(PlayedGame(c.chosen, c.basicCount, c.perTicket).name, c.played);
    EXPECT_EQ(ChoiceFits(c.chosen, c.basicCount, c.perTicket), c.fits);
  }
}

TEST(GameTest, CostAndFixedPrizesInYuan) {
  const Game& dc = GameById(GameId::DoubleColour);
  const Game& sl = GameById(GameId::SuperLotto);
  // Two yuan a bet, so 38 bets cost 76. 追加 adds one yuan a bet in 大乐透, taking ten bets from 20 to
  // 30.
  EXPECT_EQ(CostOf(dc, 38), 76);
  EXPECT_EQ(CostOf(dc, 38, true), 76);  // no 追加 in 双色球
  EXPECT_EQ(CostOf(sl, 10), 20);
  EXPECT_EQ(CostOf(sl, 10, true), 30);
  // Tier indices start at 0, so 0 is 一等奖 and 2 is 三等奖. No value means there is no fixed amount,
  // either because the prize floats or because the tier does not exist.
  EXPECT_EQ(FixedPrizeOf(dc, 0), std::nullopt);  // 浮动
  EXPECT_EQ(FixedPrizeOf(dc, 2), 3000);
  EXPECT_EQ(FixedPrizeOf(dc, 5), 5);
  EXPECT_EQ(FixedPrizeOf(dc, 6), std::nullopt);  // no such tier
  EXPECT_EQ(FixedPrizeOf(sl, 2), 10000);
  EXPECT_EQ(FixedPrizeOf(sl, 2, true), 10000);  // 追加 adds nothing below 二等奖
  EXPECT_EQ(FixedPrizeOf(sl, 1, true), std::nullopt);
  EXPECT_EQ(FixedPrizeOf(sl, 8), 5);
  EXPECT_EQ(BetsCovered(dc, 7, 1), 7U);
  EXPECT_EQ(BetsCovered(dc, 6, 16), 16U);
  // Choosing 5 of 6 gives 6 and choosing 2 of 3 gives 3, so 18 bets.
  EXPECT_EQ(BetsCovered(sl, 6, 3), 18U);
  // Five reds cannot fill a bet of six, so the line covers nothing.
  EXPECT_EQ(BetsCovered(dc, 5, 1), 0U);
  EXPECT_EQ(BetsCovered(GameById(GameId::SevenHappy), 8, 0), 8U);
}

}  // namespace
}  // namespace quorvane
