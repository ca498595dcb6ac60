/*
 * Checks the text side of a wheel pick: how a request is read from the form's boxes and the
 * selected list, and how a finished wheel, its chance and its guarantee are written. The reading
 * tests type into a fresh form and look at the returned request, the messages and the output box.
 * The writing tests build their wheels by hand, so no search runs and the expected text is fixed.
 */
#include "core/tickets/WheelPick.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/numbers/NumberText.h"
#include "core/tickets/DrawCheck.h"
#include "testing/StringPickForm.h"

namespace quorvane {
namespace {

TEST(ReadWheelRequest, TakesKThenNAndTheSelectedNumbers) {
  StringPickForm form("earlier tickets");
  // The second text becomes the basic count and the third the numbers per ticket, where a leading
  // blank is accepted.
  form.Type("5", "20", " 3");
  const auto request = ReadWheelRequest(form, "02 05 07 11 19 ");
  ASSERT_TRUE(request.has_value());
  EXPECT_EQ(request->numbers, (std::vector<std::int32_t>{2, 5, 7, 11, 19}));
  EXPECT_EQ(request->perTicket, 3);
  EXPECT_EQ(request->basicCount, 20);
  EXPECT_TRUE(form.information.empty());
  EXPECT_EQ(form.output.Writes(), 0);
}

std::string FirstNumbers(int count) {
  std::string list;
  for (int number = 1; number <= count; ++number)
    list += FormatNumber(number) + ' ';
  return list;
}

TEST(ReadWheelRequest, RefusesWhatNoWheelCanBeBuiltFromWithoutTouchingTheOutput) {
  const struct {
    std::string selected;
    const char* perTicket;
    std::string_view message;
  } cases[] = {
      {"01 02 03 ", "4", kTicketLongerThanSelection}, {"", "1", kTicketLongerThanSelection},
      {"01 02 03 ", "0", kNoNumbersPerTicket},        {"01 02 03 ", "-2", kNoNumbersPerTicket},
      {FirstNumbers(65), "6", kTooManyForWheel},
  };
  // An empty selection counts as 0 numbers, so even 1 a ticket is too long for it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.selected + " k=" + c.perTicket);
    StringPickForm form("earlier tickets");
    form.Type("5", "99", c.perTicket);
    EXPECT_FALSE(ReadWheelRequest(form, c.selected).has_value());
    ASSERT_EQ(form.information.size(), 1u);
    EXPECT_EQ(form.information[0], c.message);
    EXPECT_EQ(form.output.Text(), "earlier tickets");
  }
  // Sixty-four numbers are a wheel's.
  StringPickForm form;
  form.Type("5", "99", "6");
  EXPECT_TRUE(ReadWheelRequest(form, FirstNumbers(64)).has_value());
}

TEST(ReadWheelRequest, ATextThatIsNoNumberStopsItKFirst) {
  const struct {
    const char* basicCount;
    const char* perTicket;
    const char* failed;
  } cases[] = {{"33", "ab", "ab"}, {"x", "6", "x"}, {"x", "ab", "ab"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.failed);
    StringPickForm form;
    form.Type("5", c.basicCount, c.perTicket);
    try {
      (void)ReadWheelRequest(form, "01 02 03 04 05 06 07 ");
      ADD_FAILURE() << "no ConversionError";
    } catch (const ConversionError& error) {
      // In the last case both texts are bad and only the first one converted can be named, so "ab"
      // rather than "x" proves the order.
      EXPECT_EQ(error.Text(), c.failed);
    }
    EXPECT_TRUE(form.information.empty());
  }
}

TEST(WheelText, WritesTheHeaderAndTheTicketsAsThePickDoes) {
  const Wheel wheel{5, 3, {3, 2}, {{0, 1, 2}, {0, 3, 4}, {1, 2, 4}}};
  // Tickets hold positions from 0 in the number list, not the numbers: {0, 3, 4} picks 2, 11 and
  // 13.
  EXPECT_EQ(WheelText({2, 5, 7, 11, 13}, wheel),
            "选定号码5选3旋转矩阵中3保2共3注\n"
            "01> 02 05 07\n"
            "02> 02 11 13\n"
            "03> 05 07 13");
  // Without tickets the header stands alone, with no line break after it.
  EXPECT_EQ(WheelText({2, 5}, Wheel{2, 2, {2, 2}, {}}), "选定号码2选2旋转矩阵中2保2共0注");
}

TEST(WheelText, ItsLinesAreTicketsToTheRestOfTheRound) {
  // Labels past 99 and numbers past 99 keep the pick's format.
  Wheel wheel{6, 2, {1, 1}, {}};
  for (int i = 0; i < 120; ++i)
    wheel.tickets.push_back({i % 5, 5});
  const std::vector<std::int32_t> numbers = {3, 9, 17, 40, 88, 99};
  const std::string text = WheelText(numbers, wheel);
  EXPECT_NE(text.find("\n99> 40 99\n100> 88 99\n101> 03 99\n"), std::string::npos);
  EXPECT_TRUE(text.ends_with("\n120> 88 99"));
  // 对奖 takes every line as a ticket: each holds 99, and one in five holds 88 too.
  const DrawCheck check(ReadTicketLines(text, 99), {88, 99});
  // The header line must not count as a ticket, or this would be 121.
  EXPECT_EQ(check.Tickets(), 120u);
  EXPECT_EQ(check.TicketsWith(2), 24u);
  // The count is of exactly one hit: 120 tickets less the 24 that hold both.
  EXPECT_EQ(check.TicketsWith(1), 96u);
}

TEST(ChanceText, ShowsEvenASmallChanceToThreeDigits) {
  const struct {
    double chance;
    const char* text;
  } cases[] = {
      {0.0, "0%"},
      {1.0, "100%"},
      {1.5, "100%"},
      {0.5, "50.00%"},
      {0.123456, "12.35%"},
      {0.01, "1.00%"},
      {0.0099999, "1.000%"},
      {0.00834265, "0.834%"},
      {924.0 / 1107568, "0.0834%"},
      {1e-9, "0.000000100%"},
      {1e-30, "0.000000000000%"},
  };
  // From 1% up two decimals are shown; below that they grow to keep three digits, up to twelve.
  // They are chosen before rounding, so 0.99999% gives "1.000%".
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chance);
    EXPECT_EQ(ChanceText(c.chance), c.text);
  }
}

TEST(WheelText, NamesTheGuarantee) {
  EXPECT_EQ(GuaranteeName({6, 5}), "中6保5");
  EXPECT_EQ(WheelTooBigMessage({6, 6}), "中6保6的旋转矩阵超过100000注，请选择其他保号方式!");
}

}  // namespace
}  // namespace quorvane
