#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "NumberText.h"

namespace quorvane {

// A number list text: number tokens, each followed by exactly one blank ("01 02 03 ").

// Whether `token` stands in `list` as a whole token: "01" is not in "-01 " nor "10" in "100 ".
bool ListContains(std::string_view list, std::string_view token);

// The tokens of 1..last (none when last < 1) for which `keep` holds, as a number list text.
template <typename Predicate>
std::string BuildList(std::int32_t last, Predicate keep) {
  std::string list;
  // Counted wider than `last`, so that the count stops at the largest int32 instead of wrapping.
  for (std::int64_t i = 1; i <= last; ++i) {
    std::string token = FormatNumber(static_cast<std::int32_t>(i));
    if (keep(token)) {
      list += token;
      list += ' ';
    }
  }
  return list;
}

}  // namespace quorvane
