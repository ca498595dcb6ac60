/*
 * Follows a lottery draw from the text a player types or pastes to the answer that counts hits per
 * ticket. DrawPaste tidies pasted text, and ReadDraw turns text into ascending numbers or a
 * refusal. ReadTicketLines splits an output area into tickets and lines left out, from which
 * DrawCheck builds its counts, labels and answer. The expected strings are compared whole, so
 * changing a word, a space or a line break in an answer breaks these tests.
 */
#include "core/tickets/DrawCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvane {
namespace {

using Numbers = std::vector<std::int32_t>;

// The upper bound is padded to two digits, 9 becoming 09, while the count of numbers is written
// without padding.
TEST(DrawPrompt, SaysHowManyNumbersOfWhichRange) {
  EXPECT_EQ(DrawPrompt(33, 6), "开奖号码（6个，01到33之间，用空格隔开，可粘贴机选结果的一行）：");
  EXPECT_EQ(DrawPrompt(9, 1), "开奖号码（1个，01到09之间，用空格隔开，可粘贴机选结果的一行）：");
}

TEST(ReadDraw, TakesNumbersWrittenAsATicketIsPasted) {
  const struct {
    const char* text;
    std::int32_t basicCount;
    Numbers numbers;
  } cases[] = {
      {"03 07 12 19 25 31", 33, {3, 7, 12, 19, 25, 31}},
      {"31 07 12", 33, {7, 12, 31}},  // in any order, ascending after
      {"01> 05 33 14", 33, {5, 14, 33}},
      {"7,23；5、9", 33, {5, 7, 9, 23}},
      {"  12  ", 33, {12}},  // a draw of one number
      {"9", 9, {9}},
      {"01 02 03 04 05 06 07 08 09 10", 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"０３ ０７　１２", 33, {3, 7, 12}},  // typed in full width
      {"０１> 3 ２５ 33", 33, {3, 25, 33}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The expected list supplies the count per ticket. In `01> 05 33 14` that is 3, so a label
    // wrongly read as a number would make 4 and be refused.
    const DrawReading draw =
        ReadDraw(c.text, c.basicCount, static_cast<std::int32_t>(c.numbers.size()));
    EXPECT_EQ(draw.refusal, "");
    EXPECT_EQ(draw.numbers, c.numbers);
  }
}

// Apart from the empty inputs and the last four rows, each row holds as many items as perTicket
// asks for, so a wrong count cannot be the reason for its refusal. A number outside the range is
// quoted as written, `0` staying 0 and `00` staying 00, except that full-width digits become plain
// ones. A repeated number is padded: the second 7 is reported as 07. Three digits, as in `107`,
// are refused as no number at all rather than as out of range.
TEST(ReadDraw, RefusesWhatIsNoDrawSayingWhy) {
  const std::string allowed = "开奖号码只能是01到33之间的数字，用空格隔开!";
  const struct {
    const char* text;
    std::int32_t basicCount;
    std::int32_t perTicket;
    std::string refusal;
  } cases[] = {
      {"", 33, 6, "请输入开奖号码!"},
      {" 、 ", 33, 6, "请输入开奖号码!"},
      {"03 07 ab", 33, 3, allowed},
      {"03 107", 33, 2, allowed},
      {"03>", 33, 1, allowed},
      {"-3 5", 33, 2, allowed},
      {"> 07", 33, 1, allowed},  // a '>' with nothing before it is no label
      {"03 34", 33, 2, "开奖号码34不在01到33之间!"},
      {"0 5", 33, 2, "开奖号码0不在01到33之间!"},
      {"00", 33, 1, "开奖号码00不在01到33之间!"},
      {"12 11", 11, 2, "开奖号码12不在01到11之间!"},
      {"３４ 01", 33, 2, "开奖号码34不在01到33之间!"},
      {"07 12 7", 33, 3, "开奖号码07重复了!"},
      {"05", 0, 1, "基本号码个数必须大于0!"},
      // As many numbers as the tickets hold, no fewer and no more.
      {"1 2 3 4 5", 33, 6, "开奖号码应为6个，现在是5个!"},
      {"1 2 3 4 5 6 7", 33, 6, "开奖号码应为6个，现在是7个!"},
      {"1", 33, 6, "开奖号码应为6个，现在是1个!"},
      {"01> 01 02", 33, 1, "开奖号码应为1个，现在是2个!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const DrawReading draw = ReadDraw(c.text, c.basicCount, c.perTicket);
    EXPECT_EQ(draw.refusal, c.refusal);
    // A refusal carries no numbers, not even those read before the mistake, so a caller cannot go
    // on with half a draw.
    EXPECT_TRUE(draw.numbers.empty());
  }
}

// A header line and a label are dropped only when the paste holds a ticket. Otherwise the words
// stay, but line breaks still become blanks, full-width digits become plain ones and the ends are
// trimmed.
TEST(DrawPaste, APastedTicketArrivesAsItsNumbersOnOneLine) {
  const struct {
    const char* pasted;
    const char* text;
  } cases[] = {
      {"03 07 12\n19 25 31\n", "03 07 12 19 25 31"},  // a draw copied over two lines
      {"03 07 12\r\n19 25 31", "03 07 12 19 25 31"},
      {"33选6随机选号结果\n01> 03 07 12 19 25 31", "03 07 12 19 25 31"},
      {"选定号码7选6旋转矩阵中6保5共1注\n01> 01 02 03 04 05 06", "01 02 03 04 05 06"},
      {"０３、０７，12", "03 07 12"},
      {" 07 ", "07"},
      // What is no ticket stays as it was, on one line, for the refusal to be seen against.
      {"03 07 ab\n12", "03 07 ab 12"},
      {"  > 07  ", "> 07"},
      {"１２ x", "12 x"},
      {"\n \n", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pasted);
    EXPECT_EQ(DrawPaste(c.pasted), c.text);
  }
}

// An output area as the player may leave it: a pick's header and lines, one of them edited, a
// ticket typed without a label and one in full-width digits.
constexpr std::string_view kOutput =
    "33选6随机选号结果\n"
    "01> 03 07 12 19 25 31\n"  // 6 hits
    "02> 01 02 04 05 06 08\n"  // 0
    "03> 03 07 12 19 25 33\n"  // 5
    "04> 12 07 03 30 29 28\n"  // 3
    "\n"
    "03 07 12 19 32 33\n"              // 4, the seventh line
    "０５> ０３ ２０ ２１ 22 23 24\n"  // 1
    "06> 19 25 31 01 02 04";           // 3

TEST(DrawCheck, CountsTheHitsOfEveryTicketLine) {
  const DrawCheck check(ReadTicketLines(kOutput, 33), {3, 7, 12, 19, 25, 31});
  EXPECT_EQ(check.Tickets(), 7u);
  ASSERT_EQ(check.MostHits(), 6);
  // Indexed by the number of hits: one ticket with 0, one with 1, none with 2, two with 3 and one
  // each with 4, 5 and 6, which adds up to the 7 tickets.
  const std::size_t expected[] = {1, 1, 0, 2, 1, 1, 1};
  for (int hits = 0; hits <= 6; ++hits)
    EXPECT_EQ(check.TicketsWith(hits), expected[hits]) << hits;
  EXPECT_EQ(check.LabelsWith(3), (std::vector<std::string>{"04", "06"}));
  EXPECT_EQ(check.LabelsWith(4), (std::vector<std::string>{"第7行"}));
  EXPECT_EQ(check.LabelsWith(1), (std::vector<std::string>{"05"}));
  // Labels are listed for 6 and 5 hits only, the two highest levels with tickets; lower levels
  // show just their count, although LabelsWith still knows their labels.
  EXPECT_EQ(check.Answer(),
            "开奖号码：03 07 12 19 25 31\n"
            "共7注\n"
            "中6个：1注（01）\n"
            "中5个：1注（03）\n"
            "中4个：1注\n"
            "中3个：2注\n"
            "中2个：0注\n"
            "中1个：1注\n"
            "中0个：1注");
}

// Sixteen numbered lines, four of them faulty: none of those is counted, each is named.
TEST(DrawCheck, NamesEveryLineItLeftOutAndCountsOnlyTheTickets) {
  std::string output = "33选6随机选号结果\n";
  for (int label = 1; label <= 16; ++label) {
    const std::string name = (label < 10 ? "0" : "") + std::to_string(label);
    if (label == 3) {
      output += "03> 01 xx 03 04 05 06\n";
    } else if (label == 5) {
      output += "０５> ０１ ０２ ０３ ０４ ０５ ０６\n";  // full width: a ticket like any
    } else if (label == 9) {
      output += "09> 01 02 03 04 04 06\n";
    } else if (label == 12) {
      output += "12> 01 02 03 40 41 42\n";
    } else {
      output += name + "> 01 02 03 10 11 12\n";
    }
  }
  output += "my notes\n17> 01 02 03 04 05";
  const DrawCheck check(ReadTicketLines(output, 33), {1, 2, 3, 4, 5, 6});
  // Leaving out 03, 09 and 12 makes 13 tickets of the first sixteen labels. Ticket 05 hits all six
  // and the other twelve hit 01, 02 and 03. With the two lines added at the end, five lines are
  // left out, grouped by reason. The header is not among them.
  EXPECT_EQ(check.Answer(),
            "开奖号码：01 02 03 04 05 06\n"
            "共13注\n"
            "中6个：1注（05）\n"
            "中5个：0注\n"
            "中4个：0注\n"
            "中3个：12注（01 02 04 06 07 08 10 11 13 14 15 16）\n"
            "中2个：0注\n"
            "中1个：0注\n"
            "中0个：0注\n"
            "有5行没有对奖：\n"
            "无法识别：2行（03 第18行）\n"
            "号码不在01到33之间：1行（12）\n"
            "号码重复：1行（09）\n"
            "不是6个号码：1行（17）");
}

TEST(DrawCheck, LabelsTheTwoHighestLevelsThatHoldTickets) {
  // Nobody hit 6, 5 or 3: the labels go to 4 and 2.
  const DrawCheck check(ReadTicketLines("01> 01 02 03 04 05 06\n02> 01 02 03 04 10 11\n"
                                        "03> 01 02 20 21 22 23\n04> 01 02 24 25 26 27",
                                        33),
                        {1, 2, 3, 4, 7, 8});
  // Empty levels are passed over when the two labelled ones are chosen, yet they are still printed
  // with a count of 0.
  EXPECT_EQ(check.Answer(),
            "开奖号码：01 02 03 04 07 08\n"
            "共4注\n"
            "中6个：0注\n"
            "中5个：0注\n"
            "中4个：2注（01 02）\n"
            "中3个：0注\n"
            "中2个：2注（03 04）\n"
            "中1个：0注\n"
            "中0个：0注");
}

// The draw has three numbers, so the levels run from 3 to 0 instead of from 6. All 25 tickets are
// counted, but the list of labels stops after 20 and ends in an ellipsis.
TEST(DrawCheck, ShortensLongListsOfLabels) {
  std::string output = "33选3随机选号结果";
  for (int label = 1; label <= 25; ++label)
    output += "\n" + std::string(label < 10 ? "0" : "") + std::to_string(label) + "> 01 02 03";
  const DrawCheck check(ReadTicketLines(output, 33), {1, 2, 3});
  EXPECT_EQ(check.Answer(),
            "开奖号码：01 02 03\n"
            "共25注\n"
            "中3个：25注（01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20 …）\n"
            "中2个：0注\n"
            "中1个：0注\n"
            "中0个：0注");

  // Exactly twenty are shown whole.
  output.resize(output.find("\n21>"));
  // Cutting before the line of label 21 leaves the header and twenty tickets, the longest list
  // printed without an ellipsis.
  EXPECT_EQ(DrawCheck(ReadTicketLines(output, 33), {1, 2, 3}).Answer().find("…"),
            std::string::npos);
}

TEST(DrawCheck, WithoutTicketsThereIsNothingToCheckAndTheLinesLeftOutAreNamed) {
  const struct {
    const char* output;
    std::string answer;
  } cases[] = {
      {"", std::string(kNoTicketsToCheck)},
      {"33选6随机选号结果\n\n", std::string(kNoTicketsToCheck)},
      {"my notes\n\n03>\n> 07",
       std::string(kNoTicketsToCheck) + "\n有3行没有对奖：\n无法识别：3行（第1行 03 第4行）"},
      {"01> 40 41 42 43 44 45",
       std::string(kNoTicketsToCheck) + "\n有1行没有对奖：\n号码不在01到33之间：1行（01）"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.output);
    const DrawCheck check(ReadTicketLines(c.output, 33), {});
    EXPECT_EQ(check.Tickets(), 0u);
    EXPECT_EQ(check.Answer(), c.answer);
  }
}

}  // namespace
}  // namespace quorvane
