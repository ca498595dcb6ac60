#include "core/tickets/TicketLines.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include "core/numbers/NumberText.h"
#include "core/tickets/TicketPaste.h"

namespace quorvane {

namespace {

// A line that holds something: its name, and its numbers when it reads as numbers at all.
struct FilledLine {
  std::string name;
  std::optional<std::vector<std::int32_t>> numbers;
};

std::string LineName(std::size_t lineNumber, std::string label) {
  if (!label.empty()) return label;
  return "第" + std::to_string(lineNumber) + "行";
}

// The count most lines hold, the first line's of those tied; 0 without any.
std::int32_t MostCommonLength(const std::vector<FilledLine>& lines) {
  std::map<std::size_t, std::size_t> counts;
  for (const FilledLine& line : lines) {
    if (line.numbers) ++counts[line.numbers->size()];
  }
  std::size_t best = 0;
  std::size_t bestCount = 0;
  for (const FilledLine& line : lines) {
    if (!line.numbers) continue;
    const std::size_t count = counts[line.numbers->size()];
    if (count > bestCount) {
      best = line.numbers->size();
      bestCount = count;
    }
  }
  return static_cast<std::int32_t>(best);
}

std::optional<LineFault> FaultOf(const std::vector<std::int32_t>& numbers, std::int32_t basicCount,
                                 std::int32_t perTicket) {
  if (std::ranges::any_of(numbers, [&](std::int32_t n) { return n < 1 || n > basicCount; })) {
    return LineFault::OutOfRange;
  }
  std::vector<std::int32_t> sorted = numbers;
  std::ranges::sort(sorted);
  if (std::ranges::adjacent_find(sorted) != sorted.end()) return LineFault::Repeated;
  if (numbers.size() != static_cast<std::size_t>(perTicket)) return LineFault::WrongLength;
  return std::nullopt;
}

std::string RangeText(std::int32_t basicCount) {
  return FormatNumber(1) + "到" + FormatNumber(basicCount);
}

}  // namespace

TicketLines ReadTicketLines(std::string_view text, std::int32_t basicCount) {
  std::optional<std::int32_t> headerLength;
  std::vector<FilledLine> filled;
  for (std::size_t lineNumber = 1; !text.empty(); ++lineNumber) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string line = OrdinaryDigits(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));

    if (IsHeaderLine(line)) {
      if (!headerLength) headerLength = HeaderTicketLength(line);
      continue;
    }
    TicketPaste paste = ReadTicketPaste(line);
    if (paste.kind == TicketPaste::Kind::Plain && paste.numbers.empty()) continue;  // blank
    filled.push_back({LineName(lineNumber, std::move(paste.label)), std::nullopt});
    FilledLine& read = filled.back();
    if (paste.kind == TicketPaste::Kind::Refused) continue;
    read.numbers.emplace();
    for (const std::string& number : paste.numbers)
      read.numbers->push_back(ParseInteger(number));
  }

  TicketLines lines;
  lines.basicCount = basicCount;
  lines.perTicket = headerLength.value_or(MostCommonLength(filled));
  for (FilledLine& line : filled) {
    const std::optional<LineFault> fault =
        line.numbers ? FaultOf(*line.numbers, basicCount, lines.perTicket) : LineFault::Unreadable;
    if (fault) {
      lines.leftOut.push_back({std::move(line.name), *fault});
    } else {
      lines.tickets.push_back({std::move(line.name), std::move(*line.numbers)});
    }
  }
  return lines;
}

std::string CountLine(std::string_view what, std::size_t count, std::string_view unit,
                      const std::vector<std::string>& names) {
  std::string line(what);
  line.append("：").append(std::to_string(count)).append(unit);
  if (names.empty()) return line;
  line += "（";
  const std::size_t shown = std::min(names.size(), kNamesShown);
  for (std::size_t i = 0; i < shown; ++i) {
    if (i > 0) line += ' ';
    line += names[i];
  }
  if (count > shown) line += " …";
  line += "）";
  return line;
}

std::string LeftOutText(const TicketLines& lines, std::string_view notDone) {
  if (lines.leftOut.empty()) return {};
  const std::array<std::string, 4> faults = {
      "无法识别",
      "号码不在" + RangeText(lines.basicCount) + "之间",
      "号码重复",
      "不是" + std::to_string(lines.perTicket) + "个号码",
  };
  std::array<std::size_t, faults.size()> counts{};
  std::array<std::vector<std::string>, faults.size()> names;
  for (const LeftOutLine& line : lines.leftOut) {
    const auto fault = static_cast<std::size_t>(line.fault);
    ++counts[fault];
    if (names[fault].size() < kNamesShown) names[fault].push_back(line.name);
  }
  std::string text =
      "有" + std::to_string(lines.leftOut.size()) + "行" + std::string(notDone) + "：";
  for (std::size_t fault = 0; fault < faults.size(); ++fault) {
    if (counts[fault] > 0)
      text += "\n" + CountLine(faults[fault], counts[fault], "行", names[fault]);
  }
  return text;
}

}  // namespace quorvane
