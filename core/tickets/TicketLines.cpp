/*
 * Sorts the lines of a text into tickets and faulty lines, and words the report on the latter.
 * ReadFilledLines splits the text, takes k and the range from its first header and keeps each line
 * that holds something; SortLines then judges those lines with the rule of the chosen
 * ReadTicketLines overload, plain or for a named game. LeftOutText later groups the faults by kind
 * and prints each group through CountLine.
 */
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
  std::vector<std::int32_t> back;
  bool zoneMark = false;  // a "+" stands on it
};

std::string LineName(std::size_t lineNumber, std::string label) {
  // The place in the text counts header and blank lines too, so an unlabelled ticket right under a
  // header on the first line is 第2行.
  if (!label.empty()) return label;
  return "第" + std::to_string(lineNumber) + "行";
}

// The lines of a text that hold something, and what its first header says of them.
struct ReadLines {
  std::optional<std::int32_t> headerLength;
  std::optional<std::int32_t> headerRange;
  std::vector<FilledLine> filled;
};

// ReadTicketPaste lets through tokens of one or two digits, so the values lie in 0 to 99; a 00 is
// kept here and judged out of range later.
std::vector<std::int32_t> Values(const std::vector<std::string>& tokens) {
  std::vector<std::int32_t> values;
  values.reserve(tokens.size());
  for (const std::string& token : tokens)
    values.push_back(ParseInteger(token));
  return values;
}

ReadLines ReadFilledLines(std::string_view text) {
  ReadLines read;
  bool header = false;
  for (std::size_t lineNumber = 1; !text.empty(); ++lineNumber) {
    // Without a closing '\n' find gives npos, which min turns into the text's size; the second min
    // keeps the removal within the text.
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string line = OrdinaryDigits(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));

    if (IsHeaderLine(line)) {
      // The first header decides even when it names no usable k or range; later ones are passed
      // over.
      if (!header) {
        read.headerLength = HeaderTicketLength(line);
        read.headerRange = HeaderRange(line);
      }
      header = true;
      continue;
    }
    TicketPaste paste = ReadTicketPaste(line);
    if (paste.kind == TicketPaste::Kind::Plain && paste.numbers.empty()) continue;  // blank
    // Recorded before the refusal is looked at, so that an unreadable line is still reported. A
    // label alone, such as "03>", arrives here as refused.
    read.filled.push_back({LineName(lineNumber, std::move(paste.label)), std::nullopt, {}, false});
    FilledLine& filled = read.filled.back();
    if (paste.kind == TicketPaste::Kind::Refused) continue;
    filled.numbers = Values(paste.numbers);
    filled.back = Values(paste.back);
    filled.zoneMark = !paste.back.empty();
  }
  return read;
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
    // Strictly greater keeps the earlier length on a tie: lines of 5, 6, 6 and 5 numbers give 5.
    // No fault has been judged yet, so a line with a repeated number votes too.
    if (count > bestCount) {
      best = line.numbers->size();
      bestCount = count;
    }
  }
  return static_cast<std::int32_t>(best);
}

bool AnyOutside(const std::vector<std::int32_t>& numbers, std::int32_t last) {
  return std::ranges::any_of(numbers, [&](std::int32_t n) { return n < 1 || n > last; });
}

bool AnyTwice(const std::vector<std::int32_t>& numbers) {
  // Sorting a copy brings equal numbers together and leaves the ticket in its written order.
  std::vector<std::int32_t> sorted = numbers;
  std::ranges::sort(sorted);
  return std::ranges::adjacent_find(sorted) != sorted.end();
}

std::optional<LineFault> FaultOf(const std::vector<std::int32_t>& numbers, std::int32_t basicCount,
                                 std::int32_t perTicket) {
  // The first fault found is the one reported: for N = 33 and k = 6, "01 01 40" is out of range,
  // though it also repeats a number and is short.
  if (AnyOutside(numbers, basicCount)) return LineFault::OutOfRange;
  if (AnyTwice(numbers)) return LineFault::Repeated;
  if (numbers.size() != static_cast<std::size_t>(perTicket)) return LineFault::WrongLength;
  return std::nullopt;
}

