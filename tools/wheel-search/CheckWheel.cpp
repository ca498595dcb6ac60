// A second checker of wheels, written apart from the program's own (core/wheels/WheelCheck): it
// shares no code with it, reads the table of shipped wheels as text, decodes it itself, and
// tries every p-subset of the numbers against every ticket by brute force, with bit masks.
//
//   CheckWheel table <ShippedWheels.inc> [M/k/p/t ...]
//     Checks the shipped wheels named (all when none are named) and prints one line per wheel.
//   CheckWheel file <wheel.txt> M k p t
//     Checks a wheel written one ticket a line, numbers from 1 ('#' lines are comments).
// Exits with 1 when any wheel fails.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Table {
  int numbers = 0, perTicket = 0, p = 0, t = 0;
  std::vector<std::uint64_t> tickets;  // bit x for number x (0-based)
};

std::uint64_t Choose(int n, int r) {
  if (r < 0 || n < r) return 0;
  std::uint64_t c = 1;
  for (int i = 1; i <= r; ++i)
    c = c * static_cast<std::uint64_t>(n - r + i) / static_cast<std::uint64_t>(i);
  return c;
}

// The r-subset of colex rank `rank`: its largest member c is the largest with C(c, r) <= rank.
std::uint64_t Unrank(std::uint64_t rank, int r, int numbers) {
  std::uint64_t mask = 0;
  int c = numbers - 1;
  for (; r >= 1; --r) {
    while (Choose(c, r) > rank)
      --c;
    mask |= std::uint64_t{1} << c;
    rank -= Choose(c, r);
    --c;
  }
  return mask;
}

// Brute force: every p-subset of the numbers (Gosper's walk over masks) meets some ticket in at
// least t numbers, and every ticket has k numbers among the M.
bool Holds(const Table& w, std::uint64_t* badSubset) {
  const std::uint64_t all =
      w.numbers == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << w.numbers) - 1;
  for (const std::uint64_t ticket : w.tickets)
    if (__builtin_popcountll(ticket) != w.perTicket || (ticket & ~all) != 0) return false;
  if (w.p < 1 || w.t < 1 || w.t > w.p || w.p > w.perTicket || w.p > w.numbers) return false;
  // A ticket holding t of a p-subset holds one of its p - t + 1 smallest numbers, so only the
  // tickets through those are tried, the one that served the previous subset first.
  std::vector<std::vector<std::uint64_t>> through(static_cast<std::size_t>(w.numbers));
  for (const std::uint64_t ticket : w.tickets)
    for (int x = 0; x < w.numbers; ++x)
      if (ticket >> x & 1) through[static_cast<std::size_t>(x)].push_back(ticket);
  std::uint64_t s = (std::uint64_t{1} << w.p) - 1;
  std::uint64_t last = w.tickets.empty() ? 0 : w.tickets.front();
  while ((s & ~all) == 0) {
    bool served = __builtin_popcountll(last & s) >= w.t;
    std::uint64_t rest = s;
    for (int i = 0; !served && i <= w.p - w.t; ++i, rest &= rest - 1)
      for (const std::uint64_t ticket : through[static_cast<std::size_t>(__builtin_ctzll(rest))])
        if (__builtin_popcountll(ticket & s) >= w.t) {
          served = true;
          last = ticket;
          break;
        }
    if (!served) {
      *badSubset = s;
      return false;
    }
    const std::uint64_t low = s & (~s + 1), ripple = s + low;
    if (ripple == 0) break;
    s = ripple | (((s ^ ripple) >> 2) / low);
  }
  return true;
}

// The table's entries: "{M, k, p, t," then quoted strings up to "},".
std::vector<Table> ReadTable(const char* path) {
  std::ifstream in(path);
  std::stringstream whole;
  whole << in.rdbuf();
  const std::string text = whole.str();
  const std::string last = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdef";
  const std::string lead = "ghijklmnopqrstuvwxyz0123456789+/";
  std::vector<Table> tables;
  std::size_t at = text.find("kShippedEntries");
  while ((at = text.find("\n    {", at)) != std::string::npos) {
    at += 6;
    Table w;
    if (std::sscanf(text.c_str() + at, "%d, %d, %d, %d", &w.numbers, &w.perTicket, &w.p, &w.t) != 4)
      break;
    const std::size_t end = text.find("},", at);
    std::uint64_t rank = 0, delta = 0;
    bool inString = false;
    for (std::size_t i = at; i < end; ++i) {
      const char c = text[i];
      if (c == '"') {
        inString = !inString;
        continue;
      }
      if (!inString) continue;
      if (const auto l = last.find(c); l != std::string::npos) {
        rank += delta * 32 + l;
        delta = 0;
        w.tickets.push_back(Unrank(rank, w.perTicket, w.numbers));
      } else {
        delta = delta * 32 + lead.find(c);
      }
    }
    tables.push_back(w);
    at = end;
  }
  return tables;
}

std::string Name(const Table& w) {
  return std::to_string(w.numbers) + "/" + std::to_string(w.perTicket) + "/" + std::to_string(w.p) +
         "/" + std::to_string(w.t);
}

bool Report(const Table& w) {
  std::uint64_t bad = 0;
  const bool ok = Holds(w, &bad);
  std::printf("%-10s %6zu tickets: %s", Name(w).c_str(), w.tickets.size(), ok ? "holds" : "FAILS");
  if (!ok && bad != 0) {
    std::printf(" (no ticket serves");
    for (int x = 0; x < 64; ++x)
      if (bad >> x & 1) std::printf(" %d", x + 1);
    std::printf(")");
  }
  std::printf("\n");
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::strcmp(argv[1], "table") == 0) {
    bool ok = true;
    std::size_t checked = 0;
    for (const Table& w : ReadTable(argv[2])) {
      bool wanted = argc == 3;
      for (int i = 3; i < argc; ++i)
        wanted = wanted || Name(w) == argv[i];
      if (!wanted) continue;
      ok = Report(w) && ok;
      ++checked;
    }
    std::printf("%zu wheels checked, %s\n", checked, ok ? "all hold" : "SOME FAIL");
    return ok && checked > 0 ? 0 : 1;
  }
  if (argc == 7 && std::strcmp(argv[1], "file") == 0) {
    Table w{std::stoi(argv[3]), std::stoi(argv[4]), std::stoi(argv[5]), std::stoi(argv[6]), {}};
    std::ifstream in(argv[2]);
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == '#') continue;
      std::istringstream numbers(line);
      std::uint64_t mask = 0;
      int x = 0;
      while (numbers >> x)
        mask |= (x >= 1 && x <= 64) ? std::uint64_t{1} << (x - 1) : ~std::uint64_t{0};
      w.tickets.push_back(mask);
    }
    return Report(w) ? 0 : 1;
  }
  std::fprintf(stderr,
               "usage: %s table <ShippedWheels.inc> [M/k/p/t ...]\n"
               "       %s file <wheel.txt> M k p t\n",
               argv[0], argv[0]);
  return 2;
}
