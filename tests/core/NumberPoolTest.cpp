/*
 * Drives the split of 1..N into an excluded and a selected list, both kept as text in boxes beside
 * a box for the count. ResetPool selects everything; ExcludeNumber and RestoreNumber move one
 * number and rebuild both lists for the count then in its box; BuiltBasicCount tells which count
 * the lists still reflect. The boxes carry the state from call to call, so tests edit them
 * directly between steps. A call that throws must leave both lists unwritten, which the write
 * counters show.
 */
#include "core/filter/NumberPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/numbers/NumberText.h"
#include "testing/StringBox.h"

namespace quorvane {
namespace {

// "01 02 ... last " with the given numbers left out.
std::string ListOf(int first, int last, std::initializer_list<int> without = {}) {
  // Every number is followed by a blank, the last one too: ListOf(1, 3, {2}) is "01 03 ". A first
  // above last gives an empty string.
  std::string list;
  for (int i = first; i <= last; ++i) {
    if (std::find(without.begin(), without.end(), i) != without.end()) continue;
    list += FormatNumber(i) + ' ';
  }
  return list;
}

// The test framework builds a new fixture for each test, so no list carries over from one test to
// another.
class Pool : public ::testing::Test {
 protected:
  void Reset(const std::string& count) {
    basicCount.SetText(count);
    ResetPool(texts);
  }
  void ExpectLists(const std::string& excludedText, const std::string& selectedText) {
    EXPECT_EQ(excluded.Text(), excludedText);
    EXPECT_EQ(selected.Text(), selectedText);
  }

  StringBox basicCount{"33"};
  StringBox excluded;
  StringBox selected;
  // Members are initialised in order of declaration, so the boxes must stay above the PoolTexts
  // built from them.
  PoolTexts texts{basicCount, excluded, selected};
};

TEST_F(Pool, ResetSelectsOneToN) {
  // The count is read as an integer in any accepted spelling, so $A is 10. Zero and negative
  // counts are no error; they select nothing.
  const struct {
    const char* count;
    std::string selectedText;
  } cases[] = {
      {"33", ListOf(1, 33)}, {"9", ListOf(1, 9)},   {"1", "01 "}, {"0", ""}, {"-5", ""},
      {" 7", ListOf(1, 7)},  {"$A", ListOf(1, 10)},
  };
  for (const auto& c : cases) {
    // A leftover exclusion, so that the empty list expected below proves the reset cleared it.
    excluded.SetText("01 ");
    Reset(c.count);
    EXPECT_EQ(excluded.Text(), "") << c.count;
    EXPECT_EQ(selected.Text(), c.selectedText) << c.count;
  }
}

TEST_F(Pool, BlankCountFallsBackToThirtyThreeInTheBox) {
  // Only text made up wholly of blanks falls back to 33; a digit with a blank after it is a
  // conversion error instead.
  for (const char* blank : {"", "  ", "\t", " \n "}) {
    Reset(blank);
    EXPECT_EQ(basicCount.Text(), "33");
    ExpectLists("", ListOf(1, 33));
  }
}

TEST_F(Pool, FailedResetLeavesBothListsAsTheyWere) {
  Reset("33");
  ExcludeNumber(texts, "7");
  for (const char* bad : {"3 ", "ab", "3.", "99999999999"}) {
    basicCount.SetText(bad);
    // Comparing texts alone would miss a list rewritten with the same content; the counters catch
    // that too.
    const int writes = excluded.Writes() + selected.Writes();
    EXPECT_THROW(ResetPool(texts), ConversionError) << bad;
    ExpectLists("07 ", ListOf(1, 33, {7}));
    EXPECT_EQ(excluded.Writes() + selected.Writes(), writes);
    EXPECT_EQ(basicCount.Text(), bad);
  }
}

TEST_F(Pool, ExcludedListStaysSortedAndRepeatsChangeNothing) {
  Reset("33");
  // The larger number goes first, so a list that merely appended would read "21 07 " and fail.
  ExcludeNumber(texts, "21");
  ExcludeNumber(texts, "7");
  ExpectLists("07 21 ", ListOf(1, 33, {7, 21}));
  ExcludeNumber(texts, "07");
  ExpectLists("07 21 ", ListOf(1, 33, {7, 21}));
  ExcludeNumber(texts, "+0x15");  // 21 once more, written another way
  ExpectLists("07 21 ", ListOf(1, 33, {7, 21}));
}

TEST_F(Pool, NumbersOutsideTheRangeChangeNothingVisible) {
  Reset("33");
  ExcludeNumber(texts, "5");
  // Several of these contain the excluded 05 or the limit 33 as part of their digits, as 105 and
  // 330 do, and must still count as outside.
  for (const char* outside : {"45", "0", "-1", "-05", "100", "105", "330"}) {
    SCOPED_TRACE(outside);
    ExcludeNumber(texts, outside);
    ExpectLists("05 ", ListOf(1, 33, {5}));
  }
}

// Membership is by whole tokens: "-01" holds "01" and "100" holds "10" only as substrings.
TEST_F(Pool, MembershipIsByWholeTokens) {
  Reset("99");
  // As integers, 007 and 0x0A would be 7 and 10, but tokens are compared with the two-digit form
  // as written, so none survives the rebuild and 50 stands alone.
  excluded.SetText("-01 100 7 007 0x0A 05x ");  // no token of these is one of 1..99
  ExcludeNumber(texts, "50");
  ExpectLists("50 ", ListOf(1, 99, {50}));
}

TEST_F(Pool, ListsAreRebuiltForTheCountOfTheMoment) {
  Reset("33");
  ExcludeNumber(texts, "30");
  ExcludeNumber(texts, "3");
  // Changing the box does not touch the lists; they follow at the next ExcludeNumber.
  basicCount.SetText("20");
  ExcludeNumber(texts, "12");
  ExpectLists("03 12 ", ListOf(1, 20, {3, 12}));
  // 30 fell outside 1..20 and was dropped; widening the range again does not bring it back.
  basicCount.SetText("33");
  ExcludeNumber(texts, "12");
  ExpectLists("03 12 ", ListOf(1, 33, {3, 12}));
}

TEST_F(Pool, ExcludeWithBlankCountFallsBackFirst) {
  Reset("33");
  basicCount.SetText(" ");
  // 33 is the highest number of the fallback range, so its exclusion shows that the lists were
  // built for 33.
  ExcludeNumber(texts, "33");
  EXPECT_EQ(basicCount.Text(), "33");
  ExpectLists("33 ", ListOf(1, 32));
}

TEST_F(Pool, FailedExclusionWritesNothing) {
  Reset("33");
  ExcludeNumber(texts, "7");
  const struct {
    const char* count;
    const char* number;
  } cases[] = {{"33", ""}, {"33", " "}, {"33", "ab"}, {"33", "7 "}, {"ab", "5"}, {"3 ", "5"}};
  // Either the number or the count can fail, and a single trailing blank is enough.
  for (const auto& c : cases) {
    basicCount.SetText(c.count);
    const int writes = excluded.Writes() + selected.Writes();
    EXPECT_THROW(ExcludeNumber(texts, c.number), ConversionError) << c.count << '/' << c.number;
    ExpectLists("07 ", ListOf(1, 33, {7}));
    EXPECT_EQ(excluded.Writes() + selected.Writes(), writes);
  }
}

TEST_F(Pool, BadNumberFailsBeforeTheCountIsRead) {
  Reset("33");
  basicCount.SetText("");
  EXPECT_THROW(ExcludeNumber(texts, "x"), ConversionError);
  EXPECT_EQ(basicCount.Text(), "");  // no fallback applied: the count was never looked at
}

TEST_F(Pool, RestoreMovesANumberBackToTheSelectedSide) {
  const struct {
    const char* count;
    const char* number;
    std::string excluded;
    std::string selected;
  } cases[] = {
      {"33", "7", "21 30 ", ListOf(1, 33, {21, 30})},
      {"33", "07", "21 30 ", ListOf(1, 33, {21, 30})},
      {"33", " +$7", "21 30 ", ListOf(1, 33, {21, 30})},
      {"33", "5", "07 21 30 ", ListOf(1, 33, {7, 21, 30})},   // not excluded: nothing changes
      {"33", "45", "07 21 30 ", ListOf(1, 33, {7, 21, 30})},  // outside 1..N likewise
      {"33", "-7", "07 21 30 ", ListOf(1, 33, {7, 21, 30})},
      {"25", "7", "21 ", ListOf(1, 25, {21})},       // rebuilt for the count of the moment
      {"", "30", "07 21 ", ListOf(1, 33, {7, 21})},  // a blank count falls back to 33 first
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.count) + "/" + c.number);
    Reset("33");
    // Each row starts with 7, 21 and 30 excluded. Restoring 7 with the count at 25 leaves only 21,
    // because 30 falls outside the rebuilt range.
    for (const char* number : {"30", "7", "21"})
      ExcludeNumber(texts, number);
    basicCount.SetText(c.count);
    RestoreNumber(texts, c.number);
    ExpectLists(c.excluded, c.selected);
  }
}

