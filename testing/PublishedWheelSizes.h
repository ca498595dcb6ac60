#pragma once

#include <cstdint>
#include <map>
#include <tuple>

namespace quorvane {

// The smallest sizes published for 6 numbers a ticket, as issue 23 lists them: coverings
// C(M,6,t) (中t保t) from the La Jolla Covering Repository, lotto designs L(M,6,6,t) (中6保t)
// from lotto-design tables and players' catalogues, all quoted by secondary sources. Keyed by
// (M, p, t). The shipped wheels are held to them and WheelBench prints them beside its own.
struct PublishedWheelSize {
  std::uint64_t tickets;
  const char* source;
};

inline const std::map<std::tuple<int, int, int>, PublishedWheelSize>& PublishedWheelSizes() {
  static const std::map<std::tuple<int, int, int>, PublishedWheelSize> sizes = [] {
    std::map<std::tuple<int, int, int>, PublishedWheelSize> table;
    const std::uint64_t c65[] = {6, 12, 30, 50, 100, 132, 245, 371, 578, 808};
    for (int m = 7; m <= 16; ++m)
      table[{m, 5, 5}] = {c65[m - 7], "C(M,6,5)"};
    const std::uint64_t c64[] = {5, 7, 12, 20, 32, 41, 66, 80, 117, 152};
    for (int m = 7; m <= 16; ++m)
      table[{m, 4, 4}] = {c64[m - 7], "C(M,6,4)"};
    table[{18, 4, 4}] = {236, "C(M,6,4)"};
    const std::uint64_t l665[] = {4, 7, 14, 22, 38};
    for (int m = 8; m <= 12; ++m)
      table[{m, 6, 5}] = {l665[m - 8], "L(M,6,6,5)"};
    const std::pair<int, std::uint64_t> l664[] = {{10, 3},  {11, 5},  {13, 10}, {14, 14},
                                                  {15, 19}, {16, 25}, {17, 33}};
    for (const auto& [m, tickets] : l664)
      table[{m, 6, 4}] = {tickets, "L(M,6,6,4)"};
    return table;
  }();
  return sizes;
}

}  // namespace quorvane
