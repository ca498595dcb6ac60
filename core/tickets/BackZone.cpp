/*
 * Gives back-zone numbers to the ticket lines of a text that have none, and works out beforehand
 * how many 注 and yuan that makes. ReadBetLine decides for both PlanBackZone and AddBackZone what a
 * ticket line is, so plan and result agree on the lines that change. The plan has to come first:
 * AddBackZone checks nothing itself and relies on too few numbers or too many 注 having been
 * refused. The text is cut at '\n', worked on line by line and joined again; only the way with
 * every combination changes the number of lines, so only it renumbers labels and recounts headers.
 */
#include "core/tickets/BackZone.h"

#include <algorithm>
#include <numeric>

#include "core/numbers/NumberText.h"
#include "core/tickets/TicketGenerator.h"
#include "core/tickets/TicketPaste.h"

namespace quorvane {
namespace {

constexpr std::string_view kPlus = "+";
constexpr std::string_view kFullWidthPlus = "\xEF\xBC\x8B";  // ＋

// Where a line's back zone starts: its '+' (or a full-width one) and the length of that sign.
std::pair<std::size_t, std::size_t> FindPlus(std::string_view line) {
  const std::size_t plus = line.find(kPlus);
  const std::size_t wide = line.find(kFullWidthPlus);
  // npos is the largest value, so this one comparison also covers a missing sign: with only the
  // wide one present, plus is npos and wide wins. With neither, the position returned is npos,
  // which ReadBetLine takes as no back zone.
  if (wide < plus) return {wide, kFullWidthPlus.size()};
  return {plus, kPlus.size()};
}

// The numbers of one zone as written, each of 1..last and none twice, at least `least` of them.
std::optional<std::vector<std::int32_t>> ZoneNumbers(std::string_view text, std::int32_t last,
                                                     int least) {
  const TicketPaste paste = ReadTicketPaste(text);
  if (paste.kind == TicketPaste::Kind::Refused) return std::nullopt;
  std::vector<std::int32_t> numbers;
  for (const std::string& token : paste.numbers) {
    const std::int32_t number = ParseInteger(token);
    if (number < 1 || number > last) return std::nullopt;
    numbers.push_back(number);
  }
  // Sorting a copy brings equal numbers side by side for adjacent_find, while the result keeps the
  // order in which they were written.
  std::vector<std::int32_t> sorted = numbers;
  std::ranges::sort(sorted);
  if (std::ranges::adjacent_find(sorted) != sorted.end()) return std::nullopt;
  if (static_cast<int>(numbers.size()) < least) return std::nullopt;
  return numbers;
}

// A text with n '\n' gives n + 1 lines, so an empty text is one empty line and a final '\n' leaves
// an empty last one; AddBackZone's join relies on this to give the same line ends back. The views
// point into `text`, and a '\r' stays on its line.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (true) {
    const std::size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return lines;
    text.remove_prefix(end + 1);
  }
}

// The length of a line's label with its '>' ("01>"), after the blanks before it; 0 for none.
std::size_t LabelEnd(std::string_view line) {
  std::size_t at = line.find_first_not_of(" \t");
  if (at == std::string_view::npos) return 0;
  const std::size_t digits = line.find_first_not_of("0123456789", at);
  // Refuses a line that starts with no digit, is digits to its end, or has something other than
  // '>' after them. For " 01> 03", at is 1, digits is 3, and the result 4 counts the leading blank
  // too.
  if (digits == at || digits == std::string_view::npos || line[digits] != '>') return 0;
  return digits + 1;
}

// Blanks before an old label go with it; a line without a label comes back as it was.
std::string Relabelled(std::string_view line, std::uint32_t label) {
  const std::size_t end = LabelEnd(line);
  if (end == 0) return std::string(line);
  return FormatNumber(static_cast<std::int32_t>(label)) + ">" + std::string(line.substr(end));
}

