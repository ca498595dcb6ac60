// Finds the wheels the program ships, and turns the best found into core's table.
//
//   GenerateWheels search <results> [options]
//     Searches each case (the options and their defaults: GenerateWheels --help, from the table
//     in SearchOptions.cpp). Under each group of the numbers, over whole orbits: swaps of one
//     number at a time (SwapAnnealer.h) from the greedy wheel of orbits, with --swap; exact
//     neighbourhoods from their wheel or else the best so far, with --lns; CBC's cover of orbits
//     (OrbitCoverSolver.h) with --method=exact, or annealing, tabu or weighing (OrbitAnnealer.h)
//     for --seconds each. Then over single tickets from the best so far: with no groups, exact
//     neighbourhoods with --lns or else swaps with --swap; otherwise polishing for --polish
//     seconds. Each wheel smaller than the best so far (shipped or in <results>) is checked over
//     every draw and written to <results>/k<k>-m<M>-p<P>t<T>.txt at once, so that nothing found
//     is lost when a run is cut.
//   GenerateWheels import <results> <out.inc>
//     Writes the table of the smallest checked wheel of each case, shipped or found, to <out.inc>.
// tools/wheel-search/generate-wheels.sh builds and runs both.
#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/wheels/Combinations.h"
#include "core/wheels/GreedyWheel.h"
#include "core/wheels/NumberGroup.h"
#include "core/wheels/OrbitAnnealer.h"
#include "core/wheels/OrbitCover.h"
#include "core/wheels/ShippedWheels.h"
#include "core/wheels/SwapAnnealer.h"
#include "core/wheels/Wheel.h"
#include "core/wheels/WheelAnnealer.h"
#include "core/wheels/WheelCheck.h"
#include "core/wheels/WheelSearch.h"
#include "testing/WheelCases.h"
#include "tools/wheel-search/OrbitCoverSolver.h"
#include "tools/wheel-search/SearchOptions.h"

namespace {

using quorvane::Wheel;
using Clock = std::chrono::steady_clock;
using Method = quorvane::OrbitAnnealer::Method;

using Case = quorvane::WheelCase;

std::string FileName(const Case& c) {
  return "k" + std::to_string(c.perTicket) + "-m" + std::to_string(c.numbers) + "-p" +
         std::to_string(c.g.p) + "t" + std::to_string(c.g.t) + ".txt";
}

std::optional<Wheel> ReadFound(const std::filesystem::path& path, const Case& c) {
  std::ifstream in(path);
  if (!in) return std::nullopt;
  Wheel wheel{c.numbers, c.perTicket, c.g, {}};
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream numbers(line);
    quorvane::WheelTicket ticket;
    int x = 0;
    while (numbers >> x)
      ticket.push_back(x - 1);
    wheel.tickets.push_back(ticket);
  }
  if (!quorvane::IsWheel(wheel)) {
    std::fprintf(stderr, "%s: not a wheel, ignored\n", path.c_str());
    return std::nullopt;
  }
  return wheel;
}

// Written beside and renamed over, so that a run cut short never leaves half a file.
void WriteFound(const std::filesystem::path& path, const Wheel& wheel, const std::string& how) {
  const std::filesystem::path part = path.string() + ".part";
  {
    std::ofstream out(part);
    out << "# " << wheel.tickets.size() << " tickets, " << how << "\n";
    for (const auto& ticket : wheel.tickets) {
      for (std::size_t i = 0; i < ticket.size(); ++i)
        out << (i != 0 ? " " : "") << ticket[i] + 1;
      out << "\n";
    }
  }
  std::filesystem::rename(part, path);
}

