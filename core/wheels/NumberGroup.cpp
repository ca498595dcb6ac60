#include "core/wheels/NumberGroup.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <sstream>

namespace quorvane {
namespace {

std::optional<std::vector<int>> ReadLengths(const std::string& text) {
  std::vector<int> lengths;
  if (text.ends_with('.')) return {};  // getline would give no empty last part for it
  std::stringstream in(text);
  std::string part;
  while (std::getline(in, part, '.')) {
    // Two digits at most: every length is at most 64, and stoi would throw on a long one.
    if (part.empty() || part.size() > 2 ||
        part.find_first_not_of("0123456789") != std::string::npos)
      return {};
    lengths.push_back(std::stoi(part));
    if (lengths.back() < 1 || lengths.back() > 64) return {};
  }
  if (lengths.empty()) return {};
  return lengths;
}

std::vector<int> Identity(int numbers) {
  std::vector<int> permutation(numbers);
  std::iota(permutation.begin(), permutation.end(), 0);
  return permutation;
}

bool IsPrime(int n) {
  if (n < 2) return false;
  for (int d = 2; d * d <= n; ++d)
    if (n % d == 0) return false;
  return true;
}

// The order of r modulo the prime q.
int OrderModulo(int r, int q) {
  int x = r % q, order = 1;
  while (x != 1) {
    x = x * r % q;
    ++order;
  }
  return order;
}

}  // namespace

std::uint64_t ImageOfMask(const std::vector<int>& permutation, std::uint64_t mask) {
  std::uint64_t image = 0;
  for (; mask != 0; mask &= mask - 1)
    image |= std::uint64_t{1} << permutation[static_cast<std::size_t>(std::countr_zero(mask))];
  return image;
}

std::optional<NumberGroup> ParseNumberGroup(const std::string& name, int numbers) {
  NumberGroup group{name, {}};
  if (name == "1") return group;
  if (name.size() < 3 || name[1] != ':') return std::nullopt;
  const char kind = name[0];
  std::string body = name.substr(2);
  int copies = 1;  // "p:2.2x3": the grid's group on three grids at once
  if (const auto x = body.find('x'); kind == 'p' && x != std::string::npos) {
    const auto count = ReadLengths(body.substr(x + 1));
    if (!count || count->size() != 1) return std::nullopt;
    copies = count->front();
    body.resize(x);
  }
  const auto lengths = ReadLengths(body);
  if (!lengths) return std::nullopt;
  if (kind == 'c') {
    if (std::accumulate(lengths->begin(), lengths->end(), 0) > numbers) return std::nullopt;
    std::vector<int> permutation = Identity(numbers);
    int from = 0;
    for (const int length : *lengths) {
      for (int i = 0; i < length; ++i)
        permutation[from + i] = from + (i + 1) % length;
      from += length;
    }
    group.generators.push_back(permutation);
    return group;
  }
  if (kind == 'p') {
    int size = 1;  // checked factor by factor, so that a long name cannot overflow it
    for (const int length : *lengths)
      if ((size *= length) > numbers) return std::nullopt;
    if (size * copies > numbers) return std::nullopt;
    // Point x of each grid stands for the digits of x in the mixed radix of the factors.
    int stride = 1;
    for (const int length : *lengths) {
      std::vector<int> permutation = Identity(numbers);
      for (int x = 0; x < size; ++x) {
        const int digit = x / stride % length;
        for (int grid = 0; grid < copies; ++grid)
          permutation[grid * size + x] = grid * size + x + ((digit + 1) % length - digit) * stride;
      }
      group.generators.push_back(permutation);
      stride *= length;
    }
    return group;
  }
  if (kind == 'm') {
    if (lengths->size() != 2) return std::nullopt;
    const int q = (*lengths)[0], r = (*lengths)[1];
    if (!IsPrime(q) || q > numbers || r % q == 0) return std::nullopt;
    std::vector<int> shift = Identity(numbers), multiply = Identity(numbers);
    for (int x = 0; x < q; ++x) {
      shift[x] = (x + 1) % q;
      multiply[x] = x * r % q;
    }
    group.generators = {shift, multiply};
    return group;
  }
  return std::nullopt;
}

std::vector<std::string> CandidateGroups(int numbers) {
  std::vector<std::string> names;
  const auto add = [&names](const std::string& name) {
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  };
  for (int fixed = 0; fixed <= 3 && numbers - fixed >= 2; ++fixed)
    add("c:" + std::to_string(numbers - fixed));
  for (int fixed = 0; fixed <= 2; ++fixed) {
    const int rest = numbers - fixed;
    for (int cycles = 2; cycles <= 4; ++cycles) {
      if (rest % cycles != 0 || rest / cycles < 3) continue;
      std::string name = "c:" + std::to_string(rest / cycles);
      for (int i = 1; i < cycles; ++i)
        name += "." + std::to_string(rest / cycles);
      add(name);
    }
  }
  // Small groups, for wheels of a few dozen tickets that whole orbits of a large group would
  // fit only coarsely: as many cycles of 2, 3, 4 or 5 as the numbers hold.
  for (int length = 2; length <= 5; ++length) {
    std::string name = "c:" + std::to_string(length);
    for (int i = 1; i < numbers / length; ++i)
      name += "." + std::to_string(length);
    add(name);
  }
  // Z_a x Z_b on a grid of all the numbers but up to two.
  for (int a = 2; a * a <= numbers; ++a)
    for (int b = std::max(a, (numbers - 2 + a - 1) / a); a * b <= numbers; ++b)
      add("p:" + std::to_string(a) + "." + std::to_string(b));
  // Z2 x Z2 on blocks of four at once, up to three numbers fixed (C(15,6,5) in 578 came from it).
  for (int grids = 2; grids * 4 <= numbers; ++grids)
    if (numbers - grids * 4 <= 3) add("p:2.2x" + std::to_string(grids));
  for (int fixed = 0; fixed <= 2; ++fixed) {
    const int q = numbers - fixed;
    if (!IsPrime(q)) continue;
    for (int r = 2; r < q; ++r) {
      const int order = OrderModulo(r, q);
      if (order == 2 || order == 3 || order == 4) {
        bool first = true;  // one multiplier of each order: the others give the same group
        for (const std::string& name : names)
          if (name.rfind("m:" + std::to_string(q) + ".", 0) == 0 &&
              OrderModulo(std::stoi(name.substr(name.find('.') + 1)), q) == order)
            first = false;
        if (first) add("m:" + std::to_string(q) + "." + std::to_string(r));
      }
    }
  }
  return names;
}

}  // namespace quorvane
