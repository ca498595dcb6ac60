#include "core/filter/PoolHistory.h"

#include <utility>

namespace quorvane {

namespace {

std::vector<TextBox*> Boxes(const PoolState& state) {
  std::vector<TextBox*> boxes;
  for (const auto& [box, text] : state.others)
    boxes.push_back(box);
  return boxes;
}

}  // namespace

PoolState PoolState::Of(const PoolTexts& pool, std::span<TextBox* const> others) {
  PoolState state{BuiltBasicCount(pool), pool.excluded.Text(), pool.selected.Text(), {}};
  for (TextBox* box : others)
    state.others.emplace_back(box, box->Text());
  return state;
}

void PoolState::WriteTo(const PoolTexts& pool) const {
  pool.basicCount.SetText(basicCount);
  pool.excluded.SetText(excluded);
  pool.selected.SetText(selected);
  for (const auto& [box, text] : others)
    box->SetText(text);
}

bool PoolHistory::Undo(const PoolTexts& pool) { return Step(pool, undo_, redo_); }

bool PoolHistory::Redo(const PoolTexts& pool) { return Step(pool, redo_, undo_); }

// Writes back the newest state of `from`, keeping the pool as it stood in `to`.
bool PoolHistory::Step(const PoolTexts& pool, std::deque<PoolState>& from,
                       std::deque<PoolState>& to) {
  if (from.empty()) return false;
  Push(to, PoolState::Of(pool, Boxes(from.back())));
  from.back().WriteTo(pool);
  from.pop_back();
  return true;
}

void PoolHistory::Push(std::deque<PoolState>& states, PoolState state) {
  states.push_back(std::move(state));
  if (states.size() > kDepth) states.pop_front();
}

void PoolHistory::PushIfChanged(const PoolTexts& pool, const PoolState& before) {
  if (PoolState::Of(pool, Boxes(before)) == before) return;
  Push(undo_, before);
  redo_.clear();
}

}  // namespace quorvane
