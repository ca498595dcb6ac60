/*
 * Looks up games and works out what bets cost and win, driven by each game's constant table. The
 * lookups scan one shared list and return references into it, falling back to its first entry,
 * Custom, when nothing matches. TierOf turns hits into a tier index and FixedPrizeOf prices such
 * an index. TierCountsOfLine asks TierOf about each hit pattern a line can produce and weights it
 * by binomial coefficients, so it never lists the single bets.
 */
#include "core/games/Game.h"

#include <array>
#include <functional>

#include "core/games/GameTables.h"

namespace quorvane {

namespace {

constexpr Game kCustom{
    .id = GameId::Custom,
    .name = "自定义",
    .front = {},
    .back = {},
    .special = false,
    .price = 0,  // no price the program could know
    .addOnPrice = 0,
    .tiers = {},
    .ways = {},
    .payoutPercent = 0,
    .source = {},
    .frontName = "号码",
    .backName = "",
    .specialName = "",
};

const std::array<Game, 4>& Games() {
  // Built on first use, so no start-up order among the table files matters. Custom must stay at
  // index 0, the entry the lookups fall back to.
  static const std::array<Game, 4> games{kCustom, DoubleColourGame(), SuperLottoGame(),
                                         SevenHappyGame()};
  return games;
}

// n choose r, exact for the zones' sizes (at most 64 numbers); 0 outside 0..n.
std::uint64_t Choose(int n, int r) {
  if (r < 0 || n < 0 || r > n) return 0;
  if (r > n - r) r = n - r;
  std::uint64_t value = 1;
  // Each division is exact, since after step i the value is n - r + i choose i. For 6 choose 2 it
  // goes 1, 5, then 5 * 6 / 2 = 15.
  for (int i = 1; i <= r; ++i)
    value = value * static_cast<std::uint64_t>(n - r + i) / i;
  return value;
}

}  // namespace

std::span<const Game> AllGames() { return Games(); }

const Game& GameById(GameId id) {
  for (const Game& game : Games())
    if (game.id == id) return game;
  return Games()[0];
}

const Game& GameByName(std::string_view name) {
  for (const Game& game : Games())
    if (game.name == name) return game;
  return Games()[0];
}

const Game& InferGame(std::int32_t basicCount, std::int32_t perTicket) {
  for (const Game& game : Games())
    if (game.id != GameId::Custom && GameFits(game, basicCount, perTicket)) return game;
  return Games()[0];
}

bool GameFits(const Game& game, std::int32_t basicCount, std::int32_t perTicket) {
  if (game.id == GameId::Custom) return true;
  return game.front.last == basicCount && game.front.count == perTicket;
}

const Game& PlayedGame(std::string_view chosen, std::int32_t basicCount, std::int32_t perTicket) {
  // An empty choice passes ChoiceFits, but GameByName would turn it into Custom, so it has to go
  // on to InferGame.
  if (ChoiceFits(chosen, basicCount, perTicket) && !chosen.empty()) return GameByName(chosen);
  return InferGame(basicCount, perTicket);
}

bool ChoiceFits(std::string_view chosen, std::int32_t basicCount, std::int32_t perTicket) {
  if (chosen.empty()) return true;
  const Game& game = GameByName(chosen);
  // GameByName answers Custom for an unknown name, and Custom fits any boxes; comparing the names
  // keeps such a choice from passing.
  return game.name == chosen && GameFits(game, basicCount, perTicket);
}

std::optional<std::size_t> TierOf(const Game& game, int frontHits, int backHits, bool specialHit) {
  // The first match wins, so a way that needs the 特别号 must stand before the one with equal hits
  // that does not.
  for (const TierWay& way : game.ways)
    if (way.front == frontHits && way.back == backHits && (!way.special || specialHit))
      return way.tier;
  return std::nullopt;
}

std::int64_t CostOf(const Game& game, std::uint64_t bets, bool addOn) {
  const std::int64_t each = game.price + (addOn ? game.addOnPrice : 0);
  return static_cast<std::int64_t>(bets) * each;
}

std::optional<std::int64_t> FixedPrizeOf(const Game& game, std::size_t tier, bool addOn) {
  if (tier >= game.tiers.size()) return std::nullopt;
  const Tier& row = game.tiers[tier];
  if (row.prize.kind != Amount::Kind::Fixed) return std::nullopt;
  std::int64_t yuan = row.prize.yuan;
  if (addOn && game.addOnPrice > 0) {
    if (row.addOn.kind == Amount::Kind::Floating) return std::nullopt;
    if (row.addOn.kind == Amount::Kind::Fixed) yuan += row.addOn.yuan;
  }
  return yuan;
}

std::uint64_t BetsCovered(const Game& game, int frontCount, int backCount) {
  const std::uint64_t front = Choose(frontCount, game.front.count);
  if (!game.HasBack()) return front;
  return front * Choose(backCount, game.back.count);
}

std::vector<std::uint64_t> TierCountsOfLine(const Game& game, const LineHits& hits) {
  std::vector<std::uint64_t> counts(game.tiers.size() + 1, 0);
  const int k = game.front.count;
  const int kb = game.back.count;
  const auto add = [&](int front, int back, bool special, std::uint64_t bets) {
    if (bets == 0) return;
    counts[TierOf(game, front, back, special).value_or(game.tiers.size())] += bets;
  };
  // A 注 takes i of the front hits and k - i of the front misses, and so in the back zone; the
  // 特别号 (never a basic number) is among the misses when the line holds it.
  const int frontMisses = hits.frontCount - hits.frontHits;
  for (int i = 0; i <= k; ++i) {
    const std::uint64_t withHits = Choose(hits.frontHits, i);
    if (withHits == 0) continue;
    for (int j = 0; j <= kb; ++j) {
      const std::uint64_t back =
          kb == 0 ? 1 : Choose(hits.backHits, j) * Choose(hits.backCount - hits.backHits, kb - j);
      if (back == 0) continue;
      if (game.special && hits.specialHeld) {
        // Bets holding the 特别号 draw one miss fewer from one fewer; at i = k the count is -1 and
        // Choose gives 0. For 七乐彩 with 8 numbers, 6 hits and the 特别号 held, i = 6 gives 1 bet with
        // it and 1 without, i = 5 gives 6 with it: all 8 bets.
        add(i, j, true, withHits * Choose(frontMisses - 1, k - i - 1) * back);
        add(i, j, false, withHits * Choose(frontMisses - 1, k - i) * back);
      } else {
        add(i, j, false, withHits * Choose(frontMisses, k - i) * back);
      }
    }
  }
  return counts;
}

}  // namespace quorvane
