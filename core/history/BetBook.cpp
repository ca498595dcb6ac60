/*
 * Keeps the player's bets as checksummed text and reports how they fared against the draw history.
 * WriteBets and ReadBets are a pair: a change to the layout in one needs the same change in the
 * other. StandingOf joins a kept bet to the draw of its issue and has the lines checked;
 * BetSummary and BetTotals only word the standings it returns. ArrivedBets runs the same path for
 * the bets whose issues were just imported.
 */
#include "core/history/BetBook.h"

#include <algorithm>
#include <cstdio>

#include "core/program/KeptRound.h"

namespace quorvane {

namespace {

constexpr std::string_view kFormat = "Quorvane bets 1 ";

std::string CrcText(std::string_view text) {
  char crc[16];
  std::snprintf(crc, sizeof crc, "%08x", static_cast<unsigned>(Crc32(text)));
  return crc;
}

std::string WonText(const BetStanding& standing, const DrawShape& shape) {
  const std::vector<std::string> names = LevelNames(shape);
  std::string text;
  const std::size_t levels = shape.game->HasTiers() ? names.size() - 1 : names.size();
  for (std::size_t level = 0; level < levels; ++level) {
    if (standing.result.won[level] == 0) continue;
    text += (text.empty() ? "" : "，") + names[level] + " " +
            std::to_string(standing.result.won[level]) + " 注" +
            (standing.result.floating[level] ? "（浮动奖金）" : "");
  }
  return text;
}

}  // namespace

std::string NextIssue(const std::vector<Draw>& history) {
  if (history.empty()) return {};
  std::string issue = history.back().issue;
  // Adds one to the issue as text, which keeps leading zeros and any length: a 9 becomes 0 and
  // carries left, so "099" turns into "100". Only when each character was a 9 does the loop run
  // out, and "999" becomes "1000".
  for (std::size_t at = issue.size(); at-- > 0;) {
    if (issue[at] != '9') {
      ++issue[at];
      return issue;
    }
    issue[at] = '0';
  }
  return "1" + issue;
}

std::string WriteBets(const std::vector<KeptBet>& bets, const DrawShape& shape) {
  std::string text = std::string(kFormat) + shape.key + "\n";
  // The byte length ahead of the tickets lets them hold line breaks, or even a line starting with
  // "bet ", without confusing the reader. The issue has no such protection: it must not contain a
  // blank or a line break.
  for (const KeptBet& bet : bets)
    text +=
        "bet " + bet.issue + " " + std::to_string(bet.tickets.size()) + "\n" + bet.tickets + "\n";
  return text + "end " + CrcText(text) + "\n";
}

std::optional<std::vector<KeptBet>> ReadBets(std::string_view bytes, const DrawShape& shape) {
  const std::string head = std::string(kFormat) + shape.key + "\n";
  // The head includes the shape's key, so bets kept for a different key are refused rather than
  // read under the wrong rules.
  if (bytes.substr(0, head.size()) != head) return std::nullopt;
  std::vector<KeptBet> bets;
  std::size_t at = head.size();
  while (bytes.substr(at, 4) == "bet ") {
    const std::size_t end = bytes.find('\n', at);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view line = bytes.substr(at + 4, end - at - 4);
    const std::size_t blank = line.find(' ');
    if (blank == std::string_view::npos) return std::nullopt;
    KeptBet bet{std::string(line.substr(0, blank)), {}};
    std::size_t length = 0;
    for (char c : line.substr(blank + 1)) {
      // Checking the length before it grows again stops a long run of digits from overflowing it,
      // which would defeat the bounds check below.
      if (c < '0' || c > '9' || length > bytes.size()) return std::nullopt;
      length = length * 10 + static_cast<std::size_t>(c - '0');
    }
    // The size test must come first, as it keeps the index on its right within the bytes.
    if (end + 1 + length + 1 > bytes.size() || bytes[end + 1 + length] != '\n') return std::nullopt;
    bet.tickets = std::string(bytes.substr(end + 1, length));
    bets.push_back(std::move(bet));
    at = end + 1 + length + 1;
  }
  // The checksum covers the bytes before the end line, the same text WriteBets hashed. Comparing
  // the whole remainder also refuses a cut-off file and anything after the end line.
  if (bytes.substr(at) != "end " + CrcText(bytes.substr(0, at)) + "\n") return std::nullopt;
  return bets;
}

BetStanding StandingOf(const KeptBet& bet, const std::vector<Draw>& history,
                       const DrawShape& shape) {
  BetStanding standing{bet, ReadBetLines(bet.tickets, shape), std::nullopt, {}};
  // An issue not yet in the history gives no draws: standing.draw stays empty, which is how the
  // summaries recognise a bet still waiting.
  const std::vector<Draw> draws = DrawOfIssue(history, bet.issue);
  if (!draws.empty()) standing.draw = draws.front();
  standing.result = CheckBets(shape, standing.lines, draws);
  return standing;
}

std::string BetSummary(const BetStanding& standing, const DrawShape& shape) {
  std::string text =
      "第" + standing.bet.issue + "期  " + std::to_string(standing.lines.bets) + " 注";
  if (shape.game->HasTiers()) text += "  " + YuanText(standing.lines.cost);
  if (!standing.draw) return text + "  未开奖";
  const std::string won = WonText(standing, shape);
  // The issue already opens the summary, so it is cut from the draw's line along with the one
  // character after it.
  text += "  开奖 " + DrawLine(*standing.draw).substr(standing.draw->issue.size() + 1) + "  ";
  text += won.empty() ? "未中奖" : "中：" + won;
  if (shape.game->HasTiers()) text += "；固定奖金 " + YuanText(standing.result.fixedWon);
  return text;
}

std::string BetTotals(const std::vector<BetStanding>& standings, const DrawShape& shape) {
  std::size_t drawn = 0;
  std::int64_t spent = 0;
  std::int64_t fixedWon = 0;
  bool floating = false;
  for (const BetStanding& standing : standings) {
    // A bet still waiting for its draw is left out of the spending too, so cost and prizes cover
    // the same issues.
    if (!standing.draw) continue;
    ++drawn;
    spent += standing.result.spent;
    fixedWon += standing.result.fixedWon;
    for (std::size_t level = 0; level < standing.result.won.size(); ++level)
      floating = floating || (standing.result.floating[level] && standing.result.won[level] > 0);
  }
  std::string text = "已开奖的 " + std::to_string(drawn) + " 期投注";
  if (!shape.game->HasTiers()) return text + "（自定义玩法没有价格和奖金）";
  text += "：共花费 " + YuanText(spent) + "，固定奖金共 " + YuanText(fixedWon);
  if (floating) text += "，另有浮动奖金（金额以开奖公告为准）";
  return text;
}

std::string ArrivedBets(const std::vector<KeptBet>& bets, const std::vector<std::string>& issues,
                        const std::vector<Draw>& history, const DrawShape& shape) {
  std::string text;
  for (const KeptBet& bet : bets) {
    if (std::find(issues.begin(), issues.end(), bet.issue) == issues.end()) continue;
    text += "  " + BetSummary(StandingOf(bet, history, shape), shape) + "\n";
  }
  return text.empty() ? text : "这次导入的开奖中有你记下的投注：\n" + text;
}

}  // namespace quorvane
