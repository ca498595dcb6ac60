#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

// The context-menu entries that act on something say what it is, so that a player who hears
// the menu rather than sees it knows what the entry will take.

// 填入筛选框, naming the label of the ticket on `line` ("填入筛选框 02>") when it has one.
std::string FillRowEntryText(std::string_view line);

// 移回选定号码, naming the numbers it moves ("移回选定号码 08 14"); past kNamedNumbers of them
// the rest is shortened to "…", which keeps the menu narrow over a long selection.
inline constexpr std::size_t kNamedNumbers = 4;
std::string RestoreEntryText(const std::vector<std::string>& numbers);

}  // namespace quorvane