TEST_F(Pool, FailedRestoreWritesNothing) {
  Reset("33");
  ExcludeNumber(texts, "7");
  const struct {
    const char* count;
    const char* number;
  } cases[] = {{"33", ""}, {"33", "ab"}, {"33", "7 "}, {"ab", "7"}, {"3 ", "7"}};
  for (const auto& c : cases) {
    basicCount.SetText(c.count);
    const int writes = excluded.Writes() + selected.Writes();
    EXPECT_THROW(RestoreNumber(texts, c.number), ConversionError) << c.count << '/' << c.number;
    ExpectLists("07 ", ListOf(1, 33, {7}));
    EXPECT_EQ(excluded.Writes() + selected.Writes(), writes);
  }
  basicCount.SetText("");
  EXPECT_THROW(RestoreNumber(texts, "x"), ConversionError);
  EXPECT_EQ(basicCount.Text(), "");  // the number is read first
}

TEST_F(Pool, BuiltBasicCountIsTheOneTheListsWereBuiltFor) {
  // The box's own text comes back when it means the count the lists were built for, with a blank
  // meaning 33; otherwise the count is recovered from the lists. "$21" is 33 in hexadecimal and so
  // stays as typed over lists built for 33, while "20" gives way to "33". Counts of 0 and -5 both
  // build empty lists, so either text stands for the other.
  const struct {
    const char* box;    // what the box holds now
    const char* built;  // the count the lists were built for
    const char* read;   // BuiltBasicCount
  } cases[] = {
      {"33", "33", "33"}, {"20", "33", "33"},   {"", "33", ""},     {"  ", "33", "  "},
      {"", "9", "9"},     {"ab", "9", "9"},     {"3 ", "12", "12"}, {"033", "33", "033"},
      {" 9", "9", " 9"},  {"$21", "33", "$21"}, {"-5", "0", "-5"},  {"0", "-5", "0"},
      {"5", "0", "0"},    {"0", "5", "5"},      {"99", "99", "99"}, {"9", "99", "99"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " over lists built for " + c.built);
    Reset(c.built);
    ExcludeNumber(texts, "3");  // the split between the lists does not matter
    basicCount.SetText(c.box);
    EXPECT_EQ(BuiltBasicCount(texts), c.read);
  }
}

}  // namespace
}  // namespace quorvane
