#include "core/tickets/TierChances.h"

#include <algorithm>
#include <bit>

#include "core/wheels/Combinations.h"

namespace quorvane {
namespace {

constexpr std::uint64_t kStepsBetweenLooks = 1 << 16;
// The most front hits levels whose every set has its best tier kept in a table.
constexpr int kLargestTable = 12;

std::uint64_t LowBits(int count) {
  return count >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
}

// Calls `visit` with the bit mask of every `size`-subset of 0..numbers-1.
template <typename Visit>
void ForEachMask(int numbers, int size, Visit&& visit) {
  std::vector<int> positions(static_cast<std::size_t>(size));
  for (int i = 0; i < size; ++i)
    positions[static_cast<std::size_t>(i)] = i;
  do {
    std::uint64_t mask = 0;
    for (const int position : positions)
      mask |= std::uint64_t{1} << position;
    visit(mask);
  } while (NextCombination(positions.data(), size, numbers));
}

// The subsets of the M numbers the front zone may share with them are walked depth first, one
// number added at a time, so that a step touches only the tickets holding that number: each
// ticket's hits, and how many tickets of each back zone (or holding each number, for the
// 特别号) stand at each count of hits, are kept up to date rather than counted anew.
class ChanceCount {
 public:
  ChanceCount(const DrawRules& rules, int numbers, const std::vector<BetTicket>& tickets,
              std::stop_token stop, std::uint64_t maxSteps)
      : rules_(rules),
        numbers_(numbers),
        tickets_(tickets),
        none_(rules.tiers),
        levels_(rules.frontCount + 1),
        stop_(std::move(stop)),
        maxSteps_(maxSteps) {
    TabulateTiers();
    GroupBackZones();
    ListHolders();
  }

  TierChances Run() {
    TierChances result;
    result.draws.assign(static_cast<std::size_t>(none_) + 1, 0);
    draws_ = &result.draws;
    const std::uint64_t backDraws = rules_.backCount > 0 ? backDraws_ : 1;
    const std::uint64_t specials = rules_.special ? rules_.frontLast - rules_.frontCount : 1;
    result.total = Binomial(rules_.frontLast, rules_.frontCount) * backDraws * specials;
    Walk(0, 0, 0);
    draws_ = nullptr;
    if (tooLarge_ || stop_.stop_requested()) {
      result.outcome = tooLarge_ ? TierChances::Outcome::kTooLarge : TierChances::Outcome::kStopped;
      result.draws.clear();
      result.total = 0;
    }
    return result;
  }

 private:
  // Each count of hits' tier, the best tier of every set of counts, and the counts that win.
  void TabulateTiers() {
    const int backHits = std::max(rules_.backCount, 0);
    tier_.assign(static_cast<std::size_t>(levels_) * static_cast<std::size_t>(backHits + 1) * 2,
                 none_);
    for (int f = 0; f < levels_; ++f)
      for (int b = 0; b <= backHits; ++b)
        for (const bool s : {false, true}) {
          const int tier = rules_.tierOf(f, b, s);
          tier_[Index(f, b, s)] = tier < 0 ? none_ : tier;
        }
    if (levels_ <= kLargestTable) TabulateBest(backHits);
    for (int f = 0; f < levels_; ++f) {
      const bool wins = tier_[Index(f, 0, false)] != none_ || tier_[Index(f, 0, true)] != none_;
      winning_.push_back(wins ? 1 : 0);
      if (wins) winningLevels_.push_back(static_cast<std::size_t>(f));
    }
  }

  void TabulateBest(int backHits) {
    best_.resize((static_cast<std::size_t>(backHits + 1) * 2) << levels_);
    for (int b = 0; b <= backHits; ++b)
      for (const bool s : {false, true})
        for (std::uint32_t hits = 0; hits < (std::uint32_t{1} << levels_); ++hits)
          best_[(static_cast<std::size_t>(b) * 2 + (s ? 1 : 0)) << levels_ | hits] =
              Slowest(hits, b, s);
  }

  // The tickets by their back zone, and each back draw's hits in each of those zones.
  void GroupBackZones() {
    for (const BetTicket& ticket : tickets_) {
      auto group = std::ranges::find(groupBacks_, ticket.back);
      if (group == groupBacks_.end()) group = groupBacks_.insert(group, ticket.back);
      groupOf_.push_back(static_cast<int>(group - groupBacks_.begin()));
    }
    if (rules_.backCount > 0)
      ForEachMask(rules_.backLast, rules_.backCount, [this](std::uint64_t draw) {
        for (const std::uint64_t back : groupBacks_)
          backHits_.push_back(static_cast<std::uint8_t>(std::popcount(draw & back)));
        ++backDraws_;
      });
    groupCount_.assign(groupBacks_.size() * static_cast<std::size_t>(levels_), 0);
    for (const int group : groupOf_)
      ++groupCount_[static_cast<std::size_t>(group) * static_cast<std::size_t>(levels_)];
  }

