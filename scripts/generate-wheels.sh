#!/usr/bin/env bash
# Regenerates core/wheels/ShippedWheels.inc: runs the program's own wheel search long on the cases
# WheelBench shows, each from the wheel shipped so far, and keeps the smaller.
#   scripts/generate-wheels.sh [budget per case in ms, default 60000] [seed, default 1] [P/T...]
# With P/T (e.g. 5/5 4/4) only those guarantees' cases are searched; the others stay as shipped.
# Takes up to 112 times the budget on one core; rebuild afterwards (make build) and run
# WheelTest, which checks every shipped wheel exhaustively.
set -euo pipefail
cd "$(dirname "$0")/.."
budget=${1:-60000}
seed=${2:-1}
only=()
for guarantee in "${@:3}"; do only+=("--only=$guarantee"); done
cmake --preset release >/dev/null
cmake --build --preset release --target GenerateWheels -j 2
out=$(mktemp)
trap 'rm -f "$out"' EXIT
build/release/bench/GenerateWheels "$out" --budget_ms="$budget" --seed="$seed" "${only[@]}"
cp "$out" core/wheels/ShippedWheels.inc
echo "core/wheels/ShippedWheels.inc: $(grep -c '^    {' core/wheels/ShippedWheels.inc) wheels"
