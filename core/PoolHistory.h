#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "NumberPool.h"

namespace quorvane {

// The three texts that make up the pool at one moment.
struct PoolState {
  std::string basicCount;
  std::string excluded;
  std::string selected;

  static PoolState Of(const PoolTexts& pool);
  // Writes the three texts back: the basic count first, then the lists in their usual order.
  void WriteTo(const PoolTexts& pool) const;

  bool operator==(const PoolState&) const = default;
};

// The pool as it stood before each change, newest last, so that changes can be taken back one
// by one. It keeps the last kDepth of them.
class PoolHistory {
 public:
  static constexpr std::size_t kDepth = 1000;

  // Runs `change` on the pool and, if it changed any of the three texts (even when it then
  // failed part way), records how they stood before. A failure goes on out of here.
  template <typename Change>
  void Record(const PoolTexts& pool, Change&& change) {
    const PoolState before = PoolState::Of(pool);
    try {
      change();
    } catch (...) {
      PushIfChanged(pool, before);
      throw;
    }
    PushIfChanged(pool, before);
  }

  bool CanUndo() const { return !states_.empty(); }

  // Restores the pool as it stood before the last recorded change; false when there is none.
  bool Undo(const PoolTexts& pool);

 private:
  void PushIfChanged(const PoolTexts& pool, const PoolState& before);

  std::deque<PoolState> states_;
};

}  // namespace quorvane
