/*
 * Reads the player's text as bets, counts the 注 they cover and sets what they won against what
 * chance alone would give. ReadBetLines turns each filled line into sorted zone groups, and
 * CheckBets takes those with a list of draws and fills a BetResult that BetAnswer puts into words.
 * The counts won, the expectations, the floating flags and the names are separate vectors joined
 * only by position, so LevelNames, LevelChances and the tallying have to keep one order of levels,
 * the best first.
 */
#include "core/history/BetCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/numbers/NumberText.h"

namespace quorvane {

namespace {

// Multiplies and divides in turn, so each step is itself a binomial: Choose(5, 2) goes 1, 4, 10.
// Impossible choices give 0, which lets the callers sum over every split without testing the
// bounds.
double Choose(int n, int r) {
  if (r < 0 || n < 0 || r > n) return 0;
  double value = 1;
  for (int i = 1; i <= r; ++i)
    value = value * (n - r + i) / i;
  return std::round(value);
}

bool HasTiers(const DrawShape& shape) { return shape.game->HasTiers(); }

// The zones a bet is chosen in: all but a 特别号.
std::size_t ZonesOfABet(const DrawShape& shape) {
  std::size_t zones = 0;
  // Callers use the result as the index range 0 to zones - 1, so a special zone has to stand after
  // the chosen ones in the shape.
  for (const DrawZone& zone : shape.zones)
    zones += zone.special ? 0 : 1;
  return zones;
}

// Drops a label only when what stands before ">" is blank or one run of digits, so "01> 3 5"
// becomes " 3 5". Any other line comes back whole, and its ">" then makes ReadHistoryBet refuse
// it.
std::string_view WithoutLabel(std::string_view line) {
  const std::size_t mark = line.find('>');
  if (mark == std::string_view::npos) return line;
  const std::string_view label = line.substr(0, mark);
  const std::size_t start = label.find_first_not_of(' ');
  if (start == std::string_view::npos) return line.substr(mark + 1);
  return label.find_first_not_of("0123456789", start) == std::string_view::npos
             ? line.substr(mark + 1)
             : line;
}

// The numbers of a bet line, zone by zone, or nothing.
std::optional<HistoryBet> ReadHistoryBet(std::string_view line, const DrawShape& shape) {
  std::string text = OrdinaryDigits(WithoutLabel(line));
  for (char& c : text)
    if (c == ',' || c == '\t' || c == '\r' || c == ';') c = ' ';
  for (std::string_view mark : {"＋", "｜", "，", "、"}) {
    for (std::size_t at; (at = text.find(mark)) != std::string::npos;)
      text.replace(at, mark.size(), mark == "＋" || mark == "｜" ? " + " : " ");
  }
  // Stepping by 3 passes the whole inserted " + "; a smaller step could find the same "+" again
  // and never end.
  for (std::size_t at = 0; (at = text.find_first_of("+|", at)) != std::string::npos; at += 3)
    text.replace(at, 1, " + ");
  std::vector<std::vector<std::int32_t>> groups(1);
  std::size_t at = 0;
  while ((at = text.find_first_not_of(' ', at)) != std::string::npos) {
    const std::size_t end = std::min(text.find(' ', at), text.size());
    const std::string_view token(text.data() + at, end - at);
    at = end;
    if (token == "+") {
      groups.emplace_back();
      continue;
    }
    // The length limit also keeps std::stoi within range.
    if (token.size() > 3 || token.find_first_not_of("0123456789") != std::string_view::npos)
      return std::nullopt;
    groups.back().push_back(static_cast<std::int32_t>(std::stoi(std::string(token))));
  }
  const std::size_t zones = ZonesOfABet(shape);
  if (groups.size() == 1 && zones > 1) {
    const auto all = std::move(groups[0]);
    // An unmarked line is split by position, so it has to hold exactly one 注. One is taken off
    // when the shape has a special zone, whose number a bet does not carry.
    if (all.size() != static_cast<std::size_t>(shape.Numbers() - (zones < shape.zones.size())))
      return std::nullopt;
    groups.assign(zones, {});
    auto from = all.begin();
    for (std::size_t z = 0; z < zones; ++z) {
      groups[z].assign(from, from + shape.zones[z].count);
      from += shape.zones[z].count;
    }
  }
  if (groups.size() != zones) return std::nullopt;
  for (std::size_t z = 0; z < zones; ++z) {
    auto& group = groups[z];
    // The checks below need this order: equal numbers become neighbours, and the first and last
    // are the lowest and highest.
    std::sort(group.begin(), group.end());
    if (group.size() < static_cast<std::size_t>(shape.zones[z].count) ||
        std::adjacent_find(group.begin(), group.end()) != group.end() || group.front() < 1 ||
        group.back() > shape.zones[z].high) {
      return std::nullopt;
    }
  }
  return HistoryBet{std::move(groups)};
}

// The choices in the zones are independent, so they multiply: 7 numbers where 6 are wanted and 2
// where 1 is wanted cover 7 × 2 = 14 注.
std::uint64_t Covered(const DrawShape& shape, const HistoryBet& line) {
  double bets = 1;
  for (std::size_t z = 0; z < line.zones.size(); ++z)
    bets *= Choose(static_cast<int>(line.zones[z].size()), shape.zones[z].count);
  return static_cast<std::uint64_t>(bets);
}

// `drawn` must be ascending for the binary search; the order of `line` does not matter.
int Hits(const std::vector<std::int32_t>& line, const std::vector<std::int32_t>& drawn) {
  int hits = 0;
  for (std::int32_t number : line)
    hits += std::binary_search(drawn.begin(), drawn.end(), number) ? 1 : 0;
  return hits;
}

// The levels the 注 of one line of a game without tiers reach in one draw, added to `won`: every
// choice of k of the line's numbers, i of its hits and k - i of its misses.
void AddHits(const DrawShape& shape, const HistoryBet& line, const Draw& draw,
             std::vector<std::uint64_t>& won) {
  const int k = shape.zones[0].count;
  const int count = static_cast<int>(line.zones[0].size());
  const int hits = Hits(line.zones[0], draw.zones[0]);
  // With k = 6 and a line of 7 numbers of which 5 hit, i = 5 adds 1 × 2 to won[1] and i = 4 adds 5
  // × 1 to won[2], together the 7 注 covered. The other splits add 0.
  for (int i = 0; i <= k; ++i) {
    won[static_cast<std::size_t>(k - i)] +=
        static_cast<std::uint64_t>(Choose(hits, i) * Choose(count - hits, k - i));
  }
}

std::string Fixed(double value, int digits) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", digits, value);
  return text;
}

std::string ExpectedText(double expected) {
  if (expected >= 100) return Fixed(expected, 0);
  if (expected >= 1) return Fixed(expected, 2);
  if (expected >= 0.0001) return Fixed(expected, 4);
  char text[64];
  std::snprintf(text, sizeof text, "%.2e", expected);
  return text;
}

}  // namespace

