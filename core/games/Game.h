#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace quorvane {

// The games the program knows by their rules. Custom is any 1..N and k the boxes say, with no
// second zone and no tiers: what the program did before it knew any game.
enum class GameId { Custom, DoubleColour, SuperLotto, SevenHappy };

// `count` distinct numbers of 1..last a 注 holds in one zone; a zone of count 0 is none.
struct Zone {
  std::int32_t count = 0;
  std::int32_t last = 0;
};

// A tier's prize a 注: a fixed amount in yuan, or 浮动 (shared out of the pool by the draw's own
// announcement, so never known before it), or none at all (a 追加 the rules do not give).
struct Amount {
  enum class Kind { None, Fixed, Floating };
  Kind kind = Kind::None;
  std::int64_t yuan = 0;  // for Fixed only
};

struct Tier {
  std::string_view name;  // "一等奖"
  Amount prize;
  Amount addOn;  // what a 追加 注 adds on top of `prize`
};

// One way of making a tier: exactly `front` and `back` hits, and when `special` is set the draw's
// 特别号 among the 注's numbers too. A 注 wins only its highest tier, the first whose ways hold.
struct TierWay {
  int front = 0;
  int back = 0;
  bool special = false;
  std::size_t tier = 0;  // index into the game's tiers, 0 the highest
};

// Where a game's rules come from and when that text was published or took effect.
struct RulesSource {
  std::string_view name;
  std::string_view date;
};

// Shown wherever tiers are shown: the amounts here are the rules' own, a draw's announcement rules.
inline constexpr std::string_view kOfficialNotice = "以官方开奖公告为准";

struct Game {
  GameId id = GameId::Custom;
  std::string_view name;
  Zone front;
  Zone back;
  // The draw adds one 特别号 from the front zone's range, beside the front zone's numbers.
  bool special = false;
  std::int64_t price = 0;       // yuan a 注
  std::int64_t addOnPrice = 0;  // what a 追加 adds a 注; 0 where there is no 追加
  std::span<const Tier> tiers;
  std::span<const TierWay> ways;  // the tier table, highest tier first
  int payoutPercent = 0;          // 返奖率: the share of sales the rules give to prizes
  RulesSource source;
  // What the rules call the zones' numbers: "红球" and "蓝球", "前区" and "后区", "特别号".
  std::string_view frontName = "号码";
  std::string_view backName;
  std::string_view specialName;
  bool HasBack() const { return back.count > 0; }
  bool HasTiers() const { return !tiers.empty(); }
};

// Every game the program knows, Custom first.
std::span<const Game> AllGames();

const Game& GameById(GameId id);

// The game of that name ("双色球"); Custom for a name no game has.
const Game& GameByName(std::string_view name);

// The game whose front zone is 1..basicCount, perTicket a 注: 33 and 6 双色球, 35 and 5 大乐透,
// 30 and 7 七乐彩; Custom for anything else.
const Game& InferGame(std::int32_t basicCount, std::int32_t perTicket);

// Whether the boxes' range and numbers per ticket are the game's front zone (Custom fits all).
bool GameFits(const Game& game, std::int32_t basicCount, std::int32_t perTicket);

// The game played: `chosen` (a game's name, as the player chose it) while the boxes' range and
// numbers per ticket fit it, else the game they name (InferGame); an empty choice is none.
const Game& PlayedGame(std::string_view chosen, std::int32_t basicCount, std::int32_t perTicket);

// Whether the boxes still fit the player's choice; one they no longer fit is dropped, and the
// boxes name the game again. 自定义 fits any boxes.
bool ChoiceFits(std::string_view chosen, std::int32_t basicCount, std::int32_t perTicket);

// The tier a 注 with these hits wins, its highest only; none for no prize or a game without tiers.
std::optional<std::size_t> TierOf(const Game& game, int frontHits, int backHits, bool specialHit);

// What `bets` 注 cost in yuan, with 追加 on each where `addOn` is set and the game has it.
std::int64_t CostOf(const Game& game, std::uint64_t bets, bool addOn = false);

// A 注's prize in yuan at `tier` when it is fixed, 追加 included where asked and given; none when
// the tier (or its 追加) is 浮动, which only the draw's announcement can say.
std::optional<std::int64_t> FixedPrizeOf(const Game& game, std::size_t tier, bool addOn = false);

// The 注 a line of `frontCount` front and `backCount` back numbers covers (a 复式 covers every
// choice of the zones' counts from them); 0 when either zone holds too few.
std::uint64_t BetsCovered(const Game& game, int frontCount, int backCount);

// A line's numbers against a draw, counted zone by zone: how many it holds, and how many of
// those the draw holds. `specialHeld` is whether the line holds the draw's 特别号.
struct LineHits {
  int frontCount = 0;
  int frontHits = 0;
  int backCount = 0;
  int backHits = 0;
  bool specialHeld = false;
};

// For each tier, how many of the 注 a line covers win it (each its highest tier only), counted
// from the hits alone: every choice of the game's counts from the line's zones. The last entry
// counts the 注 that win nothing. A single 注 gives one 注 in one entry.
std::vector<std::uint64_t> TierCountsOfLine(const Game& game, const LineHits& hits);

}  // namespace quorvane