// A wheel's header counting `bets` 注: "选定号码12选6旋转矩阵中6保5共76注".
std::string Recounted(std::string_view header, std::uint64_t bets) {
  // The last 共 is the one before the count; everything from there on is replaced, so "…中6保5共38注"
  // with 76 bets becomes "…中6保5共76注".
  const std::size_t count = header.rfind("共");
  if (!header.starts_with("选定号码") || count == std::string_view::npos ||
      !header.ends_with("注")) {
    return std::string(header);
  }
  return std::string(header.substr(0, count)) + "共" + std::to_string(bets) + "注";
}

// Starts with its own blank, so the line it is added to must have lost its trailing ones.
std::string BackText(const std::vector<std::int32_t>& numbers) {
  std::string text = " +";
  for (const std::int32_t number : numbers)
    text += " " + FormatNumber(number);
  return text;
}

std::vector<std::int32_t> RandomBack(const Game& game, RandomSource& random) {
  std::vector<std::int32_t> all(static_cast<std::size_t>(game.back.last));
  std::iota(all.begin(), all.end(), 1);
  // A shuffle stopped after the first back.count places: place i takes one of the numbers not yet
  // taken, so none comes twice. With 2 of 12, the first is picked among 12 and the second among
  // the 11 left. Below must stay under `rest`, or the swap would reach past the end.
  for (int i = 0; i < game.back.count; ++i) {
    const auto rest = static_cast<std::uint32_t>(game.back.last - i);
    std::swap(all[static_cast<std::size_t>(i)], all[i + random.Below(rest)]);
  }
  all.resize(static_cast<std::size_t>(game.back.count));
  std::ranges::sort(all);
  return all;
}

// Every choice of the game's back count from the numbers given, in lexicographic order.
std::vector<std::vector<std::int32_t>> EveryChoice(const Game& game,
                                                   const std::vector<std::int32_t>& given) {
  std::vector<std::vector<std::int32_t>> choices;
  const int n = static_cast<int>(given.size());
  const int r = game.back.count;
  // Too few numbers give no choice at all, and the loop below could not start, since its first
  // positions 0..r-1 would run past `given`.
  if (r > n) return choices;
  std::vector<int> at(static_cast<std::size_t>(r));
  std::iota(at.begin(), at.end(), 0);
  while (true) {
    std::vector<std::int32_t> choice;
    choice.reserve(at.size());
    for (const int i : at)
      choice.push_back(given[static_cast<std::size_t>(i)]);
    choices.push_back(std::move(choice));
    // Position i can go no higher than n - r + i, so the rightmost one below its limit moves up
    // and those after it follow closely. With n = 4 and r = 2, {0,3} has its last position at the
    // limit 3, so the first moves and the next is {1,2}; after {2,3} none can move and the list is
    // complete.
    int i = r - 1;
    while (i >= 0 && at[static_cast<std::size_t>(i)] == n - r + i)
      --i;
    if (i < 0) return choices;
    ++at[static_cast<std::size_t>(i)];
    for (int j = i + 1; j < r; ++j)
      at[static_cast<std::size_t>(j)] = at[static_cast<std::size_t>(j - 1)] + 1;
  }
}

// At random or in turn a ticket line stays one line, hence 1. With every combination it is the
// length of the list AddBackZone will write: 3 numbers given and 2 to a 注 make 3.
std::uint64_t Choices(const Game& game, const BackZoneChoice& choice) {
  if (choice.way != BackZoneWay::kEveryCombination) return 1;
  return static_cast<std::uint64_t>(EveryChoice(game, choice.numbers).size());
}

// The back numbers the `given`-th line gets in turn: the next back count of the numbers given,
// going round.
std::vector<std::int32_t> InTurn(const Game& game, const std::vector<std::int32_t>& numbers,
                                 std::size_t given) {
  const auto count = static_cast<std::size_t>(game.back.count);
  std::vector<std::int32_t> back;
  back.reserve(count);
  for (std::size_t j = 0; j < count; ++j)
    back.push_back(numbers[(given * count + j) % numbers.size()]);
  std::ranges::sort(back);
  return back;
}

