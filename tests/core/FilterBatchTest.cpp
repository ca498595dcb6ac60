#include "core/filter/FilterBatch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/filter/TicketBatch.h"
#include "core/numbers/NumberText.h"
#include "core/tickets/TicketPaste.h"
#include "testing/StringFilterForm.h"

namespace quorvane {
namespace {

// A source whose every re-seeding takes the next of 1, 2, 3, ...
RandomSource CountingSource() {
  return RandomSource([seed = std::uint64_t{0}]() mutable { return ++seed; });
}

std::vector<std::string> Texts(StringFilterForm& form) {
  std::vector<std::string> texts;
  for (int position = 0; position < kFilterEntries; ++position)
    texts.push_back(form.Entry(position).Text());
  for (const StringBox* box :
       {&form.base, &form.count, &form.basicCount, &form.excluded, &form.selected}) {
    texts.push_back(box->Text());
  }
  return texts;
}

const char* const kOutput =
    "33选6随机选号结果\n"
    "01> 07 23 05 31 12 09\n"
    "\n"
    "5\n"            // one number is no ticket
    "my own note\n"  // nor is anything else
    "02> 01 02 03 04 05 06\n"
    "03> 30\n"  // a labelled line is, however short
    "17, 18, 19";

TEST(FilterEveryTicket, EqualsTheRunsMadeOneByOne) {
  StringFilterForm batch;
  StringFilterForm byHand;
  for (StringFilterForm* form : {&batch, &byHand}) {
    form->count.SetText("3");
    form->SetTicket({"99", "98"});  // the last ticket typed by hand
  }
  RandomSource batchRandom = CountingSource();
  FilterEveryTicket(batch, kOutput, batchRandom);

  RandomSource handRandom = CountingSource();
  for (const char* line :
       {"01> 07 23 05 31 12 09", "02> 01 02 03 04 05 06", "03> 30", "17, 18, 19"}) {
    FillRowFrom(byHand, 0, ReadTicketPaste(line).numbers);
    RunFilter(byHand, handRandom);
  }
  EXPECT_EQ(Texts(batch), Texts(byHand));
  EXPECT_EQ(batch.Entry(0).Text(), "17");  // the row holds the last ticket
  EXPECT_NE(batch.excluded.Text(), "");
  EXPECT_GT(batch.focusMoves, 0);
  EXPECT_TRUE(batch.information.empty());
}

// An output area of `tickets` random lines: tickets of 1 to 21 numbers of one or two digits
// (0 to 99, so some lie outside any range), labelled or not, between blanks or other separators,
// between lines that are no ticket.
std::string RandomOutput(std::uint32_t seed, int tickets) {
  std::mt19937 random(seed);
  const auto below = [&](int bound) { return static_cast<int>(random() % bound); };
  std::string output = "33选6随机选号结果\n";
  for (int ticket = 1; ticket <= tickets; ++ticket) {
    if (below(10) == 0) output += "my own note\n";
    if (below(20) == 0) output += "05> 07 123 12\n";  // a number too long: no ticket
    if (below(2) == 0) output += FormatNumber(ticket) + "> ";
    const int size = 1 + below(kFilterEntries);
    // Mostly the blanks the pick writes, now and then what a player's own list has.
    const char* const separator = below(8) == 0 ? "、" : below(8) == 0 ? ",  " : " ";
    for (int i = 0; i < size; ++i) {
      const int value = below(100);
      output += (value < 10 && below(2) == 0 ? std::to_string(value) : FormatNumber(value));
      output += separator;
    }
    if (size == 1) output += "00";  // a single number stands as a ticket only beside another
    output += '\n';
  }
  return output;
}

// Tickets one at a time through the row and the filter, as the player would, from the form as
// it stands; how a failure leaves the boxes is what the batch must match, so it ends the loop.
void FilterOneByOne(StringFilterForm& form, const std::string& output, RandomSource& random) {
  std::size_t start = 0;
  try {
    while (start < output.size()) {
      const std::size_t end = std::min(output.find('\n', start), output.size());
      if (const auto numbers = TicketOfLine(std::string_view(output).substr(start, end - start))) {
        FillRowFrom(form, 0, *numbers);
        RunFilter(form, random);
      }
      start = end + 1;
    }
  } catch (const ConversionError&) {
  }
}

// The batch leaves every box as the runs made one by one do, with the same seeds taken in the
// same order, over many tickets and the settings that change its course: votes that tie or are
// none, passes past the numbers, a range narrower than the tickets or left blank, an excluded
// list that needs tidying, and settings that fail at the first ticket.
TEST(FilterEveryTicket, MatchesTheRunsMadeOneByOneOverManyTickets) {
  const struct {
    const char* base;
    const char* count;
    const char* basicCount;
    const char* excluded;
  } cases[] = {
      {"1000", "2", "33", ""},
      {"1520", "3", "99", ""},
      {"1", "30", "33", ""},
      {"0", "2", "20", ""},
      {"7", "0", "33", ""},
      {"1000", "2", " ", ""},
      {"1000", "2", "33", "40 07 x "},
      {"-5", "-1", "33", "01 "},
      {"ab", "2", "33", ""},
      {"1000", "2", "x", ""},
      {"1000", "ab", "33", ""},
      {"2147483647", "2", "5", ""},
  };
  std::uint32_t seed = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.base) + " " + c.count + " " + c.basicCount + " " + c.excluded);
    const std::string output = RandomOutput(seed++, 2000);
    StringFilterForm batch;
    StringFilterForm byHand;
    for (StringFilterForm* form : {&batch, &byHand}) {
      form->base.SetText(c.base);
      form->count.SetText(c.count);
      form->basicCount.SetText(c.basicCount);
      form->excluded.SetText(c.excluded);
      form->SetTicket({"11", "12"});
    }
    std::uint64_t batchSeeds = 0;
    RandomSource batchRandom([&] { return ++batchSeeds * 7919; });
    std::uint64_t handSeeds = 0;
    RandomSource handRandom([&] { return ++handSeeds * 7919; });
    const bool failed = [&] {
      try {
        FilterEveryTicket(batch, output, batchRandom);
        return false;
      } catch (const ConversionError&) {
        return true;
      }
    }();
    FilterOneByOne(byHand, output, handRandom);
    EXPECT_EQ(Texts(batch), Texts(byHand));
    EXPECT_EQ(batchSeeds, handSeeds);
    EXPECT_EQ(batch.focusMoves > 0, byHand.focusMoves > 0);
    EXPECT_EQ(batch.information, byHand.information);
    EXPECT_EQ(failed, handSeeds < 2000) << handSeeds;
  }
}

