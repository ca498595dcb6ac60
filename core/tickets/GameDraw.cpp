/*
 * Reads the draw of a named game, with its second zone or 特别号, from text copied out of an
 * announcement, and writes it back for display. ReadGameDraw first makes the digits ordinary, then
 * ReadWritten cuts the text into number tokens on either side of one break, and SplitByPosition
 * supplies the break when the text has none. ReadZone then turns each side into sorted numbers,
 * and the counts are checked last. Written carries the tokens between these steps; the first
 * refusal met ends the reading. Games without tiers go to DrawPrompt and ReadDraw instead.
 */
#include "core/tickets/GameDraw.h"

#include <algorithm>
#include <array>

#include "core/numbers/NumberText.h"
#include "core/tickets/DrawCheck.h"

namespace quorvane {

namespace {

std::string RangeText(std::int32_t last) { return FormatNumber(1) + "到" + FormatNumber(last); }

std::string NumbersText(const std::vector<std::int32_t>& numbers) {
  std::string text;
  for (const std::int32_t number : numbers) {
    if (!text.empty()) text += ' ';
    text += FormatNumber(number);
  }
  return text;
}

// What stands between the numbers of an announcement as players copy it: blanks, the ASCII and
// Chinese punctuation, brackets.
constexpr std::array<std::string_view, 26> kSeparators = {
    " ",
    "\t",
    "\r",
    "\n",
    ",",
    ";",
    ":",
    ".",
    "(",
    ")",
    "[",
    "]",
    "|",
    "\xE3\x80\x80",  // ideographic space
    "\xE3\x80\x81",  // 、
    "\xEF\xBC\x8C",  // ，
    "\xEF\xBC\x9B",  // ；
    "\xEF\xBC\x9A",  // ：
    "\xE3\x80\x82",  // 。
    "\xEF\xBC\x88",  // （
    "\xEF\xBC\x89",  // ）
    "\xE3\x80\x90",  // 【
    "\xE3\x80\x91",  // 】
    "\xC2\xA0",      // no-break space
    "\xEF\xBC\x8E",  // ．
    "\xC2\xB7",      // ·
};

// Words that name the first zone, passed over; longer words before the words they begin with.
constexpr std::array<std::string_view, 7> kFrontWords = {
    "开奖号码", "基本号码", "基本号", "红球号码", "红球", "前区号码", "前区",
};

// Words (and marks) after which the second zone or the 特别号 follows.
constexpr std::array<std::string_view, 9> kBreakWords = {
    "+", "\xEF\xBC\x8B", "蓝球号码", "蓝球", "后区号码", "后区", "特别号码", "特别号", "特码",
};

// Gives the length of the first entry, in table order, that the text starts with, so a word must
// stand before its own beginnings: with "特别号" ahead of "特别号码", the "码" would be left over and
// refused. The entries are not empty, so 0 can mean that none fits.
template <std::size_t Size>
std::size_t PrefixLength(std::string_view text, const std::array<std::string_view, Size>& table) {
  for (const std::string_view entry : table)
    if (text.starts_with(entry)) return entry.size();
  return 0;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The draw's numbers as written, split at the one break it may hold; false when the text holds
// anything else or a second break.
struct Written {
  std::vector<std::string> first;
  std::vector<std::string> second;
  bool broken = false;
};

// Each pass removes at least one byte or returns, so the loop ends. On false, `written` may be
// partly filled and is not to be used.
bool ReadWritten(std::string_view text, Written& written) {
  bool start = true;
  while (!text.empty()) {
    if (const std::size_t length = PrefixLength(text, kSeparators)) {
      text.remove_prefix(length);
      continue;
    }
    if (const std::size_t length = PrefixLength(text, kFrontWords)) {
      // The first zone cannot be named after the break, so a text that gives 蓝球 before 红球 is
      // refused rather than read with its zones swapped.
      if (written.broken) return false;
      text.remove_prefix(length);
      continue;
    }
    if (const std::size_t length = PrefixLength(text, kBreakWords)) {
      if (written.broken) return false;
      written.broken = true;
      text.remove_prefix(length);
      continue;
    }
    std::size_t digits = 0;
    while (digits < text.size() && IsDigit(text[digits]))
      ++digits;
    if (digits == 0) return false;
    // A ticket's label, "01>", before anything else.
    if (start && text.substr(digits).starts_with('>')) {
      // The label is tested before the limit of two digits, so "123>" passes as one. After a label
      // or a number `start` is false, and a later ">" is refused.
      text.remove_prefix(digits + 1);
      start = false;
      continue;
    }
    // A longer run such as "030914" is refused, not cut into pairs.
    if (digits > 2) return false;
    (written.broken ? written.second : written.first).emplace_back(text.substr(0, digits));
    text.remove_prefix(digits);
    start = false;
  }
  return true;
}

// Without a break, the numbers past the front zone's count are the rest of the draw, by position.
void SplitByPosition(const Game& game, Written& written) {
  // With 6 front numbers and 1 back number, "03 09 14 22 27 31 08" holds 7 tokens, so "08" moves
  // to `second` and six stay. With another count nothing moves: six are a front zone alone, and
  // eight fail the count check in ReadGameDraw.
  if (written.broken) return;
  const auto front = static_cast<std::size_t>(game.front.count);
  const std::size_t rest = game.HasBack() ? static_cast<std::size_t>(game.back.count) : 1;
  if (written.first.size() != front + rest || (!game.HasBack() && !game.special)) return;
  written.second.assign(written.first.begin() + static_cast<std::ptrdiff_t>(front),
                        written.first.end());
  written.first.resize(front);
}

// Reads one zone's numbers into `numbers`: each in 1..last and not twice; the refusal otherwise,
// naming the number after `what` ("红球号码", "特别号").
std::string ReadZone(const std::vector<std::string>& tokens, const std::string& what,
                     std::int32_t last, std::vector<std::int32_t>& numbers) {
  // Expects `numbers` empty, as repeats are sought in it. A number out of range is quoted as
  // written, while a repeat is found by value and shown formatted.
  for (const std::string& token : tokens) {
    const std::int32_t number = ParseInteger(token);
    if (number < 1 || number > last) return what + token + "不在" + RangeText(last) + "之间!";
    if (std::ranges::find(numbers, number) != numbers.end())
      return what + FormatNumber(number) + "重复了!";
    numbers.push_back(number);
  }
  std::ranges::sort(numbers);
  return {};
}

std::string CountRefusal(std::string_view name, std::int32_t count, std::size_t given) {
  return std::string(name) + "应为" + std::to_string(count) + "个，现在是" + std::to_string(given) +
         "个!";
}

}  // namespace

// Looks at the second part alone; the front zone's count is ReadGameDraw's to check. A game with
// neither a back zone nor a 特别号 is whole with its front zone.
bool GameDraw::Whole(const Game& game) const {
  if (game.HasBack()) return back.size() == static_cast<std::size_t>(game.back.count);
  if (game.special) return special.has_value();
  return true;
}

std::string GameDrawPrompt(const Game& game) {
  std::string prompt = "开奖号码（" + std::string(game.frontName) +
                       std::to_string(game.front.count) + "个，" + RangeText(game.front.last) +
                       "之间；";
  if (game.HasBack()) {
    prompt += std::string(game.backName) + std::to_string(game.back.count) + "个，" +
              RangeText(game.back.last) + "之间，写在+后或依次写在最后；";
  } else if (game.special) {
    prompt += std::string(game.specialName) + "1个，写在最后；";
  }
  return prompt + "可粘贴开奖公告或机选结果的一行）：";
}

GameDrawReading ReadGameDraw(std::string_view text, const Game& game) {
  const std::string ordinary = OrdinaryDigits(text);
  Written written;
  if (!ReadWritten(ordinary, written)) {
    return {{},
            "开奖号码只能是数字，" + std::string(game.frontName) + "与" +
                std::string(game.HasBack() ? game.backName : game.specialName) + "之间可用+隔开!"};
  }
  if (written.first.empty() && written.second.empty()) return {{}, "请输入开奖号码!"};
  // The split must come before the zones are read: repeats are refused within a zone, so a back
  // number equal to a front one would otherwise be taken for a repeat.
  SplitByPosition(game, written);

  GameDrawReading reading;
  GameDraw& draw = reading.draw;
  // Refusals return a fresh empty draw, so zones already read into `draw` never reach the caller.
  if (auto refusal = ReadZone(written.first, std::string(game.frontName) + "号码", game.front.last,
                              draw.front);
      !refusal.empty())
    return {{}, std::move(refusal)};
  if (game.HasBack()) {
    if (auto refusal = ReadZone(written.second, std::string(game.backName) + "号码", game.back.last,
                                draw.back);
        !refusal.empty())
      return {{}, std::move(refusal)};
  } else if (game.special && !written.second.empty()) {
    std::vector<std::int32_t> special;
    if (auto refusal =
            ReadZone(written.second, std::string(game.specialName), game.front.last, special);
        !refusal.empty())
      return {{}, std::move(refusal)};
    if (special.size() != 1) return {{}, CountRefusal(game.specialName, 1, special.size())};
    // The 特别号 is read in the front zone's range and may not be one of the front numbers, unlike a
    // back zone, whose numbers may equal front ones.
    if (std::ranges::find(draw.front, special[0]) != draw.front.end())
      return {{},
              std::string(game.specialName) + FormatNumber(special[0]) + "与" +
                  std::string(game.frontName) + "重复了!"};
    draw.special = special[0];
  } else if (!written.second.empty()) {
    return {{}, "本玩法的开奖号码没有第二区!"};
  }
  if (draw.front.size() != static_cast<std::size_t>(game.front.count))
    return {{}, CountRefusal(game.frontName, game.front.count, draw.front.size())};
  // A break with nothing after it, as in "03 09 14 22 27 31 +", is refused, whereas the same
  // numbers without the "+" pass as a front zone alone.
  if (written.broken && written.second.empty())
    return {{}, std::string(game.HasBack() ? game.backName : game.specialName) + "没有号码!"};
  // An empty back zone passes here; GameDraw::Whole tells such a draw from a full one.
  if (!draw.back.empty() && draw.back.size() != static_cast<std::size_t>(game.back.count))
    return {{}, CountRefusal(game.backName, game.back.count, draw.back.size())};
  return reading;
}

std::string DrawPromptFor(const Game& game, std::int32_t basicCount, std::int32_t perTicket) {
  return game.HasTiers() ? GameDrawPrompt(game) : DrawPrompt(basicCount, perTicket);
}

// Branches on HasTiers as DrawPromptFor does; the two must stay alike, or the box would ask for
// one form and read another.
GameDrawReading ReadDrawFor(std::string_view text, const Game& game, std::int32_t basicCount,
                            std::int32_t perTicket) {
  if (game.HasTiers()) return ReadGameDraw(text, game);
  DrawReading reading = ReadDraw(text, basicCount, perTicket);
  return {{std::move(reading.numbers), {}, std::nullopt}, std::move(reading.refusal)};
}

std::string GameDrawText(const Game& game, const GameDraw& draw) {
  std::string text = NumbersText(draw.front);
  if (!draw.back.empty()) text += " + " + NumbersText(draw.back);
  if (draw.special) text += " " + std::string(game.specialName) + " " + FormatNumber(*draw.special);
  return text;
}

}  // namespace quorvane