// The '\r' of a CR LF text goes as well, or the back numbers would be written after it.
std::string_view WithoutTrailingBlanks(std::string_view line) {
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r'))
    line.remove_suffix(1);
  return line;
}

// The labels of the labelled ticket lines written anew from 01, and a wheel's header counting
// the 注 the lines now hold.
void Renumber(std::vector<std::string>& lines, const Game& game) {
  std::uint32_t label = 0;
  std::uint64_t bets = 0;
  for (std::string& line : lines) {
    const auto bet = ReadBetLine(line, game);
    // Headers, plain text and anything else that is no ticket line take no label and add no 注.
    if (!bet) continue;
    // An unlabelled ticket line uses up no label, though its 注 still count below.
    if (LabelEnd(line) > 0) line = Relabelled(line, ++label);
    bets +=
        BetsCovered(game, static_cast<int>(bet->front.size()), static_cast<int>(bet->back.size()));
  }
  // A second pass, because the total is known only after the last ticket line, while a header
  // stands above the lines it counts.
  for (std::string& line : lines)
    if (IsHeaderLine(line)) line = Recounted(line, bets);
}

}  // namespace

// Either the numbers or the refusal is filled, not both: each refusal found after reading has
// begun clears what was read so far.
BackNumbersRead ReadBackNumbers(std::string_view text, const Game& game) {
  BackNumbersRead read;
  const TicketPaste paste = ReadTicketPaste(text);
  if (paste.kind == TicketPaste::Kind::Refused) {
    read.refusal = "后区号码只能是号码，用空格或逗号隔开!";
    return read;
  }
  for (const std::string& token : paste.numbers) {
    const std::int32_t number = ParseInteger(token);
    if (number < 1 || number > game.back.last) {
      read.refusal = "后区号码" + FormatNumber(number) + "不在" + FormatNumber(1) + "到" +
                     FormatNumber(game.back.last) + "之间!";
      read.numbers.clear();
      return read;
    }
    // Searched one by one because the numbers are still in typed order; they are sorted only once
    // all are accepted.
    if (std::ranges::find(read.numbers, number) != read.numbers.end()) {
      read.refusal = "后区号码" + FormatNumber(number) + "重复!";
      read.numbers.clear();
      return read;
    }
    read.numbers.push_back(number);
  }
  if (static_cast<int>(read.numbers.size()) < game.back.count) {
    read.refusal = "至少要给出" + std::to_string(game.back.count) + "个后区号码!";
    read.numbers.clear();
    return read;
  }
  std::ranges::sort(read.numbers);
  return read;
}

std::optional<BetLine> ReadBetLine(std::string_view line, const Game& game) {
  // A header holds digits too, so it is ruled out before any are read as ticket numbers.
  if (IsHeaderLine(line)) return std::nullopt;
  BetLine bet;
  const auto [plus, sign] = FindPlus(line);
  // Without a '+' the position is npos and substr takes the whole line. A label is not cut off
  // here: ReadTicketPaste is handed "01>" along with the numbers.
  auto front = ZoneNumbers(line.substr(0, plus), game.front.last, game.front.count);
  if (!front || front->empty()) return std::nullopt;
  bet.front = std::move(*front);
  if (plus != std::string_view::npos) {
    if (!game.HasBack()) return std::nullopt;
    // Skips the sign by its length in bytes, 1 for '+' and 3 for the full-width one. A '+' with
    // too few numbers after it makes the line no ticket line at all, so it is not taken for one
    // lacking its back zone.
    auto back = ZoneNumbers(line.substr(plus + sign), game.back.last, game.back.count);
    if (!back) return std::nullopt;
    bet.back = std::move(*back);
    bet.hasBack = true;
  }
  return bet;
}

