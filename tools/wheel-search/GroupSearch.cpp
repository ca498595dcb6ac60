// Searches wheels made of whole orbits under the groups of a finite field's line: the projective
// line over GF(q) (q + 1 points, q a prime power) under PSL(2,q) or PGL(2,q), and the affine line
// (q points) under x -> ax + b with a in a subgroup of the multiplicative group. The numbers left
// over stay fixed. These groups act transitively on many more subsets than cycles do, so their
// orbits are few and large: CBC can cover them exactly (the Kramer-Mesner way).
//
//   GroupSearch <results> --k=6 --cases=M/P/T,... --groups=NAME,... [--exact=SECONDS]
//               [--weigh=SECONDS] [--seed=S] [--prune]
//     NAME: "psl:Q", "pgl:Q" on the projective line over GF(Q); "aff:Q.D" on the affine line,
//     the multipliers being the subgroup of order D (D dividing Q - 1; D = 1 is translations
//     only); "dih:Q.D": the multipliers of order D and x -> 1/x on the projective line.
//     "pg:D.Q", "ag:D.Q", "agm:D.Q": the groups of the projective and affine spaces (SpaceGroup).
//     --prune first drops the tickets that serve nothing alone from the case's best wheel so far
//     (in <results>, or shipped); every wheel found is pruned so too.
//     Each smaller wheel than the shipped one and the one in <results> is checked over every
//     draw and written to <results>/k<k>-m<M>-p<P>t<T>.txt, as GenerateWheels does.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/wheels/Combinations.h"
#include "core/wheels/GreedyWheel.h"
#include "core/wheels/NumberGroup.h"
#include "core/wheels/OrbitAnnealer.h"
#include "core/wheels/OrbitCover.h"
#include "core/wheels/ShippedWheels.h"
#include "core/wheels/Wheel.h"
#include "core/wheels/WheelCheck.h"
#include "tools/wheel-search/OrbitCoverSolver.h"

namespace {

using quorvane::Guarantee;
using quorvane::Wheel;
using Clock = std::chrono::steady_clock;

// GF(q) for a prime power q <= 64: elements 0..q-1 are polynomials over GF(p) written in base p.
class Field {
 public:
  static std::optional<Field> Make(int q) {
    int p = 0;
    for (int d = 2; d <= q; ++d)
      if (q % d == 0) {
        p = d;
        break;
      }
    if (p == 0) return std::nullopt;
    int n = 0;
    for (int r = q; r > 1; r /= p) {
      if (r % p != 0) return std::nullopt;
      ++n;
    }
    Field f;
    f.q_ = q;
    f.p_ = p;
    f.add_.assign(q * q, 0);
    f.mul_.assign(q * q, 0);
    for (int a = 0; a < q; ++a)
      for (int b = 0; b < q; ++b) {
        int s = 0, unit = 1;
        for (int x = a, y = b; x > 0 || y > 0; x /= p, y /= p, unit *= p)
          s += (x % p + y % p) % p * unit;
        f.add_[a * q + b] = s;
      }
    // An irreducible monic polynomial of degree n: x^n + low, low a polynomial of degree < n,
    // tried until multiplication by it leaves no zero divisors.
    for (int low = 0; low < q; ++low) {
      if (f.TryModulus(n, low)) return f;
    }
    return std::nullopt;
  }

  int Size() const { return q_; }
  int Add(int a, int b) const { return add_[a * q_ + b]; }
  int Mul(int a, int b) const { return mul_[a * q_ + b]; }
  int Neg(int a) const {
    for (int b = 0; b < q_; ++b)
      if (Add(a, b) == 0) return b;
    return 0;
  }
  int Inv(int a) const {
    for (int b = 1; b < q_; ++b)
      if (Mul(a, b) == 1) return b;
    return 0;
  }
  int Order(int a) const {
    int x = a, order = 1;
    while (x != 1) {
      x = Mul(x, a);
      ++order;
    }
    return order;
  }
  int Primitive() const {
    for (int a = 1; a < q_; ++a)
      if (Order(a) == q_ - 1) return a;
    return 1;
  }

