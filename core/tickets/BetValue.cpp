/*
 * Works out the chance of each prize tier for the tickets in a text, what the fixed prizes are
 * worth on average, and the Chinese sentences that tell it. ValueOfTickets reads the lines,
 * refuses what is too much, expands the rest into single 注 as bit masks and has FindTierChances
 * judge them by the game's rules. The text functions only format the BetValue it returns, and
 * ValueAnswer puts them together. AnalysisAnswer joins that answer to the one on coverage.
 */
#include "core/tickets/BetValue.h"

#include <algorithm>
#include <bit>

#include "core/tickets/TicketGenerator.h"
#include "core/tickets/WheelPick.h"
#include "core/wheels/Combinations.h"
#include "core/wheels/Wheel.h"

namespace quorvane {
namespace {

// Shifting a 64-bit value by 64 is undefined, so a full mask is returned directly. LowBits(5) is
// 31.
std::uint64_t LowBits(int count) {
  return count >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
}

// The 注 of a line: every choice of the game's counts from its zones.
void AddBets(const BetLine& line, const Game& game, const std::vector<std::int32_t>& numbers,
             std::vector<BetTicket>& bets) {
  std::vector<int> front;
  // A front number's bit is its place in `numbers`, the ascending list of numbers in use, which
  // must hold every number of the line. With 03 09 14 in use, the choice 03 14 has the places 0
  // and 2 and the mask 5.
  for (const std::int32_t number : line.front)
    front.push_back(static_cast<int>(std::ranges::lower_bound(numbers, number) - numbers.begin()));
  // Back numbers are not renumbered: number n is bit n - 1.
  std::vector<int> back(line.back.begin(), line.back.end());
  ForEachSubset(front, game.front.count, [&](const std::vector<int>& chosenFront) {
    std::uint64_t frontMask = 0;
    for (const int index : chosenFront)
      frontMask |= std::uint64_t{1} << index;
    if (!game.HasBack()) {
      bets.push_back({frontMask, 0});
      return true;
    }
    // Each front choice is paired with each back choice, so 6 front and 3 back numbers in a game
    // of 5 and 2 add 6 × 3 = 18 bets.
    ForEachSubset(back, game.back.count, [&](const std::vector<int>& chosenBack) {
      std::uint64_t backMask = 0;
      for (const int number : chosenBack)
        backMask |= std::uint64_t{1} << (number - 1);
      bets.push_back({frontMask, backMask});
      return true;
    });
    return true;
  });
}

// The fixed prizes one 注 wins over every draw, summed: the same for every 注.
std::uint64_t FixedPrizesOfOneBet(const Game& game, const DrawRules& rules) {
  // One bet on the lowest numbers stands for any other, since every number is equally likely to be
  // drawn.
  const TierChances one = FindTierChances(rules, game.front.count,
                                          {{LowBits(game.front.count), LowBits(game.back.count)}});
  std::uint64_t sum = 0;
  // The draws that reach a tier times its prize. Tiers with a floating prize have no amount to add
  // and are left out.
  for (std::size_t tier = 0; tier < game.tiers.size(); ++tier)
    if (const auto prize = FixedPrizeOf(game, tier))
      sum += one.draws[tier] * static_cast<std::uint64_t>(*prize);
  return sum;
}

std::string TierText(const Game& game, std::size_t tier) {
  const Tier& row = game.tiers[tier];
  std::string text(row.name);
  if (const auto prize = FixedPrizeOf(game, tier))
    return text + "（¥" + std::to_string(*prize) + "）";
  return text + "（浮动奖金）";
}

// How the rules name a zone's numbers when counting them: "红球", "前区号码", "基本号".
std::string ZoneWords(std::string_view name) {
  std::string words(name);
  // A name such as 前区 means the zone and needs 号码 to mean its numbers; 红球 already does.
  if (words.ends_with("区")) words += "号码";
  return words;
}

std::string BackWords(const Game& game) {
  // A game without a back zone is described by its special number instead.
  if (!game.HasBack()) return std::string(game.specialName);
  if (game.back.count == 1) return ZoneWords(game.backName);
  return std::to_string(game.back.count) + "个" + ZoneWords(game.backName);
}

}  // namespace

DrawRules DrawRulesOf(const Game& game) {
  DrawRules rules;
  rules.frontLast = game.front.last;
  rules.frontCount = game.front.count;
  rules.backLast = game.back.last;
  rules.backCount = game.back.count;
  rules.special = game.special;
  rules.tiers = static_cast<int>(game.tiers.size());
  // Holds `game` by reference, so the game must outlive the rules returned. No tier is told as -1,
  // as tiers count from 0.
  rules.tierOf = [&game](int front, int back, bool special) {
    const auto tier = TierOf(game, front, back, special);
    return tier ? static_cast<int>(*tier) : -1;
  };
  return rules;
}

BetValue ValueOfTickets(std::string_view text, const Game& game, std::stop_token stop,
                        std::uint64_t maxSteps) {
  BetValue value;
  if (!game.HasTiers()) {
    value.refusal = std::string(game.name) + "没有奖级，无法计算中奖机会!";
    return value;
  }
  std::vector<BetLine> lines;
  std::vector<std::int32_t> numbers;
  while (true) {
    const std::size_t end = text.find('\n');
    if (auto line = ReadBetLine(text.substr(0, end), game)) {
      // Without back numbers the line cannot be judged: it is counted apart and adds nothing to
      // the 注, the cost or the numbers in use.
      if (game.HasBack() && !line->hasBack) {
        ++value.unjudged;
      } else {
        value.bets += BetsCovered(game, static_cast<int>(line->front.size()),
                                  static_cast<int>(line->back.size()));
        numbers.insert(numbers.end(), line->front.begin(), line->front.end());
        lines.push_back(std::move(*line));
      }
    }
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  // Ascending and without repeats, because AddBets takes a number's place in this list as its bit.
  std::ranges::sort(numbers);
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  value.cost = CostOf(game, value.bets);
  // These checks come before the lines are expanded, so the list of bets below never grows past
  // kMaxTickets. The cost is already set and stays valid beside a refusal.
  if (lines.empty()) {
    value.refusal =
        game.HasBack() ? "没有配好后区号码的号码，无法计算中奖机会!" : "没有可计算中奖机会的号码!";
  } else if (numbers.size() > static_cast<std::size_t>(kMaxWheelNumbers)) {
    value.refusal = "这些号码用了" + std::to_string(numbers.size()) + "个号码，最多计算" +
                    std::to_string(kMaxWheelNumbers) + "个号码的中奖机会!";
  } else if (value.bets > static_cast<std::uint64_t>(kMaxTickets)) {
    value.refusal = "超过" + std::to_string(kMaxTickets) + "注，无法计算中奖机会!";
  }
  if (!value.refusal.empty()) return value;

  std::vector<BetTicket> bets;
  // A 注 that stands in the text twice goes in twice, just as it is paid for twice.
  for (const BetLine& line : lines)
    AddBets(line, game, numbers, bets);
  const DrawRules rules = DrawRulesOf(game);
  value.chances =
      FindTierChances(rules, static_cast<int>(numbers.size()), bets, std::move(stop), maxSteps);
  if (value.chances.outcome == TierChances::Outcome::kTooLarge)
    value.refusal = "号码和注数太多：计算中奖机会的计算量超过了上限，无法计算!";
  // Expected values add up even when tickets share numbers, so the sum for one bet times the
  // number of bets is exact. It is set only for a finished calculation; any other outcome leaves
  // it as it was.
  if (value.chances.outcome == TierChances::Outcome::kDone)
    value.fixedNumerator = FixedPrizesOfOneBet(game, rules) * value.bets;
  return value;
}

std::vector<TierChanceRow> TierChanceRows(const Game& game, const BetValue& value) {
  std::vector<TierChanceRow> rows;
  if (value.chances.outcome != TierChances::Outcome::kDone || value.chances.draws.empty())
    return rows;
  for (std::size_t tier = 0; tier < game.tiers.size(); ++tier)
    rows.push_back({TierText(game, tier), ChanceText(value.chances.Chance(tier))});
  // The entry after the last tier is the chance of winning nothing.
  rows.push_back({"不中奖", ChanceText(value.chances.Chance(game.tiers.size()))});
  return rows;
}

std::string YuanText(std::uint64_t numerator, std::uint64_t denominator) {
  if (denominator == 0) return "0.00";
  // The remainder is below the count of draws, so its fen do not overflow.
  const std::uint64_t fen = numerator / denominator * 100 +
                            (numerator % denominator * 200 + denominator) / (2 * denominator);
  std::string cents = std::to_string(fen % 100);
  // 5 fen must read "05", or 0.05 would come out as 0.5.
  if (cents.size() < 2) cents.insert(0, "0");
  return std::to_string(fen / 100) + "." + cents;
}

std::string ExpectedPrizeText(const Game& game, const BetValue& value) {
  std::string text = "固定奖金的期望：每期¥" + YuanText(value.fixedNumerator, value.chances.total) +
                     "，投入¥" + std::to_string(value.cost);
  std::string floating;
  for (std::size_t tier = 0; tier < game.tiers.size(); ++tier)
    if (!FixedPrizeOf(game, tier)) {
      if (!floating.empty()) floating += "、";
      floating += game.tiers[tier].name;
    }
  if (!floating.empty()) text += "（" + floating + "为浮动奖金，未计入）";
  return text;
}

std::string GuaranteePrizeText(const Game& game, int kept) {
  // The lowest outcome: `kept` front numbers hit and nothing else. It may be no tier at all, and
  // then the text promises no prize.
  const auto low = TierOf(game, kept, 0, false);
  std::optional<std::size_t> high;
  if (game.HasBack()) high = TierOf(game, kept, game.back.count, false);
  if (game.special) high = TierOf(game, kept, 0, true);
  std::string text = "至少一注中" + std::to_string(kept) + "个" + ZoneWords(game.frontName) + "：";
  text += low ? "至少" + TierText(game, *low) : std::string("不一定中奖");
  // Left out when the extra hit leads to the same tier, as it would only repeat the first part.
  if (high && high != low)
    text += "；这一注也中" + BackWords(game) + "时为" + TierText(game, *high);
  return text;
}

std::string RulesNote(const Game& game) {
  return "奖级依据：" + std::string(game.source.name) + "（" + std::string(game.source.date) +
         "），" + std::string(kOfficialNotice);
}

std::string ValueAnswer(const Game& game, const BetValue& value) {
  // A refusal is the whole answer; no table or rules note follows it.
  if (!value.refusal.empty()) return value.refusal;
  std::string answer = "按" + std::string(game.name) + "一期开奖，这些号码（" +
                       BetsAndCost(value.bets, value.cost) + "）所中最高奖级的机会：";
  for (const TierChanceRow& row : TierChanceRows(game, value))
    answer += "\n" + row.tier + "　" + row.chance;
  answer += "\n" + ExpectedPrizeText(game, value);
  if (value.unjudged > 0)
    answer += "\n有" + std::to_string(value.unjudged) + "行没有后区号码，未计入";
  answer += "\n" + RulesNote(game);
  return answer;
}

std::string AnalysisAnswer(const TicketCoverage& coverage, const Game& game,
                           std::string_view text) {
  std::string answer = CoverageAnswer(coverage);
  if (!game.HasTiers() || !coverage.refusal.empty()) return answer;
  const std::string count = "共" + std::to_string(coverage.tickets) + "注";
  // The cost is put right behind the count at the start, "共76注" becoming "共76注 ¥152" at 2 yuan a
  // 注. An answer that begins otherwise is left alone.
  if (answer.starts_with(count))
    answer.insert(count.size(), " ¥" + std::to_string(CostOf(game, coverage.tickets)));
  const BetValue value = ValueOfTickets(text, game);
  // With no complete ticket line the coverage answer stands alone. Where there are 注 but they
  // cannot be valued, the reason is added instead.
  if (value.bets > 0) answer += "\n" + ValueAnswer(game, value);
  return answer;
}

}  // namespace quorvane
