#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

// A number list text: number tokens, each followed by exactly one blank ("01 02 03 ").

// Whether `token` stands in `list` as a whole token: "01" is not in "-01 " nor "10" in "100 ".
bool ListContains(std::string_view list, std::string_view token);

// The numbers of 1..last whose tokens stand in `list` as whole tokens, ascending, each once.
// One pass over the list, however long the range: membership by ListContains for each number of
// the range would cost the range times the list.
std::vector<std::int32_t> ListedNumbers(std::string_view list, std::int32_t last);

// The two number list texts of 1..last (empty when last < 1): the numbers of `chosen` (ascending,
// within 1..last), and the rest.
struct RangeSplit {
  std::string chosen;
  std::string rest;
};
RangeSplit SplitRange(std::int32_t last, const std::vector<std::int32_t>& chosen);

}  // namespace quorvane
