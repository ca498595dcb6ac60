/*
 * Builds the zone-by-zone layout of a draw, from a game's rules or from a bare k-of-N pair, and
 * words it for the player. ShapeForBoxes first lets InferGame look for a known game and falls back
 * on a single unnamed zone when that answers Custom.
 */
#include "core/history/DrawShape.h"

#include "core/numbers/NumberText.h"

namespace quorvane {

std::int32_t DrawShape::Numbers() const {
  std::int32_t numbers = 0;
  for (const DrawZone& zone : zones)
    numbers += zone.count;
  return numbers;
}

std::string DrawShape::Description() const {
  std::string text = name + "（";
  for (std::size_t i = 0; i < zones.size(); ++i) {
    if (i > 0) text += " + ";
    if (!zones[i].name.empty()) text += zones[i].name + " ";
    text += std::to_string(zones[i].count) + " 个 " + FormatNumber(1) + "-" +
            FormatNumber(zones[i].high);
  }
  return text + "）";
}

DrawShape SingleZoneShape(std::int32_t basicCount, std::int32_t perTicket) {
  // For basicCount 33 and perTicket 6 the key is "k6n33" and the name "33选6". `game` keeps its
  // default, the custom game.
  return {"k" + std::to_string(perTicket) + "n" + std::to_string(basicCount),
          std::to_string(basicCount) + "选" + std::to_string(perTicket),
          {{"", perTicket, basicCount}}};
}

DrawShape ShapeOf(const Game& game) {
  static constexpr struct {
    GameId id;
    const char* key;
  } kKeys[] = {
      {GameId::DoubleColour, "ssq"}, {GameId::SuperLotto, "dlt"}, {GameId::SevenHappy, "qlc"}};
  DrawShape shape;
  // A game outside the table keeps an empty key.
  for (const auto& entry : kKeys)
    if (entry.id == game.id) shape.key = entry.key;
  shape.name = std::string(game.name);
  // A pointer, not a copy: the game must outlive the shape.
  shape.game = &game;
  shape.zones.push_back({std::string(game.frontName), game.front.count, game.front.last});
  if (game.HasBack())
    shape.zones.push_back({std::string(game.backName), game.back.count, game.back.last});
  // The 特别号 comes last and takes the front zone's upper limit.
  if (game.special)
    shape.zones.push_back({std::string(game.specialName), 1, game.front.last, true});
  return shape;
}

DrawShape TwoColourShape() { return ShapeOf(GameById(GameId::DoubleColour)); }

DrawShape BigLottoShape() { return ShapeOf(GameById(GameId::SuperLotto)); }

DrawShape SevenHappyShape() { return ShapeOf(GameById(GameId::SevenHappy)); }

DrawShape ShapeForBoxes(std::int32_t basicCount, std::int32_t perTicket) {
  const Game& game = InferGame(basicCount, perTicket);
  if (game.id != GameId::Custom) return ShapeOf(game);
  return SingleZoneShape(basicCount, perTicket);
}

}  // namespace quorvane
