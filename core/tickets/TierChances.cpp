#include "core/tickets/TierChances.h"

#include <algorithm>
#include <bit>

#include "core/wheels/Combinations.h"

namespace quorvane {
namespace {

constexpr std::uint64_t kStepsBetweenLooks = 1 << 16;

std::uint64_t LowBits(int count) {
  return count >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
}

// Calls `visit` with the bit mask of every `size`-subset of 0..numbers-1; stops when it returns
// false.
template <typename Visit>
bool ForEachMask(int numbers, int size, Visit&& visit) {
  std::vector<int> positions(static_cast<std::size_t>(size));
  for (int i = 0; i < size; ++i)
    positions[static_cast<std::size_t>(i)] = i;
  while (true) {
    std::uint64_t mask = 0;
    for (const int position : positions)
      mask |= std::uint64_t{1} << position;
    if (!visit(mask)) return false;
    if (!NextCombination(positions.data(), size, numbers)) return true;
  }
}

class ChanceCount {
 public:
  ChanceCount(const DrawRules& rules, int numbers, const std::vector<BetTicket>& tickets,
              std::stop_token stop, std::uint64_t maxSteps)
      : rules_(rules),
        numbers_(numbers),
        tickets_(tickets),
        none_(rules.tiers),
        stop_(std::move(stop)),
        maxSteps_(maxSteps) {
    const int backHits = std::max(rules.backCount, 0);
    tier_.assign(static_cast<std::size_t>((rules.frontCount + 1) * (backHits + 1) * 2), none_);
    for (int f = 0; f <= rules.frontCount; ++f)
      for (int b = 0; b <= backHits; ++b)
        for (const bool s : {false, true}) {
          const int tier = rules.tierOf(f, b, s);
          tier_[Index(f, b, s)] = tier < 0 ? none_ : tier;
        }
    for (const BetTicket& ticket : tickets_) {
      auto group = std::ranges::find(groupBacks_, ticket.back);
      if (group == groupBacks_.end()) group = groupBacks_.insert(group, ticket.back);
      groupOf_.push_back(static_cast<int>(group - groupBacks_.begin()));
    }
    if (rules.backCount > 0)
      ForEachMask(rules.backLast, rules.backCount, [this](std::uint64_t draw) {
        for (const std::uint64_t back : groupBacks_)
          backHits_.push_back(static_cast<std::uint8_t>(std::popcount(draw & back)));
        ++backDraws_;
        return true;
      });
    if (rules.special) {
      holders_.resize(static_cast<std::size_t>(numbers));
      for (std::size_t i = 0; i < tickets_.size(); ++i)
        for (std::uint64_t rest = tickets_[i].front; rest != 0; rest &= rest - 1)
          holders_[static_cast<std::size_t>(std::countr_zero(rest))].push_back(i);
    }
  }

  TierChances Run() {
    TierChances result;
    result.draws.assign(static_cast<std::size_t>(none_) + 1, 0);
    draws_ = &result.draws;
    const std::int32_t others = rules_.frontLast - numbers_;
    const std::uint64_t backDraws = rules_.backCount > 0 ? backDraws_ : 1;
    const std::uint64_t specials = rules_.special ? rules_.frontLast - rules_.frontCount : 1;
    result.total = Binomial(rules_.frontLast, rules_.frontCount) * backDraws * specials;
    for (int h = 0; h <= std::min(rules_.frontCount, numbers_); ++h) {
      const std::uint64_t weight = Binomial(others, rules_.frontCount - h);
      if (weight == 0) continue;
      const bool done = ForEachMask(numbers_, h, [&](std::uint64_t drawn) {
        Count(drawn, h, weight);
        return Step(0);
      });
      if (!done) break;
    }
    if (tooLarge_ || stop_.stop_requested()) {
      result.outcome = tooLarge_ ? TierChances::Outcome::kTooLarge : TierChances::Outcome::kStopped;
      result.draws.clear();
      result.total = 0;
    }
    return result;
  }

 private:
  std::size_t Index(int f, int b, bool s) const {
    return static_cast<std::size_t>(((f * (std::max(rules_.backCount, 0) + 1)) + b) * 2 +
                                    (s ? 1 : 0));
  }