 private:
  bool TryModulus(int n, int low) {
    const int q = q_, p = p_;
    // Polynomial products as digit vectors, reduced by x^n = -low.
    std::vector<int> lowDigits(n, 0);
    for (int i = 0, r = low; i < n; ++i, r /= p)
      lowDigits[i] = r % p;
    const auto digits = [&](int a) {
      std::vector<int> d(n, 0);
      for (int i = 0; i < n; ++i, a /= p)
        d[i] = a % p;
      return d;
    };
    for (int a = 0; a < q; ++a)
      for (int b = 0; b < q; ++b) {
        const auto x = digits(a), y = digits(b);
        std::vector<int> prod(2 * n, 0);
        for (int i = 0; i < n; ++i)
          for (int j = 0; j < n; ++j)
            prod[i + j] = (prod[i + j] + x[i] * y[j]) % p;
        for (int i = 2 * n - 1; i >= n; --i) {
          const int c = prod[i];
          prod[i] = 0;
          for (int j = 0; j < n; ++j)
            prod[i - n + j] = ((prod[i - n + j] - c * lowDigits[j]) % p + p) % p;
        }
        int value = 0;
        for (int i = n - 1; i >= 0; --i)
          value = value * p + prod[i];
        mul_[a * q + b] = value;
      }
    for (int a = 1; a < q; ++a)
      for (int b = 1; b < q; ++b)
        if (mul_[a * q + b] == 0) return false;
    return true;
  }

