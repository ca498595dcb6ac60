/*
 * Checks what tickets are worth by counting, for each tier, the draws that give it. The rules of
 * three games are written out as small functions from hits to tiers, and OneBetByHand combines
 * them with binomial counts to get figures independent of ValueOfTickets. Later tests compare a
 * line of many numbers with its single bets, then check refusals, expected prizes and the wording
 * of the answers. Counts and prize sums are compared as integers, and division comes in when
 * amounts are printed.
 */
#include "core/tickets/BetValue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/games/GameTables.h"
#include "core/wheels/Combinations.h"

namespace quorvane {
namespace {

// The rules texts as literal models, by hits: tier 0 the highest, -1 none.
int DoubleColourTier(int red, int blue, bool) {
  // Different hits can share a tier: four reds with the blue rank with five reds alone, and three
  // with the blue rank with four alone. The last line covers up to three reds, where the blue
  // alone still wins the lowest tier.
  if (red == 6) return blue == 1 ? 0 : 1;
  if (red == 5) return blue == 1 ? 2 : 3;
  if (red == 4) return blue == 1 ? 3 : 4;
  if (red == 3 && blue == 1) return 4;
  return blue == 1 ? 5 : -1;
}

int SuperLottoTier(int front, int back, bool) {
  // Rows are front hits 0 to 5 and columns are back hits 0 to 2. Four front and two back hits read
  // kTable[4][2] = 3, the fourth tier.
  static const int kTable[6][3] = {
      {-1, -1, 8}, {-1, -1, 8}, {-1, 8, 7}, {8, 7, 5}, {6, 4, 3}, {2, 1, 0},
  };
  return kTable[front][back];
}

int SevenHappyTier(int basic, int, bool special) {
  if (basic == 7) return 0;
  // Each basic number missed costs two tiers and the special number wins one back: six hits give
  // 2, or 1 with the special. Seven hits return earlier, since no number of the bet is then left
  // to be the special one.
  if (basic >= 4) return (7 - basic) * 2 - (special ? 1 : 0);
  return -1;
}

// One 注's draws by hits, counted by hand: the front hits from the 注 and the rest from the
// others, the same for the back zone, and the 特别号 one of the 注's misses or of the others'.
std::vector<std::uint64_t> OneBetByHand(const Game& game, int (*tierOf)(int, int, bool)) {
  // One slot more than there are tiers, for the draws that win nothing.
  std::vector<std::uint64_t> draws(game.tiers.size() + 1, 0);
  const int k = game.front.count, n = game.front.last;
  const int c = game.back.count, m = game.back.last;
  for (int f = 0; f <= k; ++f) {
    // Ways to draw f of the bet's k numbers times ways to draw the rest from the n - k others. For
    // five of six reds this is C(6, 5) * C(27, 1) = 162, which is also the count of the third
    // tier.
    const std::uint64_t fronts = Binomial(k, f) * Binomial(n - k, k - f);
    for (int b = 0; b <= c; ++b) {
      // A game without a back zone has one way to draw nothing, so the product is left as it is.
      const std::uint64_t backs = c == 0 ? 1 : Binomial(c, b) * Binomial(m - c, c - b);
      const auto add = [&](bool special, std::uint64_t specials) {
        const int tier = tierOf(f, b, special);
        // Added rather than assigned, because several combinations of hits can fall in the same
        // tier.
        draws[tier < 0 ? game.tiers.size() : static_cast<std::size_t>(tier)] +=
            fronts * backs * specials;
      };
      if (game.special) {
        // The special number is one of the n - k numbers outside the basic draw. For six hits in
        // SevenHappy, one of those 23 is the bet's own miss and 22 are not.
        add(true, static_cast<std::uint64_t>(k - f));
        add(false, static_cast<std::uint64_t>(n - k - (k - f)));
      } else {
        add(false, 1);
      }
    }
  }
  return draws;
}

TEST(ValueOfTickets, OneBetOfEachGameHasTheOddsItsRulesGive) {
  const struct {
    const Game* game;
    const char* line;
    int (*tierOf)(int, int, bool);
  } cases[] = {
      {&DoubleColourGame(), "01> 03 09 14 22 27 31 + 08", DoubleColourTier},
      {&SuperLottoGame(), "01> 03 09 14 22 27 + 04 11", SuperLottoTier},
      {&SevenHappyGame(), "01> 03 09 14 22 27 29 30", SevenHappyTier},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.game->name);
    const BetValue value = ValueOfTickets(c.line, *c.game);
    ASSERT_EQ(value.refusal, "");
    EXPECT_EQ(value.bets, 1u);
    EXPECT_EQ(value.cost, 2);
    EXPECT_EQ(value.chances.draws, OneBetByHand(*c.game, c.tierOf));
  }
  // The counts the 双色球 rules publish.
  EXPECT_EQ(ValueOfTickets("03 09 14 22 27 31 + 08", DoubleColourGame()).chances.draws,
            (std::vector<std::uint64_t>{1, 15, 162, 7695, 137475, 1043640, 16532100}));
}

TEST(ValueOfTickets, AComplexLineIsWorthItsExpansion) {
  const Game& game = DoubleColourGame();
  std::string expansion;
  const std::vector<std::vector<int>> fronts = {
      {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}, {1, 2, 3, 4, 6, 7}, {1, 2, 3, 5, 6, 7},
      {1, 2, 4, 5, 6, 7}, {1, 3, 4, 5, 6, 7}, {2, 3, 4, 5, 6, 7}};
  // Each front list leaves out one of the seven numbers. With two blues that makes 14 lines, the
  // same bets that the single long line stands for.
  for (const auto& front : fronts)
    for (const int blue : {1, 2}) {
      for (const int number : front)
        expansion += "0" + std::to_string(number) + " ";
      expansion += "+ 0" + std::to_string(blue) + "\n";
    }
  const BetValue whole = ValueOfTickets("01> 01 02 03 04 05 06 07 + 01 02", game);
  const BetValue parts = ValueOfTickets(expansion, game);
  EXPECT_EQ(whole.bets, 14u);
  EXPECT_EQ(whole.cost, 28);
  EXPECT_EQ(whole.chances.draws, parts.chances.draws);
  // The numerator is an integer, so both ways must match exactly and not merely after rounding.
  EXPECT_EQ(whole.fixedNumerator, parts.fixedNumerator);
}

TEST(ValueOfTickets, SaysWhatItCouldNotJudge) {
  const BetValue value = ValueOfTickets(
      "选定号码7选6旋转矩阵中6保5共2注\n01> 01 02 03 04 05 06 + 03\n02> 01 02 03 04 05 07",
      DoubleColourGame());
  // The ticket without a blue is reported as unjudged and stays out of bets. The header is counted
  // in neither.
  EXPECT_EQ(value.unjudged, 1u);
  EXPECT_EQ(value.bets, 1u);
  EXPECT_NE(ValueAnswer(DoubleColourGame(), value).find("有1行没有后区号码，未计入"),
            std::string::npos);
  EXPECT_EQ(ValueOfTickets("01> 01 02 03 04 05 06", DoubleColourGame()).refusal,
            "没有配好后区号码的号码，无法计算中奖机会!");
  EXPECT_EQ(ValueOfTickets("01> 01 02 03 04 05 06", GameById(GameId::Custom)).refusal,
            "自定义没有奖级，无法计算中奖机会!");
  // The last argument sets the limit on the work. At 10 even two short lines pass it, so the
  // refusal can be tested without a huge input.
  EXPECT_EQ(
      ValueOfTickets("01 02 03 04 05 06 + 01\n02 03 04 05 06 07 + 01", DoubleColourGame(), {}, 10)
          .refusal,
      "号码和注数太多：计算中奖机会的计算量超过了上限，无法计算!");
}

TEST(ExpectedPrizeText, CountsTheFixedTiersOnlyAndNamesTheOthers) {
  std::string text;
  for (int i = 0; i < 38; ++i)
    text += "01 02 03 04 05 06 + 01\n";
  // The 38 tickets are identical, and each still counts in full, so the numerator is 38 times that
  // of one ticket.
  const BetValue value = ValueOfTickets(text, DoubleColourGame());
  // (162 * 3000 + 7695 * 200 + 137475 * 10 + 1043640 * 5) * 38 / 17721088 = 18.4798...
  EXPECT_EQ(value.fixedNumerator, 8617950u * 38u);
  EXPECT_EQ(ExpectedPrizeText(DoubleColourGame(), value),
            "固定奖金的期望：每期¥18.48，投入¥76（一等奖、二等奖为浮动奖金，未计入）");
  // The amount is the first argument divided by the second, rounded to cents with halves going up:
  // 0.005 becomes 0.01 and 0.004 becomes 0.00.
  EXPECT_EQ(YuanText(5, 1000), "0.01");
  EXPECT_EQ(YuanText(4, 1000), "0.00");
  EXPECT_EQ(YuanText(123456, 100), "1234.56");
}

// The sentence gives the least prize for the numbers hit, then the prize if the other zone or the
// special number is hit as well. Three reds alone win nothing and the text says so. With seven
// basic numbers hit the special number cannot also be, so the second half is dropped.
TEST(GuaranteePrizeText, SaysInPrizesWhatTheKeptNumbersWin) {
  const struct {
    const Game* game;
    int kept;
    const char* text;
  } cases[] = {
      {&DoubleColourGame(), 5,
       "至少一注中5个红球：至少四等奖（¥200）；这一注也中蓝球时为三等奖（¥3000）"},
      {&DoubleColourGame(), 3, "至少一注中3个红球：不一定中奖；这一注也中蓝球时为五等奖（¥10）"},
      {&DoubleColourGame(), 6,
       "至少一注中6个红球：至少二等奖（浮动奖金）；这一注也中蓝球时为一等奖（浮动奖金）"},
      {&SuperLottoGame(), 4,
       "至少一注中4个前区号码：至少七等奖（¥100）；这一注也中2个后区号码时为四等奖（¥3000）"},
      {&SevenHappyGame(), 5,
       "至少一注中5个基本号：至少五等奖（¥50）；这一注也中特别号时为四等奖（¥200）"},
      {&SevenHappyGame(), 7, "至少一注中7个基本号：至少一等奖（浮动奖金）"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GuaranteePrizeText(*c.game, c.kept), c.text);
}

TEST(ValueAnswer, ShowsEveryTierWithTheRulesAndPromisesNothing) {
  const Game& game = SuperLottoGame();
  const std::string answer =
      ValueAnswer(game, ValueOfTickets("01 02 03 04 05 + 01 02\n01 02 03 04 06 + 01 03", game));
  EXPECT_TRUE(answer.starts_with("按大乐透一期开奖，这些号码（2注 ¥4）所中最高奖级的机会："));
  for (const Tier& tier : game.tiers)
    EXPECT_NE(answer.find(tier.name), std::string::npos) << tier.name;
  EXPECT_NE(answer.find("不中奖"), std::string::npos);
  // The answer must close with the rules note, which itself carries the official notice.
  EXPECT_TRUE(answer.ends_with(RulesNote(game)));
  EXPECT_NE(RulesNote(game).find(kOfficialNotice), std::string::npos);
  // None of these words, such as "sure to win" or "recommended", may appear in the answer.
  for (const char* promise : {"提高", "必中", "稳中", "包中", "预测", "推荐"})
    EXPECT_EQ(answer.find(promise), std::string::npos) << promise;
}

TEST(AnalysisAnswer, AddsTheCostAndTheWorthForAGameOfTiers) {
  const std::string text = "01> 01 02 03 04 05 06 07\n02> 01 02 03 04 05 06 08";
  const TicketCoverage coverage = AnalyseTickets(text, 30, 7);
  const std::string answer = AnalysisAnswer(coverage, SevenHappyGame(), text);
  EXPECT_TRUE(answer.starts_with("共2注 ¥4，用了8个号码（01 02 03 04 05 06 07 08）\n中7保6　"))
      << answer;
  EXPECT_NE(
      answer.find("\n" + ValueAnswer(SevenHappyGame(), ValueOfTickets(text, SevenHappyGame()))),
      std::string::npos);
  // Without tiers, and for tickets with no back zone in a two-zone game, nothing is added but
  // the cost.
  EXPECT_EQ(AnalysisAnswer(coverage, GameById(GameId::Custom), text), CoverageAnswer(coverage));
  const std::string red = "01> 01 02 03 04 05 06\n02> 01 02 03 04 05 07";
  const TicketCoverage reds = AnalyseTickets(red, 33, 6);
  std::string expected = CoverageAnswer(reds);
  // The insertion point is a byte offset. Taking the size of the same text puts the cost right
  // after it, however many bytes each character needs.
  expected.insert(std::string("共2注").size(), " ¥4");
  EXPECT_EQ(AnalysisAnswer(reds, DoubleColourGame(), red), expected);
  // Lines with their back zone are analysed by their red numbers and valued whole.
  const std::string bets = "01> 01 02 03 04 05 06 + 01\n02> 01 02 03 04 05 07 + 02";
  const std::string both = AnalysisAnswer(AnalyseTickets(bets, 33, 6), DoubleColourGame(), bets);
  EXPECT_TRUE(both.starts_with("共2注 ¥4，用了7个号码")) << both;
  EXPECT_TRUE(
      both.ends_with(ValueAnswer(DoubleColourGame(), ValueOfTickets(bets, DoubleColourGame()))))
      << both;
  // Empty text gets the fixed message alone, with no cost or tiers around it.
  EXPECT_EQ(AnalysisAnswer(AnalyseTickets("", 33, 6), DoubleColourGame(), ""), kNoTicketsToAnalyse);
}

}  // namespace
}  // namespace quorvane
