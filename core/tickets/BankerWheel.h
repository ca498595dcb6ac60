#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/wheels/Wheel.h"

namespace quorvane {

// The numbers a box holds, as a ticket line's ("03 07", "3，7"), each of them among `allowed`
// (ascending) and none twice, read as their indices there. `what` names them in the refusal:
// "胆码". An empty box holds none.
struct NumbersRead {
  std::vector<int> indices;  // ascending
  std::string refusal;       // why the box was not taken; empty when it was
};
NumbersRead ReadChosenNumbers(std::string_view text, const std::vector<std::int32_t>& allowed,
                              std::string_view what);

// The bankers (胆码) of a wheel of k numbers a ticket over the selected numbers: every ticket
// holds them all, so there are at most k - 1 of them.
NumbersRead ReadBankers(std::string_view text, const std::vector<std::int32_t>& numbers,
                        int perTicket);

// With d bankers, 中p保t is the 中(p-d)保(t-d) wheel of k - d numbers a ticket over the M - d
// others, each of its tickets completed by the bankers: what a 胆拖 may promise is what such an
// inner wheel can, shifted by d, in the order GuaranteesFor gives them.
std::vector<Guarantee> BankerGuarantees(int numbers, int perTicket, int bankers);
Guarantee DefaultBankerGuarantee(int numbers, int perTicket, int bankers);
Guarantee InnerGuarantee(Guarantee outer, int bankers);

// The wheel over all M numbers: each ticket of `inner` (over the others, in their order) with
// the bankers' indices added. Its guarantee is `outer`, which holds only when every banker is
// drawn.
Wheel WithBankers(const Wheel& inner, const std::vector<int>& bankers, int numbers,
                  Guarantee outer);

// The chance that a draw of k of 1..N holds all d bankers.
double BankersDrawnChance(int basic, int perTicket, int bankers);

// The chance of the whole condition: every banker drawn, and at least p - d of the draw among
// the M - d others.
double BankerConditionChance(int basic, int perTicket, int numbers, int bankers, int p);

// The header's name of the bankers, "胆码03 07", placed after "选定号码12选6"; empty without any.
std::string BankersHeaderText(const std::vector<std::int32_t>& numbers,
                              const std::vector<int>& bankers);

}  // namespace quorvane