  int q_ = 0, p_ = 0;
  std::vector<int> add_, mul_;
};

std::vector<int> Identity(int numbers) {
  std::vector<int> permutation(numbers);
  for (int x = 0; x < numbers; ++x)
    permutation[x] = x;
  return permutation;
}

// The group named, on `numbers` numbers: the line's points first (infinity is number q), the rest
// fixed.
std::optional<quorvane::NumberGroup> LineGroup(const std::string& name, int numbers) {
  const auto colon = name.find(':');
  if (colon == std::string::npos) return std::nullopt;
  const std::string kind = name.substr(0, colon);
  int q = 0, d = 0;
  if (std::sscanf(name.c_str() + colon + 1, "%d.%d", &q, &d) < 1) return std::nullopt;
  const auto field = Field::Make(q);
  if (!field) return std::nullopt;
  const bool projective = kind == "psl" || kind == "pgl" || kind == "dih";
  if (q + (projective ? 1 : 0) > numbers) return std::nullopt;
  const int infinity = q;
  const int w = field->Primitive();
  quorvane::NumberGroup group{name, {}};
  const auto map = [&](auto&& image) {
    std::vector<int> permutation = Identity(numbers);
    for (int x = 0; x < q; ++x)
      permutation[x] = image(x);
    if (projective) permutation[infinity] = image(infinity);
    group.generators.push_back(permutation);
  };
  const auto multiplyBy = [&](int a) {
    map([&](int x) { return x == infinity ? infinity : field->Mul(a, x); });
  };
  const auto translate = [&] {
    map([&](int x) { return x == infinity ? infinity : field->Add(x, 1); });
  };
  const auto invert = [&](bool negate) {
    map([&](int x) {
      if (x == infinity) return 0;
      if (x == 0) return infinity;
      const int inverse = field->Inv(x);
      return negate ? field->Neg(inverse) : inverse;
    });
  };
  if (kind == "psl" || kind == "pgl") {
    translate();
    multiplyBy(kind == "pgl" ? w : field->Mul(w, w));
    invert(true);
  } else if (kind == "aff" || kind == "dih") {
    if (d < 1 || (q - 1) % d != 0) return std::nullopt;
    int a = 1;
    for (int i = 0; i < (q - 1) / d; ++i)
      a = field->Mul(a, w);
    if (kind == "aff") translate();
    if (d > 1) multiplyBy(a);
    if (kind == "dih") invert(false);
  } else {
    return std::nullopt;
  }
  return group;
}

// Beyond this many ticket orbits CBC seldom finds a first cover within a minute.
constexpr std::size_t kMostOrbitsForExact = 12000;

// The groups of a finite geometry over GF(q), its points numbered first, the rest fixed:
//   "pg:D.Q"  PSL(D+1,Q) on the points of the projective space PG(D,Q);
//   "ag:D.Q"  ASL(D,Q) on the points of the affine space AG(D,Q);
//   "agm:D.Q" the translations of AG(D,Q) and multiplication by a primitive element.
// The matrices are generated by the elementary transvections I + a E_ij, a = 1 and a primitive
// element, which generate SL(D+1,Q).
std::optional<quorvane::NumberGroup> SpaceGroup(const std::string& name, int numbers) {
  const auto colon = name.find(':');
  if (colon == std::string::npos) return std::nullopt;
  const std::string kind = name.substr(0, colon);
  int d = 0, q = 0;
  if (std::sscanf(name.c_str() + colon + 1, "%d.%d", &d, &q) != 2 || d < 1) return std::nullopt;
  const auto field = Field::Make(q);
  if (!field) return std::nullopt;
  const int w = field->Primitive();
  const bool projective = kind == "pg";
  const int n = projective ? d + 1 : d;  // coordinates a point has
  std::vector<std::vector<int>> points;
  std::vector<int> v(n, 0);
  // Every vector, in base q; projective points are those whose first nonzero coordinate is 1.
  int total = 1;
  for (int i = 0; i < n; ++i)
    total *= q;
  for (int code = 0; code < total; ++code) {
    for (int i = 0, c = code; i < n; ++i, c /= q)
      v[i] = c % q;
    if (projective) {
      int first = 0;
      while (first < n && v[first] == 0)
        ++first;
      if (first == n || v[first] != 1) continue;
    }
    points.push_back(v);
  }
  if (static_cast<int>(points.size()) > numbers || points.size() > 64) return std::nullopt;
  const auto indexOf = [&](std::vector<int> x) {
    if (projective) {
      int first = 0;
      while (x[first] == 0)
        ++first;
      const int scale = field->Inv(x[first]);
      for (int& c : x)
        c = field->Mul(c, scale);
    }
    return static_cast<int>(std::find(points.begin(), points.end(), x) - points.begin());
  };
  quorvane::NumberGroup group{name, {}};
  const auto map = [&](auto&& image) {
    std::vector<int> permutation = Identity(numbers);
    for (std::size_t x = 0; x < points.size(); ++x)
      permutation[x] = indexOf(image(points[x]));
    group.generators.push_back(permutation);
  };
  if (kind == "pg" || kind == "ag") {
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j)
        for (const int a : {1, w}) {
          if (i == j || (a == w && w == 1)) continue;
          map([&](std::vector<int> x) {
            x[i] = field->Add(x[i], field->Mul(a, x[j]));
            return x;
          });
        }
  } else if (kind == "agm") {
    map([&](std::vector<int> x) {
      for (int& c : x)
        c = field->Mul(w, c);
      return x;
    });
  } else {
    return std::nullopt;
  }
  if (!projective)
    for (int i = 0; i < n; ++i)
      map([&](std::vector<int> x) {
        x[i] = field->Add(x[i], 1);
        return x;
      });
  return group;
}

// Calls `visit` with the mask of each r-subset of `pool` joined to `base`.
template <typename Visit>
void ForEachSubset(const std::vector<int>& pool, std::size_t from, int r, std::uint64_t base,
                   Visit&& visit) {
  if (r == 0) {
    visit(base);
    return;
  }
  for (std::size_t i = from; i + static_cast<std::size_t>(r) <= pool.size(); ++i)
    ForEachSubset(pool, i + 1, r - 1, base | std::uint64_t{1} << pool[i], visit);
}

// Calls `visit` with the colex rank of each p-subset the ticket serves (meets in t or more).
template <typename Visit>
void ForEachServed(const Wheel& wheel, const quorvane::WheelTicket& ticket, Visit&& visit) {
  std::vector<int> outside;
  for (int x = 0; x < wheel.numbers; ++x)
    if (std::find(ticket.begin(), ticket.end(), x) == ticket.end()) outside.push_back(x);
  const Guarantee g = wheel.guarantee;
  for (int j = g.t; j <= std::min(g.p, wheel.perTicket); ++j)
    ForEachSubset(ticket, 0, j, 0, [&](std::uint64_t inner) {
      ForEachSubset(outside, 0, g.p - j, inner,
                    [&](std::uint64_t mask) { visit(quorvane::ColexRankOfMask(mask)); });
    });
}