  // The tickets holding each of the M, each ticket's numbers, and the counts at no hits.
  void ListHolders() {
    holders_.resize(static_cast<std::size_t>(numbers_));
    ticketStarts_.push_back(0);
    for (std::size_t i = 0; i < tickets_.size(); ++i) {
      for (std::uint64_t rest = tickets_[i].front & LowBits(numbers_); rest != 0;
           rest &= rest - 1) {
        const int number = std::countr_zero(rest);
        holders_[static_cast<std::size_t>(number)].push_back(i);
        ticketNumbers_.push_back(static_cast<std::uint8_t>(number));
      }
      ticketStarts_.push_back(ticketNumbers_.size());
    }
    hits_.assign(tickets_.size(), 0);
    levelCount_.assign(static_cast<std::size_t>(levels_), 0);
    heldCount_.assign(static_cast<std::size_t>(numbers_) * static_cast<std::size_t>(levels_), 0);
    if (winning_[0] != 0)
      for (std::size_t i = 0; i < tickets_.size(); ++i)
        Step(Hold(i, 0, 1u));
  }

  std::size_t Index(int f, int b, bool s) const {
    return static_cast<std::size_t>(((f * (std::max(rules_.backCount, 0) + 1)) + b) * 2 +
                                    (s ? 1 : 0));
  }

  // The best tier of tickets whose front hits are the bits of `hits`: looked up where the table
  // of every set of hits is small, since the back zone asks for it once a back draw and a zone.
  int Best(std::uint32_t hits, int back, bool special) const {
    if (!best_.empty())
      return best_[(static_cast<std::size_t>(back) * 2 + (special ? 1 : 0)) << levels_ | hits];
    return Slowest(hits, back, special);
  }
  int Slowest(std::uint32_t hits, int back, bool special) const {
    int best = none_;
    for (; hits != 0; hits &= hits - 1)
      best = std::min(best, tier_[Index(std::countr_zero(hits), back, special)]);
    return best;
  }

  bool Step(std::uint64_t count) {
    steps_ += count;
    if (steps_ > maxSteps_) tooLarge_ = true;
    if (steps_ >= nextLook_) {
      nextLook_ = steps_ + kStepsBetweenLooks;
      if (stop_.stop_requested()) return false;
    }
    return !tooLarge_;
  }

  // The shared subset `drawn` of `h` numbers, then every larger one from `from` on.
  bool Walk(int from, int h, std::uint64_t drawn) {
    const std::uint64_t weight = Binomial(rules_.frontLast - numbers_, rules_.frontCount - h);
    if (weight > 0) Count(drawn, h, weight);
    if (!Step(0)) return false;
    if (h == rules_.frontCount) return true;
    for (int number = from; number < numbers_; ++number) {
      Move(number, 1);
      const bool going = Walk(number + 1, h + 1, drawn | std::uint64_t{1} << number);
      Move(number, -1);
      if (!going) return false;
    }
    return true;
  }

  // One more (or, with -1, one fewer) drawn number among those of every ticket holding it. The
  // vectors' storage is taken into locals first: the counts written are of a type the compiler
  // must otherwise suppose they change.
  void Move(int number, int by) {
    const auto& holders = holders_[static_cast<std::size_t>(number)];
    Step(holders.size());
    const std::size_t* ticket = holders.data();
    const std::size_t* const last = ticket + holders.size();
    int* const hits = hits_.data();
    // With the 特别号 only the tickets at winning hits are counted, and by the numbers they hold.
    if (rules_.special) {
      const std::uint8_t* const winning = winning_.data();
      std::uint64_t held = 0;
      for (; ticket != last; ++ticket) {
        const int from = hits[*ticket];
        const int to = from + by;
        hits[*ticket] = to;
        if (winning[from] != 0) held += Hold(*ticket, from, 0u - 1u);
        if (winning[to] != 0) held += Hold(*ticket, to, 1u);
      }
      Step(held);
      return;
    }
    const auto levels = static_cast<std::size_t>(levels_);
    const int* const groupOf = groupOf_.data();
    std::uint32_t* const groupCount = groupCount_.data();
    for (; ticket != last; ++ticket) {
      const int from = hits[*ticket];
      const int to = from + by;
      hits[*ticket] = to;
      std::uint32_t* const counts =
          groupCount + static_cast<std::size_t>(groupOf[*ticket]) * levels;
      --counts[from];
      ++counts[to];
    }
  }

  // A ticket at `level` hits, counted in (or out of, `by` the wrap-around -1) those that can win
  // with the 特别号; gives the numbers it touched.
  std::uint64_t Hold(std::size_t ticket, int level, std::uint32_t by) {
    levelCount_[static_cast<std::size_t>(level)] += by;
    std::uint32_t* const held =
        heldCount_.data() + static_cast<std::size_t>(level) * static_cast<std::size_t>(numbers_);
    const std::uint8_t* number = ticketNumbers_.data() + ticketStarts_[ticket];
    const std::uint8_t* const end = ticketNumbers_.data() + ticketStarts_[ticket + 1];
    const auto touched = static_cast<std::uint64_t>(end - number);
    for (; number != end; ++number)
      held[*number] += by;
    return touched;
  }

