#!/usr/bin/env bash
# Runs GroupSearch on each case under every group of a finite line or space that fits its M
# numbers with at most three of them fixed (the groups are told in GroupSearch.cpp).
#
#   tools/wheel-search/group-sweep.sh K EXACT WEIGH SEED RESULTS CASE...
#       K numbers a ticket; CBC for EXACT seconds and weighing for WEIGH seconds under each group;
#       CASE is M/P/T. Every wheel smaller than the best so far goes to RESULTS at once.
#   tools/wheel-search/group-sweep.sh --groups M
#       Lists the groups tried for M numbers.
# Long: run it under nohup and nice. CBC does not always keep its own time limit while it works
# at the root of a large program, so each run of it is ended after twice its time and 20 s.
set -euo pipefail
cd "$(dirname "$0")/../.."

groups_for() {
  local m=$1 out=() q f d
  for q in 4 5 7 8 9 11 13 16 17 19 23 25 27 29; do
    for f in 0 1 2 3; do
      if [ $((q + 1 + f)) -eq "$m" ]; then out+=("psl:$q" "pgl:$q"); fi
    done
    for f in 0 1 2 3; do
      [ $((q + f)) -eq "$m" ] || continue
      for d in $(seq 2 $((q - 1))); do
        if [ $(((q - 1) % d)) -eq 0 ]; then out+=("aff:$q.$d"); fi
      done
    done
    for f in 0 1 2 3; do
      [ $((q + 1 + f)) -eq "$m" ] || continue
      for d in $(seq 2 $((q - 1))); do
        if [ $(((q - 1) % d)) -eq 0 ]; then out+=("dih:$q.$d"); fi
      done
    done
  done
  # The spaces: name and number of points.
  local spaces=(pg:2.4 21 pg:3.2 15 pg:2.3 13 ag:2.4 16 agm:2.4 16 ag:4.2 16 agm:4.2 16
    ag:2.5 25 agm:2.5 25 ag:3.3 27 agm:3.3 27)
  local i
  for ((i = 0; i < ${#spaces[@]}; i += 2)); do
    for f in 0 1 2 3; do
      if [ $((spaces[i + 1] + f)) -eq "$m" ]; then out+=("${spaces[i]}"); fi
    done
  done
  (
    IFS=,
    echo "${out[*]}"
  )
}

if [ "${1:-}" = --groups ]; then
  groups_for "$2"
  exit 0
fi
if [ $# -lt 6 ]; then
  sed -n '2,11p' "$0" >&2
  exit 2
fi
k=$1 exact=$2 weigh=$3 seed=$4 results=$5
shift 5

cmake --build --preset release --target GroupSearch -j 2 >/dev/null
bin=$(mktemp -d)
trap 'rm -rf "$bin"' EXIT
cat >"$bin/cbc" <<'EOF'
#!/usr/bin/env bash
sec=60 previous=
for a in "$@"; do
  if [ "$previous" = -sec ]; then sec=$a; fi
  previous=$a
done
exec timeout --kill-after=5 $((2 * sec + 20)) "$(PATH=${PATH#*:} command -v cbc)" "$@"
EOF
chmod +x "$bin/cbc"
export PATH="$bin:$PATH"

for c in "$@"; do
  m=${c%%/*}
  g=$(groups_for "$m")
  [ -n "$g" ] || continue
  build/release/tools/wheel-search/GroupSearch "$results" --k="$k" --cases="$c" --groups="$g" \
    --exact="$exact" --weigh="$weigh" --seed="$seed"
done
