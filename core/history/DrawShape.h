#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

// One zone of a draw: `count` distinct numbers of 1..`high` ("红球" 6 of 01-33).
struct DrawZone {
  std::string name;
  std::int32_t count = 0;
  std::int32_t high = 0;

  bool operator==(const DrawZone&) const = default;
};

// What a draw of a game holds, zone by zone, and the key its history is kept under.
struct DrawShape {
  std::string key;   // a file name's part: "ssq", "k6n33"
  std::string name;  // for the player: "双色球"
  std::vector<DrawZone> zones;

  // All the numbers of a draw, every zone together.
  std::int32_t Numbers() const;
  // "双色球（红球 6 个 01-33 + 蓝球 1 个 01-16）".
  std::string Description() const;

  bool operator==(const DrawShape&) const = default;
};

// A draw of k numbers of 1..N in one zone, as the window's two boxes give it.
DrawShape SingleZoneShape(std::int32_t basicCount, std::int32_t perTicket);

// The two-zone draws a history is commonly kept of: 双色球 (6 of 33 + 1 of 16) and 大乐透
// (5 of 35 + 2 of 12).
DrawShape TwoColourShape();
DrawShape BigLottoShape();

}  // namespace quorvane
