#include "FilterBatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NumberText.h"
#include "StringFilterForm.h"
#include "TicketPaste.h"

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

TEST(TicketOfLine, ReadsALineAsAPasteWould) {
  EXPECT_EQ(TicketOfLine("01> 07 23"), (std::vector<std::string>{"07", "23"}));
  EXPECT_EQ(TicketOfLine("03> 5"), std::vector<std::string>{"5"});
  for (const char* other : {"", "5", "33选6随机选号结果", "01> 07 123", "03>"}) {
    EXPECT_FALSE(TicketOfLine(other).has_value()) << other;
  }
}

}  // namespace
}  // namespace quorvane
