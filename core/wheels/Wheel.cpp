#include "core/wheels/Wheel.h"

#include <algorithm>
#include <cmath>

namespace quorvane {

std::vector<Guarantee> GuaranteesFor(int numbers, int perTicket) {
  std::vector<Guarantee> guarantees;
  for (int p = std::min(numbers, perTicket); p >= 1; --p)
    for (int t = p; t >= 1; --t)
      guarantees.push_back({p, t});
  return guarantees;
}

Guarantee DefaultGuarantee(int numbers, int perTicket) {
  const int p = std::min(numbers, perTicket);
  if (p < 1) return {};
  return {p, std::clamp(perTicket - 1, 1, p)};
}

// Term by term in logarithms, since 1..basic may reach 2147483647 and its binomials overflow any
// floating type.
double HitChance(int basic, int drawn, int selected, int hits) {
  if (basic < 1 || drawn < 0 || selected < 0 || drawn > basic || selected > basic) return 0.0;
  if (hits < 0 || hits > std::min(drawn, selected) || drawn - hits > basic - selected) return 0.0;
  const auto logChoose = [](double n, double r) {
    return std::lgamma(n + 1) - std::lgamma(r + 1) - std::lgamma(n - r + 1);
  };
  const double n = basic, k = drawn, m = selected;
  return std::min(1.0, std::exp(logChoose(m, hits) + logChoose(n - m, k - hits) - logChoose(n, k)));
}

double GuaranteeChance(int basic, int drawn, int selected, int p) {
  if (p <= 0) return 1.0;
  double chance = 0.0;
  for (int i = p; i <= std::min(drawn, selected); ++i)
    chance += HitChance(basic, drawn, selected, i);
  return std::min(chance, 1.0);
}

}  // namespace quorvane
