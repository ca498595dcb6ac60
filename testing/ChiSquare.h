#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace quorvane {

// Pearson's statistic of observed counts against expected ones.
inline double ChiSquare(const std::vector<double>& observed, const std::vector<double>& expected) {
  double sum = 0;
  for (std::size_t i = 0; i < observed.size(); ++i) {
    sum += (observed[i] - expected[i]) * (observed[i] - expected[i]) / expected[i];
  }
  return sum;
}

// A chi-square value that a uniform source exceeds with probability below 1e-9: the
// Wilson-Hilferty approximation at six standard deviations, which errs on the wide side.
inline double ChiSquareLimit(std::size_t degreesOfFreedom) {
  const auto df = static_cast<double>(degreesOfFreedom);
  const double spread = 2.0 / (9.0 * df);
  return df * std::pow(1.0 - spread + 6.0 * std::sqrt(spread), 3.0);
}

}  // namespace quorvane
