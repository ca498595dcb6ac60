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
  return {"k" + std::to_string(perTicket) + "n" + std::to_string(basicCount),
          std::to_string(basicCount) + "选" + std::to_string(perTicket),
          {{"", perTicket, basicCount}}};
}

DrawShape TwoColourShape() { return {"ssq", "双色球", {{"红球", 6, 33}, {"蓝球", 1, 16}}}; }

DrawShape BigLottoShape() { return {"dlt", "大乐透", {{"前区", 5, 35}, {"后区", 2, 12}}}; }

}  // namespace quorvane