// A named game's line: a 复式 may hold more numbers in either zone, and a line without its
// second zone is checked on the first alone.
std::optional<LineFault> GameFaultOf(const FilledLine& line, const Game& game) {
  const std::vector<std::int32_t>& front = *line.numbers;
  if (AnyOutside(front, game.front.last)) return LineFault::OutOfRange;
  if (AnyTwice(front)) return LineFault::Repeated;
  if (front.size() < static_cast<std::size_t>(game.front.count)) return LineFault::TooFew;
  if (!line.zoneMark) return std::nullopt;
  // Has to come before game.back is consulted for its range and count.
  if (!game.HasBack()) return LineFault::NoBackZone;
  if (AnyOutside(line.back, game.back.last)) return LineFault::BackOutOfRange;
  if (AnyTwice(line.back)) return LineFault::BackRepeated;
  if (line.back.size() < static_cast<std::size_t>(game.back.count)) return LineFault::BackTooFew;
  return std::nullopt;
}

// Each line that reads as numbers and has no fault by `faultOf` a ticket; every other line left
// out with its fault.
template <typename FaultOf>
void SortLines(ReadLines& read, TicketLines& lines, const FaultOf& faultOf) {
  for (FilledLine& line : read.filled) {
    // The fault functions dereference the numbers unchecked, so they are called only when there
    // are some. Lines are moved from below, which leaves read.filled spent.
    const std::optional<LineFault> fault = line.numbers ? faultOf(line) : LineFault::Unreadable;
    if (fault) {
      lines.leftOut.push_back({std::move(line.name), *fault});
    } else {
      lines.tickets.push_back(
          {std::move(line.name), std::move(*line.numbers), std::move(line.back)});
    }
  }
}

std::string RangeText(std::int32_t basicCount) {
  return FormatNumber(1) + "到" + FormatNumber(basicCount);
}

}  // namespace

TicketLines ReadTicketLines(std::string_view text, std::int32_t basicCount) {
  ReadLines read = ReadFilledLines(text);
  TicketLines lines;
  lines.basicCount = read.headerRange.value_or(basicCount);
  // The count of numbers must be taken before SortLines moves them away. It is worked out even
  // when a header names k, and then dropped.
  lines.perTicket = read.headerLength.value_or(MostCommonLength(read.filled));
  SortLines(read, lines, [&](const FilledLine& line) {
    return FaultOf(*line.numbers, lines.basicCount, lines.perTicket);
  });
  return lines;
}

TicketLines ReadTicketLines(std::string_view text, const Game& game) {
  ReadLines read = ReadFilledLines(text);
  TicketLines lines;
  lines.basicCount = game.front.last;
  lines.perTicket = game.front.count;
  // Only the address is kept, so the game must outlive the result. A header's k and range play no
  // part here.
  lines.game = &game;
  SortLines(read, lines, [&](const FilledLine& line) { return GameFaultOf(line, game); });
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
  // The count may exceed the names passed in: for 25 lines LeftOutText hands over 20 names, all
  // are shown and " …" follows.
  if (count > shown) line += " …";
  line += "）";
  return line;
}

std::string LeftOutText(const TicketLines& lines, std::string_view notDone) {
  if (lines.leftOut.empty()) return {};
  const bool named = lines.game != nullptr;
  const std::string front = named ? std::string(lines.game->frontName) : "";
  const std::string back = named ? std::string(lines.game->backName) : "";
  const std::string backCount = named ? std::to_string(lines.game->back.count) : "";
  const std::string backRange = named ? RangeText(lines.game->back.last) : "";
  // Indexed by LineFault, so the texts must stand in the enum's order, which is also the order of
  // the report. Without a named game the later texts lack their game words, but FaultOf gives none
  // of those faults.
  const std::array<std::string, 9> faults = {
      "无法识别",
      front + "号码不在" + RangeText(lines.basicCount) + "之间",
      front + "号码重复",
      "不是" + std::to_string(lines.perTicket) + "个号码",
      front + "少于" + std::to_string(lines.perTicket) + "个号码",
      back + "号码不在" + backRange + "之间",
      back + "号码重复",
      back + "少于" + backCount + "个号码",
      "本玩法没有后区号码",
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
