#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy) over every source of the project: scripts/tidy.sh [build-dir]
# The window, tests and benchmarks are checked as the given build compiles them, the fuzz targets
# as the fuzz preset does. Any finding fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
scripts/install-deps.sh lint fuzz
cmake --preset fuzz >/dev/null  # its compilation database is all the fuzz targets need here

check() {
  local database=$1
  shift
  [ $# -gt 0 ] || return 0
  printf '%s\0' "$@" | xargs -0 -n 2 -P "$(nproc)" clang-tidy -p "$database" --quiet 2> >(
    grep -v -e '^[0-9]* warnings\? generated\.$' -e '^Suppressed [0-9]* warnings' \
      -e '^Use -header-filter' >&2)
}

mapfile -t sources < <(git ls-files 'core/*.cpp' 'ui/*.cpp' 'tests/*.cpp' 'bench/*.cpp' 'tools/*.cpp')
mapfile -t fuzzers < <(git ls-files 'fuzz/*.cpp')
check "$build" "${sources[@]}"
check build/fuzz "${fuzzers[@]}"
echo "clang-tidy: ${#sources[@]} + ${#fuzzers[@]} files, no findings"
