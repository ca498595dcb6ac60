#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quorvane {

// A wheel's promise, 中p保t: whenever at least p of the drawn numbers lie among the wheel's
// numbers, some ticket holds at least t of them.
struct Guarantee {
  int p = 0;
  int t = 0;
  friend bool operator==(Guarantee, Guarantee) = default;
};

inline constexpr int kMaxWheelNumbers = 64;
inline constexpr std::size_t kMaxWheelTickets = 100000;

// k distinct indices into the wheel's M numbers, 0..M-1, ascending.
using WheelTicket = std::vector<int>;

struct Wheel {
  int numbers = 0;    // M
  int perTicket = 0;  // k
  Guarantee guarantee;
  std::vector<WheelTicket> tickets;
};

// Every 中p保t with 1 <= t <= p <= min(k, M), in the order a drop-down shows them: p down, then
// t down. Empty when M or k is below 1.
std::vector<Guarantee> GuaranteesFor(int numbers, int perTicket);

// 中k保(k-1), clipped to what GuaranteesFor offers ({0, 0} when it offers nothing).
Guarantee DefaultGuarantee(int numbers, int perTicket);

// The chance that at least p of `drawn` numbers drawn from 1..basic fall among `selected` given
// ones: the hypergeometric tail. 1 for p <= 0, 0 for inputs no draw can have (drawn > basic,
// selected > basic, p beyond drawn or selected).
double GuaranteeChance(int basic, int drawn, int selected, int p);

// The chance that exactly `hits` of them do: one term of that tail.
double HitChance(int basic, int drawn, int selected, int hits);

}  // namespace quorvane