  // The hits the tickets of a back zone have, as bits.
  std::uint32_t GroupHits(std::size_t group) const {
    const auto levels = static_cast<std::size_t>(levels_);
    std::uint32_t hits = 0;
    for (std::size_t f = 0; f < levels; ++f)
      if (groupCount_[group * levels + f] > 0) hits |= std::uint32_t{1} << f;
    return hits;
  }

  // Every draw whose front zone shares exactly `drawn` (h numbers) with the M: `weight` front
  // draws, each with every back draw or 特别号.
  void Count(std::uint64_t drawn, int h, std::uint64_t weight) {
    std::vector<std::uint64_t>& draws = *draws_;
    if (rules_.special) return CountSpecial(drawn, h, weight);
    const std::size_t groups = groupBacks_.size();
    Step(groups * static_cast<std::size_t>(levels_));
    hitsOf_.resize(groups);
    for (std::size_t g = 0; g < groups; ++g)
      hitsOf_[g] = GroupHits(g);
    if (rules_.backCount <= 0) {
      std::uint32_t all = 0;
      for (const std::uint32_t hits : hitsOf_)
        all |= hits;
      draws[static_cast<std::size_t>(Best(all, 0, false))] += weight;
      return;
    }
    Step(backDraws_ * groups);
    for (std::size_t d = 0; d < backDraws_; ++d) {
      int best = none_;
      for (std::size_t g = 0; g < groups; ++g)
        best = std::min(best, Best(hitsOf_[g], backHits_[d * groups + g], false));
      draws[static_cast<std::size_t>(best)] += weight;
    }
  }

  // The 特别号 is one of the M the front zone left, or one of the other numbers it left. Only the
  // tickets with hits that can win anything, with or without it, are counted number by number.
  void CountSpecial(std::uint64_t drawn, int h, std::uint64_t weight) {
    std::vector<std::uint64_t>& draws = *draws_;
    // Hits that win nothing without the 特别号 either are no tier.
    std::uint32_t all = 0;
    for (const std::size_t f : winningLevels_)
      if (levelCount_[f] > 0) all |= std::uint32_t{1} << f;
    const std::int32_t outside = (rules_.frontLast - numbers_) - (rules_.frontCount - h);
    if (outside > 0) draws[static_cast<std::size_t>(Best(all, 0, false))] += weight * outside;
    Step(static_cast<std::uint64_t>(numbers_ - h) * winningLevels_.size());
    for (std::uint64_t rest = LowBits(numbers_) & ~drawn; rest != 0; rest &= rest - 1) {
      const auto number = static_cast<std::size_t>(std::countr_zero(rest));
      std::uint32_t holding = 0, notHolding = 0;
      for (const std::size_t f : winningLevels_) {
        const std::uint32_t held = heldCount_[f * static_cast<std::size_t>(numbers_) + number];
        if (held > 0) holding |= std::uint32_t{1} << f;
        if (levelCount_[f] > held) notHolding |= std::uint32_t{1} << f;
      }
      draws[static_cast<std::size_t>(
          std::min(Best(holding, 0, true), Best(notHolding, 0, false)))] += weight;
    }
  }

  const DrawRules& rules_;
  const int numbers_;
  const std::vector<BetTicket>& tickets_;
  const int none_;
  const int levels_;  // front hits 0..frontCount
  std::vector<int> tier_;
  std::vector<int> best_;  // Best of every set of front hits, where that table is small
  std::vector<std::size_t> winningLevels_;  // those hits, ascending
  std::vector<std::uint8_t> winning_;  // the front hits that win a tier with or without the 特别号
  std::vector<std::uint64_t> groupBacks_;  // the distinct back zones of the tickets
  std::vector<int> groupOf_;               // each ticket's back zone among them
  std::vector<std::uint8_t> backHits_;     // each back draw's hits in each distinct back zone
  std::uint64_t backDraws_ = 0;
  std::vector<std::vector<std::size_t>> holders_;  // the tickets holding each of the M
  std::vector<int> hits_;                          // each ticket's front hits
  std::vector<std::uint32_t> groupCount_;  // tickets of each back zone at each count of hits
  std::vector<std::uint32_t> hitsOf_;      // per back zone, the hits its tickets have, as bits
  // For the 特别号, of the tickets at winning hits: how many at each count, and how many of those
  // hold each of the M.
  std::vector<std::uint32_t> levelCount_;
  std::vector<std::uint32_t> heldCount_;  // by count of hits, then by number
  // Each ticket's numbers among the M, one after another, and where each ticket's start.
  std::vector<std::uint8_t> ticketNumbers_;
  std::vector<std::size_t> ticketStarts_;
  std::vector<std::uint64_t>* draws_ = nullptr;
  std::stop_token stop_;
  std::uint64_t maxSteps_;
  std::uint64_t steps_ = 0;
  std::uint64_t nextLook_ = kStepsBetweenLooks;
  bool tooLarge_ = false;
};

}  // namespace

TierChances FindTierChances(const DrawRules& rules, int numbers,
                            const std::vector<BetTicket>& tickets, std::stop_token stop,
                            std::uint64_t maxSteps) {
  return ChanceCount(rules, numbers, tickets, std::move(stop), maxSteps).Run();
}

}  // namespace quorvane
