/*
 * Checks how a pasted line of lottery numbers becomes a draw, and how a draw is turned back into
 * text. Two tables drive the reader, one of lines it must take and one of lines it must refuse. A
 * reading carries both a draw and a refusal text, and an empty refusal means the line was taken.
 * The remaining tests cover the custom game, whose range and count come from the caller, the
 * prompts shown to the player, and the printed form of a draw.
 */
#include "core/tickets/GameDraw.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace quorvane {
namespace {

using Numbers = std::vector<std::int32_t>;

const Game& DoubleColour() { return GameById(GameId::DoubleColour); }
const Game& SuperLotto() { return GameById(GameId::SuperLotto); }
const Game& SevenHappy() { return GameById(GameId::SevenHappy); }

// The official result as players copy it, from the announcement, a site or a ticket line.
TEST(ReadGameDraw, ReadsTheResultAsPlayersCopyIt) {
  // Ascending, because the reader sorts: the line that starts with 31 and runs down to 03 must
  // give this same list.
  const Numbers reds = {3, 9, 14, 22, 27, 31};
  const struct {
    const Game& game;
    const char* text;
    Numbers front;
    Numbers back;
    // Stays empty except for 七乐彩 lines that give an eighth number, since that number is kept apart
    // from front and back.
    std::optional<std::int32_t> special;
  } cases[] = {
      {DoubleColour(), "03 09 14 22 27 31+08", reds, {8}, std::nullopt},
      {DoubleColour(), "03 09 14 22 27 31 + 08", reds, {8}, std::nullopt},
      {DoubleColour(), "31 27 22 14 09 03 08", reds, {8}, std::nullopt},  // by position
      {DoubleColour(), "红球：03 09 14 22 27 31 蓝球：08", reds, {8}, std::nullopt},
      {DoubleColour(), "红球号码：03，09，14，22，27，31；蓝球号码：08。", reds, {8}, std::nullopt},
      {DoubleColour(), "开奖号码：０３ ０９ １４ ２２ ２７ ３１ ＋ ０８", reds, {8}, std::nullopt},
      {DoubleColour(), "03、09、14、22、27、31（08）", reds, {8}, std::nullopt},
      {DoubleColour(), "01> 03 09 14 22 27 31 + 08", reds, {8}, std::nullopt},
      {DoubleColour(), "03,09,14,22,27,31|08", reds, {8}, std::nullopt},
      {DoubleColour(), "03 09 14 22 27 31", reds, {}, std::nullopt},  // the reds alone
      {SuperLotto(), "前区 01 05 12 23 35 后区 04 11", {1, 5, 12, 23, 35}, {4, 11}, std::nullopt},
      {SuperLotto(), "01 05 12 23 35 04 11", {1, 5, 12, 23, 35}, {4, 11}, std::nullopt},
      {SuperLotto(), "01 05 12 23 35+11 04", {1, 5, 12, 23, 35}, {4, 11}, std::nullopt},
      {SevenHappy(), "02 05 09 14 20 26 30 特别号 12", {2, 5, 9, 14, 20, 26, 30}, {}, 12},
      {SevenHappy(),
       "基本号码：02 05 09 14 20 26 30 特别号码：12",
       {2, 5, 9, 14, 20, 26, 30},
       {},
       12},
      {SevenHappy(), "02 05 09 14 20 26 30 12", {2, 5, 9, 14, 20, 26, 30}, {}, 12},
      {SevenHappy(), "02 05 09 14 20 26 30+12", {2, 5, 9, 14, 20, 26, 30}, {}, 12},
      {SevenHappy(), "02 05 09 14 20 26 30", {2, 5, 9, 14, 20, 26, 30}, {}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const GameDrawReading reading = ReadGameDraw(c.text, c.game);
    // The refusal is checked first, so a line turned down by mistake shows its reason in the
    // failure output.
    EXPECT_EQ(reading.refusal, "");
    EXPECT_EQ(reading.draw.front, c.front);
    EXPECT_EQ(reading.draw.back, c.back);
    EXPECT_EQ(reading.draw.special, c.special);
    // Reds alone are accepted but do not make a whole draw. Whole turns true once the blue, back
    // or special number is there.
    EXPECT_EQ(reading.draw.Whole(c.game), !c.back.empty() || c.special.has_value());
  }
}

// The texts are compared exactly, so wording and choice of complaint are both fixed. Without a +,
// seven numbers are split by position, so a final 17 is refused as a blue; eight numbers fit no
// split and are all counted as reds.
TEST(ReadGameDraw, RefusesWhatIsNoDrawOfTheGameSayingWhy) {
  const struct {
    const Game& game;
    const char* text;
    const char* refusal;
  } cases[] = {
      {DoubleColour(), "03 09 14 22 27 31+17", "蓝球号码17不在01到16之间!"},
      {DoubleColour(), "03 09 14 22 27 31 17", "蓝球号码17不在01到16之间!"},
      {DoubleColour(), "03 09 14 22 27 34+08", "红球号码34不在01到33之间!"},
      {DoubleColour(), "03 09 14 22 27 27+08", "红球号码27重复了!"},
      {DoubleColour(), "03 09 14 22 27+08", "红球应为6个，现在是5个!"},
      {DoubleColour(), "03 09 14 22 27 31+08 09", "蓝球应为1个，现在是2个!"},
      {DoubleColour(), "03 09 14 22 27 31 08 10", "红球应为6个，现在是8个!"},
      {DoubleColour(), "03 09 14 22 27 31+", "蓝球没有号码!"},
      {DoubleColour(), "03 09 14 22 27 31+08+09", "开奖号码只能是数字，红球与蓝球之间可用+隔开!"},
      {DoubleColour(), "03 09 14 22 27 31 x", "开奖号码只能是数字，红球与蓝球之间可用+隔开!"},
      {DoubleColour(), "03 09 14 22 27 131+08", "开奖号码只能是数字，红球与蓝球之间可用+隔开!"},
      {DoubleColour(), "", "请输入开奖号码!"},
      {DoubleColour(), "红球：", "请输入开奖号码!"},
      {SuperLotto(), "01 05 12 23 35+04 13", "后区号码13不在01到12之间!"},
      {SuperLotto(), "01 05 12 23 35+04 04", "后区号码04重复了!"},
      {SuperLotto(), "01 05 12 23 35+04", "后区应为2个，现在是1个!"},
      {SevenHappy(), "02 05 09 14 20 26 30 特别号 31", "特别号31不在01到30之间!"},
      {SevenHappy(), "02 05 09 14 20 26 30 特别号 26", "特别号26与基本号重复了!"},
      {SevenHappy(), "02 05 09 14 20 26 30 特别号 12 13", "特别号应为1个，现在是2个!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReadGameDraw(c.text, c.game).refusal, c.refusal);
  }
}

TEST(ReadDrawFor, ACustomDrawIsReadAsBefore) {
  const Game& custom = GameById(GameId::Custom);
  // The custom game takes its limits from the arguments, here three numbers out of 1 to 33, and
  // its numbers come back sorted too.
  const GameDrawReading taken = ReadDrawFor("31 07 12", custom, 33, 3);
  EXPECT_EQ(taken.refusal, "");
  EXPECT_EQ(taken.draw.front, (Numbers{7, 12, 31}));
  EXPECT_EQ(ReadDrawFor("1 2 3 4", custom, 33, 3).refusal, "开奖号码应为3个，现在是4个!");
  // For the custom game the count and range in the prompt are the ones passed in.
  EXPECT_EQ(DrawPromptFor(custom, 33, 6),
            "开奖号码（6个，01到33之间，用空格隔开，可粘贴机选结果的一行）：");
  EXPECT_EQ(DrawPromptFor(DoubleColour(), 33, 6),
            "开奖号码（红球6个，01到33之间；蓝球1个，01到16之间，写在+后或依次写在最后；"
            "可粘贴开奖公告或机选结果的一行）：");
  EXPECT_EQ(
      DrawPromptFor(SevenHappy(), 30, 7),
      "开奖号码（基本号7个，01到30之间；特别号1个，写在最后；可粘贴开奖公告或机选结果的一行）：");
}

TEST(GameDrawText, ShowsEachPartOfTheDraw) {
  EXPECT_EQ(GameDrawText(DoubleColour(), {{3, 9, 14, 22, 27, 31}, {8}, std::nullopt}),
            "03 09 14 22 27 31 + 08");
  // The special number is set off by its label, where a blue number gets a plus sign.
  EXPECT_EQ(GameDrawText(SevenHappy(), {{2, 5, 9, 14, 20, 26, 30}, {}, 12}),
            "02 05 09 14 20 26 30 特别号 12");
  // With no blue number the plus sign goes as well, so the text can be pasted back as a line of
  // reds alone.
  EXPECT_EQ(GameDrawText(DoubleColour(), {{3, 9, 14, 22, 27, 31}, {}, std::nullopt}),
            "03 09 14 22 27 31");
}

}  // namespace
}  // namespace quorvane
