#include "PoolHistory.h"

namespace quorvane {

PoolState PoolState::Of(const PoolTexts& pool) {
  return {pool.basicCount.Text(), pool.excluded.Text(), pool.selected.Text()};
}

void PoolState::WriteTo(const PoolTexts& pool) const {
  pool.basicCount.SetText(basicCount);
  pool.excluded.SetText(excluded);
  pool.selected.SetText(selected);
}

bool PoolHistory::Undo(const PoolTexts& pool) {
  if (states_.empty()) return false;
  states_.back().WriteTo(pool);
  states_.pop_back();
  return true;
}

void PoolHistory::PushIfChanged(const PoolTexts& pool, const PoolState& before) {
  if (PoolState::Of(pool) == before) return;
  states_.push_back(before);
  if (states_.size() > kDepth) states_.pop_front();
}

}  // namespace quorvane
