#!/usr/bin/env bash
# A pass of weighing over orbits (GenerateWheels --method=weigh) over every case of one game.
#
#   tools/wheel-search/weigh-pass.sh K SECONDS [RESULTS] [M...]
#       For K numbers a ticket and each M (12 to 20 by default), every guarantee but 中K保K, under
#       six groups of the numbers: one M-cycle, one (M-1)-cycle, one (M-2)-cycle, two M/2-cycles,
#       as many 3-cycles and as many 2-cycles as fit; SECONDS a group. Every smaller wheel goes
#       to RESULTS (default wheel-results/) at once; ship them with generate-wheels.sh --import.
set -euo pipefail
cd "$(dirname "$0")/../.."
if [[ $# -lt 2 ]]; then
  sed -n '2,8p' "$0" >&2
  exit 2
fi
k=$1 seconds=$2 results=${3:-wheel-results}
shift $(($# < 3 ? $# : 3))
numbers=("$@")
[[ ${#numbers[@]} -gt 0 ]] || numbers=(12 13 14 15 16 17 18 19 20)
cmake --preset release >/dev/null
cmake --build --preset release --target GenerateWheels -j 2 >/dev/null

# "c:L.L.L" with as many cycles of length L as M numbers hold.
cycles() { local m=$1 l=$2 name="c:$2" i; for ((i = 2 * l; i <= m; i += l)); do name+=".$l"; done; echo "$name"; }

for m in "${numbers[@]}"; do
  groups="c:$m,c:$((m - 1)),c:$((m - 2)),c:$((m / 2)).$((m / 2)),$(cycles "$m" 3),$(cycles "$m" 2)"
  cases=""
  for ((p = k; p >= 2; --p)); do
    for ((t = p; t >= 2; --t)); do
      ((p == k && t == k)) && continue
      cases+="${cases:+,}$m/$p/$t"
    done
  done
  build/release/tools/wheel-search/GenerateWheels search "$results" --k="$k" --cases="$cases" --groups="$groups" \
    --method=weigh --seconds="$seconds" --polish=0 --seed=21
done
