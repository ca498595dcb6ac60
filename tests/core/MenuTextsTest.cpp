/*
 * Checks the wording of two menu entries with tables of input and expected text: one names a
 * ticket line's label, the other the numbers to move back.
 */
#include "core/program/MenuTexts.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// A label is digits closed by '>', with blanks before it dropped; "> 07" has no digits and gets
// the plain text.
TEST(FillRowEntryText, NamesTheTicketsLabelWhenTheLineHasOne) {
  const struct {
    std::string_view line;
    std::string_view text;
  } cases[] = {
      {"02> 07 23 05 31 12 09", "填入筛选框 02>"},
      {"100000> 01 02", "填入筛选框 100000>"},
      {"  17>\t03 04\r", "填入筛选框 17>"},
      {"07 23 05", "填入筛选框"},  // a bare ticket has no label to name
      {"33选6随机选号结果", "填入筛选框"},
      {"> 07", "填入筛选框"},
      {"", "填入筛选框"},
      {"   ", "填入筛选框"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FillRowEntryText(c.line), c.text) << '"' << c.line << '"';
}

// Four numbers still show in full; from the fifth on an ellipsis stands for the rest, so five and
// ten read alike.
TEST(RestoreEntryText, NamesTheNumbersAndShortensALongSelection) {
  const struct {
    std::vector<std::string> numbers;
    std::string_view text;
  } cases[] = {
      {{"08"}, "移回选定号码 08"},
      {{"08", "14"}, "移回选定号码 08 14"},
      {{"01", "02", "03", "04"}, "移回选定号码 01 02 03 04"},
      {{"01", "02", "03", "04", "05"}, "移回选定号码 01 02 03 04 …"},
      {{"01", "02", "03", "04", "05", "06", "07", "08", "09", "10"}, "移回选定号码 01 02 03 04 …"},
      {{}, "移回选定号码"},  // between numbers: the entry is there, disabled
  };
  for (const auto& c : cases)
    EXPECT_EQ(RestoreEntryText(c.numbers), c.text) << c.numbers.size() << " numbers";
}

}  // namespace
}  // namespace quorvane
