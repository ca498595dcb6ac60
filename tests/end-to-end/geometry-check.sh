#!/usr/bin/env bash
# X11's -geometry +X+Y honoured under a window manager (openbox, on a private X server): the
# window's frame, title bar included, has its top left corner where the option puts it, and is
# not centred over it as the window is without the option.
#   tests/end-to-end/geometry-check.sh <quorvane> <version>
set -euo pipefail
program_file=$1
version=$2

fail() {
  echo "geometry check: $*" >&2
  exit 1
}

work=$(mktemp -d "${TMPDIR:-/tmp}/quorvane-geometry.XXXXXX")
program="" window_manager="" xvfb=""
trap 'kill $program $window_manager $xvfb 2>/dev/null; rm -rf "$work"' EXIT
trap 'exit 130' INT TERM
source "$(dirname "$0")/window-session.sh"
start_window_session
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config

# The frame's left, top, right and bottom edges on the screen, once the manager has framed it.
frame_edges() {
  local x y width height extents left right top bottom
  for _ in $(seq 50); do
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p')
    [ -n "$extents" ] && break
    sleep 0.1
  done
  [ -n "$extents" ] || fail "the window manager did not frame the window"
  IFS=', ' read -r left right top bottom <<<"$extents"
  x=$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left X: *//p')
  y=$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left Y: *//p')
  width=$(xwininfo -id "$window" | sed -n 's/.*Width: *//p')
  height=$(xwininfo -id "$window" | sed -n 's/.*Height: *//p')
  echo "$((x - left)) $((y - top)) $((x + width + right)) $((y + height + bottom))"
}

run_with() {
  "$program_file" "$@" </dev/null >>"$work/program.log" 2>&1 &
  program=$!
  await_window
  sleep 0.5
  edges=$(frame_edges)
  kill "$program"
  wait "$program" 2>/dev/null || true
  program=""
}

screen=$(xdpyinfo | sed -n 's/.*dimensions: *\([0-9]*\)x\([0-9]*\) pixels.*/\1 \2/p')
read -r screen_width screen_height <<<"$screen"

run_with -geometry +200+150
read -r left top _ _ <<<"$edges"
[ "$left $top" = "200 150" ] || fail "-geometry +200+150 put the frame's corner at $left,$top"
echo "-geometry +200+150: the frame's top left corner at $left,$top"
run_with -qwindowgeometry +40+30
read -r left top _ _ <<<"$edges"
[ "$left $top" = "40 30" ] || fail "-qwindowgeometry +40+30 put the frame's corner at $left,$top"
echo "-qwindowgeometry +40+30: the frame's top left corner at $left,$top"

run_with
read -r left top right bottom <<<"$edges"
[ $((left + right)) -ge $((screen_width - 2)) ] && [ $((left + right)) -le $((screen_width + 2)) ] ||
  fail "without -geometry the frame spans $left..$right across $screen_width"
echo "without -geometry: centred, $left..$right across $screen_width"
