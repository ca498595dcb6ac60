/*
 * Checks how pasted text is sorted into a ticket, an ordinary paste or a refusal, and how numbers
 * then reach the filter row. ReadTicketPaste gets whole texts, and TicketOfLine is held to the
 * same reading, giving nullopt where the paste comes out Plain or Refused. The header readers are
 * tried on single lines, and the remaining readers on text meant for one box, with or without a
 * length limit. RowRefusal, FillRowFrom and ClearRow cover the row of kFilterEntries boxes, the
 * last two through a StringFilterForm built fresh in each test.
 */
#include "core/tickets/TicketPaste.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "testing/StringFilterForm.h"

namespace quorvane {
namespace {

using Kind = TicketPaste::Kind;
using Numbers = std::vector<std::string>;

// Several lines flow into one list, so the border between tickets is lost: "01> 01 02" followed by
// "02> 03 04" gives 01 02 03 04. Numbers stay text and are not padded, so "3" does not become
// "03". A header makes a lone number a ticket just as a label does, while the same "05" without
// either is Plain.
TEST(ReadTicketPaste, TicketsComeOutAsTheirNumbers) {
  const struct {
    const char* text;
    Numbers numbers;
  } cases[] = {
      {"01> 07 23 05 31 12 09", {"07", "23", "05", "31", "12", "09"}},
      {"100> 01 02", {"01", "02"}},
      {"07 23", {"07", "23"}},
      {"7,23;5", {"7", "23", "5"}},
      {"  3\t14 \r\n", {"3", "14"}},
      {"05、12，33；8　9", {"05", "12", "33", "8", "9"}},
      {"03> 05", {"05"}},  // a labelled line is a ticket, however short
      {"01> 01 02\n02> 03 04\n", {"01", "02", "03", "04"}},
      {"\n\n01 02\n", {"01", "02"}},
      // the output area's header line is passed over like a label
      {"33选6随机选号结果\n01> 01 02", {"01", "02"}},
      {"选定号码30选6随机选号结果\r\n01> 07 08\r\n02> 09 10\r\n", {"07", "08", "09", "10"}},
      {"33选1随机选号结果\n05", {"05"}},
      // so are the headers of a wheel and of a pick from the selected numbers
      {"选定号码7选6旋转矩阵中6保5共1注\n01> 01 02 03 04 05 06",
       {"01", "02", "03", "04", "05", "06"}},
      {"选定号码12选6旋转矩阵中5保5共132注\r\n001> 01 02\r\n", {"01", "02"}},
      {"选定号码30选6随机选号结果\n01> 07 08", {"07", "08"}},
      // full-width digits are digits, in the numbers and in the label
      {"０１ ０２", {"01", "02"}},
      {"０３> ２０、３３", {"20", "33"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const TicketPaste paste = ReadTicketPaste(c.text);
    EXPECT_EQ(paste.kind, Kind::Ticket);
    EXPECT_EQ(paste.numbers, c.numbers);
  }
}

// A second zone after "+" is kept apart: only the first zone ever goes into the filter row.
TEST(ReadTicketPaste, ASecondZoneIsKeptApartFromTheNumbers) {
  // Second zones are gathered across lines too: "01 02 + 03" above "04 05 + 06" gives the numbers
  // 01 02 04 05 and the back 03 06. Zone names such as 蓝球, 后区 and 特别号 divide a line the way a plus
  // does.
  const struct {
    const char* text;
    Numbers numbers;
    Numbers back;
  } cases[] = {
      {"01> 03 09 14 22 27 31 + 08", {"03", "09", "14", "22", "27", "31"}, {"08"}},
      {"03 09 14 22 27 31+08", {"03", "09", "14", "22", "27", "31"}, {"08"}},
      {"02> 01 02 03 04 05 + 04 11", {"01", "02", "03", "04", "05"}, {"04", "11"}},
      {"01 02 03 04 05 06 07 ＋ ０８ 12", {"01", "02", "03", "04", "05", "06", "07"}, {"08", "12"}},
      {"05+08", {"05"}, {"08"}},  // one number and its second zone: a ticket still
      {"33选6随机选号结果\n01> 01 02 + 03\n02> 04 05 + 06", {"01", "02", "04", "05"}, {"03", "06"}},
      {"01> 07 08", {"07", "08"}, {}},
      // The official result as players copy it: its zones by their names.
      {"红球：03 09 14 22 27 31 蓝球：08", {"03", "09", "14", "22", "27", "31"}, {"08"}},
      {"前区 01 02 03 04 05 后区 04 11", {"01", "02", "03", "04", "05"}, {"04", "11"}},
      {"开奖号码:01 02 03 04 05 06 07 特别号:12",
       {"01", "02", "03", "04", "05", "06", "07"},
       {"12"}},
      {"红球号码 03 09蓝球号码08", {"03", "09"}, {"08"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const TicketPaste paste = ReadTicketPaste(c.text);
    EXPECT_EQ(paste.kind, Kind::Ticket);
    EXPECT_EQ(paste.numbers, c.numbers);
    EXPECT_EQ(paste.back, c.back);
    // TicketOfLine yields the first zone alone; a nullopt would fail this comparison as well.
    EXPECT_EQ(TicketOfLine(c.text), c.numbers);
  }
  // A "+" needs numbers on both sides, and a line has one at most.
  for (const char* text :
       {"+ 08", "01> + 08", "01 02 +", "01 + 02 + 03", "01 ++ 02", "+", "01+", "01 + x", "红球：",
        "红球 蓝球 08", "01 02 蓝球：", "01 蓝球 02 + 03", "蓝球：08"}) {
    // A zone name counts as a division, so "01 蓝球 02 + 03" has two of them and "蓝球：08" has nothing
    // in front of its own.
    SCOPED_TRACE(text);
    EXPECT_EQ(ReadTicketPaste(text).kind, Kind::Refused);
    EXPECT_EQ(TicketOfLine(text), std::nullopt);
  }
}

// Without a label, a header or a second zone it takes two numbers to make a ticket. Separators and
// line breaks around a single number are dropped but its leading zero stays, and text made of
// separators alone gives an empty list rather than a refusal.
TEST(ReadTicketPaste, OneNumberOrNoneIsAnOrdinaryPaste) {
  const struct {
    const char* text;
    Numbers numbers;  // what takes the box's place
  } cases[] = {
      {"5", {"5"}},      {"05", {"05"}}, {" 12 ", {"12"}}, {" 07", {"07"}}, {"07,\r\n", {"07"}},
      {"\n\n 7", {"7"}}, {"", {}},       {"  ", {}},       {"\n", {}},      {",", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const TicketPaste paste = ReadTicketPaste(c.text);
    EXPECT_EQ(paste.kind, Kind::Plain);
    EXPECT_EQ(paste.numbers, c.numbers);
  }
}

// One bad token or line spoils the whole paste: the wheel header with no number between 共 and 注 is
// refused although a good ticket line follows it. Numbers have two digits at most, counted after
// full-width digits are folded, so "０１２" fails like "123". A label must touch its ">", and a
// header needs a ticket below it.
TEST(ReadTicketPaste, AnythingElseIsRefused) {
  for (const char* text : {"05 123",
                           "123",
                           "ab",
                           "05 ab",
                           "12a 13",
                           "01 -02",
                           "+1 2",
                           "1.5 2",
                           "33选6随机选号结果",
                           "33选6随机选号结果 05",
                           "随机选号结果：01 02",
                           "01 > 02 03",
                           "02 03>",
                           "03>",
                           "3>>4 5",
                           "x01 02",
                           "> 07",
                           ">07 08",
                           " > 07 08",
                           "选定号码7选6旋转矩阵中6保5共1注 01",
                           "选定号码7选6旋转矩阵中6保5共注\n01> 01 02",
                           "０１２"}) {
    SCOPED_TRACE(text);
    const TicketPaste paste = ReadTicketPaste(text);
    EXPECT_EQ(paste.kind, Kind::Refused);
    // Nothing read before the fault may remain: "05 ab" must not leave "05" behind.
    EXPECT_TRUE(paste.numbers.empty());
  }
}

// The label belongs to the line that failed, so the "01" of a good line above must not be carried
// over. It comes back in ASCII digits, and "07>" keeps its label although no number follows.
TEST(ReadTicketPaste, ARefusedLineKeepsItsLabel) {
  const struct {
    const char* text;
    const char* label;
  } cases[] = {
      {"05> 01 xx 03", "05"},  {"０５> 01 xx", "05"},
      {"01> 01 02\n05 x", ""},  // the line refused has none
      {"> 07 x", ""},          {"07>", "07"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const TicketPaste paste = ReadTicketPaste(c.text);
    EXPECT_EQ(paste.kind, Kind::Refused);
    EXPECT_EQ(paste.label, c.label);
  }
}

// The length is the number after the 选 that follows the count; 选定号码 itself begins with that
// character, so the first 选 in a line is not always the right one. After 胆码 there must be numbers
// parted by single blanks, otherwise no length is given. A length of 0 counts as none.
TEST(HeaderTicketLength, ReadsTheCountEveryHeaderNames) {
  const struct {
    const char* line = nullptr;
    std::optional<std::int32_t> length;
  } cases[] = {
      {"33选6随机选号结果", 6},
      {"33选 6随机选号结果\r", 6},
      {"选定号码30选12随机选号结果", 12},
      {"选定号码7选6旋转矩阵中6保5共1注", 6},
      {"选定号码21选10旋转矩阵中6保5共2395注", 10},
      {"选定号码12选6胆码03 07旋转矩阵中6保5共10注", 6},
      {"选定号码12选5胆码33旋转矩阵中5保4共9注", 5},
      {"选定号码12选6胆码旋转矩阵中6保5共10注", std::nullopt},
      {"选定号码12选6胆码03  07旋转矩阵中6保5共10注", std::nullopt},
      {"选定号码12选6胆码03 x旋转矩阵中6保5共10注", std::nullopt},
      {"33选ab随机选号结果", std::nullopt},  // a header still, naming no count
      {"33选0随机选号结果", std::nullopt},
      {"01> 01 02", std::nullopt},
      {"选定号码7选6旋转矩阵", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(HeaderTicketLength(c.line), c.length);
  }
  // The range only a plain pick's header names; the others name how many numbers were selected.
  const struct {
    const char* line = nullptr;
    std::optional<std::int32_t> range;
  } ranges[] = {
      {"33选6随机选号结果", 33},
      {" 35选5随机选号结果\r", 35},
      {"３０选７随机选号结果", std::nullopt},  // read after OrdinaryDigits, as the lines are
      {"选定号码30选6随机选号结果", std::nullopt},
      {"选定号码7选6旋转矩阵中6保5共1注", std::nullopt},
      {"ab选6随机选号结果", std::nullopt},
      {"0选6随机选号结果", std::nullopt},
      {"01> 01 02", std::nullopt},
  };
  for (const auto& c : ranges) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(HeaderRange(c.line), c.range);
  }
  // Being a header is a looser test than naming a length: this line is a header, yet
  // HeaderTicketLength gives nullopt for it. A nullopt there therefore does not mean that the line
  // is no header. Trailing blanks are allowed, trailing numbers are not.
  EXPECT_TRUE(IsHeaderLine("33选ab随机选号结果"));
  EXPECT_TRUE(IsHeaderLine("选定号码7选6旋转矩阵中6保5共1注 "));
  EXPECT_FALSE(IsHeaderLine("选定号码7选6旋转矩阵中6保5共1注 01"));
  EXPECT_FALSE(IsHeaderLine("01> 01 02"));
}

TEST(FirstFilledLine, KeepsTheFirstLineWithSomethingOnItWithoutItsBreak) {
  // The literal with the line separator is split in two because "b" is a hex digit and would
  // otherwise be taken into the escape before it.
  const struct {
    const char* text;
    const char* line;
  } cases[] = {
      {"1520", "1520"},
      {"1520\n", "1520"},
      {"1520\r\n", "1520"},
      {"1520\r", "1520"},
      {"\n\n  \r\n\t\n07\n08", "07"},
      {" 07 \n08", " 07 "},
      {"\xE3\x80\x80\n12", "12"},  // an ideographic space is blank too
      {"a\xE2\x80\xA8"
       "b",
       "a"},                 // Unicode's line separator breaks the line
      {"05、\n06", "05、"},  // a separator is something
      {"  \n\n", "  "},      // nothing anywhere: the first line as it is
      {"", ""},
      {"\n", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
    // Blanks on the chosen line survive, as in " 07 "; dropping them is left to ReadPastedLine.
    EXPECT_EQ(FirstFilledLine(c.text), c.line);
  }
}

// Full-width digits are folded even when the line is no single number, so " １ ２" becomes " 1 2"
// with its blanks kept. There is no two-digit limit here, and signs and the "$" prefix are
// accepted, unlike in ReadTicketPaste.
TEST(ReadPastedLine, DropsTheBlanksAroundOneNumber) {
  const struct {
    const char* text = nullptr;
    const char* line = nullptr;
    bool number = false;
  } cases[] = {
      {" ２０", "20", true},   {"０７\n", "07", true},  {" １ ２", " 1 2", false},
      {" 07", "07", true},     {" 20\n", "20", true},   {"\t5 \xE3\x80\x80", "5", true},
      {"\n\n 8", "8", true},   {"1520", "1520", true},  {"$1F ", "$1F", true},
      {" -3 ", "-3", true},    {" 1 2", " 1 2", false},  // no number: as it stands
      {" ab ", " ab ", false}, {"5 ,", "5 ,", false},   {"  ", "  ", false},
      {"", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
    const PastedLine line = ReadPastedLine(c.text);
    EXPECT_EQ(line.text, c.line);
    EXPECT_EQ(line.number, c.number);
  }
}

// A box of two characters takes one number past the punctuation around it, refuses digits that
// are no one number or a number it cannot hold (saying why), and takes a line without digits as
// it stands.
TEST(ReadShortBoxPaste, TakesTheNumberOrSaysWhyNot) {
  const struct {
    const char* text;
    std::optional<std::string> number;
    std::optional<std::string> refusal;
  } cases[] = {
      {"２０。", "20", std::nullopt},
      {" 07 ", "07", std::nullopt},
      {"\n\n5，\r\n", "5", std::nullopt},
      {"３３！", "33", std::nullopt},
      {"-3", "-3", std::nullopt},
      {"２，３", std::nullopt, "“2，3”不是一个数，没有粘贴!"},
      {"1 2", std::nullopt, "“1 2”不是一个数，没有粘贴!"},
      {"6个", std::nullopt, "“6个”不是一个数，没有粘贴!"},
      {"123", std::nullopt, "“123”超过2位，没有粘贴!"},
      {"１５２０。", std::nullopt, "“1520”超过2位，没有粘贴!"},
      {"ab", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
    // The limit of 2 counts characters, sign included, so "-3" just fits. The refusal quotes the
    // text after folding and trimming: "１５２０。" is reported as “1520”.
    const ShortBoxPaste paste = ReadShortBoxPaste(c.text, 2);
    EXPECT_EQ(paste.number, c.number);
    EXPECT_EQ(paste.refusal, c.refusal);
  }
  // With neither a number nor a refusal set, the text to insert is found in line.
  EXPECT_EQ(ReadShortBoxPaste("ab", 2).line, "ab");
}

TEST(RowRefusal, TellsHowManyNumbersTheBoxesLeftCanTake) {
  const struct {
    int position = 0;
    std::size_t count = 0;
    std::optional<std::string> refusal;
  } cases[] = {
      {0, 21, std::nullopt},       {0, 22, "只能填入21个号码!"}, {0, 25, "只能填入21个号码!"},
      {19, 2, std::nullopt},       {19, 6, "只能填入2个号码!"},  {20, 1, std::nullopt},
      {20, 2, "只能填入1个号码!"}, {5, 0, std::nullopt},
  };
  // The room is 21 minus the position, and the message names that room, not the count offered:
  // from position 19 two boxes are left, so 6 numbers are refused with 2.
  for (const auto& c : cases) {
    EXPECT_EQ(RowRefusal(c.position, c.count), c.refusal) << c.position << ", " << c.count;
  }
}

// Boxes before the start keep their text: from box 3, 01 and 02 replace 14 and 15, the old 16 and
// 17 are emptied, and 11 to 13 stay.
TEST(FillRowFrom, FillsFromTheBoxOnAndEmptiesTheRest) {
  StringFilterForm form;
  form.SetTicket({"11", "12", "13", "14", "15", "16", "17"});
  FillRowFrom(form, 3, {"01", "02"});
  const Numbers expected = {"11", "12", "13", "01", "02", "", ""};
  // The bound of 7 keeps the lookup inside expected, which is shorter than the row.
  for (int i = 0; i < kFilterEntries; ++i) {
    EXPECT_EQ(form.Entry(i).Text(), i < 7 ? expected[i] : "") << i;
  }
}

TEST(FillRowFrom, DropsWhatGoesPastTheLastBox) {
  StringFilterForm form;
  Numbers numbers;
  for (int i = 1; i <= 25; ++i)
    numbers.push_back(std::to_string(i));
  FillRowFrom(form, 0, numbers);
  for (int i = 0; i < kFilterEntries; ++i)
    EXPECT_EQ(form.Entry(i).Text(), numbers[i]);
  // This second fill runs over the first one, so box 18 still holds its "19" while the last two
  // boxes take "1" and "2"; the other 23 numbers are dropped.
  FillRowFrom(form, 19, numbers);
  EXPECT_EQ(form.Entry(18).Text(), "19");
  EXPECT_EQ(form.Entry(19).Text(), "1");
  EXPECT_EQ(form.Entry(20).Text(), "2");
}

TEST(ClearRow, EmptiesEveryBoxAndLeavesThePoolAlone) {
  StringFilterForm form;
  Numbers ticket(kFilterEntries, "07");
  ticket.back() = " ";  // a blank counts as a number for the filter: it goes too
  form.SetTicket(ticket);
  form.excluded.SetText("07 ");
  // Taken after the SetText above, so that only writes made by ClearRow can change the sum.
  const int poolWrites = form.excluded.Writes() + form.selected.Writes();
  ClearRow(form);
  for (int i = 0; i < kFilterEntries; ++i)
    EXPECT_EQ(form.Entry(i).Text(), "") << i;
  EXPECT_EQ(form.focusMoves, 1);
  EXPECT_EQ(form.excluded.Writes() + form.selected.Writes(), poolWrites);
}

TEST(TicketOfLine, ReadsALineAsAPasteWould) {
  EXPECT_EQ(TicketOfLine("01> 07 23"), (std::vector<std::string>{"07", "23"}));
  EXPECT_EQ(TicketOfLine("03> 5"), std::vector<std::string>{"5"});
  // Plain and Refused readings both end as nullopt here: "5" is an ordinary paste, while "03>" is
  // a label without numbers.
  for (const char* other : {"", "5", "33选6随机选号结果", "01> 07 123", "03>"}) {
    EXPECT_FALSE(TicketOfLine(other).has_value()) << other;
  }
}

}  // namespace
}  // namespace quorvane
