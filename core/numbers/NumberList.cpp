#include "core/numbers/NumberList.h"

#include <algorithm>
#include <optional>

#include "core/numbers/NumberText.h"

namespace quorvane {

bool ListContains(std::string_view list, std::string_view token) {
  std::size_t start = 0;
  while (start < list.size()) {
    std::size_t end = list.find(' ', start);
    if (end == std::string_view::npos) end = list.size();
    if (list.substr(start, end - start) == token) return true;
    start = end + 1;
  }
  return false;
}

namespace {

// The value of a token that FormatNumber writes for a number of 1..last, if `token` is one: two
// digits or more, and no leading zero beyond the one that pads a single digit.
std::optional<std::int32_t> RangeToken(std::string_view token, std::int32_t last) {
  constexpr std::size_t kLongest = 10;  // digits of the largest int32
  if (token.size() < 2 || token.size() > kLongest) return std::nullopt;
  if (token.size() > 2 && token.front() == '0') return std::nullopt;
  std::int64_t value = 0;
  for (char c : token) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value < 1 || value > last) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

void AppendToken(std::string& list, std::int32_t number) {
  char token[12];
  list.append(token, WriteNumberToken(token, static_cast<std::uint32_t>(number)));
  list += ' ';
}

}  // namespace

std::vector<std::int32_t> ListedNumbers(std::string_view list, std::int32_t last) {
  std::vector<std::int32_t> numbers;
  for (std::size_t start = 0; start < list.size();) {
    const std::size_t end = std::min(list.find(' ', start), list.size());
    if (const auto number = RangeToken(list.substr(start, end - start), last)) {
      numbers.push_back(*number);
    }
    start = end + 1;
  }
  std::sort(numbers.begin(), numbers.end());
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  return numbers;
}

RangeSplit SplitRange(std::int32_t last, const std::vector<std::int32_t>& chosen) {
  RangeSplit split;
  auto next = chosen.begin();
  // Counted wider than `last`, so that the count stops at the largest int32 instead of wrapping.
  for (std::int64_t i = 1; i <= last; ++i) {
    const auto number = static_cast<std::int32_t>(i);
    const bool isChosen = next != chosen.end() && *next == number;
    if (isChosen) ++next;
    AppendToken(isChosen ? split.chosen : split.rest, number);
  }
  return split;
}

}  // namespace quorvane
