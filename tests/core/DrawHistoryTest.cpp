/*
 * Reads draw histories in many line shapes, merges them with a history already kept, and writes
 * them back out. ReadHistory sorts text into draws, unread lines and conflicts under the rules of
 * one game's shape; MergeHistory combines that reading with the kept draws, and ImportAnswer words
 * the outcome. JoinDraw adds one typed draw in a similar way. A plain form made for reading and a
 * stricter kept form are both checked by reading them back.
 */
#include "core/history/DrawHistory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvane {
namespace {

using Zones = std::vector<std::vector<std::int32_t>>;

// The zones are kept apart, six red numbers and one blue, each in ascending order. One of the
// lines below gives the red ones descending and must still end up equal to this.
const Zones kDrawn = {{3, 7, 12, 19, 25, 31}, {5}};

// The shapes history files come in, each a line of one draw of 双色球: 2026001, 2026-01-01,
// 03 07 12 19 25 31 + 05.
TEST(ReadHistory, ReadsEveryShapeOfLine) {
  // Dates come out in one form, so 2026/1/1 and 2026年1月1日 both give 2026-01-01. A line without a
  // date gives an empty string and is still a whole draw.
  const struct {
    const char* line;
    const char* date;
  } cases[] = {
      {"2026001 2026-01-01 03 07 12 19 25 31 + 05", "2026-01-01"},
      {"2026001,2026-01-01,03,07,12,19,25,31,05", "2026-01-01"},
      {"2026001\t2026/1/1\t03\t07\t12\t19\t25\t31\t05", "2026-01-01"},
      {"第2026001期 2026年1月1日 03 07 12 19 25 31 | 05", "2026-01-01"},
      {"2026001期，2026年01月01日（四），03，07，12，19，25，31，05", "2026-01-01"},
      {"2026001期 2026-01-01 星期四 31 25 19 12 07 03+05", "2026-01-01"},
      {"２０２６００１　０３　０７　１２　１９　２５　３１　＋　０５", ""},
      {"2026001 3 7 12 19 25 31 5", ""},
      {"  2026001、03、07、12、19、25、31；05  \r", ""},
      {"2026001 03 07 12 19 25 31｜05", ""},
      {"2026001,2026-01-01,\"03,07,12,19,25,31\",\"05\"", "2026-01-01"},
      {"2026001 2026-01-01 03 07 12 19 25 31 05 356789012 1,234,567元", "2026-01-01"},
  };
  for (const auto& c : cases) {
    const HistoryReading reading = ReadHistory(c.line, TwoColourShape());
    ASSERT_EQ(reading.draws.size(), 1u) << c.line;
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(reading.unread.empty()) << c.line << ": " << reading.unread.front().why;
    EXPECT_EQ(reading.draws[0].issue, "2026001") << c.line;
    EXPECT_EQ(reading.draws[0].date, c.date) << c.line;
    EXPECT_EQ(reading.draws[0].zones, kDrawn) << c.line;
  }
}

// With a separator each zone is counted by itself, so a sixth red number that is missing is
// reported for red alone. Without one the numbers can only be counted together, as 8 where 7 are
// needed.
TEST(ReadHistory, NamesEveryLineItDoesNotTakeWithWhy) {
  const struct {
    const char* line;
    const char* why;
  } cases[] = {
      {"2026002 03 07 12 19 25 34 + 05", "红球 34 超出 01-33"},
      {"2026002 03 07 12 19 25 31 + 17", "蓝球 17 超出 01-16"},
      {"2026002 03 07 12 19 25 25 + 05", "红球 25 出现了两次"},
      {"2026002 03 07 12 19 25 + 05", "红球有 5 个，应为 6 个"},
      {"2026002 03 07 12 19 25 31 + 05 06", "蓝球有 2 个，应为 1 个"},
      {"2026002 03 07 12 19 25 31 05 06", "号码有 8 个，应为 7 个（红球 6 个 + 蓝球 1 个）"},
      {"2026002 03 07 12 + 19 25 31 + 05", "分成了 3 区，双色球是 2 区"},
      {"2026002 2026-02-30 03 07 12 19 25 31 05", "日期“2026-02-30”不是一个日子"},
      {"2026002 03 07 1a 19 25 31 05", "“1a”不是号码"},
      {"12 03 07 12 19 25 31 05", "第一项“12”不是期号"},
      {"备注：以上为测试", "第一项“备注”不是期号"},
  };
  std::string text = "期号 日期 红球 蓝球\n\n2026001 03 07 12 19 25 31 05\n";
  for (const auto& c : cases)
    text += std::string(c.line) + "\n";
  const HistoryReading reading = ReadHistory(text, TwoColourShape());
  EXPECT_EQ(reading.headers, 1u);
  ASSERT_EQ(reading.draws.size(), 1u);
  // Stops the test on a wrong count, because the loop indexes unread by the position in cases.
  ASSERT_EQ(reading.unread.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(reading.unread[i].line, i + 4);
    EXPECT_EQ(reading.unread[i].text, cases[i].line);
    EXPECT_EQ(reading.unread[i].why, cases[i].why);
  }
  // Further columns are passed over only after a whole draw, and only when they cannot be a
  // number too many.
  const HistoryReading columns =
      ReadHistory("2026001 03 07 12 19 25 31 05 123456789 0.5\n2026002 03 07 12 19 25 31 05 06\n",
                  TwoColourShape());
  // Counts lines, not columns: the first line carries two extra values, 123456789 and 0.5, and
  // adds one. The trailing 06 of the second line could be a ball, so that line is refused instead.
  EXPECT_EQ(columns.extraColumns, 1u);
  ASSERT_EQ(columns.unread.size(), 1u);
  EXPECT_EQ(columns.unread[0].why, "号码有 8 个，应为 7 个（红球 6 个 + 蓝球 1 个）");
  EXPECT_NE(ImportAnswer(columns, MergeHistory({}, columns), TwoColourShape())
                .find("1 行在开奖号码之后还有其他列（如销售额、奖池），这些列没有读入"),
            std::string::npos);
  // A header is only what comes before the first draw; the first line read wrong stops it.
  EXPECT_EQ(ReadHistory("2026001 03 07 12 19 25 31\n期号\n", TwoColourShape()).unread.size(), 2u);
}

TEST(ReadHistory, MergesARepeatedDrawAndNamesBothLinesOfAConflict) {
  const HistoryReading repeated = ReadHistory(
      "2026002 01 02 03 04 05 06 + 07\n2026001 03 07 12 19 25 31 + 05\n"
      "2026001期 2026-01-01 03 07 12 19 25 31 + 05\n",
      TwoColourShape());
  EXPECT_EQ(repeated.merged, 1u);
  ASSERT_EQ(repeated.draws.size(), 2u);
  EXPECT_EQ(repeated.draws[0].issue, "2026001");  // ascending by 期, whatever the file's order
  EXPECT_EQ(repeated.draws[0].date, "2026-01-01");
  EXPECT_EQ(repeated.lines, (std::vector<std::size_t>{2, 1}));

  const HistoryReading conflicting = ReadHistory(
      "2026001 03 07 12 19 25 31 + 05\n2026002 01 02 03 04 05 06 + 07\n"
      "2026001 03 07 12 19 25 31 + 06\n",
      TwoColourShape());
  ASSERT_EQ(conflicting.conflicts.size(), 1u);
  EXPECT_EQ(conflicting.conflicts[0].first.line, 1u);
  EXPECT_EQ(conflicting.conflicts[0].second.line, 3u);
  const HistoryMerge merge = MergeHistory({}, conflicting);
  // A conflict blocks the whole import. 2026002 is a good draw, yet it is not taken either, so the
  // history stays as it was before, here empty.
  EXPECT_TRUE(merge.history.empty());
  const std::string answer = ImportAnswer(conflicting, merge, TwoColourShape());
  EXPECT_NE(answer.find("什么也没有导入"), std::string::npos) << answer;
  EXPECT_NE(answer.find("第1行：2026001 03 07 12 19 25 31 + 05"), std::string::npos) << answer;
  EXPECT_NE(answer.find("第3行：2026001 03 07 12 19 25 31 + 06"), std::string::npos) << answer;
}

TEST(MergeHistory, AddsNewDrawsAndRefusesAKeptDrawWithOtherNumbers) {
  const std::vector<Draw> kept = {{"2026001", "", kDrawn},
                                  {"2026003", "", {{1, 2, 3, 4, 5, 6}, {1}}}};
  const HistoryReading more = ReadHistory(
      "2026002 01 02 03 04 05 07 + 02\n2026001 2026-01-01 03 07 12 19 25 31 + 05\n"
      "2026004 01 02 03 04 05 08 + 02\n",
      TwoColourShape());
  const HistoryMerge merge = MergeHistory(kept, more);
  ASSERT_TRUE(merge.conflicts.empty());
  // Of the three lines read, 2026002 and 2026004 are new, and 2026001 is already kept with the
  // same numbers, so it counts as known even though it brings a date.
  EXPECT_EQ(merge.added, 2u);
  EXPECT_EQ(merge.known, 1u);
  EXPECT_EQ(merge.addedIssues, (std::vector<std::string>{"2026002", "2026004"}));
  std::vector<std::string> issues;
  for (const Draw& draw : merge.history)
    issues.push_back(draw.issue);
  // 2026002 goes between the kept 2026001 and 2026003 instead of being appended, so the history
  // stays ascending by issue.
  EXPECT_EQ(issues, (std::vector<std::string>{"2026001", "2026002", "2026003", "2026004"}));
  EXPECT_EQ(merge.history[0].date, "2026-01-01");  // the file's date joins a kept draw

  const HistoryMerge refused =
      MergeHistory(kept, ReadHistory("2026003 01 02 03 04 05 06 + 02\n", TwoColourShape()));
  ASSERT_EQ(refused.conflicts.size(), 1u);
  EXPECT_EQ(refused.conflicts[0].first.line, 0u);
  EXPECT_EQ(refused.history, kept);
  EXPECT_NE(ImportAnswer({}, refused, TwoColourShape()).find("已保存的开奖历史：2026003"),
            std::string::npos);
}

// When an issue is split off, the rest begins with a blank, and the plus sign gets a blank on
// either side. Text that starts with ordinary numbers has no issue and comes back whole.
TEST(SplitIssue, TakesAnIssueInFrontOfATypedDraw) {
  const struct {
    const char* text;
    const char* issue;
    const char* rest;
  } cases[] = {
      {"2026001 03 07 12 19 25 31+05", "2026001", " 03 07 12 19 25 31 + 05"},
      {"第2026001期：03 07 12 19 25 31", "2026001", " 03 07 12 19 25 31"},
      {"03 07 12 19 25 31", "", "03 07 12 19 25 31"},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    const IssuedText split = SplitIssue(c.text);
    EXPECT_EQ(split.issue, c.issue) << c.text;
    EXPECT_EQ(split.rest, c.rest) << c.text;
  }
}

// The changed flag tells a caller whether the returned history differs from the kept one. It is
// false both for a draw already known and for a refused one; the answer tells these two apart.
TEST(JoinDraw, AddsANewIssueAndRefusesOtherNumbersForAKeptOne) {
  const std::vector<Draw> kept = {{"2026001", "", kDrawn}};
  const DrawJoin added =
      JoinDraw(kept, {"2026002", "", {{1, 2, 3, 4, 5, 6}, {7}}}, TwoColourShape());
  EXPECT_TRUE(added.changed);
  EXPECT_EQ(added.history.size(), 2u);
  EXPECT_EQ(added.answer, "第2026002期已加入双色球的开奖历史。");
  const DrawJoin known = JoinDraw(kept, kept[0], TwoColourShape());
  EXPECT_FALSE(known.changed);
  EXPECT_EQ(known.answer, "第2026001期已在开奖历史中。");
  const DrawJoin refused =
      JoinDraw(kept, {"2026001", "", {{1, 2, 3, 4, 5, 6}, {7}}}, TwoColourShape());
  EXPECT_FALSE(refused.changed);
  EXPECT_EQ(refused.history, kept);
  EXPECT_EQ(refused.answer,
            "第2026001期没有加入双色球的开奖历史：已保存的是 2026001 03 07 12 19 25 31 + 05，"
            "这次是 2026001 01 02 03 04 05 06 + 07。");
}

// Compared as text, 99999 would come after 2026001 because 9 is greater than 2; as numbers it
// comes before. A leading zero adds nothing, so 02026001 equals 2026001 and is not before it.
TEST(IssueBefore, OrdersIssuesAsNumbers) {
  EXPECT_TRUE(IssueBefore("99999", "2026001"));
  EXPECT_TRUE(IssueBefore("2025153", "2026001"));
  EXPECT_FALSE(IssueBefore("2026001", "2026001"));
  EXPECT_FALSE(IssueBefore("02026001", "2026001"));
}

TEST(WriteHistory, ReadsBackAndKeepsOnlyAWholeFile) {
  const std::vector<Draw> history = {{"2026001", "2026-01-01", kDrawn},
                                     {"2026002", "", {{1, 2, 3, 4, 5, 33}, {16}}}};
  const std::string text = WriteHistory(history, TwoColourShape());
  EXPECT_EQ(text,
            "开奖历史 双色球（红球 6 个 01-33 + 蓝球 1 个 01-16）\n"
            "2026001 2026-01-01 03 07 12 19 25 31 + 05\n2026002 01 02 03 04 05 33 + 16\n");
  // The title line is passed over as a header on the way back in, and the draw without a date
  // simply omits it.
  EXPECT_EQ(ReadHistory(text, TwoColourShape()).draws, history);

  const std::string kept = WriteKeptHistory(history, TwoColourShape());
  ASSERT_EQ(ReadKeptHistory(kept, TwoColourShape()), history);
  // A kept history without draws reads back as an empty list, which is a result and not the same
  // as the nothing returned for a damaged text.
  EXPECT_EQ(ReadKeptHistory(WriteKeptHistory({}, TwoColourShape()), TwoColourShape()),
            std::vector<Draw>{});
  // Any cut, any changed byte, or another game's file reads as nothing.
  for (std::size_t size = 0; size < kept.size(); ++size)
    EXPECT_FALSE(ReadKeptHistory(kept.substr(0, size), TwoColourShape())) << size;
  for (std::size_t at = 0; at < kept.size(); ++at) {
    std::string changed = kept;
    // Flipping the lowest bit always changes the byte, but often into something plausible: a 2
    // becomes a 3. Such a text may still look like a history, so reading must notice the change
    // without relying on a broken layout.
    changed[at] = static_cast<char>(changed[at] ^ 0x01);
    EXPECT_FALSE(ReadKeptHistory(changed, TwoColourShape())) << at;
  }
  EXPECT_FALSE(ReadKeptHistory(kept, BigLottoShape()));
}

TEST(ReadHistory, ReadsTheWindowsOneZoneDraws) {
  const HistoryReading reading =
      ReadHistory("26001 01 02 03 04 05 06\n26002 01 02 03 04 05 07\n", SingleZoneShape(33, 6));
  ASSERT_EQ(reading.draws.size(), 2u);
  EXPECT_EQ(reading.draws[1].zones, (Zones{{1, 2, 3, 4, 5, 7}}));
  // A game with a single zone says 号码 where others name the zone, and an issue of five digits is
  // accepted.
  EXPECT_EQ(ReadHistory("26003 01 02 03 04 05 34\n", SingleZoneShape(33, 6)).unread[0].why,
            "号码 34 超出 01-33");
}

TEST(ReadHistory, ReadsEachGamesZones) {
  const HistoryReading big = ReadHistory(
      "2026001 01 02 03 04 35 + 06 12\n2026002 01 02 03 04 05 06 13\n", BigLottoShape());
  ASSERT_EQ(big.draws.size(), 1u);
  EXPECT_EQ(big.draws[0].zones, (Zones{{1, 2, 3, 4, 35}, {6, 12}}));
  ASSERT_EQ(big.unread.size(), 1u);
  // Seven numbers without a separator are split by count, five for the first zone and two for the
  // second. That makes 06 and 13 the second zone, and 13 is over its limit of 12.
  EXPECT_EQ(big.unread[0].why, "后区 13 超出 01-12");
}

// The eighth number becomes a zone of its own and must differ from the first seven. This is a rule
// of the shape, not of all second zones: the merge test above reads 01 02 03 04 05 07 + 02 as a
// good draw of 双色球.
TEST(ReadHistory, TakesASpecialNumberApartFromTheFirstZone) {
  const HistoryReading reading = ReadHistory(
      "2026001 01 02 03 04 05 06 07 08\n2026002 01 02 03 04 05 06 07 + 07\n", SevenHappyShape());
  ASSERT_EQ(reading.draws.size(), 1u);
  EXPECT_EQ(reading.draws[0].zones, (Zones{{1, 2, 3, 4, 5, 6, 7}, {8}}));
  ASSERT_EQ(reading.unread.size(), 1u);
  EXPECT_EQ(reading.unread[0].why, "特别号 07 也在基本号中");
}

}  // namespace
}  // namespace quorvane
