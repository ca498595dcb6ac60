// 双色球: 6 red of 1..33 and 1 blue of 1..16, ¥2 a 注.
#include "core/games/GameTables.h"

namespace quorvane {

namespace {

using Kind = Amount::Kind;

// A row's position is the tier number that the last field of kWays refers to, so the two arrays
// must change together. The empty third amount is Kind::None: no add-on prize.
constexpr Tier kTiers[] = {
    {"一等奖", {Kind::Floating, 0}, {}}, {"二等奖", {Kind::Floating, 0}, {}},
    {"三等奖", {Kind::Fixed, 3000}, {}}, {"四等奖", {Kind::Fixed, 200}, {}},
    {"五等奖", {Kind::Fixed, 10}, {}},   {"六等奖", {Kind::Fixed, 5}, {}},
};

// red hits, blue hits, -, tier
constexpr TierWay kWays[] = {
    {6, 1, false, 0},                    //
    {6, 0, false, 1},                    //
    {5, 1, false, 2},                    //
    {5, 0, false, 3}, {4, 1, false, 3},  //
    {4, 0, false, 4}, {3, 1, false, 4},  //
    {2, 1, false, 5}, {1, 1, false, 5}, {0, 1, false, 5},
};

// The tiers and ways members are spans onto the two arrays above, which have static storage, so a
// copied Game still points at valid rows.
constexpr Game kGame{
    .id = GameId::DoubleColour,
    .name = "双色球",
    .front = {6, 33},
    .back = {1, 16},
    .special = false,
    .price = 2,
    .addOnPrice = 0,
    .tiers = kTiers,
    .ways = kWays,
    .payoutPercent = 50,
    .source = {"中国福利彩票双色球游戏规则（中国福彩网转载）", "2018-10-12"},
    .frontName = "红球",
    .backName = "蓝球",
    .specialName = "",
};

}  // namespace

const Game& DoubleColourGame() { return kGame; }

}  // namespace quorvane