BackZonePlan PlanBackZone(std::string_view text, const Game& game, const BackZoneChoice& choice) {
  BackZonePlan plan;
  if (!game.HasBack()) {
    plan.refusal = std::string(game.name) + "没有后区号码!";
    return plan;
  }
  const std::uint64_t choices = Choices(game, choice);
  for (const std::string_view line : SplitLines(text)) {
    const auto bet = ReadBetLine(line, game);
    if (!bet) continue;
    const int front = static_cast<int>(bet->front.size());
    if (bet->hasBack) {
      plan.bets += BetsCovered(game, front, static_cast<int>(bet->back.size()));
    } else {
      ++plan.lines;
      // The 注 of the line with one back choice, times the choices. In a game of 5 front and 2 back
      // numbers, 7 front numbers make 21, and 3 back numbers given make 3 choices, so the line
      // adds 63.
      plan.bets += BetsCovered(game, front, game.back.count) * choices;
    }
  }
  // Only the first reason that applies is told. Too few numbers must come before the limit,
  // because with every combination they make 0 choices and the total would look small.
  if (plan.lines == 0) {
    plan.refusal = "机选结果中没有缺少后区号码的号码!";
  } else if (choice.way != BackZoneWay::kRandom &&
             static_cast<int>(choice.numbers.size()) < game.back.count) {
    plan.refusal = "至少要给出" + std::to_string(game.back.count) + "个后区号码!";
  } else if (plan.bets > static_cast<std::uint64_t>(kMaxTickets)) {
    plan.refusal = "配后区号码后共" + std::to_string(plan.bets) + "注，超过" +
                   std::to_string(kMaxTickets) + "注!";
  }
  // Worked out even when the plan is refused for its lines, numbers or size; only a game without a
  // back zone leaves bets and cost at 0.
  plan.cost = CostOf(game, plan.bets);
  return plan;
}

std::string BetsAndCost(std::uint64_t bets, std::int64_t cost) {
  return std::to_string(bets) + "注 ¥" + std::to_string(cost);
}

std::string PlanText(const BackZonePlan& plan) {
  return "配后区号码后共" + BetsAndCost(plan.bets, plan.cost);
}

std::string TicketsAndCost(std::uint64_t tickets, const Game& game,
                           const std::optional<BackZoneChoice>& back) {
  std::string count = std::to_string(tickets) + "注";
  if (game.price == 0) return count;
  if (!back || back->way != BackZoneWay::kEveryCombination || !game.HasBack())
    return BetsAndCost(tickets, CostOf(game, tickets));
  // Takes each ticket as a single 注 before its back zone is added: 38 tickets with 2 choices make
  // 76注.
  const std::uint64_t bets = tickets * Choices(game, *back);
  return count + "，配后区号码后" + BetsAndCost(bets, CostOf(game, bets));
}

std::string AddBackZone(std::string_view text, const Game& game, const BackZoneChoice& choice,
                        RandomSource& random) {
  const bool every = choice.way == BackZoneWay::kEveryCombination;
  // The choices are the same for every line, so they are listed once before the loop.
  const auto choices =
      every ? EveryChoice(game, choice.numbers) : std::vector<std::vector<std::int32_t>>{};
  std::vector<std::string> out;
  std::size_t given = 0;  // lines given back numbers so far
  for (const std::string_view line : SplitLines(text)) {
    const auto bet = ReadBetLine(line, game);
    if (!bet || bet->hasBack) {
      out.emplace_back(line);
      continue;
    }
    const std::string front(WithoutTrailingBlanks(line));
    if (every) {
      // Every copy carries the old label until Renumber runs. With no choices the line would
      // vanish, which is why the plan's refusal has to be heeded.
      for (const auto& back : choices)
        out.push_back(front + BackText(back));
    } else {
      out.push_back(front + BackText(choice.way == BackZoneWay::kInTurn
                                         ? InTurn(game, choice.numbers, given)
                                         : RandomBack(game, random)));
    }
    // Counts only lines that were completed, so headers and lines with back numbers do not use up
    // a turn.
    ++given;
  }
  if (every) Renumber(out, game);
  std::string joined;
  // '\n' goes between lines and not after the last, the reverse of SplitLines.
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (i > 0) joined += '\n';
    joined += out[i];
  }
  return joined;
}

}  // namespace quorvane
