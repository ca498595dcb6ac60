/*
 * Converts between signed 32-bit integers and their text. ParseInteger strips blanks, a sign and a
 * radix prefix, then ReadMagnitude reads the remaining digits in 64 bits against a limit that
 * depends on the sign; a failure there comes back empty and turns into one ConversionError holding
 * the whole input. In the other direction FormatNumber writes the sign and leaves the digits to
 * WriteNumberToken. OrdinaryDigits is not called by ParseInteger, which refuses full-width digits,
 * so a caller expecting them converts first.
 */
#include "core/numbers/NumberText.h"

#include <charconv>
#include <limits>
#include <optional>

namespace quorvane {

namespace {

std::optional<int> DigitValue(char c, int radix) {
  // 99 is above both radixes used here, so a character that is no digit fails the same test as a
  // digit too large: 'a' gives 10 and is refused in decimal.
  int value = 99;
  if (c >= '0' && c <= '9') {
    value = c - '0';
  } else if (c >= 'a' && c <= 'f') {
    value = c - 'a' + 10;
  } else if (c >= 'A' && c <= 'F') {
    value = c - 'A' + 10;
  }
  if (value >= radix) return std::nullopt;
  return value;
}

// Reads digits to the end of the text into a magnitude, giving up once it passes `limit`.
std::optional<std::int64_t> ReadMagnitude(std::string_view digits, int radix, std::int64_t limit) {
  if (digits.empty()) return std::nullopt;
  std::int64_t magnitude = 0;
  for (char c : digits) {
    const auto digit = DigitValue(c, radix);
    if (!digit) return std::nullopt;
    magnitude = magnitude * radix + *digit;
    // Checked after each digit, so the magnitude is at most 2^31 before the next multiplication
    // and cannot overflow 64 bits, however long the text.
    if (magnitude > limit) return std::nullopt;
  }
  return magnitude;
}

bool IsX(char c) { return c == 'x' || c == 'X'; }

}  // namespace

ConversionError::ConversionError(std::string_view text)
    : std::runtime_error(MessageFor(text)), text_(text) {}

std::string ConversionError::MessageFor(std::string_view text) {
  return "'" + std::string(text) + "' is not a valid integer value";
}

std::string FormatNumber(std::int32_t value) {
  // Room for the longest token, "-2147483648", at 11 characters; no terminating zero is written,
  // so the end pointer bounds the string.
  char token[12];
  char* out = token;
  if (value < 0) *out++ = '-';
  // The magnitude of the most negative value fits only unsigned.
  const std::uint32_t magnitude =
      value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
  return {token, WriteNumberToken(out, magnitude)};
}

char* WriteNumberToken(char* out, std::uint32_t value) {
  if (value < 100) {
    *out++ = static_cast<char>('0' + value / 10);
    *out++ = static_cast<char>('0' + value % 10);
    return out;
  }
  return std::to_chars(out, out + 10, value).ptr;
}

std::int32_t ParseInteger(std::string_view text) {
  std::string_view rest = text;
  while (!rest.empty() && rest.front() == ' ')
    rest.remove_prefix(1);

  bool negative = false;
  if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
    negative = rest.front() == '-';
    rest.remove_prefix(1);
  }

  int radix = 10;
  // The sign comes before the prefix: "-$1F" gives -31, while "$-1F" fails at the '-'. A prefix
  // with nothing after it fails as empty digits.
  if (!rest.empty() && (rest.front() == '$' || IsX(rest.front()))) {
    radix = 16;
    rest.remove_prefix(1);
  } else if (rest.size() >= 2 && rest[0] == '0' && IsX(rest[1])) {
    radix = 16;
    rest.remove_prefix(2);
  }

  // The negative side reaches one further than the positive one.
  const std::int64_t limit =
      std::int64_t{std::numeric_limits<std::int32_t>::max()} + (negative ? 1 : 0);
  const auto magnitude = ReadMagnitude(rest, radix, limit);
  if (!magnitude) throw ConversionError(text);
  // Negated while still 64 bits wide, since 2147483648 has no positive 32-bit form.
  return static_cast<std::int32_t>(negative ? -*magnitude : *magnitude);
}

std::string OrdinaryDigits(std::string_view text) {
  // ０ to ９ are U+FF10 to U+FF19: EF BC 90 to EF BC 99.
  std::string ordinary;
  ordinary.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    if (byte(i) == 0xEF && i + 2 < text.size() && byte(i + 1) == 0xBC && byte(i + 2) >= 0x90 &&
        byte(i + 2) <= 0x99) {
      ordinary += static_cast<char>('0' + (byte(i + 2) - 0x90));
      i += 2;
    } else {
      ordinary += text[i];
    }
  }
  return ordinary;
}

}  // namespace quorvane
