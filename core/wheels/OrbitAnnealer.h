#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <random>
#include <stop_token>
#include <vector>

#include "core/wheels/NumberGroup.h"
#include "core/wheels/OrbitCover.h"
#include "core/wheels/RankSet.h"
#include "core/wheels/Wheel.h"

namespace quorvane {

// Local search over wheels made of whole orbits of tickets under a group of the numbers: the
// weak spots are orbits of p-subsets (all of an orbit is served or none of it is, since the
// wheel is as symmetric as the group), and a move swaps one chosen ticket orbit for one that
// serves a weak orbit, accepted by the Metropolis rule on the weak spots it leaves. With the
// group of one element this is a plain search over single tickets against precomputed lists of
// what each serves, quick where those lists fit in memory.
class OrbitAnnealer {
 public:
  // Whether the orbits and the lists of what each serves fit in a few hundred MiB.
  static bool Fits(int numbers, int perTicket, Guarantee g, const NumberGroup& group);

  // How a weak orbit is mended: by annealing (a random orbit serving it, a random one out,
  // the Metropolis rule), by tabu search (the best swap that no recent move forbids), or by
  // weighing (tabu swaps scored by weights that grow on the orbits left weak).
  enum class Method { kAnneal, kTabu, kWeigh };

  OrbitAnnealer(int numbers, int perTicket, Guarantee g, const NumberGroup& group, Method method,
                std::uint64_t seed);

  std::size_t TicketOrbits() const { return model_.TicketOrbits(); }

  // Builds a wheel of orbits greedily, then searches for smaller ones with one orbit fewer
  // each time, until `end` or `stop`. Calls `better` with each wheel smaller than those before
  // (the greedy one first); they are not checked here.
  void Run(std::chrono::steady_clock::time_point end, std::stop_token stop,
           const std::function<void(const Wheel&)>& better);

 private:
  void StartEmpty();
  void Add(std::uint32_t block);
  void Remove(std::uint32_t block);
  std::uint64_t Loss(std::uint32_t block) const;
  void Greedy();
  void Anneal(double temperature);
  void Tabu(double noise);
  void Weigh(std::uint64_t below);
  bool DropLeastWeighed(bool anyway);
  std::uint64_t WeighedLoss(std::uint32_t block) const;
  std::uint64_t Gain(std::uint32_t block) const;
  void Served(std::uint32_t spot, std::uint32_t block, std::uint32_t before);
  void Unserved(std::uint32_t spot, std::uint32_t block, std::uint32_t before);
  void WeighWeakOnce();
  void DropLeastNeeded();
  Wheel Current() const;
  std::uint64_t Tickets() const;

  OrbitCover model_;
  Method method_;
  std::mt19937_64 random_;
  // The search: chosen ticket orbits, how many serve each spot orbit, the weak ones.
  std::vector<std::uint32_t> chosen_;
  std::vector<std::uint8_t> isChosen_;
  std::vector<std::uint32_t> cover_;
  RankSet weak_;
  std::vector<std::uint64_t> tabuUntil_;
  std::uint64_t clock_ = 0, tabuTenure_ = 1;
  // Weighing: a weight per spot orbit; per ticket orbit, the weight of the weak spot orbits
  // it would serve and, when chosen, of those it alone serves; per spot orbit, the xor of the
  // chosen orbits serving it, which is the one serving it while it is served once. Add and
  // Remove keep them up to date while weighing, so that a step does not recount them over
  // every serving orbit.
  std::vector<std::uint64_t> weight_, weakWeight_, ownWeight_;
  std::vector<std::uint32_t> servedBy_;
  std::uint64_t weakSpots_ = 0;  // the p-subsets in weak orbits
  double meanSpotOrbit_ = 1;
};

}  // namespace quorvane
