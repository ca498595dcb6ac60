// 七乐彩: 7 of 1..30, ¥2 a 注; the draw takes 7 basic numbers and then one 特别号 from the 23
// left, which counts only beside the basic ones.
#include "core/games/GameTables.h"

namespace quorvane {

namespace {

using Kind = Amount::Kind;

constexpr Tier kTiers[] = {
    {"一等奖", {Kind::Floating, 0}, {}}, {"二等奖", {Kind::Floating, 0}, {}},
    {"三等奖", {Kind::Floating, 0}, {}}, {"四等奖", {Kind::Fixed, 200}, {}},
    {"五等奖", {Kind::Fixed, 50}, {}},   {"六等奖", {Kind::Fixed, 10}, {}},
    {"七等奖", {Kind::Fixed, 5}, {}},
};

// basic hits, -, the 特别号 held, tier
constexpr TierWay kWays[] = {
    {7, 0, false, 0},  //
    {6, 0, true, 1},   //
    {6, 0, false, 2},  //
    {5, 0, true, 3},   //
    {5, 0, false, 4},  //
    {4, 0, true, 5},   //
    {4, 0, false, 6},
};

constexpr Game kGame{
    .id = GameId::SevenHappy,
    .name = "七乐彩",
    .front = {7, 30},
    .back = {0, 0},
    .special = true,
    .price = 2,
    .addOnPrice = 0,
    .tiers = kTiers,
    .ways = kWays,
    .payoutPercent = 50,
    .source = {"中国福利彩票七乐彩游戏规则（各地福彩中心转载）", "2007"},
    .frontName = "基本号",
    .backName = "",
    .specialName = "特别号",
};

}  // namespace

const Game& SevenHappyGame() { return kGame; }

}  // namespace quorvane