  // The best tier of tickets whose front hits are the bits of `hits`.
  int Best(std::uint32_t hits, int back, bool special) const {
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

  // Every draw whose front zone shares exactly `drawn` (h numbers) with the M: `weight` front
  // draws, each with every back draw or 特别号.
  void Count(std::uint64_t drawn, int h, std::uint64_t weight) {
    std::vector<std::uint64_t>& draws = *draws_;
    Step(tickets_.size());
    if (rules_.special) return CountSpecial(drawn, h, weight);
    hitsOf_.assign(groupBacks_.size(), 0);
    for (std::size_t i = 0; i < tickets_.size(); ++i)
      hitsOf_[static_cast<std::size_t>(groupOf_[i])] |= std::uint32_t{1}
                                                        << std::popcount(tickets_[i].front & drawn);
    if (rules_.backCount <= 0) {
      std::uint32_t all = 0;
      for (const std::uint32_t hits : hitsOf_)
        all |= hits;
      draws[static_cast<std::size_t>(Best(all, 0, false))] += weight;
      return;
    }
    Step(backDraws_ * groupBacks_.size());
    const std::size_t groups = groupBacks_.size();
    for (std::size_t d = 0; d < backDraws_; ++d) {
      int best = none_;
      for (std::size_t g = 0; g < groups; ++g)
        best = std::min(best, Best(hitsOf_[g], backHits_[d * groups + g], false));
      draws[static_cast<std::size_t>(best)] += weight;
    }
  }

  // The 特别号 is one of the M the front zone left, or one of the other numbers it left.
  void CountSpecial(std::uint64_t drawn, int h, std::uint64_t weight) {
    std::vector<std::uint64_t>& draws = *draws_;
    const int levels = rules_.frontCount + 1;
    ticketHits_.resize(tickets_.size());
    levelCount_.assign(static_cast<std::size_t>(levels), 0);
    std::uint32_t all = 0;
    for (std::size_t i = 0; i < tickets_.size(); ++i) {
      const int f = std::popcount(tickets_[i].front & drawn);
      ticketHits_[i] = f;
      ++levelCount_[static_cast<std::size_t>(f)];
      all |= std::uint32_t{1} << f;
    }
    const std::int32_t outside = (rules_.frontLast - numbers_) - (rules_.frontCount - h);
    if (outside > 0) draws[static_cast<std::size_t>(Best(all, 0, false))] += weight * outside;
    for (std::uint64_t rest = LowBits(numbers_) & ~drawn; rest != 0; rest &= rest - 1) {
      const auto& holders = holders_[static_cast<std::size_t>(std::countr_zero(rest))];
      Step(holders.size());
      heldCount_.assign(static_cast<std::size_t>(levels), 0);
      std::uint32_t held = 0;
      for (const std::size_t i : holders) {
        ++heldCount_[static_cast<std::size_t>(ticketHits_[i])];
        held |= std::uint32_t{1} << ticketHits_[i];
      }
      std::uint32_t notHeld = 0;
      for (int f = 0; f < levels; ++f)
        if (levelCount_[static_cast<std::size_t>(f)] > heldCount_[static_cast<std::size_t>(f)])
          notHeld |= std::uint32_t{1} << f;
      draws[static_cast<std::size_t>(std::min(Best(held, 0, true), Best(notHeld, 0, false)))] +=
          weight;
    }
  }

  const DrawRules& rules_;
  const int numbers_;
  const std::vector<BetTicket>& tickets_;
  const int none_;
  std::vector<int> tier_;
  std::vector<std::uint64_t> groupBacks_;  // the distinct back zones of the tickets
  std::vector<int> groupOf_;               // each ticket's back zone among them
  std::vector<std::uint8_t> backHits_;     // each back draw's hits in each distinct back zone
  std::uint64_t backDraws_ = 0;
  std::vector<std::vector<std::size_t>> holders_;  // the tickets holding each of the M
  std::vector<std::uint32_t> hitsOf_;  // per back zone, the front hits its tickets have, as bits
  std::vector<int> ticketHits_;
  std::vector<std::uint64_t> levelCount_;
  std::vector<std::uint64_t> heldCount_;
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