BetLines ReadBetLines(std::string_view text, const DrawShape& shape) {
  BetLines bets;
  // `at` may equal the size, so an empty last line is still visited and then skipped as blank; the
  // step past `end` closes the loop.
  for (std::size_t at = 0; at <= text.size();) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(at, end - at);
    at = end + 1;
    if (line.find_first_not_of(" \t\r") == std::string_view::npos) continue;
    std::optional<HistoryBet> bet = ReadHistoryBet(line, shape);
    if (!bet) {
      ++bets.leftOut;
      continue;
    }
    // Counted before the push, which moves the bet's zones away.
    bets.bets += Covered(shape, *bet);
    bets.lines.push_back(std::move(*bet));
  }
  bets.cost = CostOf(*shape.game, bets.bets);
  return bets;
}

std::vector<std::string> LevelNames(const DrawShape& shape) {
  std::vector<std::string> names;
  if (HasTiers(shape)) {
    for (const Tier& tier : shape.game->tiers)
      names.emplace_back(tier.name);
    names.emplace_back("未中奖");
    return names;
  }
  // Index 0 is a full hit, matching the k - i index in AddHits.
  for (int hits = shape.zones[0].count; hits >= 0; --hits)
    names.push_back("中" + std::to_string(hits) + "个");
  return names;
}

std::vector<double> LevelChances(const DrawShape& shape) {
  const DrawZone& front = shape.zones[0];
  const int k = front.count;
  const int n = front.high;
  // Of all ways to draw k from n, those with exactly i hits: with k = 2, n = 5 and i = 1 this is 2
  // × 3 / 10 = 0.6.
  const auto frontChance = [&](int i) {
    return Choose(k, i) * Choose(n - k, k - i) / Choose(n, k);
  };
  if (!HasTiers(shape)) {
    std::vector<double> chances;
    for (int i = k; i >= 0; --i)
      chances.push_back(frontChance(i));
    return chances;
  }
  const Game& game = *shape.game;
  // The extra last place collects the combinations for which TierOf gives no tier.
  std::vector<double> chances(game.tiers.size() + 1, 0);
  const int kb = game.back.count;
  const int nb = game.back.last;
  for (int i = 0; i <= k; ++i) {
    for (int j = 0; j <= kb; ++j) {
      // Without a back zone only j = 0 is visited, and the factor 1 leaves the front chance as it
      // is.
      const double back = kb == 0 ? 1 : Choose(kb, j) * Choose(nb - kb, kb - j) / Choose(nb, kb);
      const double both = frontChance(i) * back;
      if (both == 0) continue;
      if (game.special) {
        // The 特别号 comes from the n - k numbers the draw left, k - i of which the 注 holds.
        const double held = static_cast<double>(k - i) / (n - k);
        // With k = 7, n = 30 and i = 6, one of the 23 undrawn numbers is on the 注, so 1/23 of the
        // chance goes here and 22/23 to the next line.
        chances[TierOf(game, i, j, true).value_or(game.tiers.size())] += both * held;
        chances[TierOf(game, i, j, false).value_or(game.tiers.size())] += both * (1 - held);
      } else {
        chances[TierOf(game, i, j, false).value_or(game.tiers.size())] += both;
      }
    }
  }
  return chances;
}