// The wheel without the tickets that serve nothing alone, in one pass: a ticket kept then serves
// some p-subset alone, and dropping others later only adds to what it serves alone.
Wheel Prune(const Wheel& wheel) {
  std::vector<std::uint32_t> count(quorvane::Binomial(wheel.numbers, wheel.guarantee.p), 0);
  for (const auto& ticket : wheel.tickets)
    ForEachServed(wheel, ticket, [&](std::uint64_t rank) { ++count[rank]; });
  Wheel kept{wheel.numbers, wheel.perTicket, wheel.guarantee, {}};
  for (const auto& ticket : wheel.tickets) {
    bool needed = false;
    ForEachServed(wheel, ticket, [&](std::uint64_t rank) { needed = needed || count[rank] == 1; });
    if (needed)
      kept.tickets.push_back(ticket);
    else
      ForEachServed(wheel, ticket, [&](std::uint64_t rank) { --count[rank]; });
  }
  return kept;
}

std::optional<Wheel> ReadWheel(const std::filesystem::path& path, int numbers, int perTicket,
                               Guarantee g) {
  std::ifstream in(path);
  if (!in) return std::nullopt;
  Wheel wheel{numbers, perTicket, g, {}};
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream text(line);
    quorvane::WheelTicket ticket;
    for (int x = 0; text >> x;)
      ticket.push_back(x - 1);
    wheel.tickets.push_back(ticket);
  }
  if (!quorvane::IsWheel(wheel)) return std::nullopt;
  return wheel;
}

struct Case {
  int numbers, perTicket;
  Guarantee g;
};

std::string FileName(const Case& c) {
  return "k" + std::to_string(c.perTicket) + "-m" + std::to_string(c.numbers) + "-p" +
         std::to_string(c.g.p) + "t" + std::to_string(c.g.t) + ".txt";
}

std::size_t OnDisk(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::string line;
  std::size_t n = 0;
  while (std::getline(in, line))
    if (!line.empty() && line[0] != '#') ++n;
  return n;
}

void Write(const std::filesystem::path& path, const Wheel& wheel, const std::string& how) {
  const std::filesystem::path part = path.string() + ".part";
  {
    std::ofstream out(part);
    out << "# " << wheel.tickets.size() << " tickets, " << how << "\n";
    for (const auto& ticket : wheel.tickets) {
      for (std::size_t i = 0; i < ticket.size(); ++i)
        out << (i ? " " : "") << ticket[i] + 1;
      out << "\n";
    }
  }
  std::filesystem::rename(part, path);
}