// A ticket longer than the row is refused before anything changes, wherever it stands; the
// player is told which ticket and how long it is.
TEST(FilterEveryTicket, RefusesATicketLongerThanTheRowUpFront) {
  std::string longTicket = "03>";
  for (int number = 1; number <= 22; ++number)
    longTicket += " " + FormatNumber(number);
  for (const std::string& output :
       {"01> 07 23\n02> 01 02\n" + longTicket + "\n04> 05 06", longTicket}) {
    StringFilterForm form;
    form.SetTicket({"11"});
    const std::vector<std::string> before = Texts(form);
    RandomSource random = CountingSource();
    FilterEveryTicket(form, output, random);
    ASSERT_EQ(form.information.size(), 1u);
    EXPECT_EQ(form.information[0], TicketTooLongText(output == longTicket ? 1 : 3, 22));
    EXPECT_EQ(Texts(form), before);
    EXPECT_EQ(form.focusMoves, 0);
  }
  EXPECT_EQ(TicketTooLongText(3, 22), "第03注有22个号码，多于21个筛选框，没有进行筛选!");
}

TEST(FilterEveryTicket, WritesEachBoxOnceWhateverTheNumberOfTickets) {
  StringFilterForm form;
  std::string output = "33选6随机选号结果";
  for (int ticket = 0; ticket < 500; ++ticket)
    output += "\n01> 07 23 05 31 12 09";
  RandomSource random = CountingSource();
  FilterEveryTicket(form, output, random);
  EXPECT_EQ(form.excluded.Writes(), 2);  // the reset the form starts with, then the batch
  EXPECT_EQ(form.Entry(0).Text(), "07");
}

TEST(FilterEveryTicket, WithoutATicketOnlyTellsThePlayer) {
  for (const char* output : {"", "33选6随机选号结果", "33选6随机选号结果\n\n5\nab 12\n03>"}) {
    SCOPED_TRACE(output);
    StringFilterForm form;
    form.SetTicket({"11"});
    const std::vector<std::string> before = Texts(form);
    RandomSource random = CountingSource();
    FilterEveryTicket(form, output, random);
    EXPECT_EQ(form.information, std::vector<std::string>{std::string(kNoTicketsToFilter)});
    EXPECT_EQ(Texts(form), before);
    EXPECT_EQ(form.focusMoves, 0);
  }
}

TEST(FilterEveryTicket, AFailureEndsTheBatchWithTheBoxesAsItLeftThem) {
  const struct {
    const char* base;
    const char* basicCount;
    const char* failed;
  } cases[] = {{"ab", "33", "ab"}, {"1000", "3 ", "3 "}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.failed);
    StringFilterForm form;
    form.base.SetText(c.base);
    form.basicCount.SetText(c.basicCount);
    RandomSource random = CountingSource();
    try {
      FilterEveryTicket(form, kOutput, random);
      ADD_FAILURE() << "no ConversionError";
    } catch (const ConversionError& error) {
      EXPECT_EQ(error.Text(), c.failed);
    }
    EXPECT_EQ(form.Entry(0).Text(), "07");  // the ticket it stopped at fills the row
    EXPECT_EQ(form.excluded.Text(), "");
    EXPECT_EQ(form.focusMoves, 0);
  }
}

}  // namespace
}  // namespace quorvane