Clock::time_point Later(double seconds) {
  return Clock::now() +
         std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

std::optional<Wheel> Best(const std::filesystem::path& results, const Case& c) {
  std::optional<Wheel> best = quorvane::ShippedWheel(c.numbers, c.perTicket, c.g);
  if (best && !quorvane::IsWheel(*best)) best.reset();
  const auto found = ReadFound(results / FileName(c), c);
  if (found && (!best || found->tickets.size() < best->tickets.size())) best = found;
  return best;
}

std::optional<Wheel> Greedy(const Case& c) {
  return quorvane::BuildGreedyWheel(c.numbers, c.perTicket, c.g, {}).wheel;
}

// Drops the least needed ticket and anneals again while time lasts, as the dialog's search does.
void Polish(const Wheel& start, Clock::time_point end, std::uint64_t seed,
            const std::function<void(const Wheel&)>& better) {
  if (!quorvane::WheelAnnealer::Fits(start.numbers, start.perTicket, start.guarantee)) return;
  quorvane::WheelAnnealer annealer(start, seed);
  std::size_t best = start.tickets.size();
  const std::uint64_t bound =
      quorvane::WheelLowerBound(start.numbers, start.perTicket, start.guarantee);
  while (Clock::now() < end && annealer.Tickets() > bound) {
    if (annealer.Cost() == 0) annealer.DropLeastNeededTicket();
    annealer.Anneal(1024);
    if (annealer.Cost() == 0 && annealer.Tickets() < best) {
      best = annealer.Tickets();
      better(annealer.Current());
    }
  }
}

// How the swap search cools: for `seconds` in all, in coolings of `steps` moves from `hot` to
// `cold` weak spots per move.
struct Cooling {
  double seconds, hot, cold;
  std::uint64_t steps;
};

// The exact neighbourhoods: for `seconds` in all, freeing `free` ticket orbits at a time.
struct Neighbourhood {
  double seconds;
  std::size_t free;
};

// How long CBC may take over one neighbourhood.
constexpr double kNeighbourhoodSeconds = 20;

// Annealing one number at a time from `start` (a union of orbits under `group`), cooling again
// and again, dropping a ticket's orbit each time the wheel is whole.
void Swap(const Wheel& start, const quorvane::NumberGroup& group, const Cooling& cooling,
          std::uint64_t seed, const std::function<void(const Wheel&)>& better) {
  const Clock::time_point end = Later(cooling.seconds);
  if (!quorvane::SwapAnnealer::Fits(start.numbers, start.perTicket, start.guarantee)) return;
  quorvane::SwapAnnealer annealer(start, seed, group);
  std::size_t best = start.tickets.size();
  const std::uint64_t bound =
      quorvane::WheelLowerBound(start.numbers, start.perTicket, start.guarantee);
  constexpr std::uint64_t kChunk = 1000;
  const std::uint64_t cycle = std::max(cooling.steps, kChunk);
  constexpr std::uint64_t kNone = std::numeric_limits<std::uint64_t>::max();
  std::uint64_t step = 0, fewest = kNone, fewestEver = kNone;
  while (Clock::now() < end && annealer.Tickets() > bound) {
    if (annealer.Cost() == 0) {
      if (annealer.Tickets() < best) {
        best = annealer.Tickets();
        better(annealer.Current());
      }
      annealer.DropLeastNeeded();
      step = 0;
      fewest = fewestEver = kNone;
      continue;
    }
    const double done = static_cast<double>(step % cycle) / static_cast<double>(cycle);
    annealer.Anneal(kChunk, cooling.hot * std::pow(cooling.cold / cooling.hot, done));
    fewest = std::min(fewest, annealer.Cost());
    step += kChunk;
    // How near the coolings come, to tell a run that is close from one that is stuck.
    if (step % cycle == 0) {
      if (fewest < fewestEver) {
        fewestEver = fewest;
        std::printf("    %zu tickets: %llu weak spots at fewest, cooling %llu\n",
                    annealer.Tickets(), static_cast<unsigned long long>(fewest),
                    static_cast<unsigned long long>(step / cycle));
        std::fflush(stdout);
      }
      fewest = kNone;
    }
  }
}

// The orbits of the wheel's tickets, each once, in the order of their first ticket.
std::vector<std::uint32_t> OrbitsOf(const Wheel& wheel, const quorvane::OrbitCover& model) {
  const auto mask = [](const quorvane::WheelTicket& ticket) {
    std::uint64_t m = 0;
    for (const int x : ticket)
      m |= std::uint64_t{1} << x;
    return m;
  };
  std::vector<std::uint32_t> orbits;
  for (const auto& ticket : wheel.tickets) {
    const std::uint32_t orbit = model.OrbitOfTicket(mask(ticket));
    if (std::find(orbits.begin(), orbits.end(), orbit) == orbits.end()) orbits.push_back(orbit);
  }
  return orbits;
}

// The spot orbits that none of the ticket orbits serves.
std::vector<std::uint32_t> Unserved(const quorvane::OrbitCover& model,
                                    const std::vector<std::uint32_t>& orbits) {
  std::vector<std::uint8_t> served(model.SpotOrbits(), 0);
  for (const std::uint32_t b : orbits)
    for (std::uint32_t i = model.servesStart[b]; i < model.servesStart[b + 1]; ++i)
      served[model.serves[i]] = 1;
  std::vector<std::uint32_t> open;
  for (std::uint32_t s = 0; s < model.SpotOrbits(); ++s)
    if (served[s] == 0) open.push_back(s);
  return open;
}

// Large neighbourhoods solved exactly: frees `free` ticket orbits of the wheel (those sharing
// most numbers with one chosen at random, or any at random) and has CBC serve what they alone
// served with as few as it can, up to as many as were freed, which changes the wheel even when it
// does not shrink it.
void Neighbourhoods(const Wheel& start, const quorvane::OrbitCover& model,
                    const Neighbourhood& options, std::uint64_t seed,
                    const std::filesystem::path& work,
                    const std::function<void(const Wheel&)>& better) {
  const Clock::time_point end = Later(options.seconds);
  const auto free = static_cast<std::ptrdiff_t>(options.free);
  std::mt19937_64 random(seed);
  std::vector<std::uint32_t> chosen = OrbitsOf(start, model);
  const auto tickets = [&](const std::vector<std::uint32_t>& orbits) {
    std::size_t n = 0;
    for (const std::uint32_t b : orbits)
      n += model.blockSize[b];
    return n;
  };
  std::size_t best = tickets(chosen);
  while (Clock::now() < end && chosen.size() > options.free) {
    std::shuffle(chosen.begin(), chosen.end(), random);
    if (random() % 2 == 0) {
      const std::uint64_t anchor = model.blockMembers[model.blockStart[chosen[0]]];
      std::stable_sort(chosen.begin(), chosen.end(), [&](std::uint32_t a, std::uint32_t b) {
        return std::popcount(model.blockMembers[model.blockStart[a]] & anchor) >
               std::popcount(model.blockMembers[model.blockStart[b]] & anchor);
      });
    }
    const std::vector<std::uint32_t> freed(chosen.begin(), chosen.begin() + free);
    std::vector<std::uint32_t> kept(chosen.begin() + free, chosen.end());
    const std::vector<std::uint32_t> open = Unserved(model, kept);
    std::optional<std::vector<std::uint32_t>> fill;
    if (open.empty())
      fill.emplace();
    else
      fill = SolveOrbitCover(model, kNeighbourhoodSeconds, work, open, tickets(freed));
    if (!fill) continue;
    kept.insert(kept.end(), fill->begin(), fill->end());
    chosen = std::move(kept);
    if (tickets(chosen) < best) {
      best = tickets(chosen);
      better(model.WheelOf(chosen));
    }
  }
}

// One case's search: the best wheel so far, to which every method offers what it finds.
class CaseSearch {
 public:
  CaseSearch(const Case& c, const std::filesystem::path& results, std::uint64_t seed,
             Clock::time_point began)
      : case_(c),
        results_(results),
        seed_(seed),
        began_(began),
        best_(Best(results, c)),
        bound_(quorvane::WheelLowerBound(c.numbers, c.perTicket, c.g)) {
    const std::optional<Wheel> greedy = Greedy(c);
    if (!best_) best_ = greedy;
    std::printf("k=%d M=%d 中%d保%d: from %zu (greedy %zu, bound %llu)\n", c.perTicket, c.numbers,
                c.g.p, c.g.t, best_ ? best_->tickets.size() : 0,
                greedy ? greedy->tickets.size() : 0, static_cast<unsigned long long>(bound_));
    std::fflush(stdout);
  }

  const Case& Which() const { return case_; }
  const std::optional<Wheel>& BestSoFar() const { return best_; }
  std::uint64_t Seed() const { return seed_; }
  // No smaller wheel can exist.
  bool AtBound() const { return best_ && best_->tickets.size() <= bound_; }
  std::filesystem::path SolverFolder() const { return results_ / ".solver" / FileName(case_); }

  // Keeps and writes `wheel` if it is a smaller wheel than the best so far.
  void Offer(const Wheel& wheel, const std::string& how) {
    if (best_ && wheel.tickets.size() >= best_->tickets.size()) return;
    if (!quorvane::IsWheel(wheel)) {
      std::fprintf(stderr, "  %s gave a wheel that fails the check\n", how.c_str());
      return;
    }
    best_ = wheel;
    // Another run may have written a smaller one meanwhile.
    const std::filesystem::path path = results_ / FileName(case_);
    const auto onDisk = ReadFound(path, case_);
    if (onDisk && onDisk->tickets.size() <= wheel.tickets.size()) return;
    const double at = std::chrono::duration<double>(Clock::now() - began_).count();
    WriteFound(path, wheel,
               how + ", seed " + std::to_string(seed_) + ", " + std::to_string(at) + " s");
    std::printf("  %zu by %s at %.1f s\n", wheel.tickets.size(), how.c_str(), at);
    std::fflush(stdout);
  }

 private:
  Case case_;
  std::filesystem::path results_;
  std::uint64_t seed_;
  Clock::time_point began_;
  std::optional<Wheel> best_;
  std::uint64_t bound_;
};

struct NamedGroup {
  std::string name;
  quorvane::NumberGroup group;
};

// Annealing, tabu or weighing over whole orbits under the group, for `seconds`.
void OverOrbits(CaseSearch& search, const NamedGroup& group, Method method, double seconds) {
  const Case& c = search.Which();
  const std::string how = (method == Method::kTabu    ? "tabu, group "
                           : method == Method::kWeigh ? "weighing, group "
                                                      : "annealing, group ") +
                          group.name;
  quorvane::OrbitAnnealer annealer(c.numbers, c.perTicket, c.g, group.group, method, search.Seed());
  std::size_t groupBest = 0;
  annealer.Run(Later(seconds), {}, [&](const Wheel& wheel) {
    groupBest = wheel.tickets.size();
    search.Offer(wheel, how);
  });
  std::printf("    %-22s %6zu orbits: %zu\n", how.c_str(), annealer.TicketOrbits(), groupBest);
  std::fflush(stdout);
}

// CBC's cover of the spot orbits by ticket orbits under the group, for `seconds`.
void ExactCover(CaseSearch& search, const NamedGroup& group, double seconds) {
  const Case& c = search.Which();
  const quorvane::OrbitCover model(c.numbers, c.perTicket, c.g, group.group);
  const auto chosen = SolveOrbitCover(model, seconds, search.SolverFolder());
  const std::string how = "exact cover, group " + group.name;
  if (chosen) search.Offer(model.WheelOf(*chosen), how);
  std::printf("    %-22s %6zu orbits: %zu\n", how.c_str(), model.TicketOrbits(),
              chosen ? model.WheelOf(*chosen).tickets.size() : 0);
  std::fflush(stdout);
}

// Swaps from the greedy wheel of whole orbits under the group; the smallest wheel they reach
// (their start when they find none).
std::optional<Wheel> SwapsOverOrbits(CaseSearch& search, const NamedGroup& group,
                                     const Cooling& cooling) {
  const Case& c = search.Which();
  std::optional<Wheel> start;
  quorvane::OrbitAnnealer(c.numbers, c.perTicket, c.g, group.group, Method::kAnneal, search.Seed())
      .Run(Clock::now(), {}, [&](const Wheel& wheel) { start = wheel; });
  const std::string how = "swaps, group " + group.name;
  std::optional<Wheel> found = start;
  if (start)
    Swap(*start, group.group, cooling, search.Seed(), [&](const Wheel& wheel) {
      found = wheel;
      search.Offer(wheel, how);
    });
  std::printf("    %-22s: %zu\n", how.c_str(), found ? found->tickets.size() : 0);
  std::fflush(stdout);
  return found;
}

// Exact neighbourhoods from `start`, each of its tickets standing for its whole orbit under the
// group (so that a wheel found under the group starts where it ended).
void NeighbourhoodsOverOrbits(CaseSearch& search, const NamedGroup& group, const Wheel& start,
                              const Neighbourhood& options) {
  const Case& c = search.Which();
  if (!quorvane::OrbitCover::Fits(c.numbers, c.perTicket, c.g, group.group)) return;
  const quorvane::OrbitCover model(c.numbers, c.perTicket, c.g, group.group);
  Neighbourhoods(start, model, options, search.Seed(), search.SolverFolder(),
                 [&](const Wheel& wheel) {
                   search.Offer(wheel, "exact neighbourhoods, group " + group.name);
                 });
}

// Exact neighbourhoods of single tickets from the best wheel so far.
void NeighbourhoodsOverTickets(CaseSearch& search, const Neighbourhood& options) {
  const Case& c = search.Which();
  const quorvane::NumberGroup one = *quorvane::ParseNumberGroup("1", c.numbers);
  if (!quorvane::OrbitCover::Fits(c.numbers, c.perTicket, c.g, one)) return;
  const quorvane::OrbitCover model(c.numbers, c.perTicket, c.g, one);
  const Wheel start = *search.BestSoFar();
  Neighbourhoods(start, model, options, search.Seed(), search.SolverFolder(),
                 [&](const Wheel& wheel) { search.Offer(wheel, "exact neighbourhoods"); });
}

// Swaps of single tickets from the best wheel so far.
void SwapsOverTickets(CaseSearch& search, const Cooling& cooling) {
  const Wheel start = *search.BestSoFar();
  Swap(start, {}, cooling, search.Seed(),
       [&](const Wheel& wheel) { search.Offer(wheel, "swaps"); });
}

void PolishBest(CaseSearch& search, double seconds) {
  const Wheel start = *search.BestSoFar();
  Polish(start, Later(seconds), search.Seed(),
         [&](const Wheel& wheel) { search.Offer(wheel, "polish"); });
}

// Under one group: swaps over orbits, exact neighbourhoods from their wheel (else from the best
// so far), the exact cover, then the searches over orbits, until no smaller wheel can exist.
void SearchGroup(CaseSearch& search, const NamedGroup& group, const quorvane::SearchOptions& o) {
  std::optional<Wheel> from = search.BestSoFar();
  if (o.swap > 0) from = SwapsOverOrbits(search, group, {o.swap, o.hot, o.cold, o.steps});
  if (from && o.lns > 0) NeighbourhoodsOverOrbits(search, group, *from, {o.lns, o.free});
  if (o.exact && !search.AtBound()) ExactCover(search, group, o.seconds);
  for (const Method method : o.methods) {
    if (search.AtBound()) break;
    OverOrbits(search, group, method, o.seconds);
  }
}

// Every group that fits the case, then over single tickets: exact neighbourhoods or swaps when
// there are no groups, else polishing.
void SearchCase(CaseSearch& search, const quorvane::SearchOptions& o) {
  const Case& c = search.Which();
  if (!search.BestSoFar() || search.AtBound()) return;
  std::vector<std::string> names = o.groups;
  if (names.size() == 1 && names[0] == "auto") names = quorvane::CandidateGroups(c.numbers);
  for (const std::string& name : names) {
    const auto group = quorvane::ParseNumberGroup(name, c.numbers);
    if (!group || !quorvane::OrbitAnnealer::Fits(c.numbers, c.perTicket, c.g, *group)) continue;
    SearchGroup(search, {name, *group}, o);
  }
  if (o.groups.empty() && o.lns > 0) return NeighbourhoodsOverTickets(search, {o.lns, o.free});
  if (o.groups.empty() && o.swap > 0)
    return SwapsOverTickets(search, {o.swap, o.hot, o.cold, o.steps});
  if (o.polish > 0) PolishBest(search, o.polish);
}

void Search(const std::filesystem::path& results, const quorvane::SearchOptions& options) {
  std::filesystem::create_directories(results);
  const Clock::time_point began = Clock::now();
  for (const Case& c : options.cases) {
    CaseSearch search(c, results, options.seed, began);
    SearchCase(search, options);
  }
}

// The table's form is ShippedWheels.cpp's: per wheel, the differences of its tickets' ascending
// colex ranks in base 32, leading digits from one alphabet and the last from another.
std::string Encode(const Wheel& wheel) {
  constexpr std::string_view kLast = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdef";
  constexpr std::string_view kLead = "ghijklmnopqrstuvwxyz0123456789+/";
  std::vector<std::uint64_t> ranks;
  for (const auto& ticket : wheel.tickets)
    ranks.push_back(quorvane::ColexRank(ticket));
  std::sort(ranks.begin(), ranks.end());
  std::string text;
  std::uint64_t previous = 0;
  for (const std::uint64_t rank : ranks) {
    std::uint64_t delta = rank - previous;
    previous = rank;
    std::string digits(1, kLast[delta % 32]);
    for (delta /= 32; delta != 0; delta /= 32)
      digits.insert(digits.begin(), kLead[delta % 32]);
    text += digits;
  }
  return text;
}

void WriteTable(const char* path, const std::vector<Wheel>& wheels) {
  std::ofstream out(path);
  out << "// Generated by tools/wheel-search/generate-wheels.sh from this program's own search; do "
         "not "
         "edit.\n";
  out << "constexpr ShippedEntry kShippedEntries[] = {\n";
  for (const Wheel& w : wheels) {
    out << "    // " << w.numbers << " numbers, " << w.perTicket << " a ticket, 中" << w.guarantee.p
        << "保" << w.guarantee.t << ", " << w.tickets.size() << " tickets\n";
    out << "    {" << w.numbers << ", " << w.perTicket << ", " << w.guarantee.p << ", "
        << w.guarantee.t << ",\n";
    const std::string text = Encode(w);
    for (std::size_t i = 0; i < text.size(); i += 88)
      out << "     \"" << text.substr(i, 88) << "\"" << (i + 88 >= text.size() ? "},\n" : "\n");
  }
  out << "};\n";
}

// Every game of WheelCases.h, 2 to 7 numbers a ticket.
int Import(const std::filesystem::path& results, const char* out) {
  std::vector<Wheel> wheels;
  for (const int k : quorvane::kCasePerTicket) {
    for (const Case& c : quorvane::WheelCases(k, false)) {
      const auto shipped = quorvane::ShippedWheel(c.numbers, c.perTicket, c.g);
      const auto best = Best(results, c);
      if (!best) continue;
      // 6 numbers a ticket up to 20 numbers keeps every wheel found, as the dialog has always
      // shown them at once; elsewhere a wheel is shipped only where it beats the greedy one,
      // which the dialog builds at once.
      const auto greedy = Greedy(c);
      const bool keepsEvery = k == 6 && c.numbers <= quorvane::kCaseMostNumbers;
      if (!keepsEvery && greedy && greedy->tickets.size() <= best->tickets.size()) continue;
      if (!shipped || best->tickets.size() < shipped->tickets.size())
        std::printf("k=%d M=%d 中%d保%d: %zu (was %s)\n", k, c.numbers, c.g.p, c.g.t,
                    best->tickets.size(),
                    shipped ? std::to_string(shipped->tickets.size()).c_str() : "none");
      wheels.push_back(*best);
    }
  }
  WriteTable(out, wheels);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const quorvane::CommandLine line = quorvane::ReadCommandLine({argv, argv + argc});
  switch (line.verb) {
    case quorvane::CommandLine::Verb::kSearch:
      Search(line.results, line.options);
      return 0;
    case quorvane::CommandLine::Verb::kImport:
      return Import(line.results, line.table.c_str());
    case quorvane::CommandLine::Verb::kHelp:
      std::fputs(quorvane::Usage(argv[0], true).c_str(), stdout);
      return 0;
    case quorvane::CommandLine::Verb::kRefused:
      break;
  }
  std::fputs(line.refusal.c_str(), stderr);
  return line.status;
}
