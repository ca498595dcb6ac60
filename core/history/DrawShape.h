#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/games/Game.h"

namespace quorvane {

// One zone of a draw: `count` distinct numbers of 1..`high` ("红球" 6 of 01-33).
struct DrawZone {
  std::string name;
  std::int32_t count = 0;
  std::int32_t high = 0;
  // A 特别号: drawn from the first zone's range after it, so never one of its numbers.
  bool special = false;

  bool operator==(const DrawZone&) const = default;
};

// What a draw of a game holds, zone by zone, and the key its history is kept under.
struct DrawShape {
  std::string key;   // a file name's part: "ssq", "k6n33"
  std::string name;  // for the player: "双色球"
  std::vector<DrawZone> zones;
  const Game* game = &GameById(GameId::Custom);  // its rules: tiers, price

  // All the numbers of a draw, every zone together.
  std::int32_t Numbers() const;
  // "双色球（红球 6 个 01-33 + 蓝球 1 个 01-16）".
  std::string Description() const;

  bool operator==(const DrawShape& other) const {
    return key == other.key && name == other.name && zones == other.zones;
  }
};

// A draw of k numbers of 1..N in one zone, as the window's two boxes give it (自定义).
DrawShape SingleZoneShape(std::int32_t basicCount, std::int32_t perTicket);

// The draw of a game the program knows by its rules: its front zone, its back zone where it has
// one, its 特别号 where it draws one.
DrawShape ShapeOf(const Game& game);

// The games' draws a history is commonly kept of: 双色球 (6 of 33 + 1 of 16), 大乐透 (5 of 35 +
// 2 of 12), 七乐彩 (7 of 30 and a 特别号).
DrawShape TwoColourShape();
DrawShape BigLottoShape();
DrawShape SevenHappyShape();

// The shape a history of the window's boxes is kept in: the game they make, or 自定义 k of N.
DrawShape ShapeForBoxes(std::int32_t basicCount, std::int32_t perTicket);

}  // namespace quorvane
