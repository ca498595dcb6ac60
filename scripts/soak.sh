#!/usr/bin/env bash
# Walks the window with fresh seeds until the given number of seconds has passed:
# scripts/soak.sh [seconds]. PRESET picks the build (asan unless given; release goes faster),
# SOAK_STEPS the length of one walk (2000). Each walk prints its seed and step count; the first
# failure stops the soak with the test's report and the line that replays it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
preset=${PRESET:-asan}
steps=${SOAK_STEPS:-2000}

scripts/install-deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)" --target WindowWalkTest
binary=build/$preset/tests/walk/WindowWalkTest
log=build/$preset/soak.log
# The sanitizers' settings of the test preset, so that a leak fails here as it does in ctest.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp}

start=$SECONDS
walks=0
total=0
while [ $((SECONDS - start)) -lt "$seconds" ]; do
  seed=$(od -An -N8 -tu8 /dev/urandom | tr -d ' ')
  left=$((seconds - (SECONDS - start)))
  if ! QUORVANE_WALK_SEED=$seed QUORVANE_WALK_STEPS=$steps QUORVANE_WALK_SECONDS=$left \
    "$binary" >"$log" 2>&1; then
    grep -v '^This plugin does not support' "$log" | tail -n 80
    echo "soak: seed $seed FAILED after $walks walks of $total steps in $((SECONDS - start)) s" >&2
    echo "soak: the whole walk again: QUORVANE_WALK_SEED=$seed QUORVANE_WALK_STEPS=$steps $binary" >&2
    exit 1
  fi
  walked=$(sed -n 's/^window walk: seed [0-9]* passed \([0-9]*\) steps.*/\1/p' "$log")
  walks=$((walks + 1))
  total=$((total + walked))
  echo "soak: seed $seed, $walked steps passed ($((SECONDS - start)) s)"
done
echo "soak: $walks walks, $total steps, no failure in $((SECONDS - start)) s (preset $preset)"