GameDraw GameDrawOf(const DrawShape& shape, const Draw& draw) {
  const Game& game = *shape.game;
  GameDraw out;
  out.front = draw.zones[0];
  if (game.HasBack()) out.back = draw.zones[1];
  // Takes the special number from the last zone, which must therefore hold at least one number.
  if (game.special) out.special = draw.zones.back().front();
  return out;
}

BetResult CheckBets(const DrawShape& shape, const BetLines& bets, const std::vector<Draw>& draws) {
  BetResult result;
  result.draws = draws.size();
  result.bets = bets.bets;
  const std::vector<double> chances = LevelChances(shape);
  // Sized from the chances, so there is also a place for 注 that win nothing.
  result.won.assign(chances.size(), 0);
  if (HasTiers(shape)) {
    const Game& game = *shape.game;
    std::vector<TicketLine> tickets;
    for (const HistoryBet& line : bets.lines)
      tickets.push_back(
          {"", line.zones[0], game.HasBack() ? line.zones[1] : std::vector<std::int32_t>{}});
    for (const Draw& draw : draws) {
      const TierTally tally = TallyTiers(game, tickets, GameDrawOf(shape, draw));
      for (std::size_t level = 0; level < tally.bets.size(); ++level)
        result.won[level] += tally.bets[level];
      result.fixedWon += tally.fixedPrizes;
    }
  } else {
    // No prizes are added on this path, so fixedWon stays 0.
    for (const Draw& draw : draws)
      for (const HistoryBet& line : bets.lines)
        AddHits(shape, line, draw, result.won);
  }
  for (double chance : chances)
    result.expected.push_back(static_cast<double>(bets.bets) * chance *
                              static_cast<double>(draws.size()));
  // The same bets are counted as bought anew for each draw: 20 yuan against 30 draws is 600.
  result.spent = bets.cost * static_cast<std::int64_t>(draws.size());
  result.floating.assign(chances.size(), false);
  if (HasTiers(shape)) {
    // Runs over the tiers only, leaving the last level, 未中奖, marked as not floating.
    for (std::size_t tier = 0; tier < shape.game->tiers.size(); ++tier) {
      result.floating[tier] = !FixedPrizeOf(*shape.game, tier).has_value();
    }
  }
  return result;
}

std::string BetAnswer(const BetResult& result, const DrawShape& shape) {
  const std::vector<std::string> names = LevelNames(shape);
  std::string text = shape.name + "：" + std::to_string(result.bets) + " 注，对了 " +
                     std::to_string(result.draws) + " 期\n";
  std::vector<std::string> floating;
  for (std::size_t level = 0; level < names.size(); ++level) {
    text += "  " + names[level] + "：" + std::to_string(result.won[level]) + " 注（随机期望 " +
            ExpectedText(result.expected[level]) + " 注）";
    if (result.floating[level]) {
      text += "，浮动奖金";
      // Every floating tier is marked in its own line, but only those actually won are gathered
      // for the closing sentence.
      if (result.won[level] > 0) floating.push_back(names[level]);
    }
    text += "\n";
  }
  // Returns before the money lines, which mean nothing for a game without prices.
  if (!HasTiers(shape)) {
    text += "自定义玩法没有奖级和价格。\n";
    return text;
  }
  text += "共花费 " + YuanText(result.spent) + "，固定奖金共 " + YuanText(result.fixedWon);
  if (!floating.empty()) {
    text += "；另中";
    for (std::size_t i = 0; i < floating.size(); ++i)
      text += (i > 0 ? "、" : "") + floating[i];
    text += "，为浮动奖金，金额以当期开奖公告为准";
  }
  text += "。\n";
  if (shape.game->source.name.size() > 0) {
    text += "奖级按" + std::string(shape.game->source.name) + "（" +
            std::string(shape.game->source.date) + "），" + std::string(kOfficialNotice) +
            "；未计追加。\n";
  }
  return text;
}

}  // namespace quorvane
