/*
 * Turns typed or pasted text into a draw of distinct numbers and tallies how many of them each
 * ticket line holds. ReadTicketPaste does the parsing for both text functions: ReadDraw checks its
 * tokens and gives sorted numbers or a refusal, while DrawPaste writes them back as one line. The
 * tally is made once, in the DrawCheck constructor, into levels_, whose index is the number of
 * hits. Answer and the accessors read that tally and leave it unchanged.
 */
#include "core/tickets/DrawCheck.h"

#include <algorithm>

#include "core/numbers/NumberText.h"
#include "core/tickets/TicketPaste.h"

namespace quorvane {

namespace {

std::string RangeText(std::int32_t basicCount) {
  return FormatNumber(1) + "到" + FormatNumber(basicCount);
}

std::string NumbersText(const std::vector<std::string>& numbers) {
  std::string text;
  for (const std::string& number : numbers) {
    if (!text.empty()) text += ' ';
    text += number;
  }
  return text;
}

std::string NumbersText(const std::vector<std::int32_t>& numbers) {
  std::vector<std::string> tokens;
  tokens.reserve(numbers.size());
  for (std::int32_t number : numbers)
    tokens.push_back(FormatNumber(number));
  return NumbersText(tokens);
}

// The text's lines, without the blanks around them, joined by one blank; empty lines left out.
std::string JoinedLines(std::string_view text) {
  std::string joined;
  for (const char c : text) {
    const bool blank = c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
    if (!blank) {
      joined += c;
    } else if (!joined.empty() && joined.back() != ' ') {
      // A blank goes in after a character that is not one, so leading blanks vanish and runs
      // shrink to one: "\t03 \r\n 09 " becomes "03 09 ", and the last blank is cut after the loop.
      joined += ' ';
    }
  }
  if (!joined.empty() && joined.back() == ' ') joined.pop_back();
  return joined;
}

// What the level list and the left-out lines are told under: "\n有2行没有对奖：…", or nothing.
std::string LeftOutPart(const TicketLines& lines) {
  const std::string text = LeftOutText(lines, "没有对奖");
  return text.empty() ? text : "\n" + text;
}

}  // namespace

std::string DrawPrompt(std::int32_t basicCount, std::int32_t perTicket) {
  return "开奖号码（" + std::to_string(perTicket) + "个，" + RangeText(basicCount) +
         "之间，用空格隔开，可粘贴机选结果的一行）：";
}

DrawReading ReadDraw(std::string_view text, std::int32_t basicCount, std::int32_t perTicket) {
  if (basicCount < 1) return {{}, "基本号码个数必须大于0!"};
  const std::string allowed = "开奖号码只能是" + RangeText(basicCount) + "之间的数字，用空格隔开!";
  const TicketPaste paste = ReadTicketPaste(text);
  if (paste.kind == TicketPaste::Kind::Refused) return {{}, allowed};
  // One number alone is a draw too; a paste of one number carries it.
  if (paste.numbers.empty()) return {{}, "请输入开奖号码!"};

  std::vector<std::int32_t> numbers;
  for (const std::string& token : paste.numbers) {
    const std::int32_t number = ParseInteger(token);
    if (number < 1 || number > basicCount) {
      return {{}, "开奖号码" + token + "不在" + RangeText(basicCount) + "之间!"};
    }
    // Compared by value, so "3" and "03" are the same number. Range and repeats are checked before
    // the count, so a draw with a repeated number is told of the repeat rather than of its length.
    if (std::ranges::find(numbers, number) != numbers.end()) {
      return {{}, "开奖号码" + FormatNumber(number) + "重复了!"};
    }
    numbers.push_back(number);
  }
  // A draw of another length than the tickets' would give a tally that looks right and is not.
  if (numbers.size() != static_cast<std::size_t>(perTicket)) {
    return {{},
            "开奖号码应为" + std::to_string(perTicket) + "个，现在是" +
                std::to_string(numbers.size()) + "个!"};
  }
  std::ranges::sort(numbers);
  return {std::move(numbers), {}};
}

std::string DrawPaste(std::string_view pasted) {
  const TicketPaste paste = ReadTicketPaste(pasted);
  if (paste.kind != TicketPaste::Kind::Refused && !paste.numbers.empty()) {
    if (paste.back.empty()) return NumbersText(paste.numbers);
    return NumbersText(paste.numbers) + " + " + NumbersText(paste.back);
  }
  return JoinedLines(OrdinaryDigits(pasted));
}

DrawCheck::DrawCheck(const TicketLines& lines, const std::vector<std::int32_t>& draw)
    : draw_(draw), levels_(draw.size() + 1), leftOut_(LeftOutPart(lines)) {
  for (const TicketLine& ticket : lines.tickets) {
    const auto hits = static_cast<std::size_t>(std::ranges::count_if(
        ticket.numbers, [&](std::int32_t n) { return std::ranges::find(draw, n) != draw.end(); }));
    // The levels run from 0 to the draw's size, so a draw of 6 has 7 of them; the bound keeps the
    // index inside even if a ticket's hits exceeded that size.
    Level& level = levels_[std::min(hits, levels_.size() - 1)];
    ++level.tickets;
    if (level.labels.size() < kNamesShown) level.labels.push_back(ticket.name);
  }
  tickets_ = lines.tickets.size();
}

std::string DrawCheck::Answer() const {
  if (tickets_ == 0) return std::string(kNoTicketsToCheck) + leftOut_;
  std::string answer = "开奖号码：" + NumbersText(draw_) + "\n共" + std::to_string(tickets_) + "注";
  int labelled = 0;
  for (int hits = MostHits(); hits >= 0; --hits) {
    const Level& level = levels_[static_cast<std::size_t>(hits)];
    // An empty level uses up no labelled place: when the best tickets have 4 and 3 hits, the lines
    // for 6 and 5 show 0 and the names still appear at 4 and 3.
    const bool showLabels = labelled < kLevelsLabelled && level.tickets > 0;
    if (showLabels) ++labelled;
    answer += '\n';
    answer += CountLine("中" + std::to_string(hits) + "个", level.tickets, "注",
                        showLabels ? level.labels : std::vector<std::string>{});
  }
  // leftOut_ brings its own line break, or is empty, so it can be appended as it stands.
  return answer + leftOut_;
}

}  // namespace quorvane
