#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quorvane {

// Raised when a box's text is not a whole number; carries the text exactly as it was given.
class ConversionError : public std::runtime_error {
 public:
  explicit ConversionError(std::string_view text);
  const std::string& Text() const { return text_; }

  // "'ab' is not a valid integer value" for the text "ab".
  static std::string MessageFor(std::string_view text);

 private:
  std::string text_;
};

// The number token: decimal, at least two digits, zero-padded ("01", "33", "100", "-01").
std::string FormatNumber(std::int32_t value);

// Writes the token of a magnitude (at most 10 characters) from `out` on and returns the end, so
// that long texts of tokens are written in place, without a string for each.
char* WriteNumberToken(char* out, std::uint32_t value);

// Strict conversion: optional leading blanks, an optional sign, then decimal digits to the end,
// or "$", "x" or "0x" (either case) and hexadecimal digits to the end. Anything else, trailing
// blanks included, and any value outside the signed 32-bit range raises ConversionError.
std::int32_t ParseInteger(std::string_view text);

// `text` with the full-width digits ０ to ９ (UTF-8), as a Chinese input method types them in its
// full-width mode, written as the digits 0 to 9; everything else as it stands.
std::string OrdinaryDigits(std::string_view text);

}  // namespace quorvane
