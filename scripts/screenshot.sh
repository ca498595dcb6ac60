#!/usr/bin/env bash
# Writes a PNG of the main window as it opens: scripts/screenshot.sh [program] [output.png]
# Runs the program on a private virtual display, so it works on a machine with no screen.
set -euo pipefail
program=${1:-build/release/ui/quorvane}
output=${2:-docs/screenshot.png}
# The window's caption carries the version, which the program's build has in its cache.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$(dirname "$program")/../CMakeCache.txt")
[ -n "$version" ] || { echo "no version in the build of $program" >&2; exit 1; }
QUORVANE_EXTRA_PACKAGES="xvfb xdotool imagemagick" "$(dirname "$0")/install-deps.sh"

mkdir -p "$(dirname "$output")"
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp &
xvfb=$!
trap 'kill "$program_pid" "$xvfb" 2>/dev/null || true' EXIT
sleep 1
DISPLAY=$display QT_QPA_PLATFORM=xcb "$program" &
program_pid=$!
window=""
for _ in $(seq 50); do
  window=$(DISPLAY=$display xdotool search --name "^QuorvaneV${version//./\\.}\$" 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  sleep 0.2
done
[ -n "$window" ] || { echo "the window did not open" >&2; exit 1; }
sleep 1
echo "window title: $(DISPLAY=$display xdotool getwindowname "$window")"
DISPLAY=$display import -window "$window" "$output"
echo "wrote $output"
