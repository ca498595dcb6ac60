/*
 * Builds menu captions by appending to a fixed text what the entry would act on.
 */
#include "core/program/MenuTexts.h"

namespace quorvane {

namespace {

constexpr std::string_view kBlanks = " \t\r";

}  // namespace

std::string FillRowEntryText(std::string_view line) {
  std::string text = "填入筛选框";
  const std::size_t start = line.find_first_not_of(kBlanks);
  if (start == std::string_view::npos) return text;
  // For the line's last word the search finds nothing, and substr cuts the oversized length at the
  // end.
  const std::string_view first = line.substr(start, line.find_first_of(kBlanks, start) - start);
  if (first.size() > 1 && first.back() == '>') text.append(" ").append(first);
  return text;
}

std::string RestoreEntryText(const std::vector<std::string>& numbers) {
  std::string text = "移回选定号码";
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    // Tested before appending, so exactly kNamedNumbers numbers appear without the "…".
    if (i == kNamedNumbers) return text + " …";
    text.append(" ").append(numbers[i]);
  }
  return text;
}

}  // namespace quorvane
