/*
 * Checks the conversions between numbers and text: writing with at least two digits, reading
 * signed decimal and hexadecimal within 32 bits, and turning full-width digits into ordinary ones.
 * Tables cover the chosen cases, sweeps cover wider ranges, and a round trip ties writing to
 * reading.
 */
#include "core/numbers/NumberText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace quorvane {
namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Padding counts digits and not the sign: -1 becomes -01, while -10 already has two.
TEST(FormatNumber, PadsToTwoDigits) {
  const struct {
    std::int32_t value;
    const char* token;
  } cases[] = {
      {0, "00"},
      {1, "01"},
      {9, "09"},
      {10, "10"},
      {33, "33"},
      {100, "100"},
      {-1, "-01"},
      {-10, "-10"},
      {-123, "-123"},
      {kMax, "2147483647"},
      {kMin, "-2147483648"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatNumber(c.value), c.token) << c.value;
}

TEST(WriteNumberToken, WritesPaddedDecimalInPlace) {
  const auto check = [](std::uint32_t value) {
    std::string expected = std::to_string(value);
    if (expected.size() < 2) expected.insert(0, "0");
    // The largest value, 4294967295, takes ten characters. The '!' at index 10 shows any write
    // beyond them, and the literal's closing zero fills the twelfth place.
    char buffer[12] = "##########!";
    const char* end = WriteNumberToken(buffer, value);
    EXPECT_EQ(std::string(static_cast<const char*>(buffer), end), expected);
    EXPECT_EQ(buffer[10], '!') << "more than ten characters for " << value;
  };
  for (std::uint32_t value = 0; value <= 200000; ++value)
    check(value);
  for (std::uint32_t value : {999999u, 1000000u, 99999999u, 1000000000u, 4294967295u}) {
    check(value);
  }
}

TEST(ParseInteger, AcceptsDecimalAndHexadecimal) {
  // Leading spaces, one sign and one hexadecimal prefix may come before the digits, in that order.
  // The range applies to the signed result, so "-$80000000" is the minimum although "$80000000"
  // alone is too large.
  const struct {
    const char* text;
    std::int32_t value;
  } cases[] = {
      {"0", 0},
      {"7", 7},
      {"07", 7},
      {"0000000000000033", 33},
      {"+5", 5},
      {"-5", -5},
      {"-0", 0},
      {"   12", 12},
      {"  -12", -12},
      {"2147483647", kMax},
      {"-2147483648", kMin},
      {"$1F", 31},
      {"$ff", 255},
      {"x10", 16},
      {"X10", 16},
      {"0x1a", 26},
      {"0XA", 10},
      {"-$10", -16},
      {"+0x10", 16},
      {" -x7FFFFFFF", -kMax},
      {"$7FFFFFFF", kMax},
      {"-$80000000", kMin},
      {"-0x80000000", kMin},
      {"0x0", 0},
      {"$00000000000000FF", 255},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseInteger(c.text), c.value) << '"' << c.text << '"';
  }
}

TEST(ParseInteger, RejectsEverythingElse) {
  // Only spaces in front are skipped, not tabs and nothing behind the number. Hexadecimal is a
  // magnitude and not a bit pattern, so $FFFFFFFF is out of range instead of -1.
  const char* cases[] = {
      "",
      " ",
      "3 ",
      "\t3",
      "3\t",
      "+",
      "-",
      "--1",
      "+-1",
      "- 1",
      "1 2",
      "1e3",
      "1.0",
      "1,000",
      "ab",
      "a",
      "A",
      "1a",
      "1A",
      "f1",
      "-9a",
      "0b101",
      "$",
      "x",
      "0x",
      "-$",
      "$-1",
      "0x-1",
      "$ 1",
      "$1G",
      "0xx1",
      "00x1",
      "x$1",
      "2147483648",
      "-2147483649",
      "99999999999999999999",
      "$80000000",
      "$FFFFFFFF",
      "-$80000001",
      "0x100000000",
      "\xef\xbc\x91",  // a full-width digit one
  };
  for (const char* text : cases) {
    EXPECT_THROW(ParseInteger(text), ConversionError) << '"' << text << '"';
  }
}

TEST(ParseInteger, ErrorCarriesTheTextAsGiven) {
  for (const std::string text : {"ab", "", "  3 ", "中文"}) {
    try {
      ParseInteger(text);
      // Reached only when no exception came; without it a text that parsed would pass unnoticed.
      ADD_FAILURE() << "no error for \"" << text << '"';
    } catch (const ConversionError& error) {
      EXPECT_EQ(error.Text(), text);
      EXPECT_EQ(std::string(error.what()), "'" + text + "' is not a valid integer value");
    }
  }
}

TEST(ParseInteger, RoundTripsFormattedNumbers) {
  // The step of 66896941 samples 65 values from kMin upwards. The counter has 64 bits because the
  // last step goes past kMax, which would overflow 32.
  for (std::int64_t v = kMin; v <= kMax; v += std::int64_t{65521} * 1021) {
    const auto value = static_cast<std::int32_t>(v);
    EXPECT_EQ(ParseInteger(FormatNumber(value)), value);
  }
}

TEST(OrdinaryDigits, WritesFullWidthDigitsAsDigitsAndLeavesTheRest) {
  // Full-width 0 to 9 are the UTF-8 bytes EF BC 90 to EF BC 99, so each match shrinks from three
  // bytes to one. EF BC 8F and EF BC 9A sit just outside that range.
  const struct {
    std::string_view text;
    std::string_view ordinary;
  } cases[] = {
      {"\xEF\xBC\x90\xEF\xBC\x91\xEF\xBC\x92\xEF\xBC\x93\xEF\xBC\x94"
       "\xEF\xBC\x95\xEF\xBC\x96\xEF\xBC\x97\xEF\xBC\x98\xEF\xBC\x99",
       "0123456789"},
      {" ２０", " 20"},
      {"０７> ０３、１２，3", "07> 03、12，3"},  // full-width commas and blanks stay
      {"33选6随机选号结果", "33选6随机选号结果"},
      // Neighbours of the digits in the same block, and a sequence cut short, stay as they are.
      {"\xEF\xBC\x8F\xEF\xBC\x9A\xEF\xBC\x8C", "\xEF\xBC\x8F\xEF\xBC\x9A\xEF\xBC\x8C"},
      {"1\xEF\xBC", "1\xEF\xBC"},
      {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(OrdinaryDigits(c.text), c.ordinary) << c.text;
}

}  // namespace
}  // namespace quorvane
