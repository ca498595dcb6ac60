#!/usr/bin/env bash
# Runs every benchmark of a build: scripts/run-benchmarks.sh [build-dir] [--smoke] [benchmark flags...]
# Each program prints its ratios against the reference it measures in the same run, and exits
# non-zero when a case stopped with an error or a ratio could not be printed.
#
# --smoke runs each case as briefly as it goes (one iteration, the wheel search a few
# milliseconds a case), so that CI sees every benchmark run to its end: the figures mean nothing
# then, only that nothing crashed, failed or lost its ratio line.
set -uo pipefail
build=${1:-build/release}
shift || true
smoke=0
if [ "${1:-}" = --smoke ]; then
  smoke=1
  shift
fi

# The flags of a smoke run of one program.
smoke_flags() {
  local flags=(--benchmark_min_time=0 --benchmark_repetitions=1)
  case $1 in
    WheelBench) flags+=(--budget_ms=5) ;;
    TierChancesBench) flags+=(--tickets=50) ;;
  esac
  printf '%s\n' "${flags[@]}"
}

found=0
failed=()
for program in "$build"/bench/*Bench; do
  [ -x "$program" ] || continue
  found=1
  name=$(basename "$program")
  flags=()
  [ "$smoke" = 1 ] && mapfile -t flags < <(smoke_flags "$name")
  echo "== $name"
  start=$SECONDS
  QT_QPA_PLATFORM=offscreen "$program" "${flags[@]}" "$@"
  status=$?
  if [ "$status" != 0 ]; then
    failed+=("$name (exit status $status$([ "$status" -gt 128 ] && echo ", signal $((status - 128))"))")
  fi
  [ "$smoke" = 1 ] && echo "== $name: $((SECONDS - start)) s"
done
[ "$found" = 1 ] || { echo "no benchmarks in $build/bench" >&2; exit 1; }
if [ ${#failed[@]} -gt 0 ]; then
  printf 'benchmark failed: %s\n' "${failed[@]}" >&2
  exit 1
fi
