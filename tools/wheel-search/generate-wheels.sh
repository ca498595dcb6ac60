#!/usr/bin/env bash
# The shipped wheels (core/wheels/ShippedWheels.inc) and the long searches that find them.
#
#   tools/wheel-search/generate-wheels.sh --search [RESULTS] [GenerateWheels search options...]
#       Searches (the options: GenerateWheels --help), writing every smaller wheel to
#       RESULTS (default wheel-results/) the moment it is found. Long: run it under nohup.
#       What found the shipped wheels is in docs/wheel-bench.md.
#   tools/wheel-search/generate-wheels.sh --import [RESULTS]
#       Ships the smallest wheel of each case, shipped or in RESULTS, rebuilds, and checks every
#       shipped wheel over every draw (WheelTest's shipped-wheel tests).
set -euo pipefail
cd "$(dirname "$0")/../.."
mode=${1:-}
results=${2:-wheel-results}
scripts/install-deps.sh wheels
cmake --preset release >/dev/null
cmake --build --preset release --target GenerateWheels -j 2
case "$mode" in
  --search)
    exec build/release/tools/wheel-search/GenerateWheels search "$results" "${@:3}"
    ;;
  --import)
    out=$(mktemp)
    trap 'rm -f "$out"' EXIT
    build/release/tools/wheel-search/GenerateWheels import "$results" "$out"
    cp "$out" core/wheels/ShippedWheels.inc
    echo "core/wheels/ShippedWheels.inc: $(grep -c '^    {' core/wheels/ShippedWheels.inc) wheels"
    cmake --build --preset release --target WheelTest -j 2
    build/release/tests/core/WheelTest --gtest_filter='*Shipped*'
    ;;
  *)
    sed -n '2,10p' "$0" >&2
    exit 2
    ;;
esac
