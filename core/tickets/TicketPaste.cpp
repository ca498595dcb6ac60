#include "core/tickets/TicketPaste.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/numbers/NumberText.h"

namespace quorvane {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The length of the entry of `table` that `text` starts with, or 0 when it starts with none.
template <std::size_t Size>
std::size_t PrefixLength(std::string_view text, const std::array<std::string_view, Size>& table) {
  for (std::string_view entry : table) {
    if (text.starts_with(entry)) return entry.size();
  }
  return 0;
}

// The length of the entry of `table` that `text` ends with, or 0 when it ends with none.
template <std::size_t Size>
std::size_t SuffixLength(std::string_view text, const std::array<std::string_view, Size>& table) {
  for (std::string_view entry : table) {
    if (text.ends_with(entry)) return entry.size();
  }
  return 0;
}

// Takes the entries of `table` off the start (TrimFront) or the end (TrimBack) of `text`, as
// many as stand there.
template <std::size_t Size>
void TrimFront(std::string_view& text, const std::array<std::string_view, Size>& table) {
  while (const std::size_t length = PrefixLength(text, table))
    text.remove_prefix(length);
}
template <std::size_t Size>
void TrimBack(std::string_view& text, const std::array<std::string_view, Size>& table) {
  while (const std::size_t length = SuffixLength(text, table))
    text.remove_suffix(length);
}

// What may stand between the numbers of a pasted ticket.
constexpr std::array<std::string_view, 10> kSeparators = {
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

std::size_t SeparatorLength(std::string_view text) { return PrefixLength(text, kSeparators); }

void SkipSeparators(std::string_view& line) { TrimFront(line, kSeparators); }

std::size_t DigitRun(std::string_view text) {
  std::size_t length = 0;
  while (length < text.size() && IsDigit(text[length]))
    ++length;
  return length;
}

constexpr std::string_view kPickHeaderEnd = "随机选号结果";

// Takes `literal` off the front of `text`; false, changing nothing, when it does not stand there.
bool Take(std::string_view& text, std::string_view literal) {
  if (!text.starts_with(literal)) return false;
  text.remove_prefix(literal.size());
  return true;
}

// Takes a run of digits off the front of `text` and gives it.
std::string_view TakeDigits(std::string_view& text) {
  const std::string_view digits = text.substr(0, DigitRun(text));
  text.remove_prefix(digits.size());
  return digits;
}

// The bankers a wheel's header may name after its k, "胆码03 07": taken off the front of `text`
// when they stand there; false only when "胆码" is followed by anything but numbers.
bool TakeBankers(std::string_view& text) {
  if (!Take(text, "胆码")) return true;
  do {
    if (TakeDigits(text).empty()) return false;
  } while (Take(text, " "));
  return true;
}

// A wheel's header, "选定号码7选6旋转矩阵中6保5共1注" or with bankers
// "选定号码12选6胆码03 07旋转矩阵中6保5共10注": the k it names, or nothing when `line` is no such
// header.
std::optional<std::string_view> WheelHeaderLength(std::string_view line) {
  std::string_view perTicket;
  const bool wheel = Take(line, "选定号码") && !TakeDigits(line).empty() && Take(line, "选") &&
                     !(perTicket = TakeDigits(line)).empty() && TakeBankers(line) &&
                     Take(line, "旋转矩阵中") && !TakeDigits(line).empty() && Take(line, "保") &&
                     !TakeDigits(line).empty() && Take(line, "共") && !TakeDigits(line).empty() &&
                     Take(line, "注") && line.empty();
  if (!wheel) return std::nullopt;
  return perTicket;
}

// Words that open an official result's first zone ("红球：03 09 …"), passed over at a line's start;
// longer words before the words they begin with.
constexpr std::array<std::string_view, 7> kFrontWords = {
    "开奖号码", "基本号码", "基本号", "红球号码", "红球", "前区号码", "前区",
};

// Words after which an official result's second zone or 特别号 follows ("… 蓝球：08").
constexpr std::array<std::string_view, 6> kZoneWords = {
    "蓝球号码", "蓝球", "后区号码", "后区", "特别号码", "特别号",
};

// A colon after such a word, ASCII or full-width.
constexpr std::array<std::string_view, 2> kColons = {":", "\xEF\xBC\x9A"};

// The length of a word of `words` with the colon after it, if any.
template <std::size_t Size>
std::size_t WordLength(std::string_view text, const std::array<std::string_view, Size>& words) {
  const std::size_t word = PrefixLength(text, words);
  if (word == 0) return 0;
  return word + PrefixLength(text.substr(word), kColons);
}

// The mark between a ticket's two zones: "+", the full-width "＋" an input method types, or a word
// of an official result that names the second zone.
std::size_t ZoneMarkLength(std::string_view text) {
  if (text.starts_with('+')) return 1;
  if (text.starts_with("\xEF\xBC\x8B")) return 3;
  return WordLength(text, kZoneWords);
}

// Reads one line into `numbers`, and the numbers after its zone mark into `back`; false when it
// holds anything but numbers and separators after its optional label, or a zone mark without
// numbers on both sides. `label` is the line's label whether or not the rest of it reads.
bool ReadLine(std::string_view line, std::vector<std::string>& numbers,
              std::vector<std::string>& back, std::string& label, bool& labelled) {
  if (IsHeaderLine(line)) {
    labelled = true;
    return true;
  }
  SkipSeparators(line);
  const std::size_t frontWord = WordLength(line, kFrontWords);
  line.remove_prefix(frontWord);
  SkipSeparators(line);
  // A label is a number before '>'; a '>' with nothing before it is no label.
  if (const std::size_t digits = DigitRun(line);
      digits > 0 && line.substr(digits).starts_with('>')) {
    labelled = true;
    label = line.substr(0, digits);
    line.remove_prefix(digits + 1);
  }
  const std::size_t frontStart = numbers.size();
  const std::size_t backStart = back.size();
  std::vector<std::string>* zone = &numbers;
  for (SkipSeparators(line); !line.empty(); SkipSeparators(line)) {
    if (const std::size_t mark = ZoneMarkLength(line)) {
      if (zone == &back || numbers.size() == frontStart) return false;  // "+ 08", "1 + 2 + 3"
      zone = &back;
      line.remove_prefix(mark);
      continue;
    }
    const std::size_t digits = DigitRun(line);
    if (digits == 0 || digits > 2) return false;
    zone->emplace_back(line.substr(0, digits));
    line.remove_prefix(digits);
    // "12a", "3>"; "31+08" is two zones
    if (!line.empty() && SeparatorLength(line) == 0 && ZoneMarkLength(line) == 0) return false;
  }
  if (frontWord > 0 && numbers.size() == frontStart) return false;  // "红球：" and nothing after
  return zone == &numbers || back.size() > backStart;
}

// Line breaks: "\r\n", a lone "\r" or "\n", the vertical tab and form feed, and Unicode's next
// line and line and paragraph separators.
constexpr std::array<std::string_view, 8> kLineBreaks = {
    "\r\n",         "\n", "\r", "\v", "\f",
    "\xC2\x85",      // next line
    "\xE2\x80\xA8",  // line separator
    "\xE2\x80\xA9",  // paragraph separator
};

// Blanks: the space, the tab, the ideographic and the no-break space.
constexpr std::array<std::string_view, 4> kBlanks = {" ", "\t", "\xE3\x80\x80", "\xC2\xA0"};

bool IsBlankLine(std::string_view line) {
  TrimFront(line, kBlanks);
  return line.empty();
}

bool IsNumber(std::string_view text) {
  try {
    (void)ParseInteger(text);
    return true;
  } catch (const ConversionError&) {
    return false;
  }
}

}  // namespace

std::string_view FirstFilledLine(std::string_view text) {
  std::optional<std::string_view> first;
  while (true) {
    std::size_t end = 0;
    while (end < text.size() && PrefixLength(text.substr(end), kLineBreaks) == 0)
      ++end;
    const std::string_view line = text.substr(0, end);
    if (!IsBlankLine(line)) return line;
    if (!first) first = line;
    if (end == text.size()) return *first;
    text.remove_prefix(end + PrefixLength(text.substr(end), kLineBreaks));
  }
}

PastedLine ReadPastedLine(std::string_view text) {
  const std::string line = OrdinaryDigits(FirstFilledLine(text));
  std::string_view trimmed = line;
  TrimFront(trimmed, kBlanks);
  TrimBack(trimmed, kBlanks);
  if (IsNumber(trimmed)) return {std::string(trimmed), true};
  return {line, false};
}

namespace {

// Blanks, and the punctuation that a sentence or a list puts after (or before) a number.
constexpr std::array<std::string_view, 18> kAroundNumber = {
    " ",
    "\t",
    "\xE3\x80\x80",
    "\xC2\xA0",
    ",",
    ".",
    ";",
    ":",
    "!",
    "?",
    "\xEF\xBC\x8C",  // ，
    "\xE3\x80\x82",  // 。
    "\xE3\x80\x81",  // 、
    "\xEF\xBC\x9B",  // ；
    "\xEF\xBC\x9A",  // ：
    "\xEF\xBC\x81",  // ！
    "\xEF\xBC\x9F",  // ？
    "\xEF\xBC\x8E",  // ．
};

}  // namespace

ShortBoxPaste ReadShortBoxPaste(std::string_view text, std::size_t room) {
  const std::string line = OrdinaryDigits(FirstFilledLine(text));
  std::string_view trimmed = line;
  TrimFront(trimmed, kAroundNumber);
  TrimBack(trimmed, kAroundNumber);
  const std::string shown = "“" + std::string(trimmed) + "”";
  if (IsNumber(trimmed)) {
    if (trimmed.size() <= room) return {std::string(trimmed), std::nullopt, line};
    return {std::nullopt, shown + "超过" + std::to_string(room) + "位，没有粘贴!", line};
  }
  if (std::any_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return {std::nullopt, shown + "不是一个数，没有粘贴!", line};
  return {std::nullopt, std::nullopt, line};
}

bool IsHeaderLine(std::string_view line) {
  TrimBack(line, kSeparators);
  return line.ends_with(kPickHeaderEnd) || WheelHeaderLength(line).has_value();
}

std::optional<std::int32_t> HeaderTicketLength(std::string_view line) {
  TrimBack(line, kSeparators);
  std::optional<std::string_view> perTicket = WheelHeaderLength(line);
  if (!perTicket && line.ends_with(kPickHeaderEnd)) {
    // The numbers-per-ticket box's text as it was typed, between the last 选 and the end.
    line.remove_suffix(kPickHeaderEnd.size());
    const std::size_t choose = line.rfind("选");
    if (choose == std::string_view::npos) return std::nullopt;
    perTicket = line.substr(choose + std::string_view("选").size());
    TrimFront(*perTicket, kBlanks);
  }
  if (!perTicket || perTicket->empty() || perTicket->size() > 2 ||
      DigitRun(*perTicket) != perTicket->size()) {
    return std::nullopt;
  }
  const std::int32_t length = ParseInteger(*perTicket);
  if (length < 1) return std::nullopt;
  return length;
}

std::optional<std::int32_t> HeaderRange(std::string_view line) {
  TrimBack(line, kSeparators);
  if (!line.ends_with(kPickHeaderEnd) || line.starts_with("选定号码")) return std::nullopt;
  const std::size_t choose = line.find("选");
  if (choose == std::string_view::npos) return std::nullopt;
  std::string_view range = line.substr(0, choose);
  TrimFront(range, kBlanks);
  TrimBack(range, kBlanks);
  if (range.empty() || range.size() > 3 || DigitRun(range) != range.size()) return std::nullopt;
  const std::int32_t basicCount = ParseInteger(range);
  if (basicCount < 1) return std::nullopt;
  return basicCount;
}

TicketPaste ReadTicketPaste(std::string_view text) {
  using Kind = TicketPaste::Kind;
  const std::string ordinary = OrdinaryDigits(text);
  text = ordinary;
  std::vector<std::string> numbers;
  std::vector<std::string> back;
  std::string label;
  bool labelled = false;
  while (true) {
    const std::size_t end = text.find('\n');
    std::string lineLabel;
    const bool read = ReadLine(text.substr(0, end), numbers, back, lineLabel, labelled);
    if (!read) return {Kind::Refused, {}, std::move(lineLabel), {}};
    if (!lineLabel.empty()) label = std::move(lineLabel);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  if (!labelled && back.empty() && numbers.size() <= 1)
    return {Kind::Plain, std::move(numbers), {}, {}};
  if (numbers.empty()) return {Kind::Refused, {}, std::move(label), {}};  // labels alone: nothing
  return {Kind::Ticket, std::move(numbers), std::move(label), std::move(back)};
}

std::optional<std::string> RowRefusal(int position, std::size_t count) {
  const auto room = static_cast<std::size_t>(kFilterEntries - position);
  if (count <= room) return std::nullopt;
  return "只能填入" + std::to_string(room) + "个号码!";
}

void FillRowFrom(FilterForm& form, int position, const std::vector<std::string>& numbers) {
  for (std::size_t i = 0; position < kFilterEntries; ++position, ++i) {
    form.Entry(position).SetText(i < numbers.size() ? numbers[i] : std::string());
  }
}

void ClearRow(FilterForm& form) {
  FillRowFrom(form, 0, {});
  form.FocusFirstEntry();
}

std::optional<std::vector<std::string>> TicketOfLine(std::string_view line) {
  TicketPaste paste = ReadTicketPaste(line);
  if (paste.kind != TicketPaste::Kind::Ticket) return std::nullopt;
  return std::move(paste.numbers);
}

}  // namespace quorvane
