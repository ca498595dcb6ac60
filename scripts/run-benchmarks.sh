#!/usr/bin/env bash
# Runs every benchmark of a build: scripts/run-benchmarks.sh [build-dir] [benchmark flags...]
# Each program prints its ratios against the reference it measures in the same run.
set -euo pipefail
build=${1:-build/release}
shift || true
found=0
for program in "$build"/bench/*Bench; do
  [ -x "$program" ] || continue
  found=1
  echo "== $(basename "$program")"
  QT_QPA_PLATFORM=offscreen "$program" "$@"
done
[ "$found" = 1 ] || { echo "no benchmarks in $build/bench" >&2; exit 1; }
