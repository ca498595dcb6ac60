/*
 * Reads ticket text, judges the lines against one draw and words the result as a Chinese answer.
 * ReadCheckedLines reads the text, then reads it again by a game's rules once one with prize tiers
 * is settled on. CheckAnswer takes those lines: without a game the plain hit check answers,
 * otherwise TallyTiers fills a TierTally that TierAnswer turns into text. The tally keeps apart 注
 * given a tier and 注 judged on the first zone alone, and the two parts of the answer follow that
 * split.
 */
#include "core/tickets/TierCheck.h"

#include <algorithm>
#include <bit>

#include "core/tickets/DrawCheck.h"
#include "core/tickets/TicketPaste.h"

namespace quorvane {

namespace {

// Bit n stands for number n, so a repeated number counts once. The `& 63` keeps the shift defined,
// but numbers 64 apart share a bit (1 and 65), so hits are right just for numbers within one run
// of 64.
std::uint64_t MaskOf(const std::vector<std::int32_t>& numbers) {
  std::uint64_t mask = 0;
  for (const std::int32_t number : numbers)
    mask |= std::uint64_t{1} << (number & 63);
  return mask;
}

int Common(std::uint64_t a, std::uint64_t b) { return std::popcount(a & b); }

// After step i the value is C(n - r + i, i), so each division is exact: C(6, 2) goes 5, then 5 * 6
// / 2 = 15. The 0 for impossible choices is relied on by TallyFrontOnly, which asks for them
// freely.
std::uint64_t Choose(int n, int r) {
  if (r < 0 || n < 0 || r > n) return 0;
  std::uint64_t value = 1;
  for (int i = 1; i <= r; ++i)
    value = value * static_cast<std::uint64_t>(n - r + i) / i;
  return value;
}

// `lines` grows even when the name is no longer kept; NamedCount compares the two to decide on
// "…".
void Name(std::vector<std::string>& names, std::size_t& lines, const std::string& name) {
  if (names.size() < kNamesShown) names.push_back(name);
  ++lines;
}

// "六等奖（¥5）：8注（03 04）": the 注 counted, and the lines they are on, "…" for lines past
// the names shown (a 复式 line holds many 注, so the 注 do not say how many lines).
std::string NamedCount(const std::string& what, std::uint64_t bets,
                       const std::vector<std::string>& names, std::size_t lines) {
  std::string text = CountLine(what, bets, "注", {});
  // An empty list also drops the "…", which is how FrontOnlyPart hides the lines of lower levels.
  if (names.empty()) return text;
  text += "（";
  for (std::size_t i = 0; i < names.size(); ++i)
    text += (i > 0 ? " " : "") + names[i];
  if (lines > names.size()) text += " …";
  return text + "）";
}

// A line judged on its first zone alone: its 注 by their hits, as a 复式 covers them. Each choice
// of the first zone's numbers is as many 注 as the line's second zone makes (two blue balls: two).
void TallyFrontOnly(const Game& game, const TicketLine& line, int hits, TierTally& tally) {
  const int k = game.front.count;
  const int count = static_cast<int>(line.numbers.size());
  const std::uint64_t backs =
      line.back.empty() ? 1 : Choose(static_cast<int>(line.back.size()), game.back.count);
  // Choosing i of the hits and k - i of the misses splits the line's 注 by hits. With k = 6, 8
  // numbers and 5 hits: i = 3 gives 10 * 1, i = 4 gives 5 * 3, i = 5 gives 1 * 3, together 28 =
  // C(8, 6). A line with fewer than k numbers adds nothing.
  for (int i = 0; i <= k; ++i) {
    const std::uint64_t bets = Choose(hits, i) * Choose(count - hits, k - i) * backs;
    if (bets == 0) continue;
    tally.frontOnly[i] += bets;
    tally.frontOnlyBets += bets;
    Name(tally.frontOnlyLabels[i], tally.frontOnlyLines[i], line.name);
  }
}

// `none`, one past the last tier, indexes the extra entry of `bets` for 注 that win nothing. The
// label vectors have no such entry, hence the checks before Name.
void TallyJudged(const Game& game, const TicketLine& line, const LineHits& hits, TierTally& tally) {
  const std::size_t none = game.tiers.size();
  // A line of exactly one 注 needs one tier lookup instead of a count over its combinations.
  if (hits.frontCount == game.front.count && hits.backCount == game.back.count) {
    const std::size_t tier =
        TierOf(game, hits.frontHits, hits.backHits, hits.specialHeld).value_or(none);
    ++tally.bets[tier];
    if (tier != none) Name(tally.labels[tier], tally.labelledLines[tier], line.name);
    return;
  }
  const std::vector<std::uint64_t> counts = TierCountsOfLine(game, hits);
  // One 复式 line can win several tiers, so its name may be listed under more than one of them.
  for (std::size_t tier = 0; tier < counts.size(); ++tier) {
    if (counts[tier] == 0) continue;
    tally.bets[tier] += counts[tier];
    if (tier != none) Name(tally.labels[tier], tally.labelledLines[tier], line.name);
  }
}

// Whether the first header line of `text` names the numbers a ticket holds.
bool HeaderNamesLength(std::string_view text) {
  while (!text.empty()) {
    // Without a further line break `find` gives npos, which the minimum turns into the end of the
    // text; the one below likewise stops the cut from passing the end.
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = text.substr(0, end);
    if (IsHeaderLine(line)) return HeaderTicketLength(line).has_value();
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return false;
}

std::string Bracketed(const Amount& amount) {
  if (amount.kind == Amount::Kind::Floating) return "（浮动）";
  return "（" + YuanText(amount.yuan) + "）";
}

// What the first zone alone could not tell: "开奖号码没有蓝球" or "有3注没有蓝球".
std::string FrontOnlyReason(const Game& game, const GameDraw& draw, const TierTally& tally) {
  const std::string missing =
      game.HasBack() ? std::string(game.backName) : std::string(game.specialName);
  // A draw that is not whole sends all lines to the first-zone count, so the draw is named as the
  // cause; with a whole draw it is the lines that lack the number, and their 注 are counted.
  const std::string reason = draw.Whole(game)
                                 ? "有" + std::to_string(tally.frontOnlyBets) + "注没有" + missing
                                 : "开奖号码没有" + missing;
  return reason + "，只对了" + std::string(game.frontName) + "，奖级无法判断：";
}

std::string FrontOnlyPart(const Game& game, const GameDraw& draw, const TierTally& tally) {
  std::string text = "\n" + FrontOnlyReason(game, draw, tally);
  int labelled = 0;
  // From most hits down, so the names go to the best levels. Levels with no 注 are still printed
  // but use up none of the kLevelsLabelled.
  for (int hits = game.front.count; hits >= 0; --hits) {
    const auto at = static_cast<std::size_t>(hits);
    const bool showLabels = labelled < DrawCheck::kLevelsLabelled && tally.frontOnly[at] > 0;
    if (showLabels) ++labelled;
    text += "\n" + NamedCount("中" + std::to_string(hits) + "个", tally.frontOnly[at],
                              showLabels ? tally.frontOnlyLabels[at] : std::vector<std::string>{},
                              tally.frontOnlyLines[at]);
  }
  return text;
}

std::string TierPart(const Game& game, const TierTally& tally) {
  std::string text;
  std::vector<std::string> floating;
  for (std::size_t tier = 0; tier < game.tiers.size(); ++tier) {
    const Tier& row = game.tiers[tier];
    text += "\n" + NamedCount(std::string(row.name) + Bracketed(row.prize), tally.bets[tier],
                              tally.labels[tier], tally.labelledLines[tier]);
    // Floating tiers that were won are named apart, since the fixed total holds no amount for
    // them.
    if (row.prize.kind == Amount::Kind::Floating && tally.bets[tier] > 0)
      floating.emplace_back(row.name);
  }
  text += "\n" + CountLine("未中奖", tally.bets.back(), "注", {});
  text += "\n固定奖金合计：" + YuanText(tally.fixedPrizes);
  if (!floating.empty()) {
    std::string names;
    for (const std::string& name : floating)
      names += (names.empty() ? "" : "、") + name;
    text += "；另有" + std::to_string(tally.floatingBets) + "注" + names +
            "为浮动奖金，金额以当期开奖公告为准";
  }
  return text;
}

}  // namespace

std::string YuanText(std::int64_t yuan) { return "¥" + std::to_string(yuan); }

TierTally TallyTiers(const Game& game, const std::vector<TicketLine>& tickets, const GameDraw& draw,
                     bool addOn) {
  TierTally tally;
  // One entry more than there are tiers: the last one, read by TierPart as `bets.back()`, is for
  // 未中奖.
  tally.bets.assign(game.tiers.size() + 1, 0);
  tally.labels.resize(game.tiers.size());
  tally.labelledLines.assign(game.tiers.size(), 0);
  tally.frontOnly.assign(static_cast<std::size_t>(game.front.count) + 1, 0);
  tally.frontOnlyLabels.resize(tally.frontOnly.size());
  tally.frontOnlyLines.assign(tally.frontOnly.size(), 0);
  const std::uint64_t front = MaskOf(draw.front);
  const std::uint64_t back = MaskOf(draw.back);
  const bool wholeDraw = draw.Whole(game);
  for (const TicketLine& line : tickets) {
    const std::uint64_t lineFront = MaskOf(line.numbers);
    const int frontHits = Common(lineFront, front);
    const bool wholeLine = !game.HasBack() || !line.back.empty();
    // A line without a second zone is counted as if it held just the numbers one 注 needs, so its 注
    // still enter the total and the cost.
    const int backCount = line.back.empty() ? game.back.count : static_cast<int>(line.back.size());
    tally.allBets += BetsCovered(game, static_cast<int>(line.numbers.size()), backCount);
    // A tier needs both zones, so a gap in either the draw or the line leaves just the first-zone
    // hits to report.
    if (!wholeDraw || !wholeLine) {
      TallyFrontOnly(game, line, frontHits, tally);
      continue;
    }
    // The 特别号 is looked for among the line's first-zone numbers, folded with the same `& 63` as
    // MaskOf; `draw.special` is tested before it is read.
    const LineHits hits{static_cast<int>(line.numbers.size()), frontHits,
                        static_cast<int>(line.back.size()), Common(MaskOf(line.back), back),
                        draw.special && ((lineFront >> (*draw.special & 63)) & 1) != 0};
    TallyJudged(game, line, hits, tally);
  }
  tally.lines = tickets.size();
  tally.cost = CostOf(game, tally.allBets, addOn);
  for (std::size_t tier = 0; tier < game.tiers.size(); ++tier) {
    // `addOn` goes into both the cost and the prizes so that the two sums speak of the same bet. 8
    // 注 at a fixed ¥5 add 40; a tier without a fixed prize adds its 注 to `floatingBets` instead.
    if (const auto yuan = FixedPrizeOf(game, tier, addOn)) {
      tally.fixedPrizes += static_cast<std::int64_t>(tally.bets[tier]) * *yuan;
    } else {
      tally.floatingBets += tally.bets[tier];
    }
  }
  return tally;
}

// `tally` must come from the same lines and draw, as the wording asks the draw again what was
// missing.
std::string TierAnswer(const TicketLines& lines, const GameDraw& draw, const TierTally& tally) {
  const std::string leftOut = LeftOutText(lines, "没有对奖");
  const std::string leftOutPart = leftOut.empty() ? leftOut : "\n" + leftOut;
  if (lines.tickets.empty() || lines.game == nullptr)
    return std::string(kNoTicketsToCheck) + leftOutPart;
  const Game& game = *lines.game;
  std::string answer = "开奖号码：" + GameDrawText(game, draw) + "\n共" +
                       std::to_string(tally.allBets) + "注 " + YuanText(tally.cost);
  // Both parts appear when some 注 were given a tier and others were not; if all were judged on the
  // first zone alone, the tier table is left out.
  if (tally.frontOnlyBets < tally.allBets) answer += TierPart(game, tally);
  if (tally.frontOnlyBets > 0) answer += FrontOnlyPart(game, draw, tally);
  answer += "\n" + std::string(game.name) + "奖级据《" + std::string(game.source.name) + "》（" +
            std::string(game.source.date) + "），" + std::string(kOfficialNotice);
  return answer + leftOutPart;
}

// The first reading finds the range and ticket length that GameFits needs; if `chosen` has no
// tiers or does not fit, that reading is the result.
TicketLines ReadCheckedLines(std::string_view text, std::int32_t basicCount, const Game& chosen) {
  TicketLines lines = ReadTicketLines(text, basicCount);
  if (!chosen.HasTiers() || !GameFits(chosen, lines.basicCount, lines.perTicket)) return lines;
  return ReadTicketLines(text, chosen);
}

// The game found from `choice` and the first reading comes first; `played` is a fallback for when
// that one has no tiers.
TicketLines ReadCheckedLines(std::string_view text, std::int32_t basicCount,
                             std::string_view choice, const Game& played) {
  TicketLines lines = ReadTicketLines(text, basicCount);
  const Game* game = &PlayedGame(choice, lines.basicCount, lines.perTicket);
  // Without a header naming their length, the length most lines hold is no guide where 复式
  // lines outnumber the plain ones: then the game the window plays names them, when its range is
  // theirs.
  if (!game->HasTiers() && !HeaderNamesLength(text) && played.HasTiers() &&
      played.front.last == lines.basicCount) {
    game = &played;
  }
  if (!game->HasTiers()) return lines;
  return ReadTicketLines(text, *game);
}

// Custom takes the place of `played`, and the fallback still asks it for tiers and a matching
// range.
TicketLines ReadCheckedLines(std::string_view text, std::int32_t basicCount,
                             std::string_view choice) {
  return ReadCheckedLines(text, basicCount, choice, GameById(GameId::Custom));
}

// The null check must come first, since the tally dereferences the game. Without a game just the
// draw's first zone is compared.
std::string CheckAnswer(const TicketLines& lines, const GameDraw& draw) {
  if (lines.game == nullptr) return DrawCheck(lines, draw.front).Answer();
  return TierAnswer(lines, draw, TallyTiers(*lines.game, lines.tickets, draw));
}

}  // namespace quorvane
