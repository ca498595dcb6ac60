// ParseInteger against a model of the grammar it accepts, written the other way round: a regular
// expression decides what is a whole number, and the value comes from the C library's strtoull
// over the digits, with the 32-bit range judged by the digits' count and value. FormatNumber is
// checked on every value accepted: printf's padding gives the same token, which reads back.
#include <algorithm>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <regex>
#include <string>

#include "core/numbers/NumberText.h"

namespace {

using quorvane::ConversionError;

// Blanks, an optional sign, then decimal digits or a hexadecimal prefix and hex digits, to the
// end. Groups: 1 the sign, 2 the decimal digits, 3 the hex digits.
const std::regex& Grammar() {
  static const std::regex grammar(R"( *([+-]?)(?:([0-9]+)|(?:\$|0[xX]|[xX])([0-9a-fA-F]+)))",
                                  std::regex::ECMAScript | std::regex::optimize);
  return grammar;
}

std::optional<std::int32_t> Model(const std::string& text) {
  std::smatch parts;
  if (!std::regex_match(text, parts, Grammar())) return std::nullopt;
  const bool negative = parts[1].str() == "-";
  const bool hex = parts[3].matched;
  std::string digits = hex ? parts[3].str() : parts[2].str();
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
  // 2^31 has 10 decimal digits and 8 hexadecimal ones; anything longer is out of range.
  if (digits.size() > (hex ? 8u : 10u)) return std::nullopt;
  const std::uint64_t magnitude =
      digits.empty() ? 0 : std::strtoull(digits.c_str(), nullptr, hex ? 16 : 10);
  const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
  if (magnitude > limit) return std::nullopt;
  const auto value = static_cast<std::int64_t>(magnitude);
  return static_cast<std::int32_t>(negative ? -value : value);
}

std::string Printable(const std::string& text) {
  std::string shown;
  for (unsigned char c : text) {
    if (c >= 0x20 && c < 0x7f && c != '\\' && c != '"') {
      shown += static_cast<char>(c);
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
      shown += escaped;
    }
  }
  return '"' + shown + '"';
}

[[noreturn]] void Fail(const std::string& text, const std::string& what) {
  std::fprintf(stderr, "ParseInteger(%s): %s\n", Printable(text).c_str(), what.c_str());
  std::abort();
}

void CheckToken(std::int32_t value) {
  char expected[16];
  const std::int64_t wide = value;
  std::snprintf(expected, sizeof expected, "%s%02" PRId64, wide < 0 ? "-" : "",
                wide < 0 ? -wide : wide);
  const std::string token = quorvane::FormatNumber(value);
  if (token != expected)
    Fail(token, "FormatNumber gives this, printf gives " + std::string(expected));
  if (quorvane::ParseInteger(token) != value) Fail(token, "does not read back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::optional<std::int32_t> expected = Model(text);
  std::int32_t value = 0;
  try {
    value = quorvane::ParseInteger(text);
  } catch (const ConversionError& error) {
    if (expected) Fail(text, "rejected; the model reads " + std::to_string(*expected));
    if (error.Text() != text) Fail(text, "the error carries " + Printable(error.Text()));
    return 0;
  }
  if (!expected) Fail(text, "accepted as " + std::to_string(value) + "; the model rejects it");
  if (value != *expected) {
    Fail(text, "reads " + std::to_string(value) + "; the model reads " + std::to_string(*expected));
  }
  CheckToken(value);
  return 0;
}
