#include "core/wheels/GuaranteeLevels.h"

#include <algorithm>
#include <bit>

namespace quorvane {
namespace {

// Steps between looks at the stop request.
constexpr std::uint64_t kStepsBetweenLooks = 4096;

// Seeks an h-subset of the numbers that no ticket holds more than `most` of. One more drawn
// number raises a ticket's share by at most one, so the answer at h is the answer at h - 1 or
// one above it: the level is settled by whether such a subset exists.
class SparseDraw {
 public:
  SparseDraw(int numbers, const std::vector<std::uint64_t>& tickets, std::stop_token stop,
             std::uint64_t maxSteps)
      : all_(numbers == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << numbers) - 1),
        tickets_(tickets),
        holders_(static_cast<std::size_t>(numbers)),
        counts_(tickets.size()),
        stop_(std::move(stop)),
        maxSteps_(maxSteps) {
    for (std::size_t i = 0; i < tickets_.size(); ++i) {
      tickets_[i] &= all_;
      for (std::uint64_t rest = tickets_[i]; rest != 0; rest &= rest - 1)
        holders_[static_cast<std::size_t>(std::countr_zero(rest))].push_back(i);
      if ((tickets_[i] & packed_) == 0) {
        packing_.push_back(i);
        packed_ |= tickets_[i];
      }
    }
  }

  bool Failed() const { return tooLarge_ || stop_.stop_requested(); }
  bool TooLarge() const { return tooLarge_; }

  // Whether some `size`-subset keeps every ticket at `most` or fewer of its numbers.
  bool Exists(int size, int most) {
    size_ = size;
    most_ = most;
    std::ranges::fill(counts_, 0);
    // A number that would lift a ticket past `most` may not be drawn: at first, when `most` is
    // 0, every number of a ticket.
    std::uint64_t barred = 0;
    if (most == 0)
      for (const std::uint64_t ticket : tickets_)
        barred |= ticket;
    return Extend(0, 0, barred);
  }

 private:
  bool Step(std::uint64_t count) {
    steps_ += count;
    if (steps_ > maxSteps_) tooLarge_ = true;
    if (steps_ >= nextLook_) {
      nextLook_ = steps_ + kStepsBetweenLooks;
      if (stop_.stop_requested()) return false;
    }
    return !tooLarge_;
  }

  // How many of `open` can still be drawn: each ticket of the packing takes no more than its
  // room below `most`, and they share no number. Without this a wheel that does keep its level
  // is proved so by trying nearly every draw.
  int Room(std::uint64_t open) const {
    int room = std::popcount(open & ~packed_);
    for (const std::size_t ticket : packing_)
      room += std::min(std::popcount(open & tickets_[ticket]), most_ - counts_[ticket]);
    return room;
  }

  bool Extend(int depth, int from, std::uint64_t barred) {
    if (depth == size_) return true;
    std::uint64_t open = all_ & ~barred & (from == 64 ? 0 : ~std::uint64_t{0} << from);
    if (Room(open) < size_ - depth) return false;
    while (std::popcount(open) >= size_ - depth) {
      const int number = std::countr_zero(open);
      open &= open - 1;
      const auto& holders = holders_[static_cast<std::size_t>(number)];
      if (!Step(1 + holders.size())) return false;
      std::uint64_t next = barred;
      for (const std::size_t ticket : holders)
        if (++counts_[ticket] == most_) next |= tickets_[ticket];
      const bool found = Extend(depth + 1, number + 1, next);
      for (const std::size_t ticket : holders)
        --counts_[ticket];
      if (found || Failed()) return found;
    }
    return false;
  }

  const std::uint64_t all_;
  std::vector<std::uint64_t> tickets_;
  std::vector<std::vector<std::size_t>> holders_;  // per number: the tickets that hold it
  std::vector<int> counts_;                        // per ticket: the drawn numbers it holds
  // Tickets that share no number, taken in order, and the numbers they hold.
  std::vector<std::size_t> packing_;
  std::uint64_t packed_ = 0;
  std::stop_token stop_;
  const std::uint64_t maxSteps_;
  std::uint64_t steps_ = 0;
  std::uint64_t nextLook_ = 0;
  bool tooLarge_ = false;
  int size_ = 0;
  int most_ = 0;
};

}  // namespace

GuaranteeLevels FindGuaranteeLevels(int numbers, const std::vector<std::uint64_t>& tickets,
                                    int most, std::stop_token stop, std::uint64_t maxSteps) {
  GuaranteeLevels levels;
  levels.kept.assign(1, 0);
  SparseDraw draw(numbers, tickets, std::move(stop), maxSteps);
  for (int h = 1; h <= most; ++h) {
    const int below = levels.kept.back();
    const bool sparse = draw.Exists(h, below);
    if (draw.Failed()) {
      levels.outcome = draw.TooLarge() ? GuaranteeLevels::Outcome::kTooLarge
                                       : GuaranteeLevels::Outcome::kStopped;
      levels.kept.clear();
      return levels;
    }
    levels.kept.push_back(sparse ? below : below + 1);
  }
  return levels;
}

}  // namespace quorvane
