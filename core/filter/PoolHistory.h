#pragma once

#include <cstddef>
#include <deque>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/filter/NumberPool.h"

namespace quorvane {

// The three texts that make up the pool at one moment.
struct PoolState {
  std::string basicCount;
  std::string excluded;
  std::string selected;
  // Boxes beyond the pool that a step changes together with it, each with its text.
  std::vector<std::pair<TextBox*, std::string>> others;

  // The pool as its lists stand: the basic count is the one they were built for (a count typed
  // into the box since then is left out, so that taking a change back restores both together).
  static PoolState Of(const PoolTexts& pool, std::span<TextBox* const> others = {});
  // Writes the texts back: the basic count first, then the lists in their usual order, then the
  // other boxes.
  void WriteTo(const PoolTexts& pool) const;

  bool operator==(const PoolState&) const = default;
};

// The pool as it stood before each change, newest last, so that changes can be taken back one
// by one, and as it stood before each undo, so that an undo can be taken back in turn until the
// next change. It keeps the last kDepth of them.
class PoolHistory {
 public:
  static constexpr std::size_t kDepth = 1000;

  // Runs `change` on the pool and, if it changed any of the three texts (even when it then
  // failed part way), records how they stood before and forgets what could be redone. A failure
  // goes on out of here.
  template <typename Change>
  void Record(const PoolTexts& pool, Change&& change) {
    Record(pool, {}, std::forward<Change>(change));
  }

  // The same for a change of the pool and of `others` together, which an undo takes back whole.
  template <typename Change>
  void Record(const PoolTexts& pool, std::span<TextBox* const> others, Change&& change) {
    const PoolState before = PoolState::Of(pool, others);
    try {
      change();
    } catch (...) {
      PushIfChanged(pool, before);
      throw;
    }
    PushIfChanged(pool, before);
  }

  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }

  // Restores the pool as it stood before the last recorded change; false when there is none.
  bool Undo(const PoolTexts& pool);

  // Restores the pool as it stood before the last undo; false when there is none to take back.
  bool Redo(const PoolTexts& pool);

 private:
  void PushIfChanged(const PoolTexts& pool, const PoolState& before);
  static bool Step(const PoolTexts& pool, std::deque<PoolState>& from, std::deque<PoolState>& to);
  static void Push(std::deque<PoolState>& states, PoolState state);

  std::deque<PoolState> undo_;
  std::deque<PoolState> redo_;
};

}  // namespace quorvane
