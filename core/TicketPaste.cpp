#include "TicketPaste.h"

#include <array>
#include <cstddef>

namespace quorvane {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The separator at the start of `text`, if there is one: its length in bytes, else 0.
std::size_t SeparatorLength(std::string_view text) {
  static constexpr std::array<std::string_view, 10> kSeparators = {
      " ",
      "\t",
      "\r",
      ",",
      ";",
      "\xE3\x80\x80",  // ideographic space
      "\xE3\x80\x81",  // 、
      "\xEF\xBC\x8C",  // ，
      "\xEF\xBC\x9B",  // ；
      "\xC2\xA0",      // no-break space
  };
  for (std::string_view separator : kSeparators) {
    if (text.starts_with(separator)) return separator.size();
  }
  return 0;
}

void SkipSeparators(std::string_view& line) {
  while (const std::size_t length = SeparatorLength(line))
    line.remove_prefix(length);
}

std::size_t DigitRun(std::string_view text) {
  std::size_t length = 0;
  while (length < text.size() && IsDigit(text[length]))
    ++length;
  return length;
}

// Reads one line into `numbers`; false when it holds anything but numbers and separators after
// its optional label.
bool ReadLine(std::string_view line, std::vector<std::string>& numbers, bool& labelled) {
  SkipSeparators(line);
  if (const std::size_t digits = DigitRun(line);
      digits > 0 && line.substr(digits).starts_with('>')) {
    labelled = true;
    line.remove_prefix(digits + 1);
  }
  for (SkipSeparators(line); !line.empty(); SkipSeparators(line)) {
    const std::size_t digits = DigitRun(line);
    if (digits == 0 || digits > 2) return false;
    numbers.emplace_back(line.substr(0, digits));
    line.remove_prefix(digits);
    if (!line.empty() && SeparatorLength(line) == 0) return false;  // "12a", "3>"
  }
  return true;
}

}  // namespace

TicketPaste ReadTicketPaste(std::string_view text) {
  using Kind = TicketPaste::Kind;
  std::vector<std::string> numbers;
  bool labelled = false;
  while (true) {
    const std::size_t end = text.find('\n');
    if (!ReadLine(text.substr(0, end), numbers, labelled)) return {Kind::Refused, {}};
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  if (!labelled && numbers.size() <= 1) return {Kind::Plain, {}};
  if (numbers.empty()) return {Kind::Refused, {}};  // labels alone: nothing to paste
  return {Kind::Ticket, std::move(numbers)};
}

void FillRowFrom(FilterForm& form, int position, const std::vector<std::string>& numbers) {
  for (std::size_t i = 0; position < kFilterEntries; ++position, ++i) {
    form.Entry(position).SetText(i < numbers.size() ? numbers[i] : std::string());
  }
}

}  // namespace quorvane