std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  std::string part;
  while (std::getline(in, part, ','))
    if (!part.empty()) parts.push_back(part);
  return parts;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr,
                 "usage: %s <results> --k=6 --cases=M/P/T,... --groups=NAME,... "
                 "[--exact=SECONDS] [--weigh=SECONDS] [--seed=S] [--prune]\n",
                 argv[0]);
    return 2;
  }
  const std::filesystem::path results = argv[1];
  int k = 6;
  std::vector<std::string> caseTexts, groups;
  double exact = 0, weigh = 0;
  bool prune = false;
  std::uint64_t seed = 1;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    const auto value = [&arg](const char* name) -> std::optional<std::string> {
      const std::string prefix = std::string("--") + name + "=";
      if (arg.rfind(prefix, 0) != 0) return std::nullopt;
      return arg.substr(prefix.size());
    };
    if (const auto v = value("k"))
      k = std::stoi(*v);
    else if (const auto c = value("cases"))
      caseTexts = Split(*c);
    else if (const auto g = value("groups"))
      groups = Split(*g);
    else if (const auto e = value("exact"))
      exact = std::stod(*e);
    else if (const auto w = value("weigh"))
      weigh = std::stod(*w);
    else if (arg == "--prune")
      prune = true;
    else if (const auto s = value("seed"))
      seed = std::stoull(*s);
    else {
      std::fprintf(stderr, "unknown argument %s\n", argv[i]);
      return 2;
    }
  }
  std::filesystem::create_directories(results);
  const Clock::time_point began = Clock::now();
  for (const std::string& text : caseTexts) {
    Case c{0, k, {}};
    if (std::sscanf(text.c_str(), "%d/%d/%d", &c.numbers, &c.g.p, &c.g.t) != 3) {
      std::fprintf(stderr, "bad case %s\n", text.c_str());
      return 2;
    }
    const auto shipped = quorvane::ShippedWheel(c.numbers, c.perTicket, c.g);
    const auto path = results / FileName(c);
    // The greedy wheel counts too: the dialog builds it at once, so a wheel above it is no gain.
    const auto greedy = quorvane::BuildGreedyWheel(c.numbers, c.perTicket, c.g, {}).wheel;
    const auto best = [&] {
      std::size_t b = shipped ? shipped->tickets.size() : SIZE_MAX;
      if (greedy) b = std::min(b, greedy->tickets.size());
      if (const std::size_t d = OnDisk(path); d > 0) b = std::min(b, d);
      return b;
    };
    std::printf("k=%d M=%d 中%d保%d: from %zu\n", k, c.numbers, c.g.p, c.g.t, best());
    std::fflush(stdout);
    const auto offer = [&](const Wheel& found, const std::string& how) {
      if (found.tickets.size() / 2 > best()) return;  // far above: not worth the pruning
      const Wheel wheel = Prune(found);
      if (wheel.tickets.size() >= best()) return;
      if (!quorvane::IsWheel(wheel)) {
        std::fprintf(stderr, "  %s gave a wheel that fails the check\n", how.c_str());
        return;
      }
      const double at = std::chrono::duration<double>(Clock::now() - began).count();
      Write(path, wheel, how + ", seed " + std::to_string(seed) + ", " + std::to_string(at) + " s");
      std::printf("  %zu by %s at %.1f s\n", wheel.tickets.size(), how.c_str(), at);
      std::fflush(stdout);
    };
    if (prune) {
      for (const auto& from : {ReadWheel(path, c.numbers, c.perTicket, c.g), shipped})
        if (from) offer(*from, "pruned");
    }
    for (const std::string& name : groups) {
      auto group = LineGroup(name, c.numbers);
      if (!group) group = SpaceGroup(name, c.numbers);
      if (!group || !quorvane::OrbitCover::Fits(c.numbers, c.perTicket, c.g, *group)) {
        std::printf("    %s: does not fit\n", name.c_str());
        continue;
      }
      if (exact > 0 && quorvane::OrbitCover(c.numbers, c.perTicket, c.g, *group).TicketOrbits() <=
                           kMostOrbitsForExact) {
        const quorvane::OrbitCover model(c.numbers, c.perTicket, c.g, *group);
        const auto chosen = SolveOrbitCover(model, exact, results / ".solver" / FileName(c));
        std::size_t size = 0;
        if (chosen) {
          const Wheel wheel = model.WheelOf(*chosen);
          size = wheel.tickets.size();
          offer(wheel, "exact cover, group " + name);
        }
        std::printf("    exact, %-12s %6zu ticket orbits, %5zu spot orbits: %zu\n", name.c_str(),
                    model.TicketOrbits(), model.SpotOrbits(), size);
        std::fflush(stdout);
      }
      if (weigh > 0) {
        quorvane::OrbitAnnealer annealer(c.numbers, c.perTicket, c.g, *group,
                                         quorvane::OrbitAnnealer::Method::kWeigh, seed);
        std::size_t groupBest = 0;
        annealer.Run(Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                        std::chrono::duration<double>(weigh)),
                     {}, [&](const Wheel& wheel) {
                       groupBest = wheel.tickets.size();
                       offer(wheel, "weighing, group " + name);
                     });
        std::printf("    weigh, %-12s %6zu ticket orbits: %zu\n", name.c_str(),
                    annealer.TicketOrbits(), groupBest);
        std::fflush(stdout);
      }
    }
  }
  return 0;
}
