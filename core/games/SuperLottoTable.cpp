// 超级大乐透: 5 front of 1..35 and 2 back of 1..12, ¥2 a 注, 追加 ¥1 more. Under these rules a
// 追加 注 adds 80 % of the basic prize to 一等奖 and 二等奖 (both 浮动), and nothing to the rest.
#include "core/games/GameTables.h"

namespace quorvane {

namespace {

using Kind = Amount::Kind;

constexpr Tier kTiers[] = {
    {"一等奖", {Kind::Floating, 0}, {Kind::Floating, 0}},
    {"二等奖", {Kind::Floating, 0}, {Kind::Floating, 0}},
    {"三等奖", {Kind::Fixed, 10000}, {}},
    {"四等奖", {Kind::Fixed, 3000}, {}},
    {"五等奖", {Kind::Fixed, 300}, {}},
    {"六等奖", {Kind::Fixed, 200}, {}},
    {"七等奖", {Kind::Fixed, 100}, {}},
    {"八等奖", {Kind::Fixed, 15}, {}},
    {"九等奖", {Kind::Fixed, 5}, {}},
};

// front hits, back hits, -, tier
constexpr TierWay kWays[] = {
    {5, 2, false, 0},                    //
    {5, 1, false, 1},                    //
    {5, 0, false, 2},                    //
    {4, 2, false, 3},                    //
    {4, 1, false, 4},                    //
    {3, 2, false, 5},                    //
    {4, 0, false, 6},                    //
    {3, 1, false, 7}, {2, 2, false, 7},  //
    {3, 0, false, 8}, {2, 1, false, 8}, {1, 2, false, 8}, {0, 2, false, 8},
};

constexpr Game kGame{
    .id = GameId::SuperLotto,
    .name = "大乐透",
    .front = {5, 35},
    .back = {2, 12},
    .special = false,
    .price = 2,
    .addOnPrice = 1,
    .tiers = kTiers,
    .ways = kWays,
    .payoutPercent = 51,
    .source = {"中国体育彩票超级大乐透游戏规则（2019年修订）", "2019"},
    .frontName = "前区",
    .backName = "后区",
    .specialName = "",
};

}  // namespace

const Game& SuperLottoGame() { return kGame; }

}  // namespace quorvane
